#include "structure_input/box_section/box_form.h"

#include <cmath>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_dialog.h"
#include "structure_input/box_section/box_drawing.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;  // .0A1, .0A3 and .0A4 while they are read
constexpr int kArrayFile = 8;  // .04A while it is read (beside an open .0A4)
constexpr int kOutputFile = 22;
constexpr const char* kTitle = "箱型截面";

forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top,
                 float width, float height) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height};
}

// A number with a leading blank: a blank before a number that is not negative.
std::string with_blank(int n) { return vb::Str(static_cast<int32_t>(n)); }
std::string plain(int n) { return vb::CStr(static_cast<int32_t>(n)); }

void message(const std::string& text) { forms::MsgBox(text, forms::vbOKOnly, kTitle); }

}  // namespace

f_BOX::f_BOX()
    : Form("f_BOX", "箱型截面"),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 11415, 2295))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "对左边数据修改的确定", 9600, 2880, 2535, 495))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "查看悬臂板、加腋、腹板倾斜数据", 9600, 3480, 2535, 495))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 4920, 11415, 2775))),
      Label5(add<forms::Label>(at("Label5", -1,
                                  "    本页内所有数据可反复修改，每次修改后按相应[确定]      "
                                  "任一底板宽度值的修改，应保证底板宽度的总和不变",
                                  120, 7800, 11415, 255))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个", 11760, 4920, 1455, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个", 11760, 5520, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 11760, 6120, 1455, 495))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "", 11760, 6720, 1455, 495))) {
    add<forms::Label>(at("Label1", 9, " 主梁(即腹板)个数(只对截面类型 1 输入，输入后必须回车)", 120, 2520, 5400, 255));
    add<forms::TextBox>(at("Text1", 0, "", 5640, 2460, 975, 330));
    for (int16_t i = 0; i < 4; ++i) {
        add<forms::Label>(at("Label1", static_cast<int16_t>(18 + i), "", 120, 2940.0f + 480 * i, 2655, 255));
        add<forms::TextBox>(at("Text1", static_cast<int16_t>(9 + i), "", 2880, 2880.0f + 480 * i, 6480, 330));
    }
    const char* captions[6] = {"截面类型号", "左宽度", "右宽度", "左横坡", "右横坡", "中心梁高"};
    const int16_t values[6] = {1, 3, 5, 7, 23, 24};
    for (int16_t i = 0; i < 6; ++i) {
        add<forms::Label>(at("Label2", static_cast<int16_t>(2 * i), captions[i], 120.0f + 1900 * i, 4680, 1000, 240));
        add<forms::Label>(at("Label2", values[i], "", 1140.0f + 1900 * i, 4680, 840, 240));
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
}

// ---- Opening -----------------------------------------------------------------------------

void f_BOX::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    trace({"f_box.Form"});
    shown_ = ShownValues();
    Box = BoxLayout();
    inputs_read_ = read_section_form_inputs(kInputFile, 12);
    if (!inputs_read_) return;
    d.InputValues.redim(1, kMaxWebs);
    decide_stored_data();
    SCALE = XYSCALEMIN(Picture1);
    trace({"Call XYSCALEMIN"});
    d.KS = 1;
    KSMAX = StoredData ? d.NTS : 0;
    Types.reset(d.NTS, StoredData);
    Text1(0).set_visible(true);
    Label1(9).set_visible(true);
    Text1(0).set_text(StoredData ? with_blank(Box.ng) : "");
    Command1.set_enabled(false);
    Command2.set_enabled(StoredData);
    Command4.set_enabled(true);
    Command3.set_enabled(false);
    count_labels();
    show_type_strip();
    show_plate_lists();
    trace({" Form_load    End Sub"});
}

