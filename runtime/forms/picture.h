// Picture boxes: a control that keeps what is drawn on it as a display list.
//
// Drawing calls take coordinates in the box's scale: twips from the inner top-left corner
// by default, or the user scale set with scale(x1, y1, x2, y2) / set_scale_* (a negative
// ScaleHeight makes y grow upwards). Each call appends items to the display list in twips
// from the inner top-left corner, so a later change of scale does not move what is already
// drawn, as with persistent drawing. Cls empties the list and puts CurrentX/CurrentY at
// ScaleLeft/ScaleTop. The list is kept whether AutoRedraw is on or off.
//
// Line widths (DrawWidth) are in pixels of 15 twips. Text is drawn with its top-left corner
// at the print position (before rotation), in the box's font and ForeColor.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/control.h"

namespace forms {

// DrawStyle
constexpr int16_t vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4,
                  vbInvisible = 5, vbInsideSolid = 6;
// FillStyle
constexpr int16_t vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2,
                  vbVerticalLine = 3, vbUpwardDiagonal = 4, vbDownwardDiagonal = 5,
                  vbCross = 6, vbDiagonalCross = 7;
// DrawMode (the ones with a distinct rendering; every value 1..16 is kept as given)
constexpr int16_t vbBlackness = 1, vbInvert = 6, vbXorPen = 7, vbNop = 11, vbCopyPen = 13,
                  vbWhiteness = 16;

// The pen an item is drawn with.
struct Pen {
    Color color = 0;        // resolved RGB
    int16_t width = 1;      // pixels
    int16_t style = vbSolid;
    int16_t mode = vbCopyPen;
    bool operator==(const Pen&) const = default;
};
// The fill of boxes and circles drawn without BF.
struct Fill {
    int16_t style = vbFSTransparent;
    Color color = 0;        // resolved RGB
    bool operator==(const Fill&) const = default;
};

// Display-list items, coordinates in twips from the inner top-left corner, y downward.
struct LineItem { double x1, y1, x2, y2; Pen pen; };
struct BoxItem {          // Line ... B (outlined, filled by Fill) or BF (filled with the pen colour)
    double x1, y1, x2, y2;
    Pen pen;
    Fill fill;
    bool filled_with_pen; // BF
};
struct PointItem { double x, y; Pen pen; };
// Circle, ellipse or arc. rx, ry: radii in twips; angles in radians counter-clockwise from
// the positive x axis as seen on screen; no angles: the whole ellipse. pie_start/pie_end: a
// radius is drawn to that end (negative angle in the call).
struct CircleItem {
    double cx, cy, rx, ry;
    std::optional<double> start, end;
    bool pie_start = false, pie_end = false;
    Pen pen;
    Fill fill;
};
struct TextItem { double x, y; std::string text; Font font; Color color; };

using DrawItem = std::variant<LineItem, BoxItem, PointItem, CircleItem, TextItem>;

// A point of a drawing call: absolute, or relative (Step) to the current point.
struct Pt {
    float x = 0, y = 0;
    bool step = false;
};
inline Pt Step(float dx, float dy) { return Pt{dx, dy, true}; }

enum class LineShape { Line, Box, BoxFill };   // Line, Line ... B, Line ... BF

// Colour argument left out: the box's ForeColor.
constexpr Color kForeColor = 0xFFFFFFFFu;

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, int16_t index);

    // Drawing.
    void cls();
    void line(Pt from, Pt to, Color color = kForeColor, LineShape shape = LineShape::Line);
    void line_to(Pt to, Color color = kForeColor, LineShape shape = LineShape::Line);  // from CurrentX/Y
    // Angles in radians; a negative angle draws a radius to that end of the arc.
    void circle(Pt centre, float radius, Color color = kForeColor,
                std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt,
                float aspect = 1);
    void pset(Pt p, Color color = kForeColor);
    // Print at CurrentX/CurrentY. With a line break CurrentX returns to ScaleLeft and
    // CurrentY moves down one TextHeight; without, CurrentX moves right by TextWidth.
    // Embedded "\r\n" or "\n" break lines.
    void print(const std::string& text, bool line_break = true);
    float text_width(const std::string& text) const;    // in the box's scale
    float text_height(const std::string& text = "") const;
    float text_descent() const;   // the part of a line below the baseline, in the box's scale

    // Scale. scale() without arguments returns to twips.
    void scale(float x1, float y1, float x2, float y2);
    void scale();
    float scale_left() const { return d_.scale_left; }
    float scale_top() const { return d_.scale_top; }
    float scale_width() const { return d_.scale_width; }
    float scale_height() const { return d_.scale_height; }
    void set_scale_left(float v);
    void set_scale_top(float v);
    void set_scale_width(float v);
    void set_scale_height(float v);
    int16_t scale_mode() const { return d_.scale_mode; }   // 1 twips, 0 user
    // Inner size in twips (the border of a box with BorderStyle 1 takes 2 pixels each side).
    float inner_width() const;
    float inner_height() const;
    // Scale units <-> twips from the inner top-left corner.
    double to_twips_x(float x) const;
    double to_twips_y(float y) const;
    float from_twips_x(double tx) const;
    float from_twips_y(double ty) const;

    // Drawing state.
    float current_x() const { return d_.current_x; }
    float current_y() const { return d_.current_y; }
    void set_current_x(float v) { d_.current_x = v; }
    void set_current_y(float v) { d_.current_y = v; }
    int16_t draw_width() const { return d_.draw_width; }
    void set_draw_width(int16_t px);
    int16_t draw_style() const { return d_.draw_style; }
    void set_draw_style(int16_t s);
    int16_t draw_mode() const { return d_.draw_mode; }
    void set_draw_mode(int16_t m);
    int16_t fill_style() const { return d_.fill_style; }
    void set_fill_style(int16_t s);
    Color fill_color() const { return d_.fill_color; }
    void set_fill_color(Color c);
    bool auto_redraw() const { return d_.auto_redraw; }
    void set_auto_redraw(bool on);
    void set_border_style(int16_t b);   // 0 none, 1 fixed single (default)
    void set_font_angle(float degrees);  // rotation of printed text

    const std::vector<DrawItem>& display_list() const { return items_; }

    // The display list as an SVG document (conventions in svg.h).
    std::string svg() const;
    void save_svg(const std::string& file) const;   // throws std::runtime_error

    std::vector<std::pair<std::string, std::string>> properties() const override;
    void save_design() override;
    void restore_design() override;

protected:
    void geometry_changed() override;

private:
    struct DrawState {
        float scale_left = 0, scale_top = 0, scale_width = 0, scale_height = 0;
        int16_t scale_mode = 1;
        float current_x = 0, current_y = 0;
        int16_t draw_width = 1, draw_style = vbSolid, draw_mode = vbCopyPen;
        int16_t fill_style = vbFSTransparent;
        Color fill_color = 0;
        bool auto_redraw = false;
    };
    void add(DrawItem item);
    double resolve_x(const Pt& p) const;   // scale units, Step applied
    double resolve_y(const Pt& p) const;
    Pen pen(Color color) const;
    Fill fill() const;
    std::vector<DrawItem> items_;
    DrawState d_, design_draw_;
};

}  // namespace forms
