// The prestress bundle MainName.PRE: every prestress input file of the project that exists,
// in a fixed order, each behind its marker and path records, then the end record (the format
// is in project/bundle.h).
#pragma once

#include <string>

namespace dalmetorn {

// Rebuilds the bundle of the project (project::write_bundle), its messages shown in message
// boxes: a bundle there that cannot be read is kept beside the new one. Returns whether the new
// bundle is in place.
bool assemble_pre_file(const std::string& folder, const std::string& main_name);

}  // namespace dalmetorn
