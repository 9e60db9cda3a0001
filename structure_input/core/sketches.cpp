#include "structure_input/core/sketches.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

using Point = std::pair<double, double>;

// A figure laid out in sketch units and mapped to the box's twips.
class Sketch {
public:
    Sketch(forms::PictureBox& box, std::function<forms::Pt(double, double)> map) : box_(box), map_(std::move(map)) {
        box_.cls();
    }
    // An outline: the first segment, then segments continuing to each further point.
    void outline(std::initializer_list<Point> points) {
        const Point* p = points.begin();
        box_.line(at(p[0]), at(p[1]), forms::QBColor(2));
        for (size_t i = 2; i < points.size(); ++i) box_.line_to(at(p[i]), forms::QBColor(2));
    }
    void segment(Point a, Point b, int colour) { box_.line(at(a), at(b), forms::QBColor(colour)); }
    void dimension(Point a, Point b) { segment(a, b, 12); }
    // A row of dimension lines followed by its labels.
    void row(std::initializer_list<std::pair<Point, Point>> lines,
             std::initializer_list<std::pair<Point, const char*>> labels = {}) {
        for (const auto& [a, b] : lines) dimension(a, b);
        for (const auto& [p, text] : labels) label(p, text);
    }
    void label(Point p, const std::string& text) {
        const forms::Pt q = at(p);
        print_inside(box_, q.x, q.y, text);
    }
    void width(int16_t px) { box_.set_draw_width(px); }

private:
    forms::Pt at(Point p) const { return map_(p.first, p.second); }
    forms::PictureBox& box_;
    std::function<forms::Pt(double, double)> map_;
};

}  // namespace

void print_inside(forms::PictureBox& box, double x, double y, const std::string& text) {
    const double left = box.scale_left(), right = left + box.scale_width() - 1.1 * box.text_width(text);
    box.set_current_x(static_cast<float>(std::max(left, std::min(x, right))));
    box.set_current_y(static_cast<float>(y));
    box.print(text);
}

namespace {

forms::Pt pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The cantilever figure; mirrored draws the right one (screen x = w - unit X).
void draw_cantilever(forms::PictureBox& box, bool mirrored) {
    const double w = box.width();
    const double unit = w / 200;
    Sketch s(box, [=](double x, double y) { return pt(mirrored ? w - unit * x : unit * x, unit * y); });
    s.width(2);
    s.outline({{180, 20}, {20, 20}, {20, 30}, {100, 40}, {140, 50}, {140, 70}});
    s.outline({{160, 70}, {160, 50}, {180, 45}});
    s.width(1);
    // Labels clear of the dimension lines: H1 above its upper tick (the slab's edge leaves no
    // room beside it), H2 and H3 on the outer side of theirs, which the right figure mirrors;
    // the widths above their lines.
    s.row({{{10, 20}, {18, 20}}, {{10, 30}, {18, 30}}, {{15, 20}, {15, 30}}}, {{{mirrored ? 17.5 : 3.0, 6}, "H1"}});
    s.row({{{95, 40}, {105, 40}}, {{100, 20}, {100, 40}}}, {{{mirrored ? 117.0 : 102.0, 25}, "H2"}});
    s.row({{{142, 50}, {150, 50}}, {{145, 20}, {145, 50}}}, {{{mirrored ? 160.0 : 147.0, 30}, "H3"}});
    s.row({{{20, 45}, {20, mirrored ? 70.0 : 90.0}}, {{100, 45}, {100, 55}}, {{20, 53}, {100, 53}}},
          {{{58, 38.5}, "B1"}});

    StructureData& d = data();
    const RealArray& widths = mirrored ? d.XBRS : d.XBLS;
    const bool t_beam = section_is("TTT");
    const bool known = widths.holds(d.KS) && (!t_beam || d.WFBS.holds(d.KS));
    s.row({{{20, 68}, {140, 68}}});
    if (known) {
        const double net = t_beam ? widths(d.KS) - d.WFBS(d.KS) / 2 : widths(d.KS);
        s.label({60, 53.5}, vb::Format(net, "#.000"));
    }
    if (!t_beam) return;
    s.row({{{20, 85}, {150, 85}}, {{150, 60}, {150, 90}}});
    if (known) s.label({60, 70.5}, vb::Format(widths(d.KS), "#.000"));
}

// Maps sketch units of width / 200 from the upper-left corner.
std::function<forms::Pt(double, double)> plain_units(forms::PictureBox& box) {
    const double unit = box.width() / 200;
    return [=](double x, double y) { return pt(unit * x, unit * y); };
}

}  // namespace

void draw_web_slope_sketch(forms::PictureBox& box) {
    const double w = box.width(), h = box.height();
    const double unit = w / 100;
    Sketch s(box, [=](double x, double y) { return pt(unit * x, h / 10 + unit * (61.97 - y)); });
    s.width(2);
    s.outline({{88, 61.97}, {9.6, 61.97}, {9.6, 58.43}, {33.74, 55.73}, {55.84, 51.35}, {61.26, 24.27}, {88, 24.27}});
    s.width(1);
    s.segment({37.7, 51.35}, {43.74, 24.27}, 2);
    s.row({{{37.7, 51.35}, {37.7, 24.27}}, {{37.7, 24.27}, {43.74, 24.27}}}, {{{32, 40}, "H"}, {{38.5, 24}, "B"}});
}

void draw_cantilever_sketch_left(forms::PictureBox& box) { draw_cantilever(box, false); }
void draw_cantilever_sketch_right(forms::PictureBox& box) { draw_cantilever(box, true); }

void draw_top_haunch_sketch(forms::PictureBox& box) {
    Sketch s(box, plain_units(box));
    s.width(2);
    s.outline({{15, 10}, {85, 10}, {40, 25}, {15, 40}, {15, 10}});
    s.outline({{115, 10}, {185, 10}, {185, 40}, {160, 25}, {115, 10}});
    s.width(1);
    s.row({{{15, 45}, {15, 75}}, {{85, 45}, {85, 75}}, {{15, 73}, {85, 73}}, {{40, 45}, {40, 75}}},
          {{{20, 60}, "B2"}, {{55, 60}, "B1"}});
    s.row({{{115, 45}, {115, 75}}, {{185, 45}, {185, 75}}, {{115, 73}, {185, 73}}, {{160, 45}, {160, 75}}},
          {{{125, 60}, "B1"}, {{170, 60}, "B2"}});
    // H1 and H2 just below the upper line of their height, clear of the lower one.
    s.row({{{90, 10}, {110, 10}}, {{50, 40}, {150, 40}}, {{100, 10}, {100, 40}}, {{70, 25}, {130, 25}}},
          {{{105, 11}, "H1"}, {{105, 26}, "H2"}});
}

void draw_bottom_haunch_sketch(forms::PictureBox& box) {
    Sketch s(box, plain_units(box));
    s.width(2);
    s.outline({{15, 60}, {50, 80}, {15, 80}, {15, 60}});
    s.outline({{150, 80}, {185, 60}, {185, 80}, {150, 80}});
    s.width(1);
    s.row({{{15, 40}, {15, 50}}, {{50, 40}, {50, 50}}, {{15, 47}, {50, 47}}}, {{{30, 35}, "B"}});
    s.row({{{150, 40}, {150, 50}}, {{185, 40}, {185, 50}}, {{150, 47}, {185, 47}}}, {{{170, 35}, "B"}});
    s.row({{{90, 80}, {110, 80}}, {{50, 60}, {150, 60}}, {{100, 60}, {100, 80}}}, {{{105, 64}, "H"}});
}

}  // namespace qorvi
