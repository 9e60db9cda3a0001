#include "engines/shared/drawing_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace engine {

namespace {

// A keyword or text line, alone on its record.
void record(int file, const std::string& text) { ftn::write(file, "(A)", text); }

// Whether coordinates below 0 are written as 0 (NonNegativeCoordinates).
bool& non_negative() {
    static bool on = false;
    return on;
}
float coordinate(float v) { return non_negative() && v < 0 ? 0.0f : v; }

// A coordinate, text height or angle for its ten-character field, which has no room for a sign:
// a value below zero (or no number at all) cannot be written, and the drawing fails with the
// reason rather than hold a field of asterisks that no reader can take.
float field(int file, float v) {
    if (v >= 0 && std::isfinite(v)) return v == 0 ? 0.0f : v;  // no sign for a negative zero either
    char value[32];
    std::snprintf(value, sizeof value, "%.5g", static_cast<double>(v));
    ftn::fail("绘图指令文件 " + ftn::file_of(file) + " 中的数值 " + value +
              " 不能写入 10 位的数字段: 图中的坐标、字高和角度都不能小于零");
}

void point(int file, float x, float y) {
    ftn::write(file, "(E10.5,',',E10.5)", field(file, coordinate(x)), field(file, coordinate(y)));
}
// The last point of a line or polyline record: the blank ends the point input.
void last_point(int file, float x, float y) {
    ftn::write(file, "(E10.5,',',E10.5,' ')", field(file, coordinate(x)), field(file, coordinate(y)));
}

// The glyphs of the stroke numbers in units of the glyph height, from the lower left corner.
struct Glyph {
    int n;
    float x[16], y[16];
};
const Glyph kGlyphs[12] = {
    {9, {0, 0, 0.18f, 0.32f, 0.5f, 0.5f, 0.32f, 0.18f, 0}, {0.82f, 0.18f, 0, 0, 0.18f, 0.82f, 1, 1, 0.82f}},
    {5, {0.02f, 0.2f, 0.2f, 0.02f, 0.38f}, {0.82f, 1, 0, 0, 0}},
    {10, {0, 0.18f, 0.5f, 0.68f, 0.68f, 0.5f, 0.18f, 0, 0, 0.68f}, {0.82f, 1, 1, 0.82f, 0.68f, 0.5f, 0.5f, 0.32f, 0, 0}},
    {13,
     {0, 0.18f, 0.5f, 0.68f, 0.68f, 0.5f, 0.32f, 0.5f, 0.68f, 0.68f, 0.5f, 0.18f, 0},
     {0.82f, 1, 1, 0.82f, 0.68f, 0.5f, 0.5f, 0.5f, 0.32f, 0.18f, 0, 0, 0.18f}},
    {4, {0.5f, 0.5f, 0, 0.68f}, {0, 1, 0.32f, 0.32f}},
    {9, {0.68f, 0, 0, 0.5f, 0.68f, 0.68f, 0.5f, 0.18f, 0}, {1, 1, 0.68f, 0.68f, 0.5f, 0.18f, 0, 0, 0.18f}},
    {10, {0.5f, 0.32f, 0, 0, 0.18f, 0.5f, 0.68f, 0.68f, 0.5f, 0}, {1, 1, 0.68f, 0.18f, 0, 0, 0.18f, 0.32f, 0.5f, 0.5f}},
    {3, {0, 0.68f, 0.18f}, {1, 1, 0}},
    {16,
     {0.18f, 0, 0, 0.18f, 0.5f, 0.68f, 0.68f, 0.5f, 0.18f, 0, 0, 0.18f, 0.5f, 0.68f, 0.68f, 0.5f},
     {0.5f, 0.32f, 0.18f, 0, 0, 0.18f, 0.32f, 0.5f, 0.5f, 0.68f, 0.82f, 1, 1, 0.82f, 0.68f, 0.5f}},
    {10, {0.68f, 0.18f, 0, 0, 0.18f, 0.5f, 0.68f, 0.68f, 0.32f, 0.18f}, {0.5f, 0.5f, 0.68f, 0.82f, 1, 1, 0.82f, 0.32f, 0, 0}},
    {2, {0, 0.68f}, {0.5f, 0.5f}},
    {2, {0, 0}, {0, 0.18f}},
};

const Glyph& glyph(int32_t code) {
    if (code < 0 || code > 11) ftn::fail("stroke number: no glyph for code " + std::to_string(code));
    return kGlyphs[code];
}

// The powers of ten of the digit places, P(1) = 1E9 to P(10) = 1.
const float kPowers[11] = {0, 1e9f, 1e8f, 1e7f, 1e6f, 1e5f, 1e4f, 1000, 100, 10, 1};

}  // namespace

