// The nine example projects, simplest first: each has NAME.script and the bundle
// NAME.000 in this folder.
#pragma once

#include <string>
#include <vector>

namespace examples {

inline const std::string folder = std::string(SUITE_SOURCE_DIR) + "/examples/";
inline const std::vector<std::string> built = {"PLAT", "T01", "Ho1", "T02", "WK3", "WK", "F03", "CU01", "A01"};

}  // namespace examples
