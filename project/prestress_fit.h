// The girder the prestress data of a project were entered on. The editable tendon file .02P
// begins with it: a record with the element count, the girder count and the largest depth,
// then the element lengths. Tendons and stages are laid by node numbers on that girder, so a
// structure whose elements changed since no longer carries them as they were entered.
#pragma once

#include <string>
#include <vector>

namespace project {

// The elements whose lengths differ between the girder the tendons were entered on and the
// girder now (lengths of elements 1, 2, ...), one line each for the first five and a count of
// the rest; empty when none differs beyond the decimals the file keeps.
std::string element_length_changes(const std::vector<double>& entered, const std::vector<double>& now);

// What of the prestress data of folder/main no longer fits a girder of the element lengths
// `now`: the message that names the tendon file and the element count or the elements changed,
// and asks the engineer to check the tendons and stages. Empty when it fits, or when there is
// no tendon file or it cannot be read (the prestress input reports that itself).
std::string prestress_misfit(const std::string& folder, const std::string& main_name, const std::vector<double>& now);

}  // namespace project
