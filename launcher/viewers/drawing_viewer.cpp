#include "launcher/viewers/drawing_viewer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "launcher/window/main_files.h"
#include "project/naming.h"

using forms::MsgBox;

namespace {

constexpr const char* kTitle = "梁式桥设计计算程序 VYM_6.2";
constexpr float kScrollBar = 255;   // the scroll bars' thickness in twips
constexpr float kMargin = 100;      // units from the box's left edge to the origin, kept beyond the drawing too

// The drawing pass onto the drawing box, in its scale.
class PictureCanvas : public project::ScriptCanvas {
public:
    explicit PictureCanvas(forms::PictureBox& box) : box_(box) {}
    void set_pen(forms::Color color) override { box_.set_fore_color(color); }
    void move_to(double x, double y) override {
        box_.set_current_x(static_cast<float>(x));
        box_.set_current_y(static_cast<float>(y));
    }
    void line_to(double x, double y) override { box_.line_to({static_cast<float>(x), static_cast<float>(y)}); }
    // A script's text stands on its insertion point, as the engines place it beside their stroke
    // numbers: the point is the left end of the text's baseline, turned with the text. Print puts
    // the upper left corner of the text's line at the print position, so that position lies the
    // line's height above the baseline, across the text's direction.
    void text(double x, double y, int32_t size, int32_t angle, const std::string& characters) override {
        const forms::Font previous = box_.font();
        forms::Font font{.name = "宋体", .size = static_cast<float>(std::max(1, size))};
        box_.set_font(font);
        box_.set_font_angle(static_cast<float>(angle));
        const double above = twips_y(box_.text_height()) - twips_y(box_.text_descent());
        const double turn = angle * std::numbers::pi / 180;
        box_.set_current_x(box_.from_twips_x(box_.to_twips_x(static_cast<float>(x)) - above * std::sin(turn)));
        box_.set_current_y(box_.from_twips_y(box_.to_twips_y(static_cast<float>(y)) - above * std::cos(turn)));
        box_.print(characters, false);
        box_.set_font(previous);
    }

private:
    // A height in the box's scale in twips.
    double twips_y(float height) const { return std::abs(box_.to_twips_y(height) - box_.to_twips_y(0)); }
    forms::PictureBox& box_;
};

}  // namespace

Form3::Form3() : Form("Form3", kTitle) {
    control_box = false;
    min_button = false;
    max_button = false;
    set_back_color(forms::RGB(0, 0, 0));
    Picture1.set_back_color(forms::RGB(0, 0, 0));
    Picture1.set_fore_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&HScroll1), static_cast<forms::ScrollBar*>(&VScroll1)}) {
        bar->set_small_change(100);
        bar->set_large_change(100);
    }
    File1.set_visible(false);
    Timer2.set_interval(1);

    menu("mymenu31", "图形局部放大", nullptr, false);
    menu("mymenu32", "图形恢复大小").Click = [this] { Restore_Click(); };
    menu("mymenu33", "图形整体放大").Click = [this] { Enlarge_Click(); };
    menu("mymenu34", "图形整体缩小").Click = [this] { Reduce_Click(); };
    menu("mymenu35", "移动图形", nullptr, false);
    menu("mymenu36", "切换图形").Click = [this] { File1.set_visible(true); };
    auto& output = menu("mymenu37", "图形输出", nullptr, false);
    menu("mymenu371", "关联到AutoCadR14", &output, false);
    menu("mymenu372", "直接打印", &output, false);
    menu("mymenu39", "字体放大", nullptr, false);
    menu("mymenu310", "字体缩小", nullptr, false);
    menu("mymenu38", "返回主菜单").Click = [this] { Return_Click(); };

    Timer2.Tick = [this] { Timer2_Timer(); };
    File1.Click = [this] { File1_Click(); };
    Picture1.Click = [this] { File1.set_visible(false); };
    auto scrolled = [this] {
        Picture1.move(-HScroll1.value(), -VScroll1.value());
    };
    HScroll1.Change = scrolled;
    HScroll1.Scroll = scrolled;
    VScroll1.Change = scrolled;
    VScroll1.Scroll = scrolled;
}

forms::Menu& Form3::menu(const char* name, const char* caption, forms::Control* parent, bool enabled) {
    auto& m = add<forms::Menu>({.name = name, .caption = caption, .container = parent});
    m.set_enabled(enabled);
    return m;
}

// The window covers the screen but for its margins; the scroll bars run along its inner edges.
void Form3::on_load() {
    move(100, 100, forms::Screen::Width() - 200, forms::Screen::Height() - 200);
    on_resize();
}

void Form3::on_resize() {
    if (window_state() == forms::vbMinimized) return;
    const float w = scale_width(), h = scale_height();
    HScroll1.move(0, h - kScrollBar, w - kScrollBar, kScrollBar);
    VScroll1.move(w - kScrollBar, 0, kScrollBar, h - kScrollBar);
    set_scroll_ranges();
    if (HScroll1.large_change() == 0) HScroll1.set_large_change(HScroll1.small_change());
    if (VScroll1.large_change() == 0) VScroll1.set_large_change(VScroll1.small_change());
}

