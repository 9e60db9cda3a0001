#include "structure_input/arc_box/arc_form.h"

#include <cmath>
#include <exception>
#include <optional>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/arc_box/arc_detail.h"
#include "structure_input/arc_box/arc_dialog.h"
#include "structure_input/arc_box/arc_drawings.h"
#include "structure_input/arc_box/arc_files.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/core/step_menu.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;  // .0A1, .0A3 and .0A4 while they are read
constexpr int kArrayFile = 8;  // .04A while it is read (beside an open .0A4)
constexpr const char* kBoxTitle = "箱型截面";
constexpr const char* kTitle = "下圆弧箱型截面";

std::string plain(int n) { return vb::CStr(static_cast<int32_t>(n)); }
// A value to three decimals in the plain number form: " .25", " 2", "-1.5".
std::string three_decimals(double v) { return vb::Str(vb::Val(vb::Format(v, "##.000"))); }

}  // namespace

fcb_box::fcb_box()
    : Form("fcb_box", "下圆弧箱型截面"),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 11415, 2295))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "对左边数据修改的确定", 9600, 2880, 2535, 495))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "查看下圆弧及加腋尺寸", 9600, 3480, 2535, 495))),
      Command7(add<forms::CommandButton>(at("Command7", -1, "观察细部尺寸", 9600, 4080, 2535, 495))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 4920, 11415, 2775))),
      Label5(add<forms::Label>(at("Label5", -1,
                                  "    本页内所有数据可反复修改，每次修改后按相应[确定]      "
                                  "任一底板宽度值的修改，应保证底板宽度的总和不变",
                                  120, 7800, 11415, 255))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个", 11760, 4920, 1455, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个", 11760, 5520, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 11760, 6120, 1455, 495))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "", 11760, 6720, 1455, 495))) {
    add<forms::Label>(at("Label1", 9, "闭合室个数(只对截面类型 1 输入，输入后必须回车)", 120, 2520, 5400, 255));
    add<forms::TextBox>(at("Text1", 0, "", 5640, 2460, 975, 330));
    const char* texts[4] = {"  个顶板厚度：", "  个底板厚度：", "  个腹板厚度：", "  个底板宽度(见图示)："};
    for (int16_t i = 0; i < 4; ++i) {
        add<forms::Label>(at("Label1", static_cast<int16_t>(18 + i), texts[i], 120, 2940.0f + 480 * i, 2655, 255));
        add<forms::TextBox>(at("Text1", static_cast<int16_t>(9 + i), "", 2880, 2880.0f + 480 * i, 6480, 330));
    }
    // The header row over the section drawing: a caption and its value each.
    const char* captions[7] = {"截面类型号", "左宽度", "右宽度", "左横坡", "右横坡", "中心梁高", "梁底水平线段长度"};
    const int16_t caption_index[7] = {0, 2, 4, 6, 8, 11, 9};
    const int16_t value_index[7] = {1, 3, 5, 7, 23, 24, 10};
    for (int16_t i = 0; i < 7; ++i) {
        const float left = 120.0f + 1600 * i;
        add<forms::Label>(at("Label2", caption_index[i], captions[i], left, 4680, i == 6 ? 1700 : 975, 240));
        add<forms::Label>(at("Label2", value_index[i], "", left + (i == 6 ? 1700 : 975), 4680, i == 6 ? 660 : 615, 240));
    }
    Picture1.set_back_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    Picture3.set_fore_color(forms::QBColor(9));
    Picture3.set_auto_redraw(true);
    Command1.set_visible(false);

    Text1.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text1_KeyDown(index, key); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { show_dialog(); };
    Command7.Click = [this] { Command7_Click(); };
}

void fcb_box::message(const std::string& text, const char* title) const { forms::MsgBox(text, forms::vbOKOnly, title); }

// ---- Opening -----------------------------------------------------------------------------

