// The allowable concrete stresses of the old code edition: half the standard compressive
// strength, and a tensile stress by the prestress class (for class A the project's own, 0 for none).
#include <cmath>
#include <string>

#include "engines/fauk/fauk.h"
#include "runtime/fortran/io.h"

namespace fauk {

StandardStrength RAB(int32_t MC) {
    if (MC < 15 || MC > 60) return {};
    return {true, 0.7f * static_cast<float>(MC)};
}

StandardStrength RLB(int32_t MC) {
    static const int32_t grades[7] = {15, 20, 25, 30, 40, 50, 60};
    static const float strengths[7] = {1.3f, 1.6f, 1.9f, 2.1f, 2.6f, 3.0f, 3.4f};
    if (MC < 15 || MC > 60) return {};
    int i = 0;
    while (i < 6 && grades[i + 1] < MC) ++i;
    const float t = static_cast<float>(MC - grades[i]) / static_cast<float>(grades[i + 1] - grades[i]);
    return {true, strengths[i] + (strengths[i + 1] - strengths[i]) * t};
}

Allowable allowable_stresses(int32_t MC, int32_t Partial_p, float SIGTA, bool stated) {
    const StandardStrength compression = RAB(MC), tension = RLB(MC);
    if (!compression.known || !tension.known) {
        const std::string message =
            "混凝土标号 MC=" + std::to_string(MC) + " 不在程序的范围 15 - 60 之内，无法确定许可应力，计算终止";
        ftn::write_list(ftn::kConsole, message);
        engine::refuse(message);
    }
    Allowable a;
    a.Ra = 0.5f * compression.value;
    if (Partial_p == 0) {
        a.Rl = 0;
    } else if (Partial_p == 1) {
        a.standard_tension = !stated;
        a.Rl = stated ? -std::fabs(SIGTA) : -0.8f * tension.value;
    } else if (MC >= 50) {
        a.Rl = -5.0f;
    } else if (MC >= 40) {
        a.Rl = -(4.1f + 0.09f * static_cast<float>(MC - 40));
    } else if (MC >= 30) {
        a.Rl = -(3.2f + 0.09f * static_cast<float>(MC - 30));
    } else {
        a.Rl = 0;
    }
    return a;
}

}  // namespace fauk
