#include "structure_input/core/stroke_font.h"

#include <cmath>
#include <string>
#include <vector>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace qorvi {
namespace {

struct GlyphPoint {
    double gx, gy;
};

const std::vector<GlyphPoint>& glyph(int code) {
    static const std::vector<GlyphPoint> font[12] = {
        {{0, 0.82}, {0, 0.18}, {0.18, 0}, {0.32, 0}, {0.5, 0.18}, {0.5, 0.82}, {0.32, 1}, {0.18, 1}, {0, 0.82}},
        {{0.02, 0.82}, {0.2, 1}, {0.2, 0}, {0.02, 0}, {0.38, 0}},
        {{0, 0.82}, {0.18, 1}, {0.5, 1}, {0.68, 0.82}, {0.68, 0.68}, {0.5, 0.5}, {0.18, 0.5}, {0, 0.32}, {0, 0},
         {0.68, 0}},
        {{0, 0.82}, {0.18, 1}, {0.5, 1}, {0.68, 0.82}, {0.68, 0.68}, {0.5, 0.5}, {0.32, 0.5}, {0.5, 0.5},
         {0.68, 0.32}, {0.68, 0.18}, {0.5, 0}, {0.18, 0}, {0, 0.18}},
        {{0.5, 0}, {0.5, 1}, {0, 0.32}, {0.68, 0.32}},
        {{0.68, 1}, {0, 1}, {0, 0.68}, {0.5, 0.68}, {0.68, 0.5}, {0.68, 0.18}, {0.5, 0}, {0.18, 0}, {0, 0.18}},
        {{0.5, 1}, {0.32, 1}, {0, 0.68}, {0, 0.18}, {0.18, 0}, {0.5, 0}, {0.68, 0.18}, {0.68, 0.32}, {0.5, 0.5},
         {0, 0.5}},
        {{0, 1}, {0.68, 1}, {0.18, 0}},
        {{0.18, 0.5}, {0, 0.32}, {0, 0.18}, {0.18, 0}, {0.5, 0}, {0.68, 0.18}, {0.68, 0.32}, {0.5, 0.5},
         {0.18, 0.5}, {0, 0.68}, {0, 0.82}, {0.18, 1}, {0.5, 1}, {0.68, 0.82}, {0.68, 0.68}, {0.5, 0.5}},
        {{0.68, 0.5}, {0.18, 0.5}, {0, 0.68}, {0, 0.82}, {0.18, 1}, {0.5, 1}, {0.68, 0.82}, {0.68, 0.32},
         {0.32, 0}, {0.18, 0}},
        {{0, 0.5}, {0.68, 0.5}},
        {{0, 0}, {0, 0.18}},
    };
    static const std::vector<GlyphPoint> none;
    return code >= 0 && code <= 11 ? font[code] : none;
}

constexpr int kBufferSize = 20;

}  // namespace

void number_to_digits(double value, GlyphCodes& codes, int16_t& count, int16_t decimals) {
    const std::string text = vb::Trim(vb::Format(value, "###########.######"));
    int n = std::min(static_cast<int>(text.size()), kBufferSize);
    int point = 0;
    for (int i = 1; i <= n; ++i) {
        const char c = text[static_cast<size_t>(i - 1)];
        codes[static_cast<size_t>(i)] = c == '-' ? 10 : c == '.' ? 11 : static_cast<int16_t>(c - '0');
        if (c == '.' && point == 0) point = i;
    }
    if (decimals < 0 && n > 0 && codes[static_cast<size_t>(n)] == 11) --n;
    if (decimals > 0 && point > 0) n = std::min(point + decimals, kBufferSize);
    count = static_cast<int16_t>(n);
}

double digit_width(int16_t code, double h) {
    if (code == 0) return 0.8 * h;
    if (code == 1) return 0.7 * h;
    if (code >= 2 && code <= 10) return h;
    if (code == 11) return 0.3 * h;
    return 0;
}

void draw_polyline(forms::PictureBox& box, const double* xs, const double* ys, int count) {
    if (count < 1) return;
    box.pset({static_cast<float>(xs[1]), static_cast<float>(ys[1])});
    for (int i = 2; i <= count; ++i)
        box.line_to({static_cast<float>(xs[i]), static_cast<float>(ys[i])}, forms::QBColor(9));
}

void draw_digit(forms::PictureBox& box, int16_t code, double x, double y, double h, double a) {
    const std::vector<GlyphPoint>& points = glyph(code);
    if (points.empty()) return;
    double xs[17] = {}, ys[17] = {};
    const double c = std::cos(a), s = std::sin(a);
    int n = 0;
    for (const GlyphPoint& p : points) {
        const double u = p.gx * h;
        const double v = h - p.gy * h;
        ++n;
        xs[n] = x + u * c - v * s;
        ys[n] = y + u * s + v * c;
    }
    draw_polyline(box, xs, ys, n);
}

void draw_number(forms::PictureBox& box, double x, double y, double h, double value, double angle,
                 int16_t decimals) {
    GlyphCodes codes{};
    int16_t count = 0;
    number_to_digits(value, codes, count, decimals);
    const double a = -angle / 180 * 3.14159;
    const double c = std::cos(a), s = std::sin(a);
    double px = x, py = y;
    for (int i = 1; i <= count; ++i) {
        const int16_t code = codes[static_cast<size_t>(i)];
        draw_digit(box, code, px, py, h, a);
        const double w = digit_width(code, h);
        px += w * c;
        py += w * s;
    }
}

}  // namespace qorvi