void fcb_box::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    shown_ = ShownValues();
    L = ArcBoxLayout();
    XWW_ratio.fill(0);
    cell_widths_caption_ = false;
    inputs_read_ = read_section_form_inputs(kInputFile, 12);
    if (!inputs_read_) return;
    d.InputValues.redim(1, kMaxArcWebs);
    size_arc_box_data(d.NTS);
    decide_stored_data();
    section_scale = XYSCALEMIN(Picture1);
    d.KS = 1;
    ks_confirmed = fc_BOX ? d.NTS : 0;
    Types.reset(d.NTS, fc_BOX);
    const bool arc_kind = section_is("QAR");
    Label2(9).set_visible(arc_kind);
    Label2(10).set_visible(arc_kind);
    Text1(0).set_visible(true);
    Label1(9).set_visible(true);
    Text1(0).set_text(fc_BOX ? count_text(L.NG - 1) : "");
    Command1.set_enabled(false);
    Command2.set_enabled(fc_BOX);
    if (fc_BOX) Command4.set_enabled(true);
    Command3.set_enabled(false);
    count_labels();
    show_section_type_row();
    show_plate_lists();
}

// Takes the section data of .0A4 when it and .04A still fit the section laws; otherwise the
// haunch defaults (and the bottom curve of a .04A that fits).
void fcb_box::decide_stored_data() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    fc_BOX = false;
    bool open = false;
    try {
        open = fc_BOX = open_fitting_0A4(kInputFile);
    } catch (const std::exception& e) {
        open = fc_BOX = false;
        forms::MsgBox(parameter_file_unusable(e.what()));
    }
    try {
        if (open_if_exists(project_file(".04A"), kArrayFile)) {
            const int16_t nts = read_type_count(kArrayFile);
            in.close(kArrayFile);
            if (nts != d.NTS) remove_project_file(".04A");
        }
        if (open_if_exists(project_file(".04A"), kArrayFile)) {
            if (!read_arc_box_04A_head(kArrayFile)) fc_BOX = false;
            in.close(kArrayFile);
        } else {
            fc_BOX = false;
        }
    } catch (const std::exception& e) {
        in.close(kArrayFile);
        fc_BOX = false;
        forms::MsgBox(array_file_unusable(e.what()));
    }
    if (fc_BOX && open) {
        try {
            read_arc_box_parameters(L, kInputFile);
        } catch (const std::exception& e) {
            fc_BOX = false;
            forms::MsgBox(parameter_file_unusable(e.what()));
        }
    }
    if (open) in.close(kInputFile);
    if (fc_BOX) {
        d.NG = L.NG;
        return;
    }
    // Nothing of a file that was read only in part stays but the bottom curve.
    L = ArcBoxLayout();
    L.size(0, d.NTS);
    size_plate_arrays(d.NTS);
    d.TBJY1 = 0.6, d.THJY1 = 0.15, d.TBJY2 = 0.4, d.THJY2 = 0.15, d.BBJY = 0.4, d.BHJY = 0.15;
}

void fcb_box::on_activate() {
    StructureData& d = data();
    if (!inputs_read_) {
        unload();
        return;
    }
    if (fc_BOX && d.KS == 1) {
        Text1(0).set_text(count_text(L.NG - 1));
        count_labels();
        draw_type();
    }
    draw_elevation();
    if (d.KS == 1) Text1(0).set_focus();
}

// ---- Number of cells ---------------------------------------------------------------------

void fcb_box::Text1_KeyDown(int16_t index, int16_t& key) {
    StructureData& d = data();
    if (index != 0 || key != forms::vbKeyReturn) return;
    key = 0;
    if (Text1(0).text().empty()) {
        forms::MsgBox("请输入闭合室个数 ！");
        Text1(0).set_focus();
        return;
    }
    const std::optional<int16_t> typed = box_count(Text1(0));
    if (!typed) return;
    const int16_t n_cells = *typed;
    if (n_cells == 1) {
        forms::MsgBox("对于下圆弧箱型截面，其闭合室个数等于 1 的情况，本程序暂时不能接受！");
        Text1(0).set_focus();
        return;
    }
    if (n_cells < kMinArcWebs - 1 || n_cells > kMaxArcWebs - 1) {
        forms::MsgBox(cell_count_message());
        Text1(0).set_focus();
        return;
    }
    const auto ng = static_cast<int16_t>(n_cells + 1);
    if (ng != L.NG) {
        // Lists of another length fit no type any more: every type starts afresh.
        for (RealTable* t : {&d.T1, &d.T2, &d.TW, &d.XWW}) t->redim(1, t->ubound(1), 1, d.NTS);
        Types.reset(d.NTS, false);
        L.size(ng, d.NTS);
        Picture1.cls();
    }
    d.NG = ng;
    Types.withdraw(d.KS);
    fc_BOX = false;
    show_dialog();
    cell_widths_caption_ = true;
    count_labels();
    default_plate_lists();
    show_section_type_row();
    show_plate_lists();
}

