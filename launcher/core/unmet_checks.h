// The unmet checks that the reports of the reinforcement and strength chains hold, counted by
// the marks their lines carry, for the message that ends those chains.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// How a report tells an unmet check.
enum class CheckMarks {
    Reinforcement,  // .773, .SKL: a requirement not met, a root of a negative number, a value
                    // beyond its allowable, the failure value 999999 (bars that cannot be placed)
    Stresses,       // .AUK, .AU2: a list of sections beyond the allowable stresses, a check item
                    // not met
    TendonStresses, // .MOY: a tendon stressed beyond its allowable stress
};

// The lines of a report (code page 936, as stored) that tell an unmet check.
long unmet_checks(const std::vector<std::string>& report, CheckMarks marks);

}  // namespace launcher
