#include "runtime/forms/svg.h"

#include <cmath>
#include <numbers>
#include <cstdio>
#include <sstream>

namespace forms {

namespace {

// A coordinate with at most two decimals and no trailing zeros.
std::string n(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string hex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", red_of(c), green_of(c), blue_of(c));
    return buf;
}

std::string escape(const std::string& t) {
    std::string out;
    for (char c : t) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Stroke attributes of a pen. Dash patterns apply to lines one pixel wide only, as on screen.
std::string stroke(const Pen& pen) {
    if (pen.style == vbInvisible) return " stroke=\"none\"";
    std::string s = " stroke=\"" + hex(pen.color) + "\" stroke-width=\"" + n(pen.width * double{kTwipsPerPixel}) + "\"";
    if (pen.width == 1) {
        static const char* dashes[] = {nullptr, "90 45", "15 30", "90 45 15 45", "90 45 15 45 15 45"};
        if (pen.style >= vbDash && pen.style <= vbDashDotDot)
            s += std::string(" stroke-dasharray=\"") + dashes[pen.style] + "\"";
    }
    if (pen.mode != vbCopyPen) s += " data-draw-mode=\"" + std::to_string(pen.mode) + "\"";
    return s;
}

std::string fill_attr(const Fill& fill) {
    if (fill.style == vbFSTransparent) return " fill=\"none\"";
    std::string s = " fill=\"" + hex(fill.color) + "\"";
    if (fill.style != vbFSSolid) s += " data-fill-style=\"" + std::to_string(fill.style) + "\"";
    return s;
}

struct Writer {
    std::ostringstream& out;

    void operator()(const LineItem& l) const {
        out << "<line x1=\"" << n(l.x1) << "\" y1=\"" << n(l.y1) << "\" x2=\"" << n(l.x2) << "\" y2=\""
            << n(l.y2) << "\"" << stroke(l.pen) << "/>\n";
    }
    void operator()(const BoxItem& b) const {
        double x = std::min(b.x1, b.x2), y = std::min(b.y1, b.y2);
        out << "<rect x=\"" << n(x) << "\" y=\"" << n(y) << "\" width=\"" << n(std::fabs(b.x2 - b.x1))
            << "\" height=\"" << n(std::fabs(b.y2 - b.y1)) << "\"" << stroke(b.pen)
            << (b.filled_with_pen ? " fill=\"" + hex(b.pen.color) + "\"" : fill_attr(b.fill)) << "/>\n";
    }
    void operator()(const PointItem& p) const {
        double size = p.pen.width * double{kTwipsPerPixel};
        out << "<rect x=\"" << n(p.x - size / 2) << "\" y=\"" << n(p.y - size / 2) << "\" width=\"" << n(size)
            << "\" height=\"" << n(size) << "\" fill=\"" << hex(p.pen.color) << "\"/>\n";
    }
    void operator()(const CircleItem& c) const {
        if (!c.start) {
            out << "<ellipse cx=\"" << n(c.cx) << "\" cy=\"" << n(c.cy) << "\" rx=\"" << n(c.rx) << "\" ry=\""
                << n(c.ry) << "\"" << stroke(c.pen) << fill_attr(c.fill) << "/>\n";
            return;
        }
        // Counter-clockwise on screen (y downward) from start to end, in two halves so that
        // no half spans more than half a turn.
        double a = *c.start, b = *c.end;
        double span = std::fmod(b - a, 2 * std::numbers::pi);
        if (span <= 0) span += 2 * std::numbers::pi;
        auto px = [&c](double t) { return c.cx + c.rx * std::cos(t); };
        auto py = [&c](double t) { return c.cy - c.ry * std::sin(t); };
        std::string radii = n(c.rx) + " " + n(c.ry);
        std::ostringstream d;
        if (c.pie_start) d << "M" << n(c.cx) << " " << n(c.cy) << " L" << n(px(a)) << " " << n(py(a));
        else d << "M" << n(px(a)) << " " << n(py(a));
        d << " A" << radii << " 0 0 0 " << n(px(a + span / 2)) << " " << n(py(a + span / 2));
        d << " A" << radii << " 0 0 0 " << n(px(a + span)) << " " << n(py(a + span));
        if (c.pie_end) d << " L" << n(c.cx) << " " << n(c.cy);
        bool closed = c.pie_start && c.pie_end;
        if (closed) d << " Z";
        out << "<path d=\"" << d.str() << "\"" << stroke(c.pen) << (closed ? fill_attr(c.fill) : " fill=\"none\"")
            << "/>\n";
    }
    void operator()(const TextItem& t) const {
        out << "<text x=\"" << n(t.x) << "\" y=\"" << n(t.y) << "\" font-family=\"" << escape(t.font.name)
            << "\" font-size=\"" << n(t.font.size * 20.0) << "\"";
        if (t.font.bold) out << " font-weight=\"bold\"";
        if (t.font.italic) out << " font-style=\"italic\"";
        out << " fill=\"" << hex(t.color) << "\" dominant-baseline=\"text-before-edge\"";
        if (t.font.angle != 0)
            out << " transform=\"rotate(" << n(-t.font.angle) << " " << n(t.x) << " " << n(t.y) << ")\"";
        out << ">" << escape(t.text) << "</text>\n";
    }
};

}  // namespace

std::string to_svg(const PictureBox& picture) {
    std::ostringstream out;
    std::string w = n(picture.inner_width()), h = n(picture.inner_height());
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 "
        << w << " " << h << "\">\n";
    out << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\""
        << hex(resolve_color(picture.back_color())) << "\"/>\n";
    for (const DrawItem& item : picture.display_list()) std::visit(Writer{out}, item);
    out << "</svg>\n";
    return out.str();
}

}  // namespace forms
