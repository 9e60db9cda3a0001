#include "prestress_input/stage_editor/travellers.h"

namespace dalmetorn {

int16_t proposed_segment(bool leftwards, int16_t p, const vb::Array<int16_t>& cast, int16_t M) {
    auto times = [&](int s) { return s >= 1 && s <= cast.ubound() ? cast(s) : 0; };
    if (leftwards) {
        for (int J = 2; J <= M; ++J)
            if ((J == p - 1 || J == p) && times(J) == 1 && times(J - 1) == 0) return static_cast<int16_t>(J);
    } else {
        for (int J = 1; J <= M - 1; ++J)
            if ((J == p || J == p + 1) && times(J) == 1 && times(J + 1) == 0) return static_cast<int16_t>(J);
    }
    return 0;
}

vb::Array<int16_t> cast_counts(const stages::StageData& s, int16_t k, int16_t M) {
    vb::Array<int16_t> cast;
    cast.redim(1, std::max<int>(M, 1));
    for (int i = 1; i <= k && i <= s.capacity(); ++i)
        for (int n = 1; n <= s.NSEG(i) && n <= s.KSEG.ubound(1); ++n) {
            const int seg = s.KSEG(n, i);
            if (seg >= 1 && seg <= M) ++cast(seg);
        }
    return cast;
}

void advance_travellers(stages::StageData& s, int16_t k, int16_t M, int16_t NLbsk, int16_t NRbsk) {
    if (k < 2 || k > s.capacity()) return;
    const vb::Array<int16_t> cast = cast_counts(s, k, M);
    auto times = [&](int seg) { return seg >= 1 && seg <= M ? cast(seg) : 0; };
    auto advance = [&](vb::Array<int16_t, 2>& at, vb::Array<int16_t, 2>& set, int16_t count, int step) {
        for (int t = 1; t <= count && t <= at.ubound(2); ++t) {
            if (at(k, t) != 0 || set(k, t) != 0) continue;
            const int next = at(k - 1, t) + step;
            if (next <= 1 || next >= M || times(next + step) != 0) continue;
            for (int n = 1; n <= s.NSEG(k); ++n)
                if (s.KSEG(n, k) == next) at(k, t) = static_cast<int16_t>(next);
        }
    };
    advance(s.LBSK, s.LBSK_SET, NLbsk, -1);
    advance(s.RBSK, s.RBSK_SET, NRbsk, 1);
}

}  // namespace dalmetorn
