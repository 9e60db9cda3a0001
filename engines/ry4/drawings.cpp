#include "engines/ry4/drawings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace ry4 {

void plot(float x, float y, int32_t pen) { engine::PLOT(kScript, x * kStretch, y, pen); }

void symbol(float x, float y, float height, const std::string& text, int32_t n) {
    engine::SYMBOL(kScript, x * kStretch, y, height, text, 0, n);
}

namespace {
// The frame's bottom and top edges, in script y as in layout y.
constexpr float kFrameBottom = 2, kFrameTop = 62;
}  // namespace

void BOUND(const std::string& title) {
    const float xs[5] = {0, 0, 100, 100, 0};
    const float ys[5] = {kFrameBottom, kFrameTop, kFrameTop, kFrameBottom, kFrameBottom};
    engine::PLOTS(kScript, xs, ys, 5);
    symbol(20, 60.3f, 1.0f, "文件名：", 8);
    symbol(26, 60.3f, 1.0f, ftn::pad(title, 12), 12);
    plot(10, 60, 3);
    plot(70, 60, 2);
    plot(10, 59.7f, 3);
    plot(70, 59.7f, 2);
}

namespace {

// One row of a panel: an influence line over its axis.
struct Row {
    std::string label;
    float axis, tick_low, tick_high, text_low, text_high;
    bool down;             // positive ordinates drawn below the axis
    bool tick_reversed;    // tick drawn from its upper to its lower end
    std::string unit;
    Line line;             // the ordinates it draws
    Line maximum;          // the line whose largest magnitude sets the scale it shares
    float size;            // the layout units that largest magnitude reaches
    bool jump;             // M+2 ordinates over the section abscissae
};

// A family: its rows, tags, titles, caption, log line and how an item's curves are drawn.
struct Family {
    std::string letters;
    std::vector<Row> rows;
    std::vector<std::pair<std::string, float>> titles;  // text and x, at y 60.3
    std::string caption;
    float caption_y, caption_offset;
    std::string log_pair, log_single;  // the log formats for two items and for one
    int count;
    std::function<int32_t(int)> number;    // the number drawn for item k
    std::function<void(int, float)> curves;  // draws the curves of item k in the panel at x0
};

// The scale of a row: `size` over the largest magnitude of the line it shares its scale with,
// made smaller where its own line would reach further than its band, `size` on either side of
// its axis within the frame, on any item of the family. A family whose ordinates are all zero
// draws its curves on the axis.
float scale_of(const Common& c, const Row& r) {
    const float shared = c.extremes[r.maximum].magnitude();
    if (shared == 0) return 0.0f;
    float scale = r.size / shared;
    const Extremes& own = c.extremes[r.line];
    const float room_below = std::min(r.size, r.axis - kFrameBottom), room_above = std::min(r.size, kFrameTop - r.axis);
    const float reach_below = r.down ? own.high : -own.low, reach_above = r.down ? -own.low : own.high;
    if (reach_below > 0) scale = std::min(scale, room_below / reach_below);
    if (reach_above > 0) scale = std::min(scale, room_above / reach_above);
    return scale;
}

// The influence line v(1..n) over a(1..n) on row r of the panel at x0, its extremes (times
// `factor`) beside it.
void draw_curve(const Row& r, float x0, float scale, const Vec& v, const Vec& a, int n, float factor = 1) {
    auto y = [&](float value) { return r.down ? r.axis - value * scale : r.axis + value * scale; };
    plot(x0, y(v(1)), 3);
    float low = v(1), high = v(1);
    for (int i = 2; i <= n; ++i) {
        if (v(i) < low) low = v(i);
        if (v(i) > high) high = v(i);
        plot(x0 + a(i), y(v(i)), 2);
        plot(x0 + a(i), r.axis, 2);
        plot(x0 + a(i), y(v(i)), 3);
    }
    symbol(x0 + 0.6f, r.text_low, 0.6f, r.down ? "MAX.=" : "MIN.=", 5);
    symbol(x0 + 0.6f, r.text_high, 0.6f, r.down ? "MIN.=" : "MAX.=", 5);
    const float at_low = r.down ? high : low, at_high = r.down ? low : high;
    engine::NNUMBER(kScript, (x0 + 4) * kStretch, r.text_low, 0.6f, at_low * factor, 0, 3);
    engine::NNUMBER(kScript, (x0 + 4) * kStretch, r.text_high, 0.6f, at_high * factor, 0, 3);
    symbol(x0 + 14, r.text_high, 0.6f, r.unit, static_cast<int32_t>(ftn::width(r.unit)));
}

// The frame of every row and the support triangles of the panel at x0.
void frames(const Common& c, const Family& f, float x0) {
    for (const Row& r : f.rows) {
        plot(x0, r.axis, 3);
        plot(x0 + 30, r.axis, 2);
        plot(x0, r.tick_reversed ? r.tick_high : r.tick_low, 3);
        plot(x0, r.tick_reversed ? r.tick_low : r.tick_high, 2);
        symbol(x0 - 0.6f, r.text_low, 0.6f, r.down ? "+" : "-", 1);
        symbol(x0 - 0.6f, r.text_high, 0.6f, r.down ? "-" : "+", 1);
        const auto letters = static_cast<int32_t>(r.label.size());
        symbol(x0 - (letters == 3 ? 1.8f : 2.4f), r.axis, 0.6f, r.label, letters);
    }
    for (int j = 1; j <= c.NS_2; ++j)
        for (const Row& r : f.rows) engine::DREI(kScript, x0 + c.X(c.isup_2(j)), r.axis, 0, 0.5f, kStretch);
}

// The items of a family, two to a script.
void draw_family(const Common& c, const Family& f) {
    const std::string main = c.project.entry.main_name;
    for (int k = 1; k <= f.count; ++k) {
        if (k % 2 == 1) {
            const std::string tag = drawing_tag(f.letters, (k + 1) / 2);
            ftn::open(kScript, c.project.file(tag) + ".SCR", ftn::Status::Unknown);
            // The log names the script as the file is named: the main name without its blanks.
            const std::string drawing = ftn::trim(main) + tag;
            if (k + 1 <= f.count) ftn::write(kLog, f.log_pair, f.number(k), f.number(k + 1), drawing);
            else ftn::write(kLog, f.log_single, f.number(k), drawing);
            BOUND(drawing + ".SCR");
            for (const auto& [text, x] : f.titles)
                symbol(x, 60.3f, 1.0f, text, static_cast<int32_t>(ftn::width(text)));
        }
        const float x0 = k % 2 == 1 ? 3.0f : 39.0f;
        symbol(x0 + 6, f.caption_y, 1.0f, f.caption, static_cast<int32_t>(ftn::width(f.caption)));
        engine::NNUMBER(kScript, (x0 + f.caption_offset) * kStretch, f.caption_y, 1.0f,
                        static_cast<float>(f.number(k)), 0, -1);
        frames(c, f, x0);
        f.curves(k, x0);
        if (k % 2 == 0 || k == f.count) {
            plot(0, 0, 999);
            ftn::close(kScript);
        }
    }
}

bool present(float restraint) { return std::fabs(restraint) >= 0.00001f; }

const char* kTitleP = "竖向集中力 P=1 和集中扭矩 T=1 ";

}  // namespace

