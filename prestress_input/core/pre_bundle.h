// The prestress bundle MainName.PRE: every prestress input file of the project that exists,
// in a fixed order, each behind its marker and path records, then the end record (the format
// is in project/bundle.h).
#pragma once

#include <string>

namespace dalmetorn {

// The members in bundle order.
inline constexpr const char* kPreMembers[] = {".0P1", ".02P", ".P2P", ".05P", ".0P9", ".0P2",
                                              ".0P5", ".SUO", ".TRS", ".YYY", ".ATR"};

// Rebuilds the bundle of the project (project::write_bundle), its messages shown in message
// boxes: a bundle there that cannot be read is kept beside the new one. Returns whether the new
// bundle is in place.
bool assemble_pre_file(const std::string& folder, const std::string& main_name);

}  // namespace dalmetorn