// Takes the box data of .0A4 when the file still fits the section laws, else the defaults.
void f_BOX::decide_stored_data() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    StoredData = false;
    bool open = false;
    try {
        open = StoredData = open_fitting_0A4(kInputFile);
    } catch (const std::exception& e) {
        open = StoredData = false;
        forms::MsgBox(parameter_file_unusable(e.what()));
    }
    trace({"New0A4:"});
    const std::string path04A = project_file(".04A");
    try {
        if (open_if_exists(path04A, kArrayFile)) {
            const int16_t nts = read_type_count(kArrayFile);
            in.close(kArrayFile);
            // A file of another number of types goes; one of other laws stays until 下页.
            if (nts != d.NTS) {
                remove_project_file(".04A");
                StoredData = false;
            } else {
                open_if_exists(path04A, kArrayFile);
                if (!read_04A_matches(kArrayFile)) StoredData = false;
                in.close(kArrayFile);
            }
        } else if (std::optional<std::string> refusal =
                       write_replacing(path04A, kOutputFile, [] { write_04A(kOutputFile); })) {
            forms::MsgBox(*refusal);
        }
    } catch (const std::exception& e) {
        in.close(kArrayFile);
        StoredData = false;
        forms::MsgBox(array_file_unusable(e.what()));
    }
    if (StoredData && open) {
        try {
            read_box_parameters(Box, kInputFile);
        } catch (const std::exception& e) {
            StoredData = false;
            forms::MsgBox(parameter_file_unusable(e.what()));
        }
    }
    if (open) in.close(kInputFile);
    if (!StoredData) {
        // Nothing of a file that was read only in part stays.
        Box = BoxLayout();
        size_plate_arrays(d.NTS);
        set_defaults();
    }
}

void f_BOX::set_defaults() {
    StructureData& d = data();
    d.TBJY1 = 0.6, d.THJY1 = 0.15, d.TBJY2 = 0.4, d.THJY2 = 0.15, d.BBJY = 0.4, d.BHJY = 0.15;
    for (int k = 1; k <= d.NTS; ++k) {
        for (int i = 1; i <= 3; ++i) d.LXH(i, k) = d.RXH(i, k) = 0.15 * i;
        d.LXB(1, k) = d.LXB(2, k) = d.XBLS(k) * 0.5;
        d.RXB(1, k) = d.RXB(2, k) = d.XBRS(k) * 0.5;
    }
}

void f_BOX::on_activate() {
    StructureData& d = data();
    if (!inputs_read_) {
        unload();
        return;
    }
    if (StoredData && d.KS == 1) {
        Text1(0).set_text(with_blank(Box.ng));
        count_labels();
        draw_type();
    }
    draw_elevation();
    if (d.KS == 1) Text1(0).set_focus();
}

// ---- Number of webs ----------------------------------------------------------------------

void f_BOX::Text1_KeyDown(int16_t index, int16_t& key) {
    StructureData& d = data();
    if (index != 0 || key != forms::vbKeyReturn) return;
    key = 0;
    if (Text1(0).text().empty()) {
        forms::MsgBox("请输入腹板个数 ！");
        Text1(0).set_focus();
        return;
    }
    const std::optional<double> number = box_number(Text1(0), {});
    if (!number) return;
    const double typed = *number;
    if (!(typed >= kMinWebs - 0.5 && typed < kMaxWebs + 0.5)) {
        message(web_count_message());
        Text1(0).set_focus();
        return;
    }
    const int16_t ng = vb::CInt(typed);
    if (ng != Box.ng) {
        // Lists of another length fit no type any more: every type starts afresh and must be
        // confirmed again, and the gaps are all closed until type 1 is confirmed.
        for (RealTable* t : {&d.T1, &d.T2, &d.TW, &d.XWW}) t->redim(1, t->ubound(1), 1, d.NTS);
        Types.reset(d.NTS, false);
        for (int j = 1; j <= 48; ++j) Box.KOPEN(j) = 0;
        Box.ng = ng;
        Box.size_outline();
        Picture1.cls();
    }
    Types.withdraw(d.KS);
    StoredData = false;
    show_dialog();
    count_labels();
    default_plate_lists();
    show_type_strip();
    show_plate_lists();
}

// ---- Paging ------------------------------------------------------------------------------

