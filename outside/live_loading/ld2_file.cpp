// The temperature and settlement file .LD2 of wul: the effects of each girder at each
// computing section.
#include <array>
#include <vector>
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul::detail {

// ---- .LD2 ---------------------------------------------------------------------------------

void write_ld2(const Data& d) {
    const int NG = d.g.NG;
    for (int I = 0; I < d.NI; ++I) {
        ftn::write(kLD2, "(' 截面',I4,'  温度、沉降作用 (MX,QY,QL,QR)')", d.INF1[z(I)]);
        // Whole-section values: 1 °C, the vertical gradient (mode one, the sunshine's larger
        // effect, and mode two, each with its own components, so that the values of a mode
        // travel together into the combinations), the settlement combinations (largest and
        // least, component by component).
        // An open deck's girders take the St Venant part of the torque.
        std::array<std::array<float, 4>, 5> whole{};
        const auto& t = d.temperature;
        const auto temperature = [&](int m, int c) {
            return c == 1 && d.open_deck ? d.st_venant_temperature[z(m)][z(I)] : t[z(m)][z(I)][z(c)];
        };
        const auto settlement = [&](int s, int c) {
            return c == 1 && d.open_deck ? d.st_venant_settlement[z(s)][z(I)] : d.settle_force[z(s)][z(I)][z(c)];
        };
        for (int c = 0; c < 3; ++c) {
            for (int m = 0; m < 3; ++m) whole[z(m)][z(c)] = temperature(m, c);
            for (int k = 0; k < d.ncomb; ++k) {
                float v = 0;
                for (int s = 0; s < d.g.NS_2; ++s) v += d.SUB[z(k)][z(s)] * settlement(s, c);
                whole[3][z(c)] = k == 0 ? v : std::max(whole[3][z(c)], v);
                whole[4][z(c)] = k == 0 ? v : std::min(whole[4][z(c)], v);
            }
        }
        const Floats& sh = d.shares[z(I)];
        for (int i = 0; i < NG; ++i) {
            ftn::write(kLD2, "(' 主梁',I3)", i + 1);
            const float RMX = sh[z(3 * i)], RQY = sh[z(3 * i + 1)], RTL = sh[z(3 * NG + i)], RTR = sh[z(3 * NG + i + 1)];
            for (const auto& w : whole)  // w: MX, TZ, QY
                ftn::write(kLD2, "(4E15.6)", RMX * w[0], RQY * w[2], RTL * w[1], RTR * w[1]);
        }
    }
}

}  // namespace wul::detail
