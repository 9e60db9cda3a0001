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

// The bytes of a .0P1 file in the layout the opening leaves it in: two copies of the design
// data that read the same to the engines compare equal even when one of them has not yet been
// rewritten. Bytes that are no such file are returned as they are.
std::string design_data_as_opened(const std::string& bytes);

}  // namespace launcher