// Lists typed on the page but not confirmed: the user is asked to confirm them before the page
// is left (是 confirms; a refused confirmation, or 否, stays on the page).
bool f_BOX::page_left_confirmed() {
    return typed_lists_confirmed(
        shown_, {&Text1(9), &Text1(10), &Text1(11), &Text1(12)}, kPageNotConfirmedQuestion, "箱型截面",
        [this] { Command5_Click(); }, [this] { return Types.confirmed(data().KS); });
}

void f_BOX::Command2_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS < d.NTS) ++d.KS;
    if (d.KS > 1) Command3.set_enabled(true);
    Text1(0).set_visible(false);
    Label1(9).set_visible(false);
    if (d.KS > 1) {
        const int k = d.KS;
        if (std::abs(d.XBLS(k) - d.XBLS(k - 1)) <= 0.01 && std::abs(d.XBRS(k) - d.XBRS(k - 1)) <= 0.01) {
            for (int i = 1; i <= 3; ++i) d.LXH(i, k) = d.LXH(i, k - 1), d.RXH(i, k) = d.RXH(i, k - 1);
            for (int i = 1; i <= 2; ++i) d.LXB(i, k) = d.LXB(i, k - 1), d.RXB(i, k) = d.RXB(i, k - 1);
        } else {
            forms::instance<f_box1>().show(forms::vbModal);
        }
        // Other cantilevers move the outer bottom corners of an inclined web.
        withdraw_unfitting_types();
        draw_elevation();
        if (!Types.keeps_lists(k)) {
            default_plate_lists();
            show_type_strip();
            show_plate_lists();
            Picture1.cls();
        } else {
            show_type_strip();
            show_plate_lists();
            draw_type();
        }
    }
    if (d.KS == d.NTS) {
        Command2.set_enabled(false);
        Command3.set_enabled(true);
        Command4.set_enabled(true);
    }
    if (d.KS > 1) Command6.set_enabled(false);
}

void f_BOX::Command3_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS > 1) {
        --d.KS;
        Command2.set_enabled(true);
        Command6.set_enabled(d.KS == 1);
        if (d.KS == 1) {
            Text1(0).set_visible(true);
            Text1(0).set_text(with_blank(Box.ng));
            Label1(9).set_visible(true);
            Text1(0).set_focus();
        } else {
            Text1(0).set_visible(false);
        }
        show_type_strip();
        show_plate_lists();
        if (Types.keeps_lists(d.KS))
            draw_type();
        else
            Picture1.cls();
        draw_elevation();
        if (d.KS > 1) return;
    }
    Command3.set_enabled(false);
}

// ---- Confirmation ------------------------------------------------------------------------

bool f_BOX::list_of(forms::TextBox& box, int16_t& count, std::vector<double>& values) {
    StructureData& d = data();
    if (const std::vector<double>* kept = shown_.unedited(box)) {
        values = *kept;
        count = static_cast<int16_t>(values.size());
        return true;
    }
    if (!input_real(box.text(), count, d.InputValues)) return false;
    values.assign(static_cast<size_t>(count), 0);
    for (int i = 1; i <= count; ++i) values[static_cast<size_t>(i - 1)] = d.InputValues(i);
    return true;
}

void f_BOX::Command1_Click() { store_bottom_widths(); }

bool f_BOX::store_bottom_widths() {
    StructureData& d = data();
    int16_t n = 0;
    std::vector<double> v;
    if (!list_of(Text1(12), n, v)) return false;
    if (n != Box.ng - 1) {
        message(" 底板的宽度值应当有" + plain(Box.ng - 1) + " 个！");
        return false;
    }
    if (!values_within(v, kSectionWidth, Text1(12))) return false;
    for (int i = 1; i <= n; ++i) d.XWW(i, d.KS) = v[static_cast<size_t>(i - 1)];
    return true;
}

