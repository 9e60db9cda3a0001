// The drawing-script records of lurko2's drawings, each written to the unit of the script the
// caller opened: the engine's names for the shared writer's records, and the arrow with which
// the tendon details mark the ends of an arc.
#include <cmath>

#include "engines/lurko2/lurko2.h"
#include "engines/shared/drawing_script.h"

namespace lurko2 {

void SEGLINE(int unit, float X1, float Y1, float X2, float Y2) {
    const float xs[2] = {X1, X2}, ys[2] = {Y1, Y2};
    engine::PLOTS(unit, xs, ys, 2);
}

void POLYLINE(int unit, const float* X, const float* Y, int32_t N) { engine::PLOTS(unit, X, Y, N); }

void TEXTLINE(int unit, float X, float Y, float H, const std::string& text, float angle, int32_t n) {
    engine::SYMBOL(unit, X, Y, H, text, angle, n);
}

void SETLAYER(int unit, int32_t L, int32_t C) { engine::LAYER(unit, L, C, engine::LayerField::LayerDigits); }

void TRIAN(int unit, float X, float Y, float angle, float S) { engine::DREI_closed(unit, X, Y, angle, S); }

void NNUMBER(int unit, float X, float Y, float H, float value, float angle, int32_t decimals) {
    engine::NNUMBER(unit, X, Y, H, value, angle, decimals, engine::Offset::OnMagnitude);
}

void ARROWH(int unit, float X1, float Y1, float X2, float Y2, float S) {
    const float L = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    // An arrow of no length has no direction: its head collapses onto its tip.
    const float cx = L > 0 ? (X2 - X1) / L : 0, cy = L > 0 ? (Y2 - Y1) / L : 0;
    const float xs[5] = {X1, X2, X2 - S * cx - 0.15f * S * cy, X2 - S * cx + 0.15f * S * cy, X2};
    const float ys[5] = {Y1, Y2, Y2 - S * cy + 0.15f * S * cx, Y2 - S * cy - 0.15f * S * cx, Y2};
    engine::PLOTS(unit, xs, ys, 5);
}

}  // namespace lurko2
