// The initial tensions and the stage tension changes of the tendon report .ACT, as moyx and the
// old-edition strength check read them.
#include <algorithm>

#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace prestress {

std::vector<InitialTension> read_initial_tensions(int unit, int32_t row) {
    for (int32_t i = 1; i <= row; ++i) ftn::scan_key(unit, 12, "  主梁号=   ");
    int32_t NT = 0;
    ftn::read_list(unit, NT);
    std::vector<InitialTension> tensions(static_cast<std::size_t>(std::max(NT, 0)));
    for (InitialTension& t : tensions) {
        ftn::scan_key(unit, 12, "     @@@@@@@");
        engine::skip(unit);
        ftn::read_list(unit, t.M1, t.M2);
        ftn::scan_key(unit, 24, " 钢索在各截面的初始张力 ");
        t.values.assign(static_cast<std::size_t>(std::max(t.M2 - t.M1 + 1, 0)), 0.0f);
        ftn::read_list(unit, t.values);
    }
    return tensions;
}

void read_stage_changes(int unit, int32_t stages, int32_t rows, int32_t row, const TensionChange& change) {
    ftn::scan_key(unit, 24, " 分阶段输出每根钢索的:弹");
    std::vector<int32_t> listed;
    std::vector<float> E;
    // One block of a row: the tendon count, the tendon numbers and per tendon its end nodes and
    // its change in every element; passed to `change` when `wanted`.
    const auto block = [&](bool wanted) {
        int32_t count = 0;
        ftn::read_list(unit, count);
        if (count <= 0) return;
        listed.assign(static_cast<std::size_t>(count), 0);
        ftn::read_list(unit, listed);
        for (int32_t tendon : listed) {
            int32_t M1 = 0, M2 = 0;
            ftn::read_list(unit, M1, M2);
            E.assign(static_cast<std::size_t>(std::max(M2 - M1, 0)), 0.0f);
            if (E.empty()) {
                engine::skip(unit);
                continue;
            }
            ftn::read_list(unit, E);
            if (!wanted) continue;
            const auto at = [&](int32_t m) { return E[static_cast<std::size_t>(m - M1)]; };
            change(tendon, M1, at(M1));
            for (int32_t m = M1 + 1; m < M2; ++m) change(tendon, m, 0.5f * at(m - 1) + 0.5f * at(m));
            change(tendon, M2, at(M2 - 1));
        }
    };
    for (int32_t s = 1; s <= stages; ++s) {
        engine::skip(unit, 2);
        // Per row the tendons of earlier stages, then those tensioned in turn in this one.
        for (int32_t r = 1; r <= rows; ++r) {
            block(r == row);
            block(r == row);
        }
    }
}

}  // namespace prestress
