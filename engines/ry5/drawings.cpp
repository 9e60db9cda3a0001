// The moment and shear envelope drawings (main name + "MX01.SCR" and "QY01.SCR"): one row per
// girder of the girder list with its axis and supports, the maximum and minimum envelopes
// hatched down to the axis, the dead-load curve and the girder's extremes in stroke numbers;
// the curves of every later stage are drawn over the first in a layer and colour of their own.
// The values come back from the report .RY5, read by column.
#include <string>

#include "engines/ry5/ry5.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"

namespace ry5 {

using engine::LAYER;
using engine::NNUMBER;
using engine::PLOT;
using engine::SYMBOL;

namespace {

constexpr float kX0 = 6;  // the axis origin of every girder row

// The girder rows of a drawing: the axis height of every row, the row pitch and the height S
// of the curve band either side of the axis.
struct Rows {
    float pitch = 10, S = 4;
    float y0[kMaxGirders + 1] = {};
    float frame_height(int32_t n) const { return static_cast<float>(n + 1) * pitch; }
};

Rows row_layout(int32_t n) {
    Rows r;
    const float small[5][4] = {{0}, {35}, {49, 27}, {50, 34, 18}, {50, 38, 26, 14}};
    const float pitch[5] = {0, 30, 22, 16, 12}, S[5] = {0, 10, 7, 6, 5};
    if (n >= 1 && n <= 4) {
        r.pitch = pitch[n];
        r.S = S[n];
        for (int i = 1; i <= n; ++i) r.y0[i] = small[n][i - 1];
    } else {
        for (int i = 1; i <= n && i <= kMaxGirders; ++i) r.y0[i] = 10.0f * static_cast<float>(n - i + 1);
    }
    return r;
}

// The values of one girder and stage read back from the report.
struct Curves {
    Vec max{"max", kMaxPositions}, min{"min", kMaxPositions}, dead{"dead", kMaxPositions};
};

// Frame and title of a drawing: the bridge name whole after its label.
void RECTAN(int file, const std::string& name1, const std::string& name2, float H) {
    PLOT(file, 0, 0, 3);
    PLOT(file, 0, H, 2);
    PLOT(file, 96, H, 2);
    PLOT(file, 96, 0, 2);
    PLOT(file, 0, 0, 2);
    PLOT(file, 0, 3.5f, 3);
    PLOT(file, 96, 3.5f, 2);
    SYMBOL(file, 24, H - 2, 1, "桥      名: ", 0, 12);
    engine::bridge_name(file, 36, H - 2, name1, name2);
    PLOT(file, 24, H - 2.3f, 3);
    PLOT(file, 60, H - 2.3f, 2);
    PLOT(file, 24, H - 2.6f, 3);
    PLOT(file, 60, H - 2.6f, 2);
}

// The drawing titles; the drawings are made without them (the switch stays 0).
void WRITMX(int file, int32_t switch_) {
    if (switch_ != 1) return;
    SYMBOL(file, 15, 1.5f, 1, "弯矩包络图", 0, 10);
    SYMBOL(file, 42, 1.5f, 1, "Mx(max.)  Mx(min.) ", 0, 19);
    SYMBOL(file, 60, 1.5f, 1, "and Mx(dead load)", 0, 17);
}
void WRITQY(int file, int32_t switch_) {
    if (switch_ != 1) return;
    SYMBOL(file, 25, 2.3f, 1, "剪力包络图", 0, 10);
    SYMBOL(file, 18, 0.7f, 1, "Qy(max.)  Qy(min.) ", 0, 19);
    SYMBOL(file, 37, 0.7f, 1, "and Qy(dead load)", 0, 17);
}

// Axis, girder label and support triangles of one girder row.
void COORDI(int file, const Common& c, int32_t number, float y0, const Vec& XD) {
    PLOT(file, kX0, y0, 3);
    PLOT(file, kX0 + 84, y0, 2);
    SYMBOL(file, kX0 - 2, y0 + 0.2f, 0.6f, "主梁", 0, 4);
    NNUMBER(file, kX0 - 2.8f, y0 - 0.8f, 0.6f, static_cast<float>(number), 0, -1);
    for (int i = 1; i <= c.NS_2; ++i) engine::DREI(file, kX0 + XD(c.isup_2(i)), y0, 0, 0.5f);
}

// One envelope curve of nodes first..last hatched down to the axis; row(J) is the report row
// of node J.
template <class Row>
void hatched_curve(int file, const Vec& XD, int first, int last, float y0, float F, const Vec& v, Row row) {
    PLOT(file, kX0 + XD(first), y0, 3);
    PLOT(file, kX0 + XD(first), y0 - v(row(first)) * F, 2);
    for (int J = first + 1; J <= last; ++J) {
        const float x = kX0 + XD(J), y = y0 - v(row(J)) * F;
        PLOT(file, x, y, 2);
        PLOT(file, x, y0, 2);
        PLOT(file, x, y, 3);
    }
}

// The girder's extremes beside its row.
void extremes(int file, float y0, float S, float greatest, float least) {
    SYMBOL(file, kX0 - 2, y0 - S, 1, "MAX.=", 0, 5);
    NNUMBER(file, kX0 + 4, y0 - S, 1, greatest, 0, 1);
    SYMBOL(file, kX0 - 2, y0 + S, 1, "MIN.=", 0, 5);
    NNUMBER(file, kX0 + 4, y0 + S, 1, least, 0, 1);
    SYMBOL(file, kX0 + 14, y0 + S, 1, "(KN*M)", 0, 6);
}

void stage_layer(int file, int K) {
    if (K >= 2) LAYER(file, K, K);
    else LAYER(file, 7, 7);
}

void INFMX(int file, const Common& c, int K, int IG, float S, float F, float y0, const Curves& m, const Vec& XD) {
    for (int I = 1; I <= c.NSPAN_2; ++I) {
        const int N1 = c.ZN(I), N2 = c.ZN(I + 1);
        auto row = [I](int J) { return J + I - 1; };
        stage_layer(file, K);
        hatched_curve(file, XD, N1, N2, y0, F, m.max, row);
        hatched_curve(file, XD, N1, N2, y0, F, m.min, row);
        PLOT(file, kX0 + XD(N1), y0, 3);
        PLOT(file, kX0 + XD(N1), y0 - m.dead(row(N1)) * F, 2);
        LAYER(file, 2, 2);
        for (int J = N1 + 1; J <= N2; ++J) PLOT(file, kX0 + XD(J), y0 - m.dead(row(J)) * F, 2);
    }
    LAYER(file, 7, 7);
    if (K == 1) extremes(file, y0, S, c.GMXMAX(IG), c.GMXMIN(IG));
}

void INFQY(int file, const Common& c, int K, int IG, float S, float F, float y0, const Curves& q, const Vec& XD) {
    auto row = [](int J) { return J; };
    stage_layer(file, K);
    hatched_curve(file, XD, 1, c.M + 1, y0, F, q.max, row);
    hatched_curve(file, XD, 1, c.M + 1, y0, F, q.min, row);
    LAYER(file, 2, 2);
    PLOT(file, kX0, y0, 3);
    for (int J = 1; J <= c.M + 1; ++J) PLOT(file, kX0 + XD(J), y0 - q.dead(J) * F, 2);
    LAYER(file, 7, 7);
    if (K == 1) extremes(file, y0, S, c.GQYMAX(IG), c.GQYMIN(IG));
}

// The scale of a drawing: S for the largest range of the girders. A range of zero (every
// envelope flat) is drawn at a unit scale, with a line in the log.
float drawing_scale(float S, float reference, const char* drawing) {
    if (reference != 0) return S / reference;
    ftn::write_list(kLog, std::string(" ") + drawing + "的各主梁包络值没有变化幅度(比例基准为 0)，按比例 1 绘出");
    return 1;
}

}  // namespace

void ENVELOP(Common& c, const Vec& XD) {
    const Rows rows = row_layout(c.NG_TRUE);
    const float H = rows.frame_height(c.NG_TRUE), S = rows.S;
    const float Fm = drawing_scale(S, c.RMX, "弯矩包络图"), Fq = drawing_scale(S, c.RQY, "剪力包络图");
    const int32_t title_switch = 0;
    Curves moments, shears;
    for (int K = 1; K <= c.ISTAGE2 - c.ISTAGE1 + 1; ++K) {
        for (int IG = 1; IG <= c.NG_TRUE; ++IG) {
            ftn::scan_key(kRY5, 12, "截面 组合   ");
            engine::skip(kRY5);
            for (int r = 1; r <= c.M + c.NSPAN_2; ++r)
                ftn::read(kRY5, "(9X,F12.2,4X,2F12.2)", moments.max(r), moments.min(r), moments.dead(r));
            engine::skip(kRY5, 4);
            for (int r = 1; r <= c.M + 1; ++r)
                ftn::read(kRY5, "(17X,F12.2,6X,2F12.2)", shears.max(r), shears.min(r), shears.dead(r));
            const float y0 = rows.y0[IG];
            // The frame, title, axis and supports with the first stage, the curves with every one.
            auto draw = [&](int file, void (*title)(int, int32_t), auto curves) {
                LAYER(file, 7, 7);
                if (K == 1) {
                    RECTAN(file, c.title1, c.title2, H);
                    title(file, title_switch);
                    COORDI(file, c, c.G_NUMBER(IG), y0, XD);
                }
                curves(file);
            };
            draw(kMX01, WRITMX, [&](int file) { INFMX(file, c, K, IG, S, Fm, y0, moments, XD); });
            draw(kQY01, WRITQY, [&](int file) { INFQY(file, c, K, IG, S, Fq, y0, shears, XD); });
        }
    }
}

}  // namespace ry5
