#include "engines/sklo/bar_span.h"

namespace sklo {

BarSpan top_bar_span(const ISection& s) {
    const float half = engine::web_width(s) / 2;
    return {s.U[1] - half - s.Bm[0], s.U[1] + half + s.Bm[1]};
}

BarSpan bottom_bar_span(const ISection& s) {
    const float half = engine::web_width(s) / 2;
    const bool left = s.T[2] != 0.0f, right = s.T[3] != 0.0f;
    return {s.U[4] - half - (left ? s.Bm[2] : 0.0f), s.U[4] + half + (right ? s.Bm[3] : 0.0f)};
}

}  // namespace sklo