// The scroll bars reach over the drawing as it is drawn and no further. The horizontal bar runs
// from the drawing box's left edge, 100 units left of the origin, to where the drawing's right
// edge and 100 units beyond it show at the window's right edge. The vertical bar runs from where
// the drawing's top and 100 units above it show at the window's top down to the box's bottom,
// near which the origin lies and where the bar starts. A drawing that the window shows whole
// leaves nothing to scroll.
void Form3::set_scroll_ranges() {
    const double m = project::multiplier_of(fit_);
    const double shown_w = scale_width() - kScrollBar, shown_h = scale_height() - kScrollBar;
    const double right = std::min<double>(Picture1.to_twips_x(static_cast<float>(extents_.x * m + kMargin)), Picture1.width());
    const double top = std::max(0.0, Picture1.to_twips_y(static_cast<float>(extents_.y * m + kMargin)));
    const double bottom = Picture1.height() + 30 - shown_h;
    auto to_range = [](double v) { return static_cast<int16_t>(std::clamp(v, 0.0, 32767.0)); };
    const int16_t v_max = to_range(bottom);
    HScroll1.set_max(to_range(right - shown_w));
    VScroll1.set_max(v_max);
    VScroll1.set_min(std::min(to_range(top), v_max));
    HScroll1.set_value(HScroll1.value());   // a value beyond the new range moves to its end
    VScroll1.set_value(VScroll1.value());
}

void Form3::on_activate() {
    fit_ = 1;
    text_offset_ = 0;
    first_draw_ = true;
    scroll_to_start();
    set_drawing_scale();
    move(100, 100);
    File1.set_path(inputs.ProjectFolder);
    File1.set_pattern(inputs.MainName + "*.SCR");
    File1.set_visible(false);
}

// One y unit is a twip, one x unit 1.25 twips; y grows upwards from an origin 100 units right of
// the left edge and 1000 units above the bottom edge.
void Form3::set_drawing_scale() {
    const float h = Picture1.inner_height(), w = Picture1.inner_width();
    Picture1.set_scale_left(-kMargin);
    Picture1.set_scale_top(h - 1000);
    Picture1.set_scale_height(-h);
    Picture1.set_scale_width(0.8f * w);
}

void Form3::scroll_to_start() {
    HScroll1.set_value(0);
    VScroll1.set_value(VScroll1.max());
    Picture1.move(-HScroll1.value(), -VScroll1.value());
}

void Form3::Timer2_Timer() {
    if (!first_draw_) return;
    first_draw_ = false;
    current_ = inputs.MYPICT;
    if (!read_script()) return;
    extents_pass();
    drawing_pass();
}

bool Form3::read_script() {
    const auto records = launcher::read_project_records(current_);
    lines_ = records.value_or(std::vector<std::string>{});
    check_ = project::check_script(lines_);
    if (!records) MsgBox("图形文件 " + current_ + " 不能读入！");
    return records.has_value();
}

// The fit: the whole drawing in the part of the drawing box that the window shows, with a
// margin of a twentieth so that its edges stay clear of the scroll bars.
void Form3::extents_pass() {
    extents_ = project::script_extents(lines_, check_);
    const double visible_w = (scale_width() - kScrollBar) / 1.25 - kMargin;
    const double visible_h = scale_height() - kScrollBar - 30 - 1000;
    fit_ = std::max(0.0, 0.95 * std::min(visible_w / extents_.x, visible_h / extents_.y));
}

void Form3::drawing_pass() {
    Picture1.cls();
    Picture1.set_fore_color(forms::RGB(255, 255, 255));
    PictureCanvas canvas(Picture1);
    project::draw_script(lines_, check_, project::multiplier_of(fit_), text_offset_, canvas);
    set_scroll_ranges();
    // The lines that cannot be read are named by the first of them and their count; the drawing
    // shows everything else.
    const std::vector<size_t>& unreadable = check_.unreadable;
    if (!unreadable.empty())
        MsgBox("图形文件 " + current_ + " 的第 " + std::to_string(unreadable.front()) + " 行" +
               (unreadable.size() > 1 ? "等 " + std::to_string(unreadable.size()) + " 行" : "") +
               "不能识别，图中未画，其余各行照常画出。");
}

void Form3::File1_Click() {
    scroll_to_start();
    current_ = project::join_path(inputs.ProjectFolder, File1.file_name());
    set_caption(std::string(kTitle) + "                   当前图形文件名： " + File1.file_name());
    File1.set_visible(false);
    if (!read_script()) return;
    extents_pass();
    drawing_pass();
}

void Form3::Restore_Click() {
    scroll_to_start();
    text_offset_ = 0;
    extents_pass();
    drawing_pass();
}

void Form3::Enlarge_Click() {
    const double fit = project::enlarged(fit_);
    if (fit == fit_) return;
    fit_ = fit;
    drawing_pass();
}

void Form3::Reduce_Click() {
    const double fit = project::reduced(fit_);
    if (fit == fit_) return;
    fit_ = fit;
    drawing_pass();
}

void Form3::Return_Click() {
    unload();
    if (show_main_window) show_main_window();
}