// ---- Paging ------------------------------------------------------------------------------

// Lists typed on the page but not confirmed: the user is asked to confirm them before the page
// is left (是 confirms; a refused confirmation, or 否, stays on the page).
bool fcb_box::page_left_confirmed() {
    return typed_lists_confirmed(
        shown_, {&Text1(9), &Text1(10), &Text1(11), &Text1(12)}, kPageNotConfirmedQuestion, kTitle,
        [this] { Command5_Click(); }, [this] { return Types.confirmed(data().KS); });
}

void fcb_box::Command2_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS < d.NTS) ++d.KS;
    if (d.KS > 1) Command3.set_enabled(true);
    Text1(0).set_visible(false);
    Label1(9).set_visible(false);
    if (d.KS > 1) {
        if (!fc_BOX) show_dialog();
        draw_elevation();
        if (!Types.keeps_lists(d.KS)) default_plate_lists();
        show_section_type_row();
        show_plate_lists();
        Picture1.cls();
        if (Types.keeps_lists(d.KS)) draw_type();
    }
    if (d.KS == d.NTS) {
        Command2.set_enabled(false);
        Command3.set_enabled(true);
        Command4.set_enabled(true);
    }
}

void fcb_box::Command3_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS > 1) {
        --d.KS;
        Command2.set_enabled(true);
        if (d.KS == 1) {
            Text1(0).set_visible(true);
            Text1(0).set_text(count_text(L.NG - 1));
            Label1(9).set_visible(true);
            Text1(0).set_focus();
        } else {
            Text1(0).set_visible(false);
        }
        show_section_type_row();
        show_plate_lists();
        Picture1.cls();
        if (Types.keeps_lists(d.KS)) draw_type();
        draw_elevation();
        if (d.KS > 1) return;
    }
    Command3.set_enabled(false);
}

// ---- Confirmation ------------------------------------------------------------------------

void fcb_box::Command1_Click() { store_cell_widths(); }

bool fcb_box::store_cell_widths() {
    StructureData& d = data();
    int16_t n = 0;
    std::vector<double> v;
    if (!shown_.list(Text1(12), n, v)) return false;
    if (n != L.NG - 1) {
        message(" 底板的宽度值应当有" + plain(L.NG - 1) + " 个！", kBoxTitle);
        return false;
    }
    if (!values_within(v, kSectionWidth, Text1(12))) return false;
    for (int j = 1; j <= n; ++j) d.XWW(j, d.KS) = v[static_cast<size_t>(j - 1)];
    return true;
}