PlotPoint& current_point() {
    static PlotPoint at;
    return at;
}

void PLOT(int file, float x, float y, int32_t pen) {
    PlotPoint& at = current_point();
    if (pen == 999) return;
    if (pen != 3) {
        record(file, "line");
        point(file, at.x, at.y);
        last_point(file, x, y);
    }
    at = {x, y};
}

void PLOTS(int file, const float* xs, const float* ys, int32_t n) {
    if (n < 1) return;  // no point, no line
    record(file, "LINE");
    for (int32_t i = 0; i + 1 < n; ++i) point(file, xs[i], ys[i]);
    last_point(file, xs[n - 1], ys[n - 1]);
}

namespace {

// The part of the segment from (x1, y1) to (x2, y2) within the frame, as the fractions t0 <= t1
// of its length at which it enters and leaves; false when no part lies within.
bool within(float x1, float y1, float x2, float y2, const DrawingFrame& f, double& t0, double& t1) {
    t0 = 0, t1 = 1;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    // Each edge as p t <= q: the points of the segment on the inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - f.x0, static_cast<double>(f.x1) - x1,
                         static_cast<double>(y1) - f.y0, static_cast<double>(f.y1) - y1};
    for (int e = 0; e < 4; ++e) {
        if (p[e] == 0) {
            if (q[e] < 0) return false;  // parallel to the edge and outside it
            continue;
        }
        const double t = q[e] / p[e];
        if (p[e] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 < t1 || (dx == 0 && dy == 0);  // a mere touch of an edge is nothing to draw
}

}  // namespace

void PLOTS_within(int file, const float* xs, const float* ys, int32_t n, const DrawingFrame& frame) {
    std::vector<float> run_x, run_y;
    const auto flush = [&] {
        if (run_x.size() >= 2) PLOTS(file, run_x.data(), run_y.data(), static_cast<int32_t>(run_x.size()));
        run_x.clear(), run_y.clear();
    };
    const auto at = [](float a, float b, double t) {
        return t == 0 ? a : t == 1 ? b : static_cast<float>(a + (static_cast<double>(b) - a) * t);
    };
    if (n == 1) {
        double t0 = 0, t1 = 0;
        if (within(xs[0], ys[0], xs[0], ys[0], frame, t0, t1)) PLOTS(file, xs, ys, 1);
        return;
    }
    for (int32_t i = 0; i + 1 < n; ++i) {
        double t0 = 0, t1 = 0;
        if (!within(xs[i], ys[i], xs[i + 1], ys[i + 1], frame, t0, t1)) {
            flush();
            continue;
        }
        if (t0 > 0) flush();  // the line comes back into the frame here
        if (run_x.empty()) {
            run_x.push_back(at(xs[i], xs[i + 1], t0));
            run_y.push_back(at(ys[i], ys[i + 1], t0));
        }
        run_x.push_back(at(xs[i], xs[i + 1], t1));
        run_y.push_back(at(ys[i], ys[i + 1], t1));
        if (t1 < 1) flush();  // and leaves it here
    }
    flush();
}

void PLOT(int file, float x1, float y1, float x2, float y2) {
    record(file, "LINE");
    point(file, x1, y1);
    last_point(file, x2, y2);
}

NonNegativeCoordinates::NonNegativeCoordinates() : before_(non_negative()) { non_negative() = true; }
NonNegativeCoordinates::~NonNegativeCoordinates() { non_negative() = before_; }

namespace {

// Length and unit vector of the segment from (x1, y1) to (x2, y2); a segment shorter than 1E-5
// counts as none (length 0, no direction).
struct Direction {
    float length = 0, ux = 0, uy = 0;
};
Direction direction(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float L = std::sqrt(dx * dx + dy * dy);
    if (L < 1.0e-5f) return {};
    return {L, dx / L, dy / L};
}

}  // namespace

void ARROW(int file, float x1, float y1, float x2, float y2, float s) {
    const Direction d = direction(x1, y1, x2, y2);
    const float bx = x2 - s * d.ux, by = y2 - s * d.uy;
    const float nx = -d.uy * 0.15f * s, ny = d.ux * 0.15f * s;
    const float xs[5] = {x1, x2, bx + nx, bx - nx, x2}, ys[5] = {y1, y2, by + ny, by - ny, y2};
    PLOTS(file, xs, ys, 5);
}

void POINT(int file, float x1, float y1, float x2, float y2, float s) {
    const auto [L, ux, uy] = direction(x1, y1, x2, y2);
    if (L == 0) return;
    const float q = s / 4;
    float px = x1, py = y1, walked = 0;
    while (s < L - walked) {
        PLOT(file, px, py, px + q * ux, py + q * uy);
        px += s * ux, py += s * uy, walked += s;
    }
    if (L - walked > q) PLOT(file, px, py, px + q * ux, py + q * uy);
    else PLOT(file, px, py, x2, y2);
}

void SHADOW(int file, const float* xs, const float* ys, int32_t n, float s, float f) {
    const float step = 2 * s;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const auto [L, ux, uy] = direction(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        if (L == 0) continue;
        float px = xs[i], py = ys[i], walked = 0;
        for (;;) {
            PLOT(file, px, py, px, py + f * s);
            if (!(step < L - walked)) break;
            px += step * ux, py += step * uy, walked += step;
        }
    }
}

void DASH(int file, const float* xs, const float* ys, int32_t n, float s) {
    const float half = s / 2;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const auto [L, ux, uy] = direction(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        if (L == 0 || !(s < L)) continue;
        float px = xs[i], py = ys[i], walked = 0;
        do {
            PLOT(file, px + half * ux, py + half * uy, px + s * ux, py + s * uy);
            px += s * ux, py += s * uy, walked += s;
        } while (L - walked > s);
    }
}

void SYMBOL(int file, float x, float y, float height, const std::string& text, float angle, int32_t n) {
    if (n < 1 || n > 40) ftn::fail("SYMBOL: a text of " + std::to_string(n) + " characters (1 to 40)");
    const float written = angle < 0 ? angle + 360 : angle;
    record(file, "text");
    point(file, x, y);
    ftn::write(file, "(E10.5)", field(file, height));
    ftn::write(file, "(E10.5)", field(file, written));
    record(file, ftn::bytes(text, 1, static_cast<std::size_t>(n)));
}

void bridge_name(int file, float x, float y, const std::string& first_half, const std::string& second_half) {
    const std::string name = ftn::trim(ftn::whole_characters(first_half + second_half));
    if (!name.empty()) SYMBOL(file, x, y, 1, name, 0, static_cast<int32_t>(ftn::width(name)));
}

namespace {
// A layer or colour number for its field of one or two characters: a number that does not fit
// fails the run as a coordinate does.
int32_t layer_field(int file, int32_t n, bool two, const char* what) {
    if (n >= 0 && n < (two ? 100 : 10)) return n;
    ftn::fail("绘图指令文件 " + ftn::file_of(file) + " 中的" + what + " " + std::to_string(n) + " 不能写入 " +
              (two ? "2" : "1") + " 位的字段");
}
}  // namespace

void LAYER(int file, int32_t layer, int32_t colour, LayerField field) {
    int32_t digits = 1;
    if (field == LayerField::LayerDigits) FNC1(layer, digits);
    const bool two = digits == 2;
    const char* number = two ? "(I2)" : "(I1)";
    layer_field(file, layer, two, "图层号");
    record(file, "LAYER");
    if (colour >= 0) {
        layer_field(file, colour, two, "颜色号");
        record(file, "NEW");
        ftn::write(file, number, layer);
        record(file, "SET");
        ftn::write(file, number, layer);
        record(file, "C");
        ftn::write(file, number, colour);
        ftn::write_list(file);
        ftn::write_list(file);
    } else {
        record(file, "OFF");
        ftn::write(file, number, layer);
        record(file, "Y");
    }
}

void NNUMBER(int file, float x, float y, float H, float value, float angle, int32_t switch_, Offset offset) {
    ftn::Array<int32_t, 1> codes{"codes", 16};
    int32_t n = 0;
    IFSERI(value, n, codes, switch_, offset);
    const float r = angle * 0.01745328f;
    const float s = std::sin(r), c = std::cos(r);
    float xx = x, yy = y;
    for (int32_t i = 1; i <= n; ++i) {
        ANUMBER(file, codes(i), xx, yy, H, r);
        const float w = BNUMBER(codes(i), H);
        xx = xx + w * c;
        yy = yy + w * s;
    }
}

void IFSERI(float value, int32_t& n, ftn::Array<int32_t, 1>& codes, int32_t switch_, Offset offset) {
    n = 0;
    auto append = [&](int32_t code) { codes(++n) = code; };
    const float v = value + 0.0001f;
    const bool negative = offset == Offset::OnSignedValue ? v < 0 : value < 0;
    // The magnitude whose digits are drawn.
    float whole = offset == Offset::OnSignedValue ? std::fabs(v) : std::fabs(value) + 0.0001f;
    if (negative) append(10);
    float a = whole;
    if (a >= 1e10f) ftn::fail("stroke number: " + std::to_string(value) + " has more than ten integer digits");
    if (a >= 1) {
        int i = 1;
        while (i <= 10 && static_cast<int32_t>(a / kPowers[i]) < 1) ++i;
        for (int j = i; j <= 10; ++j) {
            const auto d = static_cast<int32_t>(a / kPowers[j]);
            append(d);
            a = a - kPowers[j] * static_cast<float>(d);
        }
    }
    if (switch_ < 0) return;
    if (value > 10000 || value < -10000) {
        // Large values keep only their fraction: the integer part comes from the digits.
        int64_t k = 0;
        for (int32_t i = 1; i <= n; ++i)
            if (codes(i) != 10) k = 10 * k + codes(i);
        whole = whole - static_cast<float>(k);
    }
    const int32_t f = static_cast<int32_t>(1000 * whole) - 1000 * static_cast<int32_t>(whole);
    append(11);
    a = static_cast<float>(f);
    for (int j = 8; j <= 10; ++j) {
        const auto d = static_cast<int32_t>(a / kPowers[j]);
        append(d);
        a = a - kPowers[j] * static_cast<float>(d);
    }
}

void ANUMBER(int file, int32_t code, float x, float y, float H, float angle) {
    const Glyph& g = glyph(code);
    const float c = std::cos(angle), s = std::sin(angle);
    float xs[16], ys[16];
    for (int i = 0; i < g.n; ++i) {
        const float px = g.x[i] * H, py = g.y[i] * H;
        xs[i] = x + px * c - py * s;
        ys[i] = y + py * c + px * s;
    }
    PLOTS(file, xs, ys, g.n);
}

float BNUMBER(int32_t code, float H) {
    glyph(code);
    switch (code) {
    case 0: return 0.8f * H;
    case 1: return 0.7f * H;
    case 11: return 0.3f * H;
    default: return H;
    }
}

void FNC1(int32_t n, int32_t& nd) {
    nd = 1;
    for (int32_t rest = n / 10; rest >= 1; rest /= 10) ++nd;
}

void ROT(float x0, float y0, float& x, float& y, float a) {
    const float dx = x - x0, dy = y - y0;
    const float c = std::cos(a), s = std::sin(a);
    x = x0 + dx * c + dy * s;
    y = y0 - dx * s + dy * c;
}

namespace {
// The two base corners of the support triangle, turned about its apex.
void triangle_corners(float x, float y, float a, float s, float& x1, float& y1, float& x2, float& y2) {
    x1 = x - 0.3f * s, y1 = y - s;
    x2 = x + 0.3f * s, y2 = y - s;
    ROT(x, y, x1, y1, a);
    ROT(x, y, x2, y2, a);
}
}  // namespace

void DREI(int file, float x, float y, float a, float s, float stretch) {
    float x1, y1, x2, y2;
    triangle_corners(x, y, a, s, x1, y1, x2, y2);
    PLOT(file, x * stretch, y, 3);
    PLOT(file, x1 * stretch, y1, 2);
    PLOT(file, x2 * stretch, y2, 2);
    PLOT(file, x * stretch, y, 2);
}

void DREI_closed(int file, float x, float y, float a, float s) {
    float x1, y1, x2, y2;
    triangle_corners(x, y, a, s, x1, y1, x2, y2);
    const float xs[4] = {x, x1, x2, x}, ys[4] = {y, y1, y2, y};
    PLOTS(file, xs, ys, 4);
}

}  // namespace engine
