// The pile-data upgrade of older structure bundles (project/bundle.h has the bundle format and
// the splitting).
//
// It returns the messages to show the user, in order; an empty list means done
// without remark. Files are replaced through temporary files and renames, so a failure never
// leaves half a file.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// Fills the pier-centre eccentricity into every old pier record of the .001 member (the
// section number followed directly by "----") from the 11th pile value of that support in the
// .0A9 member. `stem` is the project folder joined with the main name. A bundle without pier
// data is left alone; a bundle whose pier data do not add up (more than 50 supports, fewer
// pile records or .001 support headers than the span count promises) is reported and left as
// it was.
std::vector<std::string> upgrade_pile_section(const std::string& stem);


}  // namespace launcher
