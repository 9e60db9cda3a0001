#include "runtime/forms/picture.h"

#include <cmath>
#include <numbers>
#include <fstream>
#include <stdexcept>

#include "runtime/forms/desktop.h"
#include "runtime/forms/form.h"
#include "runtime/forms/svg.h"
#include "runtime/text/numbers.h"

namespace forms {

PictureBox::PictureBox(Form& f, std::string name, int16_t index)
    : Control(f, Kind::PictureBox, std::move(name), index) {
    s_.border_style = 1;
}

// ---- Scale ------------------------------------------------------------------------------

float PictureBox::inner_width() const {
    return std::max(0.0f, s_.width - (s_.border_style ? 60.0f : 0.0f));
}

float PictureBox::inner_height() const {
    return std::max(0.0f, s_.height - (s_.border_style ? 60.0f : 0.0f));
}

void PictureBox::geometry_changed() {
    if (d_.scale_mode != 1) return;
    d_.scale_left = 0;
    d_.scale_top = 0;
    d_.scale_width = inner_width();
    d_.scale_height = inner_height();
}

void PictureBox::set_border_style(int16_t b) {
    s_.border_style = b;
    geometry_changed();
    changed(Property::Style);
}

void PictureBox::scale(float x1, float y1, float x2, float y2) {
    if (x1 == x2 || y1 == y2) throw std::invalid_argument("Invalid procedure call: Scale of " + ref());
    d_.scale_mode = 0;
    d_.scale_left = x1;
    d_.scale_top = y1;
    d_.scale_width = x2 - x1;
    d_.scale_height = y2 - y1;
}

void PictureBox::scale() {
    d_.scale_mode = 1;
    geometry_changed();
}

void PictureBox::set_scale_left(float v) {
    d_.scale_mode = 0;
    d_.scale_left = v;
}
void PictureBox::set_scale_top(float v) {
    d_.scale_mode = 0;
    d_.scale_top = v;
}
void PictureBox::set_scale_width(float v) {
    if (v == 0) throw std::invalid_argument("Invalid property value: ScaleWidth of " + ref());
    d_.scale_mode = 0;
    d_.scale_width = v;
}
void PictureBox::set_scale_height(float v) {
    if (v == 0) throw std::invalid_argument("Invalid property value: ScaleHeight of " + ref());
    d_.scale_mode = 0;
    d_.scale_height = v;
}

// Twips per scale unit; 1 while the box has no inner size.
static double per_unit(float inner, float scale) { return inner > 0 && scale != 0 ? inner / scale : 1; }

double PictureBox::to_twips_x(float x) const {
    return (static_cast<double>(x) - d_.scale_left) * per_unit(inner_width(), d_.scale_width);
}
double PictureBox::to_twips_y(float y) const {
    return (static_cast<double>(y) - d_.scale_top) * per_unit(inner_height(), d_.scale_height);
}
float PictureBox::from_twips_x(double tx) const {
    return static_cast<float>(tx / per_unit(inner_width(), d_.scale_width) + d_.scale_left);
}
float PictureBox::from_twips_y(double ty) const {
    return static_cast<float>(ty / per_unit(inner_height(), d_.scale_height) + d_.scale_top);
}

// ---- Drawing state ----------------------------------------------------------------------

void PictureBox::set_draw_width(int16_t px) {
    if (px < 1) throw std::invalid_argument("Invalid property value: DrawWidth of " + ref());
    d_.draw_width = px;
}
void PictureBox::set_draw_style(int16_t s) {
    if (s < 0 || s > 6) throw std::invalid_argument("Invalid property value: DrawStyle of " + ref());
    d_.draw_style = s;
}
void PictureBox::set_draw_mode(int16_t m) {
    if (m < 1 || m > 16) throw std::invalid_argument("Invalid property value: DrawMode of " + ref());
    d_.draw_mode = m;
}
void PictureBox::set_fill_style(int16_t s) {
    if (s < 0 || s > 7) throw std::invalid_argument("Invalid property value: FillStyle of " + ref());
    d_.fill_style = s;
}
void PictureBox::set_fill_color(Color c) { d_.fill_color = c; }
void PictureBox::set_auto_redraw(bool on) { d_.auto_redraw = on; }
void PictureBox::set_font_angle(float degrees) {
    Font f = s_.font;
    f.angle = degrees;
    set_font(f);
}

Pen PictureBox::pen(Color color) const {
    return Pen{resolve_color(color == kForeColor ? s_.fore_color : color), d_.draw_width, d_.draw_style,
               d_.draw_mode};
}

Fill PictureBox::fill() const { return Fill{d_.fill_style, resolve_color(d_.fill_color)}; }

double PictureBox::resolve_x(const Pt& p) const { return p.step ? d_.current_x + p.x : p.x; }
double PictureBox::resolve_y(const Pt& p) const { return p.step ? d_.current_y + p.y : p.y; }

void PictureBox::add(DrawItem item) {
    items_.push_back(std::move(item));
    if (form().loaded() && has_desktop()) desktop().picture_changed(*this);
}

// ---- Drawing ----------------------------------------------------------------------------

void PictureBox::cls() {
    items_.clear();
    d_.current_x = d_.scale_left;
    d_.current_y = d_.scale_top;
    if (form().loaded() && has_desktop()) desktop().picture_changed(*this);
}

void PictureBox::line(Pt from, Pt to, Color color, LineShape shape) {
    float x1 = static_cast<float>(resolve_x(from)), y1 = static_cast<float>(resolve_y(from));
    float x2 = to.step ? x1 + to.x : to.x, y2 = to.step ? y1 + to.y : to.y;
    double tx1 = to_twips_x(x1), ty1 = to_twips_y(y1), tx2 = to_twips_x(x2), ty2 = to_twips_y(y2);
    d_.current_x = x2;
    d_.current_y = y2;
    if (shape == LineShape::Line)
        add(LineItem{tx1, ty1, tx2, ty2, pen(color)});
    else
        add(BoxItem{tx1, ty1, tx2, ty2, pen(color), fill(), shape == LineShape::BoxFill});
}

void PictureBox::line_to(Pt to, Color color, LineShape shape) {
    line(Pt{d_.current_x, d_.current_y}, to, color, shape);
}

void PictureBox::circle(Pt centre, float radius, Color color, std::optional<float> start,
                        std::optional<float> end, float aspect) {
    float cx = static_cast<float>(resolve_x(centre)), cy = static_cast<float>(resolve_y(centre));
    double r = std::fabs(radius * per_unit(inner_width(), d_.scale_width));
    CircleItem item{to_twips_x(cx), to_twips_y(cy), r, r, std::nullopt, std::nullopt, false, false,
                    pen(color), fill()};
    // The radius is that of the longer axis.
    if (aspect < 1) item.ry = r * aspect;
    else if (aspect > 1) item.rx = r / aspect;
    if (start || end) {
        double a = start.value_or(0), b = end.value_or(2 * std::numbers::pi);
        item.pie_start = a < 0;
        item.pie_end = b < 0;
        item.start = std::fabs(a);
        item.end = std::fabs(b);
    }
    d_.current_x = cx;
    d_.current_y = cy;
    add(item);
}

void PictureBox::pset(Pt p, Color color) {
    float x = static_cast<float>(resolve_x(p)), y = static_cast<float>(resolve_y(p));
    d_.current_x = x;
    d_.current_y = y;
    add(PointItem{to_twips_x(x), to_twips_y(y), pen(color)});
}

void PictureBox::print(const std::string& text, bool line_break) {
    size_t from = 0;
    for (;;) {
        size_t nl = text.find('\n', from);
        std::string segment = text.substr(from, nl == std::string::npos ? nl : nl - from);
        if (!segment.empty() && segment.back() == '\r') segment.pop_back();
        if (!segment.empty())
            add(TextItem{to_twips_x(d_.current_x), to_twips_y(d_.current_y), segment, s_.font,
                         resolve_color(s_.fore_color)});
        if (nl == std::string::npos && !line_break) {
            d_.current_x += text_width(segment);
            return;
        }
        d_.current_x = d_.scale_left;
        d_.current_y += text_height();
        if (nl == std::string::npos) return;
        from = nl + 1;
    }
}

float PictureBox::text_width(const std::string& text) const {
    float tw = has_desktop() ? desktop().text_width(s_.font, text) : headless_text_width(s_.font, text);
    return static_cast<float>(tw / per_unit(inner_width(), d_.scale_width));
}

float PictureBox::text_height(const std::string& text) const {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    float th = has_desktop() ? desktop().text_height(s_.font) : headless_text_height(s_.font);
    return static_cast<float>(lines * th / per_unit(inner_height(), d_.scale_height));
}

float PictureBox::text_descent() const {
    float td = has_desktop() ? desktop().text_descent(s_.font) : headless_text_descent(s_.font);
    return static_cast<float>(td / per_unit(inner_height(), d_.scale_height));
}

// ---- Design state, properties, SVG ------------------------------------------------------

void PictureBox::save_design() {
    Control::save_design();
    design_draw_ = d_;
}

void PictureBox::restore_design() {
    Control::restore_design();
    d_ = design_draw_;
    items_.clear();
}

std::vector<std::pair<std::string, std::string>> PictureBox::properties() const {
    auto p = Control::properties();
    auto num = [](float v) { return vb::CStr(v); };
    p.emplace_back("ScaleLeft", num(d_.scale_left));
    p.emplace_back("ScaleTop", num(d_.scale_top));
    p.emplace_back("ScaleWidth", num(d_.scale_width));
    p.emplace_back("ScaleHeight", num(d_.scale_height));
    p.emplace_back("CurrentX", num(d_.current_x));
    p.emplace_back("CurrentY", num(d_.current_y));
    p.emplace_back("Items", vb::CStr(static_cast<int32_t>(items_.size())));
    return p;
}

std::string PictureBox::svg() const { return to_svg(*this); }

void PictureBox::save_svg(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    out << svg();
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace forms