void f_BOX::Command5_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    const int ng = Box.ng;
    if (ng < 2) {
        message(web_count_message());
        return;
    }
    int16_t n = 0;
    std::vector<double> v;
    // Top slabs.
    if (!list_of(Text1(9), n, v)) return;
    if (n != ng - 1) {
        message(" 顶板的厚度值应当有" + with_blank(ng - 1) + " 个！！！");
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(9))) return;
    for (int i = 1; i <= n; ++i) d.T1(i, k) = v[static_cast<size_t>(i - 1)];
    // Bottom slabs.
    if (!list_of(Text1(10), n, v)) return;
    if (n != ng - 1) {
        message(" 底板的厚度值应当有" + with_blank(ng - 1) + std::string(kBottomCountSuffix));
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(10))) return;
    if (v.front() < 0.001 || v.back() < 0.001) {
        message("箱形梁截面左边第 1 个底板及右边第 1 个底板的厚度均不得小于等于 0！");
        return;
    }
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] < 0.001 && v[i - 1] < 0.001) {
            message("箱形梁截面相邻两个底板的厚度均不得同时等于 0！");
            return;
        }
    for (int i = 1; i <= n; ++i) d.T2(i, k) = v[static_cast<size_t>(i - 1)];
    // Webs.
    if (!list_of(Text1(11), n, v)) return;
    if (n != ng) {
        message(" 腹板的厚度值应当有" + with_blank(ng) + " 个！！！");
        return;
    }
    if (!values_within(v, kSlabThickness, Text1(11))) return;
    for (int i = 1; i <= n; ++i) d.TW(i, k) = v[static_cast<size_t>(i - 1)];
    // Open gaps: the pattern of type 1 holds for every type.
    if (k == 1) {
        for (int j = 1; j <= ng - 1; ++j) Box.KOPEN(j) = d.T2(j, 1) == 0 ? 1 : 0;
        Box.size_outline();
    }
    // Bottom-slab widths.
    if (!StoredData) {
        if (!list_of(Text1(12), n, v)) return;
        if (n != ng - 1) {
            message(" 底板的宽度值应当有" + plain(ng - 1) + " 个！\r\n 请修改底板的宽度");
            return;
        }
        double sum = 0;
        for (double x : v) sum += x;
        // Widths left as they were proposed follow the gaps and cantilevers as now confirmed.
        if (std::abs(sum) < 0.0001 || (proposed_widths_ && shown_.unedited(Text1(12)))) automatic_bottom_widths();
    }
    Command1.set_enabled(true);
    if (!store_bottom_widths()) return;
    if (!StoredData) Command2.set_enabled(true);
    if (!outline_of(k)) return;
    double width = 0, s = 0;
    if (!widths_fill_bottom(k, width, s)) {
        // The refused widths stay on the page and in the lists, but are never saved as such.
        Types.withdraw(k);
        message(" 当外露腹板的倾斜度确定之后，各底板的宽度之和，\r\n 即底板最左最右两个角点的间距" +
                vb::Format(width, " ##.0000") + " 不能改变！\r\n 输入的各底板的宽度之和是" + vb::Format(s, " ##.0000") +
                "\r\n 请重新输入！");
        return;
    }
    DRAWBOX(Picture1, Box, SCALE);
    show_type_strip();
    show_plate_lists();
    draw_elevation_profile(Picture3);
    Types.confirm(k);
    if (k > KSMAX) KSMAX = k;
}

// Whether the bottom-slab widths of type k add up to the distance between the outer bottom
// corners of its outline, just computed (within 0.001); gives both.
bool f_BOX::widths_fill_bottom(int16_t k, double& width, double& sum) const {
    const StructureData& d = data();
    sum = 0;
    for (int i = 1; i <= Box.ng - 1; ++i) sum += d.XWW(i, k);
    width = Box.XOUT(Box.NOUT - 4) - Box.XOUT(6);
    return std::abs(width - sum) <= 0.001;
}

void f_BOX::show_dialog() {
    forms::instance<f_box1>().show(forms::vbModal);
    withdraw_unfitting_types();
    if (proposed_widths_ && shown_.unedited(Text1(12))) propose_bottom_widths();
}

