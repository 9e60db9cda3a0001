// The impact factors 1 + μ of the vehicle loads, as the live-loading program writes them after
// the title of the load switches in the head of .LD1, and as the combination engines read them
// back: under "JTG D62-2004" the frequent and quasi-permanent combinations and the deflection
// checks take the vehicle effects without impact (JTG D60-2004 4.1.7), so they divide the
// effects of .LD1 by the factor they were placed with.
#pragma once

#include <string>

namespace engine {

struct VehicleImpact {
    float sagging = 1, hogging = 1;  // of sagging moments, shears, reactions and torques; of hogging moments
    bool by_frequency = false;       // from the fundamental frequency (the new code edition)
    bool one_span = false;           // a simply supported span: one frequency f1
    float f1 = 0, f2 = 0;            // Hz, when by frequency
    float L = 0;                     // the span of the rule (m)
};

// The record: the title text followed by the factors.
std::string impact_record(const std::string& title, const VehicleImpact& i);
// The factors of such a record; 1 for a record without them.
VehicleImpact impact_of_record(const std::string& record);
// Reads the title record of the load switches of .LD1 on `unit` and returns its factors.
VehicleImpact titled_impact(int unit);

}  // namespace engine