void fcb_box::Command5_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    const int ng = L.NG;
    if (ng < kMinArcWebs) {
        forms::MsgBox("请输入闭合室个数 ！");
        if (k == 1) Text1(0).set_focus();
        return;
    }
    // A bottom curve entered for other depths (the depth law changed since) may not fit.
    if (const std::optional<std::string> refusal = arc_fillets_refusal(k)) {
        Types.withdraw(k);
        message(*refusal, kTitle);
        return;
    }
    int16_t n = 0;
    std::vector<double> v;
    // Top slabs.
    if (!shown_.list(Text1(9), n, v)) return;
    if (n != ng - 1) {
        message(" 顶板的厚度值应当有" + count_text(ng - 1) + " 个！！！", kBoxTitle);
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(9))) return;
    for (int j = 1; j <= n; ++j) d.T1(j, k) = v[static_cast<size_t>(j - 1)];
    // Bottom slabs: the outer cells need one, and no two neighbours may both go without.
    if (!shown_.list(Text1(10), n, v)) return;
    if (n != ng - 1) {
        message(" 底板的厚度值应当有" + count_text(ng - 1) + std::string(kBottomCountSuffix), kBoxTitle);
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(10))) return;
    if (v.front() < 0.001 || v.back() < 0.001) {
        message("箱形梁截面左边第 1 个底板及右边第 1 个底板的厚度均不得小于等于 0！", kBoxTitle);
        return;
    }
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] < 0.001 && v[i - 1] < 0.001) {
            message("箱形梁截面相邻两个底板的厚度均不得同时等于 0！", kBoxTitle);
            return;
        }
    for (int j = 1; j <= n; ++j) d.T2(j, k) = v[static_cast<size_t>(j - 1)];
    // Webs.
    if (!shown_.list(Text1(11), n, v)) return;
    if (n != ng) {
        message(" 腹板的厚度值应当有" + count_text(ng) + " 个！！！", kBoxTitle);
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(11))) return;
    for (int j = 1; j <= n; ++j) d.TW(j, k) = v[static_cast<size_t>(j - 1)];
    if (k == 1)
        for (int j = 1; j <= ng - 1; ++j) L.no_bottom_slab(j) = d.T2(j, 1) == 0 ? 1 : 0;
    // Cell widths: none given are filled in.
    if (!fc_BOX) {
        if (!shown_.list(Text1(12), n, v)) return;
        if (n != ng - 1) {
            message(" 底板的宽度值应当有" + plain(ng - 1) + " 个！\r\n 请修改底板的宽度", kBoxTitle);
            return;
        }
        double sum = 0;
        for (double x : v) sum += x;
        if (std::abs(sum) < 0.0001) default_cell_widths();
    }
    store_cell_widths();
    if (!fc_BOX) Command2.set_enabled(true);
    draw_arc_box_section(Picture1, section_scale, L);
    show_section_type_row();
    show_plate_lists();
    draw_elevation_profile(Picture3);
    // The cells must fill the bottom between the turning points 1.
    if (!shown_.list(Text1(12), n, v)) return;
    if (n != ng - 1) {
        message(" 底板的宽度值应当有" + plain(ng - 1) + " 个！", kBoxTitle);
        return;
    }
    for (int j = 1; j <= n; ++j) d.XWW(j, k) = v[static_cast<size_t>(j - 1)];
    double S = 0;
    const bool fill = cells_fill_bottom(k, S);
    for (int j = 1; j <= n; ++j) XWW_ratio[static_cast<size_t>(j)] = S != 0 ? d.XWW(j, k) / S : 0;
    if (!fill) {
        // The refused widths stay on the page and in the lists, but are never saved as such.
        Types.withdraw(k);
        const double D = L.xout(3 * ng + 4) - L.xout(5);
        message("\r\n 输入的各室宽度之和（即底圆弧的左转点1到右转点1的距离）是" + vb::Format(S, " ##.0000") + " 应当等于 " +
                    vb::Format(D, " ##.0000") + "\r\n 请重新输入！",
                kTitle);
        return;
    }
    Types.confirm(k);
    if (k > ks_confirmed) ks_confirmed = k;
}

// Whether the cell widths of type k add up to the distance between the turning points 1 of
// its bottom curve (within 0.001); gives their sum.
bool fcb_box::cells_fill_bottom(int16_t k, double& sum) const {
    const StructureData& d = data();
    sum = 0;
    for (int j = 1; j <= L.NG - 1; ++j) sum += d.XWW(j, k);
    return std::abs(d.BILS(k) - d.B1arc + d.BIRS(k) - d.B1arc - sum) <= 0.001;
}

void fcb_box::show_dialog() {
    forms::instance<fcb_box1>().show(forms::vbModal);
    withdraw_unfitting_types();
}

// The bottom curve places the turning points 1: a confirmed type whose cells no longer fill
// the distance between them must be confirmed again, so that 下页 never writes cells that
// leave the bottom.
void fcb_box::withdraw_unfitting_types() {
    Types.withdraw_unfitting([this](int16_t k) {
        double sum = 0;
        return cells_fill_bottom(k, sum);
    });
}

