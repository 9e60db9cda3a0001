// The tendon check dialog p21_cable ("钢索数据检查"): the faults the checks found in the
// editor's current tendon, one group of checks at a time, and the engineer's answer to them:
// modify the tendon, delete it, cancel its shape relation or force the relation on it.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/forms.h"

namespace dalmetorn {

// The list of faults of the first group of checks that found one (end data, polyline points,
// shape relation), each line followed by an empty line; empty when no check found a fault.
std::string check_fault_list(int16_t k, int16_t jg);
// The class (1..6) of the relation faults found, 0 when none.
int16_t relation_fault_class();

class p21_cable : public forms::Form {
public:
    p21_cable();

    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::CommandButton& Command1;

private:
    void on_load() override;
    void Command1_Click();
};

}  // namespace dalmetorn