// The slope of the exposed webs and the cantilevers place the outer bottom corners: a confirmed
// type whose bottom-slab widths no longer fill the distance between them must be confirmed
// again, so that 下页 never writes a section whose webs stand off their places.
void f_BOX::withdraw_unfitting_types() {
    Types.withdraw_unfitting([this](int16_t k) {
        double width = 0, sum = 0;
        return box_outline(k, Box) && widths_fill_bottom(k, width, sum);
    });
}

// The bottom-slab widths that fill the distance between the outer bottom corners, shown as
// typed widths would be until the type is confirmed.
void f_BOX::automatic_bottom_widths() {
    const std::vector<double> widths = fitting_bottom_widths();
    std::string text;
    for (double w : widths) text += vb::Format(w, "  ##.0000");
    shown_.show(Text1(12), text, widths);
}

// A type without bottom-slab widths shows those that fill the distance between the outer
// bottom corners, so that the total every change must keep is on the page from the start;
// confirmed unedited, they are found anew from the confirmed data.
void f_BOX::propose_bottom_widths() {
    const std::vector<double> widths = fitting_bottom_widths();
    std::string text;
    for (size_t i = 0; i < widths.size(); ++i) text += (i > 0 ? "  " : "") + vb::Format(widths[i], "##.000");
    shown_.show(Text1(12), text, widths);
    proposed_widths_ = true;
}

std::vector<double> f_BOX::fitting_bottom_widths() {
    StructureData& d = data();
    const int k = d.KS;
    const int ng = Box.ng;
    const double dL = (d.BILS(k) - d.XBLS(k)) * d.IILS(k) + d.HHS(k) - d.LXH(3, k);
    const double dR = d.HHS(k) - (d.BIRS(k) - d.XBRS(k)) * d.IIRS(k) - d.RXH(3, k);
    Box.XOUT(6) = d.XBLS(k) - d.BILS(k) + dL * d.BHXF;
    Box.XOUT(Box.NOUT - 4) = d.BIRS(k) - d.XBRS(k) - dR * d.BHXF;
    std::vector<double> widths(static_cast<size_t>(ng - 1));
    if (Box.NOPEN == 0) {
        const double w = (d.BILS(k) - d.XBLS(k) + d.BIRS(k) - d.XBRS(k)) / (ng - 1);
        for (double& x : widths) x = w;
        widths.front() -= dL * d.BHXF;
        widths.back() -= dR * d.BHXF;
    } else {
        const double c =
            (Box.XOUT(Box.NOUT - 4) - Box.XOUT(6) - Box.NOPEN * (dL + dR) * d.BHXF) / (ng - 1);
        for (int i = 1; i <= ng - 1; ++i)
            widths[static_cast<size_t>(i - 1)] = Box.KOPEN(i) == 1 ? c + (dL + dR) * d.BHXF : c;
    }
    return widths;
}

bool f_BOX::outline_of(int16_t k) {
    if (box_outline(k, Box)) return true;
    message(type_message(k, kOutlineFailedSuffix));
    return false;
}

std::string f_BOX::type_message(int16_t k, std::string_view suffix) const {
    return " 截面类型" + with_blank(k) + std::string(suffix);
}

// ---- Finishing ---------------------------------------------------------------------------

