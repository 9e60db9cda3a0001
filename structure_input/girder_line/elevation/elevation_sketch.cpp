#include "structure_input/girder_line/elevation/elevation_sketch.h"

#include "structure_input/girder_line/elevation/girder_depth.h"

namespace qorvi {
namespace {

float sx(const ElevationData& e, double x) { return static_cast<float>(e.XORG + x * e.SCALE); }
float sy(const ElevationData& e, double h) { return static_cast<float>(e.YORG + h * e.SCALE); }

// A line from (x1, h1) to (x2, h2) in metres.
void segment(forms::PictureBox& box, const ElevationData& e, double x1, double h1, double x2, double h2,
             forms::Color c) {
    box.line({sx(e, x1), sy(e, h1)}, {sx(e, x2), sy(e, h2)}, c);
}

// The outline of a diaphragm from abscissa x1 to x2, from the deck line down to depth h.
void diaphragm_outline(forms::PictureBox& box, const ElevationData& e, double x1, double x2, double h,
                       forms::Color c) {
    box.line({sx(e, x1), sy(e, 0)}, {sx(e, x2), sy(e, h)}, c, forms::LineShape::Box);
}

bool framed(const ElevationData& e) { return e.SCALE != 0; }

}  // namespace

void draw1(forms::PictureBox& box, ElevationData& e, forms::Color c) {
    const StructureData& d = data();
    const double L = Z_PRESENT(d.NSPAN + 1);
    e.SCALE = 0;
    if (!(L > 0)) return;
    const double W = box.width(), H = box.height();
    e.SCALE = 0.9 * W / L;
    e.XORG = 0.05 * W;
    e.YORG = 0.1 * H;
    segment(box, e, 0, 0, L, 0, c);
    segment(box, e, 0, 0, 0, 1, c);
    double x = 0;
    for (int j = 1; j <= d.NSPAN; ++j) {
        x += d.Span(j);
        segment(box, e, x, 0, x, 1, c);
    }
}

void draw2(forms::PictureBox& box, ElevationData& e, forms::Color c) {
    if (e.BottomShapeName == kConstantLaw) draw21(box, e, c);
    else if (e.BottomShapeName == kPolylineLaw) draw22(box, e, c);
    else if (e.BottomShapeName == kParabolaLaw) draw23(box, e, c);
}

void draw21(forms::PictureBox& box, const ElevationData& e, forms::Color c) {
    if (framed(e)) segment(box, e, 0, e.HSUP(1), e.LTOTAL, e.HSUP(1), c);
}

void draw22(forms::PictureBox& box, const ElevationData& e, forms::Color c) {
    if (!framed(e)) return;
    box.pset({sx(e, 0), sy(e, e.HTURN(1))});
    for (int k = 2; k <= e.NTURN; ++k) segment(box, e, e.XTURN(k - 1), e.HTURN(k - 1), e.XTURN(k), e.HTURN(k), c);
}

void draw23(forms::PictureBox& box, ElevationData& e, forms::Color c) {
    if (!parabola_parameters(e) || !framed(e)) return;
    const int N = data().NSPAN;
    for (int p = 1; p <= N; ++p) {
        const double S = Z_PRESENT(p);
        const double f1 = flat_start(e, p);
        segment(box, e, S, e.HSUP(p), S + f1, e.HSUP(p), c);
        const double step = e.Lpa(p) / 50;
        double x = S + f1, h = e.HSUP(p);
        for (int w = 1; w <= 50; ++w) {
            const double x2 = S + f1 + w * step, h2 = curved_part_depth(e, p, w * step);
            segment(box, e, x, h, x2, h2, c);
            x = x2;
            h = h2;
        }
        const double f2 = p == N ? e.LFLAT(N + 1) : e.LFLAT(p + 1) / 2;
        segment(box, e, x, h, x + f2, h, c);
    }
}

void draw3(forms::PictureBox& box, const ElevationData& e, forms::Color c) {
    if (!framed(e)) return;
    const int N = data().NSPAN;
    diaphragm_outline(box, e, 0, e.TransPlatWidth(1) / 2, e.HSUP(1), c);
    for (int k = 2; k <= N; ++k) {
        const double x = Z_PRESENT(k);
        diaphragm_outline(box, e, x - e.TransPlatWidth(k) / 2, x + e.TransPlatWidth(k) / 2, e.HSUP(k), c);
    }
    const double end = Z_PRESENT(N + 1);
    diaphragm_outline(box, e, end - e.TransPlatWidth(N + 1) / 2, end, e.HSUP(N + 1), c);
}

void draw4(forms::PictureBox& box, const ElevationData& e, forms::Color c) {
    if (!framed(e)) return;
    segment(box, e, 0, 0, 0, e.HHSPAN(1, 1), c);
    for (int p = 1; p <= e.KSPAN; ++p) {
        double x = Z_PRESENT(p);
        for (int k = 2; k <= e.mk(p) + 1; ++k) {
            x += e.LLSPAN(k - 1, p);
            segment(box, e, x, 0, x, e.HHSPAN(k, p), c);
        }
    }
}

void drawmhg(forms::PictureBox& box, const ElevationData& e, int o, double t) {
    if (!framed(e)) return;
    const int j = e.jmhg;
    double x = Z_PRESENT(j);
    for (int k = 1; k < o; ++k) x += e.LLSPAN(k, j);
    const float X = sx(e, x), Yb = sy(e, e.HHSPAN(o, j));
    const float half = static_cast<float>(t / 2 * e.SCALE);
    const forms::Color green = forms::QBColor(2);
    box.line({X - half, sy(e, 0)}, {X - 3, Yb}, green, forms::LineShape::Box);
    box.line({X + 3, sy(e, 0)}, {X + half, Yb}, green, forms::LineShape::Box);
}

}  // namespace qorvi
