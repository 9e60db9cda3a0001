// The tendon actions of a stage: nagi files them in .NAG stage after stage and girder after
// girder, five values per section; they load the prestress column of the grid. An action
// beyond the largest a bridge's loads give (or no number at all) is refused by name: the stage
// model's equations would overflow with it.
#include <string>

#include "engines/jx/jx.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// The five actions of a section as .NAG heads their columns.
constexpr const char* kActions[5] = {"竖向力", "绕纵轴力矩", "绕横轴力矩", "纵向力", "径向力"};

}  // namespace

void NAGI(Common& c, int32_t ISTG) {
    ftn::write_list(kLog, "读入预应力钢索对主梁的作用力");
    ftn::open(kNAG, c.project.file(".NAG"), ftn::Status::Old);
    for (int32_t k = 1; k <= ISTG; ++k) ftn::scan_key(kNAG, 15, "#########  施工");
    for (int32_t g = 1; g <= c.NG; ++g) {
        ftn::scan_key(kNAG, 15, "    竖向力     ");
        for (int32_t j = 1; j <= c.M + 1; ++j) {
            float Fv = 0, Mx = 0, My = 0, Fl = 0, Fr = 0;
            ftn::read_list(kNAG, Fv, Mx, My, Fl, Fr);
            const engine::ReadPlace at = engine::last_read(kNAG);
            const float read[5] = {Fv, Mx, My, Fl, Fr};
            for (int a = 0; a < 5; ++a)
                engine::refuse_beyond(
                    at, [&] { return "主梁 " + std::to_string(g) + " 截面 " + std::to_string(j) + " 的" + kActions[a]; },
                    read[a], engine::kLargestAction);
            const int32_t n = c.NL(j, g);
            float a1 = 0, a2 = 0;
            AI_ARM(c, n, a1, a2);
            if (a2 > 0.001f) {
                Mx += a2 * Fr;
                My -= a1 * Fl;
            }
            c.pp(6 * n - 5, 2) += Fv;
            c.pp(6 * n - 4, 2) += Mx;
            c.pp(6 * n - 3, 2) += My;
            c.pp(6 * n - 1, 2) += Fl;
            c.pp(6 * n, 2) += Fr;
        }
    }
    ftn::close(kNAG);
}

}  // namespace jx
