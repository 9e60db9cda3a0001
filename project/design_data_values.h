// The values of the prestress design data file MainName.0P1 as its records hold them.
//
// Every record of .0P1 begins with its values and goes on with a legend; the prestress input,
// the launcher's rewrite of the file and the engines read the values by their place in the
// record. A value that is no number ("nan", "2q0"), or a record that holds a number more than
// its values ("1,5", ".0 250": a decimal comma or a blank typed within a number), is read as
// another value by one reader or another, so every reader refuses it by the same rule.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace project {

// The values record `line` (1-based) begins with, read as they are written, or why they
// cannot be: the message names the record, the item and the record as it is.
struct DesignRecordValues {
    std::vector<double> values;
    std::string fault;   // empty when the values were read
};
DesignRecordValues design_record_values(const std::vector<std::string>& records, size_t line);

// The first record of .0P1 whose values cannot be read as they are written: records 3 to 10,
// and records 11 to 19 of a file that goes on after record 10 (an empty record 11 ends an older
// file); record 2, which every reader passes over, is left to the one that rewrites it. Nothing
// when every record present can be read.
std::optional<std::string> design_data_unreadable(const std::vector<std::string>& records);

// The same for the project's own .0P1, with the file named; nothing when there is no such file
// or it is no text of the project (its readers report that themselves).
std::optional<std::string> design_data_file_unreadable(const std::string& folder, const std::string& main_name);

}  // namespace project
