// The torque envelope laid out span by span with its values at both faces of every support,
// the result file .AUB and the drawing TZ00.SCR.
#include <cmath>
#include <cstdio>
#include <string>

#include "engines/aub/aub.h"
#include "engines/shared/curves.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace aub {

namespace {

void copy_section_values(const SectionTorques& s, Point& p) {
    const float values[kValues] = {s.Tqmax, s.Tqmin, s.Tgmax, s.Tgmin, s.Trmax, s.Trmin, s.TZmax, s.TZmin, s.TZdead};
    for (int v = 0; v < kValues; ++v) p.value[v] = values[v];
}

// The values at the support faces of the span of points k to l, extrapolated from its
// computing sections: a parabola through the three nearest, a straight line through the two
// nearest, the one section's value, or 0 without a section.
void support_faces(Common& c, int k, int l) {
    ftn::Array<Point, 1>& P = c.layout;
    const int count = l - k + 1;
    for (int v = 0; v < kValues; ++v) {
        if (count >= 5) {
            const float xl[3] = {P(k + 1).abscissa, P(k + 2).abscissa, P(k + 3).abscissa};
            const float yl[3] = {P(k + 1).value[v], P(k + 2).value[v], P(k + 3).value[v]};
            const float xr[3] = {P(l - 3).abscissa, P(l - 2).abscissa, P(l - 1).abscissa};
            const float yr[3] = {P(l - 3).value[v], P(l - 2).value[v], P(l - 1).value[v]};
            P(k).value[v] = engine::PARABOLA(xl, yl, P(k).abscissa);
            P(l).value[v] = engine::PARABOLA(xr, yr, P(l).abscissa);
        } else if (count == 4) {
            const float xl[2] = {P(k + 1).abscissa, P(k + 2).abscissa}, yl[2] = {P(k + 1).value[v], P(k + 2).value[v]};
            const float xr[2] = {P(l - 2).abscissa, P(l - 1).abscissa}, yr[2] = {P(l - 2).value[v], P(l - 1).value[v]};
            P(k).value[v] = engine::LINE2(xl, yl, P(k).abscissa);
            P(l).value[v] = engine::LINE2(xr, yr, P(l).abscissa);
        } else if (count == 3) {
            P(k).value[v] = P(l).value[v] = P(k + 1).value[v];
        }
    }
}


// One straight segment as a polyline record of two points.
void segment(float x1, float y1, float x2, float y2) {
    const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
    engine::PLOTS(kScript, xs, ys, 2);
}

void text(float x, float y, float height, const std::string& characters) {
    engine::SYMBOL(kScript, x, y, height, characters, 0, static_cast<int32_t>(ftn::width(characters)));
}

void number(float x, float y, float value) { engine::NNUMBER(kScript, x, y, 0.6f, value, 0, 3); }

}  // namespace

void span_curves(Common& c) {
    if (c.M + c.NSPAN_2 > kMaxPoints) engine::refuse("单元数与跨数之和超过 249");
    Vec abscissa{"abscissa", kMaxElements + 1};
    for (int n = 2; n <= c.M + 1; ++n) abscissa(n) = abscissa(n - 1) + c.LL(n - 1);
    c.points = 0;
    int section = 1;
    for (int s = 1; s <= c.NSPAN_2; ++s) {
        const int first = c.points + 1;
        for (int n = c.isup_2(s); n <= c.isup_2(s + 1); ++n) {
            Point& p = c.layout(++c.points);
            p = Point{};
            p.abscissa = abscissa(n);
            p.node = n;
            if (section <= c.NC && c.sections(section).node == n) copy_section_values(c.sections(section++), p);
        }
        support_faces(c, first, c.points);
    }
    // Where a support restrains no torsion the torque runs on: both faces take the mean of the
    // nearest computing sections on either side.
    int last = 0;
    for (int s = 1; s <= c.NSPAN_2; ++s) {
        const int first = last + 1;
        last = first + c.isup_2(s + 1) - c.isup_2(s);
        if (s == 1) continue;
        if (std::fabs(c.EB_C(s)) < 0.01f && std::fabs(c.stiffness(s)) < 0.01f) {
            Point &left = c.layout(first - 1), &right = c.layout(first);
            for (int v = 0; v < kValues; ++v)
                left.value[v] = right.value[v] = 0.5f * (c.layout(first - 2).value[v] + c.layout(first + 1).value[v]);
        }
    }
    c.largest = 0, c.smallest = 0;
    for (int i = 1; i <= c.points; ++i) {
        const Point& p = c.layout(i);
        for (float v : {p.value[TZmax], p.value[TZdead]})
            if (v > c.largest) c.largest = v;
        for (float v : {p.value[TZmin], p.value[TZdead]})
            if (v < c.smallest) c.smallest = v;
    }
    c.E = c.largest > -c.smallest ? c.largest : -c.smallest;
}