void pier_family(Common& c) {
    Family f;
    f.letters = "SS";
    //        label  axis tick lo/hi  text lo/hi  down  reversed unit       line maximum size jump
    f.rows = {{"VSP", 54, 50, 56, 50, 56, true, false, "(KN/KN)", VSP, VSP, 4, false},
              {"VST", 46, 43, 49, 43, 49, true, false, "(KN/KN/M)", VST, VSP, 4, false},
              {"MSP", 39, 36, 42, 36, 42, true, true, "(KN*M/KN)", MSP, MSP, 4, false},
              {"MST", 32, 29, 35, 29, 35, true, false, "(KN*M/KN/M)", MST, MSP, 4, false},
              {"TSP", 25, 22, 28, 22, 28, true, false, "(KN*M/KN)", TSP, TST, 3, false},
              {"TST", 18, 15, 21, 15, 21, true, false, "(KN*M/KN/M)", TST, TST, 3, false},
              {"FSP", 11, 8, 14, 8, 14, true, false, "(KN/KN)", FSP, FSP, 3, false},
              {"FST", 4, 2.5f, 5.5f, 2.5f, 5.5f, true, false, "(KN/KNM)", FST, FSP, 3, false}};
    f.titles = {{kTitleP, 30}, {"分别作用下墩台受力影响线图", 45}};
    f.caption = "墩台号= ", f.caption_y = 58.5f, f.caption_offset = 12;
    f.log_pair = "('   墩台',2I4,' 受力影响线图   ',A,'.SCR')";
    f.log_single = "('   墩台',I4,'     受力影响线图   ',A,'.SCR')";
    f.count = c.NS_2;
    f.number = [&c](int k) { return c.INS(k, 2); };
    f.curves = [&c, &f](int k, float x0) {
        const int32_t p = c.INS(k, 2);
        const bool restrained[4] = {present(c.bending(1, p)), present(c.bending(2, p)), present(c.bending(3, p)),
                                    present(c.horizontal(3, p))};
        Vec first{"first", kMaxElements + 1}, second{"second", kMaxElements + 1};
        for (int pair = 0; pair < 4; ++pair) {
            read_block(kIN1, c.M + 1, first);
            read_block(kIN1, c.M + 1, second);
            if (!restrained[pair]) continue;
            const Row &r1 = f.rows[2 * pair], &r2 = f.rows[2 * pair + 1];
            draw_curve(r1, x0, scale_of(c, r1), first, c.X, c.M + 1);
            draw_curve(r2, x0, scale_of(c, r2), second, c.X, c.M + 1);
        }
    };
    draw_family(c, f);
}

