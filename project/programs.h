// The suite's interactive programs: the launcher, the two input programs, the result viewers
// and the outside program with a window. A program hands this list to the script desktop, which
// only logs their starts (they would wait for a user), while console programs really run.
#pragma once

#include <string>
#include <vector>

namespace project {

const std::vector<std::string>& interactive_programs();

}  // namespace project