void f_BOX::Command4_Click() {
    StructureData& d = data();
    trace({"Command4  下页  KSMAX =", KSMAX, "  NTS=", d.NTS});
    if (!page_left_confirmed()) return;
    if (const int16_t k = Types.first_unconfirmed()) {
        message(type_message(k, kUnconfirmedSuffix));
        return;
    }
    // The outlines are built from the lists as .0A4 keeps them, those the next opening reads.
    keep_plate_columns_as_written(Box.ng);
    // Every block is computed before the file is touched, so that a type whose outline cannot
    // be found leaves the files of the last save as they were.
    BoxBlock block;
    for (int16_t k = 1; k <= d.NTS; ++k)
        if (!box_outline(k, Box) || !box_block(k, Box, block)) {
            message(type_message(k, kOutlineFailedSuffix));
            return;
        }
    std::optional<std::string> refusal = write_replacing(project_file(".002"), kOutputFile, [this, &d] {
        write_002_head_BOX(Box, kOutputFile);
        BoxBlock b;
        for (int16_t k = 1; k <= d.NTS; ++k) {
            box_outline(k, Box);
            box_block(k, Box, b);
            write_002_BOX(k, Box, b, kOutputFile);
        }
    });
    if (!refusal) {
        trace({"Command4  下页   Open  .0A4 For Output"});
        refusal = write_replacing(project_file(".0A4"), kOutputFile, [this, &d] {
            write_0A4_head("BOX SECTION TYPE", d.NTS, Box.ng, kOutputFile);
            write_0A4_BOX_body(Box, kOutputFile);
        });
    }
    if (!refusal) refusal = write_replacing(project_file(".04A"), kOutputFile, [] { write_04A(kOutputFile); });
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    write_000();
    unload();
    forms::instance<b_menu>().Command5.set_enabled(true);
}

// ---- Page contents -----------------------------------------------------------------------

void f_BOX::count_labels() {
    const int ng = Box.ng;
    Label1(18).set_caption(count_in_three_columns(ng - 1) + "  个顶板厚度：");
    Label1(19).set_caption(count_in_three_columns(ng - 1) + "  个底板厚度：");
    Label1(20).set_caption(count_in_three_columns(ng) + "  个腹板厚度：");
    Label1(21).set_caption(count_in_three_columns(ng - 1) + "  个底板宽度(见图示)：");
}

void f_BOX::default_plate_lists() {
    StructureData& d = data();
    const int k = d.KS;
    for (int i = 1; i <= Box.ng - 1; ++i) {
        d.T1(i, k) = d.DHTS(k);
        d.T2(i, k) = Box.KOPEN(i) == 1 && k > 1 ? 0 : d.DHBS(k);
    }
    for (int i = 1; i <= Box.ng; ++i) d.TW(i, k) = d.WFBS(k);
}

void f_BOX::show_type_strip() {
    StructureData& d = data();
    const int k = d.KS;
    Label2(1).set_caption(with_blank(k));
    Label2(1).set_back_color(forms::QBColor(k % 2 == 0 ? 10 : 14));
    Label2(3).set_caption(vb::Format(d.BILS(k), "##.000"));
    Label2(5).set_caption(vb::Format(d.BIRS(k), "##.000"));
    Label2(7).set_caption(vb::Format(d.IILS(k), "##.000"));
    Label2(23).set_caption(vb::Format(d.IIRS(k), "##.000"));
    Label2(24).set_caption(vb::Format(d.HHS(k), "##.000"));
}

void f_BOX::show_plate_lists() {
    StructureData& d = data();
    const int k = d.KS;
    const int ng = Box.ng;
    const auto show = [&](int box, const RealTable& table, int n) {
        std::string text;
        std::vector<double> values;
        for (int i = 1; i <= std::max(n, 1); ++i) {
            const double v = table(i, k);
            text += (i > 1 ? "  " : "") + vb::Format(v, "##.000");
            if (i <= n) values.push_back(v);
        }
        shown_.show(Text1(static_cast<int16_t>(box)), text, values);
    };
    show(9, d.T1, ng - 1);
    show(10, d.T2, ng - 1);
    show(11, d.TW, ng);
    proposed_widths_ = false;
    bool given = false;
    for (int i = 1; i <= ng - 1; ++i) given = given || d.XWW(i, k) != 0;
    if (ng >= 2 && !given)
        propose_bottom_widths();
    else
        show(12, d.XWW, ng - 1);
}

void f_BOX::draw_type() {
    if (outline_of(data().KS)) DRAWBOX(Picture1, Box, SCALE);
}

void f_BOX::draw_elevation() {
    show_section_type_use(Picture3);
    draw_elevation_profile(Picture3);
}

}  // namespace qorvi
