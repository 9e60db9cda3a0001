// The code edition of a project as the live load file .0A7 records it, for the forms that need
// nothing else of that file.
#pragma once

namespace qorvi {

// When .0A7 exists, sets DesignCode from the first value of the record after the last record
// that, trimmed, begins with "依据规范", and returns true; DesignCode keeps its value when the
// file is missing or holds no such record. Reads through the file number and closes it.
// Throws vb::FileError when the file cannot be read or the value is not a whole number 0 or 1.
bool read_design_code(int file);

}  // namespace qorvi