void section_family(Common& c) {
    Family f;
    f.letters = "MQ";
    f.rows = {{"MXP", 52, 47, 57, 47, 56.4f, true, false, "(KN*M/KN)", MXP, MXP, 5, false},
              {"MXT", 43, 41, 45, 41, 44.4f, true, false, "(KN*M/KN/M)", MXT, MXP, 5, false},
              {"QYP", 34, 29, 39, 29, 38.4f, false, false, "(KN/KN)", QYP, QYP, 5, true},
              {"QYT", 25, 23, 27, 23, 26.4f, false, false, "(KN/KN/M)", QYT, QYP, 5, false},
              {"TZP", 19, 17, 21, 17, 20.4f, false, false, "(KN*M/KN)", TZP, TZT, 5, false},
              {"TZT", 10, 5, 15, 5, 14.4f, false, false, "(KN*M/KN/M)", TZT, TZT, 5, true}};
    f.titles = {{kTitleP, 30}, {"分别作用下截面内力影响线图", 45}};
    f.caption = "SECTION Nr.=", f.caption_y = 58, f.caption_offset = 22;
    f.log_pair = "('   截面',2I4,' 内力影响线图   ',A,'.SCR')";
    f.log_single = "('   截面',I4,'     内力影响线图   ',A,'.SCR')";
    f.count = c.NSEC;
    f.number = [&c](int k) { return c.sections(k, 1); };
    f.curves = [&c, &f](int k, float x0) {
        // The two lines with a jump carry the section's node twice, once for each side.
        const int32_t N = c.sections(k, 1);
        Vec XS{"XS", kMaxElements + 2}, v{"v", kMaxElements + 2};
        for (int i = 1; i <= c.M + 2; ++i) XS(i) = i <= N ? c.X(i) : c.X(i - 1);
        for (const Row& r : f.rows) {
            const int n = r.jump ? c.M + 2 : c.M + 1;
            read_block(kIN1, n, v);
            draw_curve(r, x0, scale_of(c, r), v, r.jump ? XS : c.X, n);
        }
    };
    draw_family(c, f);
}

void span_family(Common& c) {
    Family f;
    f.letters = "DF";
    f.rows = {{"DEFP", 52, 47, 54, 47, 53.4f, true, false, "(M/KN/10**10)", DEFP, DEFP, 5, false},
              {"DEFT", 43, 41, 45, 41, 44.4f, true, false, "(M/KN/M/10**10)", DEFT, DEFP, 5, false},
              {"ROTP", 34, 29, 39, 29, 38.4f, true, false, "(ARC/KN/10**10)", ROTP, ROTT, 5, false},
              {"ROTT", 22, 17, 27, 17, 26.4f, true, false, "(ARC/KN/M/10**10)", ROTT, ROTT, 5, false}};
    f.titles = {{" 跨中挠度及扭转角影响线图 ", 38}};
    f.caption = "MIDSPAN NODE=", f.caption_y = 58, f.caption_offset = 22;
    f.log_pair = "('   跨中',2I4,' 挠度影响线图   ',A,'.SCR')";
    f.log_single = "('   跨中',I4,'     挠度影响线图   ',A,'.SCR')";
    f.count = c.NSPAN_2;
    f.number = [&c](int k) { return c.MID(k); };
    f.curves = [&c, &f](int k, float x0) {
        // The lines of the span's middle node, kept by the first pass.
        Vec v{"v", kMaxElements + 1};
        for (int l = 1; l <= 4; ++l) {
            std::ranges::copy(c.midspan.section(1, c.M + 1, l, k), v.section(1, c.M + 1).begin());
            const Row& r = f.rows[static_cast<std::size_t>(l - 1)];
            draw_curve(r, x0, scale_of(c, r), v, c.X, c.M + 1, 1.0e10f);
        }
    };
    draw_family(c, f);
}

}  // namespace ry4
