#include "prestress_input/core/elevation.h"

#include <algorithm>

#include "prestress_input/core/prestress_data.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/stroke_font.h"

namespace dalmetorn {
namespace {

constexpr int kGreen = 2;

float f(double v) { return static_cast<float>(v); }

}  // namespace

int16_t middle_node(int16_t left_support, int16_t right_support) {
    return vb::CInt(left_support + (right_support - left_support) / 2.0);
}

ElevationScale draw_girder_elevation(int16_t jg, forms::PictureBox& picture) {
    const PrestressData& d = data();
    const double W = picture.inner_width(), H = picture.inner_height();
    const forms::Color green = forms::QBColor(kGreen);

    picture.set_current_x(0);
    picture.set_current_y(0);
    picture.set_current_x(14 * picture.text_width("0"));
    picture.print("主梁号=" + vb::print_number(int32_t{d.G_NUMBER(jg)}));

    double HMAX = 0;
    for (int t = 1; t <= d.NTS; ++t)
        for (int g = 1; g <= d.NG; ++g)
            if (d.HGIRDER(t, g) > HMAX) HMAX = d.HGIRDER(t, g);

    ElevationScale s;
    s.SY = 0.7 * H / HMAX;
    s.SZ = (W - 0.4 * H) / d.XNODE(d.M + 1);
    s.X0 = s.Y0 = 0.2 * H;
    auto X = [&](int node) { return s.X0 + s.SZ * d.XNODE(node); };
    auto bottom = [&](int node) { return s.Y0 + s.SY * d.HGIRDER(d.KTS(node), jg); };

    for (int i = 1; i <= d.M; ++i) {
        const int16_t required = d.NTENREQ.empty() ? int16_t{0} : d.NTENREQ(i, jg);
        for (int b = 1; b <= required; ++b) {
            const double y = s.Y0 + 40 + 50 * (b - 1);
            picture.line({f(X(i)), f(y)}, {f(X(i + 1)), f(y)}, forms::RGB(160, 255, 255));
        }
    }
    picture.line({f(s.X0), f(s.Y0)}, {f(X(d.M + 1)), f(s.Y0)}, green);
    picture.line({f(s.X0), f(s.Y0)}, {f(s.X0), f(bottom(1))}, green);
    for (int i = 2; i <= d.M + 1; ++i) {
        const double x = X(i), yb = bottom(i);
        picture.line_to({f(x), f(yb)}, green);
        picture.line_to({f(x), f(s.Y0)}, green);
        picture.pset({f(x), f(yb)}, green);
    }

    // A node's label rises from h above the girder's top; where it would reach into the line of
    // the girder's number at the top of the picture (a label of several digits under a face
    // whose line is tall), it starts lower, down to a fifth of h above the top.
    const double h = H / 22;
    const double title_foot = picture.text_height() + 30;
    auto label = [&](int16_t node) {
        qorvi::GlyphCodes codes{};
        int16_t count = 0;
        qorvi::number_to_digits(-node, codes, count, -1);
        double length = 0;
        for (int i = 1; i <= count; ++i) length += qorvi::digit_width(codes[i], h);
        const double from = std::clamp(title_foot + length, s.Y0 - h, s.Y0 - 0.2 * h);
        qorvi::draw_number(picture, X(node) - h / 2, from, h, -node, 90, -1);
    };
    for (int i = 1; i <= d.NS; ++i) label(d.isup(i));
    for (int i = 1; i <= d.NS - 1; ++i)
        if (d.isup(i + 1) - d.isup(i) > 4) label(middle_node(d.isup(i), d.isup(i + 1)));
    return s;
}

}  // namespace dalmetorn
