// The layout of the prestress design data file .0P1 that the launcher brings it to after every
// opening of a project, and the file's bytes as that opening leaves them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace launcher {

// The 19 records of .0P1 as the launcher rewrites them from the records of the old file, or
// nothing when the old file has fewer than the 10 records every layout has (it is then left
// as it is).
std::optional<std::vector<std::string>> rewrite_design_data(const std::vector<std::string>& records_0p1);

// Why the records of .0P1 cannot be rewritten: a record whose values cannot be read as they are
// written, or a value the rewrite would write as another (a fraction where it writes a whole
// number, more decimals than its pattern keeps, later records of a record 11 that is not the
// prestress degree's). The message names the record and the value; the file is then left as
// it is. Nothing when the rewrite keeps every value the programs read (the ratio of record 2,
// which none reads, goes to the three decimals of its layout).
std::optional<std::string> design_data_rewrite_refusal(const std::vector<std::string>& records_0p1);

// The bytes of a .0P1 file in the layout the opening leaves it in: two copies of the design
// data that read the same to the engines compare equal even when one of them has not yet been
// rewritten. Bytes that are no such file, or that the rewrite refuses, are returned as they are.
std::string design_data_as_opened(const std::string& bytes);

}  // namespace launcher