namespace {

void write_records(int u, const Common& c) {
    ftn::write_list(u, c.prestress ? "YELMAT  运行之后生成本文件" : "ZELMAT  运行之后生成本文件");
    ftn::write(u, "(/,/,'          ==================================','=========================',/,/,16X,"
                  "' 桥   名  :   ',2A16,/,24X,'________________________________',/,/,"
                  "'          =======================================','====================',/,/,/)",
               c.title1, c.title2);
    const std::string stars = "('          ***************************************','*********************')";
    const std::string blank_box = "(10X,'*',58X,'*',/,10X,'*',58X,'*')";
    ftn::write(u, stars);
    ftn::write(u, blank_box);
    ftn::write(u, "(10X,'*',10X,'曲  线  梁  桥  力  学  分  析  程  序',10X,'*',/,10X,'*',58X,'*',/,10X,'*',18X,"
                  "'输  出  文  件  ',1A12,12X,'*',/,10X,'*',58X,'*',/,10X,'*',15X,'桥梁总扭矩包络值与恒载扭矩值',15X,'*')",
               ftn::bytes(ftn::pad(c.project.file(".AUB"), 80), 1, 12));
    ftn::write(u, blank_box);
    ftn::write(u, stars);

    ftn::write_list(u);
    ftn::write(u, "('      上下温差扭矩 上下温差扭矩','    沉降扭矩最大  沉降扭矩最小')");
    for (int i = 1; i <= c.NC; ++i) {
        const SectionTorques& s = c.sections(i);
        ftn::write(u, "(I4,4E13.5)", s.node, s.Tt1, s.Tt2, s.Tsmax, s.Tsmin);
    }

    ftn::write(u, "(/,/,' 关于下列内力值的说明:',/,'-------------------------',/)");
    if (c.prestress)
        ftn::write(u, "(/,/,8X,' 桥梁总扭矩包络图与(恒载+预应力)扭矩图',/,/,'      截面        TZmax            TZmin"
                      "      TZd+TZp',/,'                 (KN*M)            (KN*M)      (KN*M)')");
    else
        ftn::write(u, "(/,/,8X,' 桥梁总扭矩包络图与恒载扭矩图',/,/,'      截面        TZmax            TZmin"
                      "      TZdead',/,'                 (KN*M)            (KN*M)      (KN*M)')");
    int last = 0;
    for (int s = 1; s <= c.NSPAN_2; ++s) {
        const int first = last + 1;
        last = first + c.isup_2(s + 1) - c.isup_2(s);
        for (int i = first; i <= last; ++i) {
            const Point& p = c.layout(i);
            const char* label = i == first ? "'支座右'" : i == last ? "'支座左'" : "6X";
            ftn::write(u, std::string("(") + label + ",I4,1X,F12.2,6X,2F12.2,2F9.2)", p.node, p.value[TZmax],
                       p.value[TZmin], p.value[TZdead]);
        }
    }

    ftn::write(u, "(/,/,8X,' 单项总扭矩图:',/,/,'               汽车        汽车        挂车        挂车 ',"
                  "'      人群       人群 ',/,'    截面       Tqmax       Tqmin       Tgmax       Tgmin',"
                  "'      Trmax      Trmin',/,'              (kN*M)      (kN*M)      (kN*M)      (kN*M)',"
                  "'     (kN*M)     (kN*M)')");
    last = 0;
    for (int s = 1; s <= c.NSPAN_2; ++s) {
        const int first = last + 1;
        last = first + c.isup_2(s + 1) - c.isup_2(s);
        for (int i = first; i <= last; ++i) {
            const Point& p = c.layout(i);
            const char* label = i == first || i == last ? "'支座'" : "'    '";
            ftn::write(u, std::string("(") + label + ",I4,4F12.2,2F11.2)", p.node, p.value[Tqmax], p.value[Tqmin],
                       p.value[Tgmax], p.value[Tgmin], p.value[Trmax], p.value[Trmin]);
        }
    }
}

}  // namespace

// .AUB is written whole once every input has been read; the engine frame holds it back until
// the stop line, so a run that fails keeps the result of the last good run.
void write_result_file(const Common& c) {
    ftn::open(kAUB, c.project.file(".AUB"), ftn::Status::Replace);
    write_records(kAUB, c);
    ftn::close(kAUB);
}