// Equal cells between the turning points 1, or on a later type the shares of the widths
// accepted last when they add up to the whole.
void fcb_box::default_cell_widths() {
    StructureData& d = data();
    const int16_t k = d.KS;
    const int cells = L.NG - 1;
    const double W = d.BILS(k) - d.B1arc + d.BIRS(k) - d.B1arc;
    double shares = 0;
    for (int j = 1; j <= cells; ++j) shares += XWW_ratio[static_cast<size_t>(j)];
    const bool by_shares = k >= 2 && std::abs(shares - 1) <= 0.01;
    std::vector<double> widths;
    std::string text;
    for (int j = 1; j <= cells; ++j) {
        const double w = by_shares ? W * XWW_ratio[static_cast<size_t>(j)] : W / cells;
        widths.push_back(w);
        text += vb::Format(w, "  ##.0000");
    }
    shown_.show(Text1(12), text, widths);
}

// ---- Finishing ---------------------------------------------------------------------------

void fcb_box::Command4_Click() {
    if (!page_left_confirmed()) return;
    if (const int16_t k = Types.first_unconfirmed()) {
        message(" 截面类型" + count_text(k) + std::string(kUnconfirmedSuffix), kTitle);
        return;
    }
    if (std::optional<std::string> refusal = save_arc_box_files(L)) {
        message(*refusal, kTitle);
        return;
    }
    finish_section_form(*this);
}

void fcb_box::Command7_Click() {
    StructureData& d = data();
    fcb_box2& details = forms::instance<fcb_box2>();
    const bool drawn = Types.confirmed(d.KS) && L.NG >= kMinArcWebs;
    if (drawn) compute_section_geometry(d.KS, L);
    details.NG = drawn ? L.NG : 0;
    details.show(forms::vbModal);
}

// ---- Page contents -----------------------------------------------------------------------

void fcb_box::count_labels() {
    const int ng = L.NG;
    if (ng < kMinArcWebs) return;
    Label1(18).set_caption(count_in_three_columns(ng - 1) + "  个顶板厚度：");
    Label1(19).set_caption(count_in_three_columns(ng - 1) + "  个底板厚度：");
    Label1(20).set_caption(count_in_three_columns(ng) + "  个腹板厚度：");
    Label1(21).set_caption(count_in_three_columns(ng - 1) + (cell_widths_caption_ ? "  个室宽度(见图示)：" : "  个底板宽度(见图示)："));
}

void fcb_box::default_plate_lists() {
    StructureData& d = data();
    const int16_t k = d.KS;
    for (int j = 1; j <= L.NG - 1; ++j) {
        d.T1(j, k) = d.DHTS(k);
        d.T2(j, k) = d.DHBS(k);
    }
    for (int j = 1; j <= L.NG; ++j) d.TW(j, k) = d.WFBS(k);
}

void fcb_box::show_section_type_row() {
    StructureData& d = data();
    const int16_t k = d.KS;
    Label2(1).set_caption(count_text(k));
    Label2(1).set_back_color(forms::QBColor(k % 2 == 0 ? 10 : 14));
    Label2(3).set_caption(three_decimals(d.BILS(k)));
    Label2(5).set_caption(three_decimals(d.BIRS(k)));
    Label2(7).set_caption(three_decimals(d.IILS(k)));
    Label2(23).set_caption(three_decimals(d.IIRS(k)));
    Label2(24).set_caption(three_decimals(d.HHS(k)));
}

void fcb_box::show_plate_lists() {
    StructureData& d = data();
    const int16_t k = d.KS;
    const int ng = L.NG;
    const auto show = [&](int16_t box, const RealTable& table, int n) {
        std::string text;
        std::vector<double> values;
        for (int j = 1; j <= n; ++j) {
            const double v = table(j, k);
            text += (j > 1 ? "  " : "") + three_decimals(v);
            values.push_back(v);
        }
        shown_.show(Text1(box), text, values);
    };
    show(9, d.T1, ng - 1);
    show(10, d.T2, ng - 1);
    show(11, d.TW, ng);
    show(12, d.XWW, ng - 1);
}

void fcb_box::draw_type() { draw_arc_box_section(Picture1, section_scale, L); }

void fcb_box::draw_elevation() {
    show_section_type_use(Picture3);
    draw_elevation_profile(Picture3);
}

}  // namespace qorvi