void draw_envelope(const Common& c) {
    // Every torque is 0: the envelope has no height to scale the drawing by.
    if (c.E == 0) engine::refuse("扭矩包络值全部为零, 无法确定扭矩包络图的竖向比例, 不生成 TZ00.SCR");
    Vec abscissa{"abscissa", kMaxElements + 1}, x{"x", kMaxElements + 1};
    for (int n = 2; n <= c.M + 1; ++n) abscissa(n) = abscissa(n - 1) + c.LL(n - 1);
    for (int n = 1; n <= c.M + 1; ++n) x(n) = 6 + abscissa(n) * 60 / abscissa(c.M + 1);
    auto y = [&c](float torque) { return 30 + torque * 15 / c.E; };

    ftn::open(kScript, c.project.file("TZ00") + ".SCR", ftn::Status::Unknown);
    engine::LAYER(kScript, 7, 7);
    {
        const float fx[5] = {0, 0, 72, 72, 0}, fy[5] = {0, 50, 50, 0, 0};
        engine::PLOTS(kScript, fx, fy, 5);
        segment(0, 3.5f, 72, 3.5f);
    }
    engine::bridge_name(kScript, 30, 48, c.title1, c.title2);
    segment(30, 47.7f, 46, 47.7f);
    segment(30, 47.4f, 46, 47.4f);

    // The sign of the internal torque: positive when its vector points out of the cut face.
    text(36, 4.0f, 1.0f, "内扭矩正方向定义:");
    {
        const float bx[5] = {54, 60, 60, 54, 54}, by[5] = {4, 4, 6, 6, 4};
        engine::PLOTS(kScript, bx, by, 5);
    }
    text(56, 4.5f, 1.0f, "梁段");
    engine::LAYER(kScript, 1, 1);
    const float heads[4][3] = {{50, 48, 50}, {51, 49, 51}, {64, 66, 64}, {63, 65, 63}};
    for (int h = 0; h < 4; ++h) {
        const float hy[3] = {4.5f, 5, 5.5f};
        engine::PLOTS(kScript, heads[h], hy, 3);
        if (h == 1) segment(48, 5, 54, 5);
        if (h == 3) segment(60, 5, 66, 5);
    }

    engine::LAYER(kScript, 7, 7);
    text(6, 7.5f, 0.6f, "各墩台支座重心相对道路中心的偏心距(M) ");
    for (int k = 1; k <= c.NS_2; ++k)
        number(6 + 5.0f * static_cast<float>((k - 1) % 13), k <= 13 ? 6.0f : 5.0f, c.EB_C(k));

    engine::LAYER(kScript, 3, 3);
    segment(6, 4.5f, 16, 4.5f);
    engine::LAYER(kScript, 7, 7);
    text(17, 4.0f, 1.0f, c.prestress ? "恒载+预应力扭矩" : "恒载扭矩");
    text(22, 2.0f, 1.0f, "内   扭   矩   包   络   图");

    segment(6, 30, 66, 30);
    segment(6, 15, 6, 45);
    text(5.2f, 15, 0.6f, "-");
    text(5.2f, 45, 0.6f, "+");
    text(5.4f, 46, 0.6f, "MAX=");
    text(5.4f, 14, 0.6f, "MIN=");
    number(10, 46, c.layout(1).value[TZmax]);
    number(10, 14, c.layout(1).value[TZmin]);

    for (int k = 1; k <= c.NS_2; ++k) engine::DREI_closed(kScript, x(c.isup_2(k)), 30, 0, 0.7f);

    float px[kMaxElements + 1], py[kMaxElements + 1];
    int last = 0;
    for (int s = 1; s <= c.NSPAN_2; ++s) {
        const int first = last + 1;
        last = first + c.isup_2(s + 1) - c.isup_2(s);
        const int n = last - first + 1;
        for (int layer : {1, 2, 3}) {
            const Value v = layer == 1 ? TZmax : layer == 2 ? TZmin : TZdead;
            for (int i = 0; i < n; ++i) {
                const Point& p = c.layout(first + i);
                px[i] = x(p.node), py[i] = y(p.value[v]);
            }
            engine::LAYER(kScript, layer, layer);
            engine::PLOTS(kScript, px, py, n);
        }
        engine::LAYER(kScript, 7, 7);
        for (int i = first; i <= last; ++i) {
            const Point& p = c.layout(i);
            segment(x(p.node), y(p.value[TZmax]), x(p.node), y(p.value[TZmin]));
        }
    }
    if (c.NSPAN_2 >= 3) {
        const float xe = x(c.isup_2(c.NS_2));
        text(xe - 8, 46, 0.6f, "MAX=");
        text(xe - 8, 14, 0.6f, "MIN=");
        number(xe - 3.4f, 46, c.layout(c.points).value[TZmax]);
        number(xe - 3.4f, 14, c.layout(c.points).value[TZmin]);
    }
    ftn::close(kScript);
}

}  // namespace aub
