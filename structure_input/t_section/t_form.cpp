#include "structure_input/t_section/t_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/core/section_type_row.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/t_section/t_dialogs.h"
#include "structure_input/t_section/t_files.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;
constexpr int kOutputFile = 22;
constexpr const char* kTitle = "T 型截面";

std::string with_blank(int n) { return vb::Str(static_cast<int32_t>(n)); }
std::string plain(int n) { return vb::CStr(static_cast<int32_t>(n)); }

void message(const std::string& text) { forms::MsgBox(text, forms::vbOKOnly, kTitle); }

// The girder count of a text: its number rounded, halves to the even one; 0 when it is not one
// number or lies outside kMinGirders..kMaxGirders.
int16_t girder_count(const std::string& text) {
    const std::optional<double> typed = typed_number(text);
    if (!typed || !(*typed >= kMinGirders - 0.5 && *typed <= kMaxGirders + 0.5)) return 0;
    return vb::CInt(*typed);
}

}  // namespace

g_TTT::g_TTT()
    : Form("g_TTT", " T 型截面"),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 11760, 4920, 1455, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个", 11760, 5520, 1455, 495))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 5160, 11415, 3015))),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 2880, 4860, 6480, 285))),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 11415, 2055))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个", 11760, 6120, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 11760, 6720, 1455, 495))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "查看悬臂板、加腋数据", 9600, 2280, 2535, 495))) {
    add<forms::Label>(at("Label1", 9, " T 梁个数（只对截面类型 1 输入，输入后回车）", 120, 2340, 5400, 255));
    add<forms::TextBox>(at("Text1", 0, "", 5640, 2280, 975, 330));
    const int16_t labels[5] = {18, 19, 20, 21, 16};
    for (int16_t i = 0; i < 5; ++i) {
        add<forms::Label>(at("Label1", labels[i], "", 120, 2760.0f + 420 * i, 2655, 255));
        add<forms::TextBox>(at("Text1", static_cast<int16_t>(7 + i), "", 2880, 2700.0f + 420 * i, 6480, 330));
    }
    add<forms::Label>(at("Label1", 17, "", 120, 4860, 2655, 255));
    const char* captions[6] = {"截面类型号", "左宽度", "右宽度", "左横坡", "右横坡", "中心梁高"};
    for (int16_t i = 0; i < 6; ++i) {
        add<forms::Label>(at("Label2", static_cast<int16_t>(2 * i), captions[i], 120.0f + 1900 * i, 8280, 1000, 240));
        add<forms::Label>(at("Label2", static_cast<int16_t>(2 * i + 1), "", 1140.0f + 1900 * i, 8280, 840, 240));
    }
    add<forms::Label>(at("Label3", -1,
                         "各顶板厚度、腹板厚度、腹板中心距、马蹄高度、马蹄宽度可以反复修改，每次修改后，应点击“确定”",
                         120, 8640, 11415, 255));
    Picture1.set_back_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    Picture2.set_auto_redraw(true);
    Picture3.set_fore_color(forms::QBColor(9));
    Picture3.set_auto_redraw(true);

    Text1.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text1_KeyDown(index, key); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

// ---- Opening -----------------------------------------------------------------------------

void g_TTT::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    shown_ = ShownValues();
    T = TLayout();
    LOADED = false;
    count_entered_ = false;
    inputs_read_ = read_inputs();
    if (!inputs_read_) return;
    d.InputValues.redim(1, 25);
    d.TWMIN = 10;
    double bulbs = 0;
    for (int k = 1; k <= d.NTS; ++k) {
        d.TWMIN = std::min(d.TWMIN, d.WFBS(k));
        bulbs += d.HMTS(k);
    }
    d.Mati = bulbs > 0 ? 1 : 0;
    read_stored_data();
    d.KS = 1;
    SCALE = XYSCALEMIN(Picture1);
    KSMAX = LOADED ? d.NTS : 0;
    Types.reset(d.NTS, LOADED);
    // Stored types whose spacings no longer fill the deck the section laws now give must be
    // confirmed again.
    withdraw_unfitting_types();
    Text1(0).set_text(LOADED ? plain(T.NG) : "");
    Command4.set_enabled(!LOADED);
    Text1(0).set_visible(true);
    Label1(9).set_visible(true);
    Command1.set_enabled(false);
    Command2.set_enabled(false);
    Command3.set_enabled(false);
    datashow1();
}

// Reads the girder line, the section laws and the construction method and sizes the T
// arrays; false after a message when they cannot be read.
bool g_TTT::read_inputs() {
    if (!read_section_form_inputs(kInputFile, 14)) return false;
    try {
        OPT4 = read_construction_method(kInputFile);
    } catch (const std::exception& e) {
        message(" 截面变化规律文件 " + project_file(".0A3") + " 无法使用：\r\n " + e.what());
        return false;
    }
    size_t_plates(data().NTS);
    return true;
}

// Takes the T data of .0A4 when the file belongs to this form and fits the section types and
// the construction method, else the defaults. A file of another kind or type count goes
// without a word; one that cannot be read whole is reported and left as it is until "下页".
void g_TTT::read_stored_data() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    const std::optional<std::string> found = files::find_file(project_file(".0A4"));
    if (found) {
        try {
            in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
            const std::string kind = in.line_input(kInputFile);
            const int16_t nts = read_type_count(kInputFile);
            const int16_t ng = read_leading_count(kInputFile, 1, 32767, "T 梁个数");
            if (vb::Left(kind, 3) != "TTT" || nts != d.NTS) {
                in.close(kInputFile);
                remove_project_file(".0A4");
            } else {
                read_0A4_TTT(OPT4, ng, kInputFile);
                in.close(kInputFile);
                LOADED = true;
                count_entered_ = true;
                d.NG = ng;
                T.size_for(ng);
            }
        } catch (const std::exception& e) {
            in.close(kInputFile);
            message(parameter_file_unusable(e.what()));
        }
    }
    if (!LOADED) {
        // Nothing of a file that was read only in part stays.
        size_t_plates(d.NTS);
        set_defaults();
    }
}

void g_TTT::set_defaults() {
    StructureData& d = data();
    d.BBJY = d.BHJY = 0.13;
    if (OPT4 != kPrecast) {
        d.TBJY1 = 0.4, d.THJY1 = 0.055, d.TBJY2 = 0.2, d.THJY2 = 0.055;
        for (int k = 1; k <= d.NTS; ++k) {
            const double h[3] = {0.1, 0.155, 0.21};
            for (int i = 1; i <= 3; ++i) d.LXH(i, k) = d.RXH(i, k) = h[i - 1];
            d.LXB(1, k) = d.LXB(2, k) = (d.XBLS(k) - d.WFBS(k) / 2) / 2;
            d.RXB(1, k) = d.RXB(2, k) = (d.XBRS(k) - d.WFBS(k) / 2) / 2;
        }
        return;
    }
    d.HL11 = d.HR11 = d.H10 = 0.1;
    d.HL21 = d.HR21 = d.H20 = 0.2;
    d.HL31 = d.HR31 = d.H30 = 0.4;
    d.BL11 = d.BL21 = (d.XBLS(1) - d.TWMIN / 2) / 2;
    d.BR11 = d.BR21 = (d.XBRS(1) - d.TWMIN / 2) / 2;
    d.HL12 = d.HR11, d.HL22 = d.HR21, d.HL32 = d.HR31, d.BL12 = d.BR11, d.BL22 = d.BR21;
    d.HR12 = d.HL11, d.HR22 = d.HL21, d.HR32 = d.HL31, d.BR12 = d.BL11, d.BR22 = d.BL21;
    d.B10 = d.BL11, d.B20 = d.BR21;
    d.BL_cast1 = d.BR_cast1 = d.BL_cast2 = d.BR_cast2 = d.B_cast0 = d.XBLS(1);
}

void g_TTT::on_activate() {
    StructureData& d = data();
    if (!inputs_read_) {
        unload();
        return;
    }
    if (d.KS != 1) return;
    Text1(0).set_focus();
    XWWHWW(1, LOADED, T);
    draw_elevation();
}

// ---- Number of girders -------------------------------------------------------------------

void g_TTT::Text1_KeyDown(int16_t index, int16_t& key) {
    StructureData& d = data();
    if (index != 0 || key != forms::vbKeyReturn) return;
    key = 0;
    if (Text1(0).text().empty()) {
        forms::MsgBox("请输入腹板个数 ！");
        Text1(0).set_focus();
        return;
    }
    const int16_t ng = girder_count(Text1(0).text());
    if (ng == 0) {
        message(girder_count_message());
        Text1(0).set_focus();
        return;
    }
    d.KS = 1;
    if (!count_entered_ || ng != T.NG) {
        // Lists of another length fit no type: every type starts from the section laws and
        // must be confirmed again.
        count_entered_ = true;
        LOADED = false;
        KSMAX = 0;
        Types.reset(d.NTS, false);
        d.NG = ng;
        T.size_for(ng);
        section_law_lists(1);
        Picture1.cls();
        Command4.set_enabled(true);
    }
    if (LOADED) Command4.set_enabled(true);
    count_labels();
    XWWHWW(1, LOADED, T);
    LISTSHOW();
    Command1.set_enabled(true);
    if (OPT4 > 0) {
        DRAWTTTT();
        Command2.set_enabled(true);
        draw_elevation();
        forms::instance<g_TTT1>().show(forms::vbModal);
    }
}

// ---- Paging ------------------------------------------------------------------------------

bool g_TTT::page_left_confirmed() {
    return typed_lists_confirmed(
        shown_, {&Text1(7), &Text1(8), &Text1(9), &Text1(10), &Text1(11)}, kPageNotConfirmedByOkQuestion, " T 型截面",
        [this] { Command1_Click(); }, [this] { return Types.confirmed(data().KS); });
}

void g_TTT::Command2_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS < d.NTS) ++d.KS;
    const int16_t k = d.KS;
    if (k > 1) {
        Text1(0).set_visible(false);
        Label1(9).set_visible(false);
        Command3.set_enabled(true);
        Command6.set_enabled(false);
    }
    draw_elevation();
    // A type not yet confirmed starts from its section laws; a confirmed one keeps its lists.
    if (!LOADED && k > KSMAX) {
        section_law_lists(k);
        d.LXB(1, k) = d.LXB(2, k) = (d.XBLS(k) - d.WFBS(k) / 2) / 2;
        d.RXB(1, k) = d.RXB(2, k) = (d.XBRS(k) - d.WFBS(k) / 2) / 2;
    }
    show_dialog();
    XWWHWW(k, LOADED, T);
    Picture1.cls();
    datashow1();
    LISTSHOW();
    Command2.set_enabled(false);
}

void g_TTT::Command3_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (d.KS > 1) {
        --d.KS;
        Command2.set_enabled(true);
        Command6.set_enabled(true);
        const bool first = d.KS == 1;
        Text1(0).set_visible(first);
        Label1(9).set_visible(first);
        if (first) Text1(0).set_text(plain(T.NG));
        XWWHWW(d.KS, LOADED, T);
        outline(d.KS);
        DRAWTTTT();
        datashow1();
        LISTSHOW();
        draw_elevation();
    }
    if (d.KS == 1) Command3.set_enabled(false);
}

void g_TTT::Command6_Click() { show_dialog(); }

void g_TTT::show_dialog() {
    if (OPT4 != kPrecast)
        forms::instance<g_TTT1>().show(forms::vbModal);
    else if (data().KS == 1)
        forms::instance<g_TTT0>().show(forms::vbModal);
    withdraw_unfitting_types();
}

// The web spacings of type k add up to the width the cantilevers and the deck leave them
// (within 0.001); gives both.
bool g_TTT::spacings_fill_deck(int16_t k, double& required, double& sum) const {
    const StructureData& d = data();
    sum = 0;
    for (int j = 1; j <= T.NG - 1; ++j) sum += d.XWW(j, k);
    required = d.BIRS(k) + d.BILS(k) - d.XBLS(k) - d.XBRS(k);
    return std::abs(sum - required) <= 0.001;
}

// Other cantilevers or deck widths move the outer webs: a confirmed type whose spacings no
// longer fill the deck must be confirmed again, so that 下页 never writes a refused section.
void g_TTT::withdraw_unfitting_types() {
    Types.withdraw_unfitting([this](int16_t k) {
        double required = 0, sum = 0;
        return spacings_fill_deck(k, required, sum);
    });
}

// ---- Confirmation ------------------------------------------------------------------------

bool g_TTT::take_list(int16_t box, int16_t expected, std::string_view what, const vb::NumberBounds& bounds,
                      RealTable& table) {
    StructureData& d = data();
    int16_t n = 0;
    std::vector<double> v;
    if (!shown_.list(Text1(box), n, v)) return false;
    if (n != expected) {
        message(std::string(what) + with_blank(expected) + " 个！！！");
        return false;
    }
    if (!values_within(v, bounds, Text1(box))) return false;
    for (int i = 1; i <= n; ++i) table(i, d.KS) = v[static_cast<size_t>(i - 1)];
    return true;
}

void g_TTT::Command1_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    // The lists and the outline arrays are sized for the count Enter accepted.
    if (girder_count(Text1(0).text()) != T.NG) {
        message(std::string(kCountNotEnteredMessage));
        return;
    }
    const int16_t ng = T.NG;
    d.NG = ng;
    // Whatever is refused below leaves the type unconfirmed.
    Types.withdraw(k);
    if (!take_list(7, static_cast<int16_t>(ng - 1), " 顶板的个数应当有", kTopSlabBounds, d.T1)) return;
    if (!take_list(8, ng, " 腹板的个数应当有", kWebBounds, d.TW)) return;
    if (!take_list(9, static_cast<int16_t>(ng - 1), " 腹板的中心距个数应当有", kSpacingBounds, d.XWW)) return;
    double required = 0, sum = 0;
    if (!spacings_fill_deck(k, required, sum)) {
        message(" 当左右悬臂长度及左右边腹板厚度确定之后，各腹板的中心距之和应当是 " + vb::Format(required, "##.000") +
                "\r\n 现修改后的腹板的中心距之和是 " + vb::Format(sum, "##.000") + "\r\n 后者减前者之差为" +
                vb::Format(sum - required, "##.000") + "\r\n      请重新修改 ！！！");
        return;
    }
    if (!take_list(10, ng, " 马蹄宽度的个数应当有", kBulbWidthBounds, d.BMTJ)) return;
    if (!take_list(11, ng, " 马蹄高度的个数应当有", kBulbHeightBounds, d.HMTJ)) return;
    if (!within_limits()) return;
    if (OPT4 == kPrecast && k == 1) forms::instance<g_TTT0>().show(forms::vbModal);
    outline(k);
    DRAWTTTT();
    datashow1();
    LISTSHOW();   // the page shows what is now confirmed
    if (k < d.NTS) Command2.set_enabled(true);
    KSMAX = std::max(KSMAX, k);
    Types.confirm(k);
}

// The program limits of T-beam bridges, each reported with its hint.
bool g_TTT::within_limits() {
    const StructureData& d = data();
    const int k = d.KS, ng = T.NG;
    const auto refuse = [](const std::string& text, const char* hint) {
        forms::MsgBox(text + "\r\n" + hint);
        return false;
    };
    bool spacings = true;
    const int half = vb::CInt((ng - 1) / 2.0);
    for (int i = 1; i <= half; ++i) spacings = spacings && d.XWW(i, k) == d.XWW(ng - i, k);
    for (int j = 3; j <= ng - 1; ++j) spacings = spacings && d.XWW(j, k) == d.XWW(2, k);
    if (!spacings)
        return refuse("程序限制： T 梁桥各腹板中心距必须左右对称，且第 2 至第 " + with_blank(ng - 2) + " 个中心距必须相等！",
                      "请修改各腹板中心距数据");
    const auto all_equal = [&](const RealTable& t, int from, int to) {
        for (int i = from; i <= to; ++i)
            if (t(i, k) != t(1, k)) return false;
        return true;
    };
    if (!all_equal(d.T1, 2, ng - 1))
        return refuse("程序限制： T 梁桥各中间顶板最小厚度必须相等！", "请修改各中间顶板最小厚度数据");
    if (!all_equal(d.TW, 2, ng)) return refuse("程序限制： T 梁桥各中间腹板厚度必须相等！", "请修改各中间腹板厚度数据");
    if (!all_equal(d.BMTJ, 2, ng)) return refuse("程序限制：各 T 梁桥马蹄宽度必须相等！", "请修改各马蹄宽度数据");
    if (!all_equal(d.HMTJ, 2, ng))
        return refuse("程序限制：各 T 梁马蹄高度的纵向变化规律必须相同！", "请修改各马蹄高度数据");
    return true;
}

void g_TTT::outline(int16_t KS) {
    if (OPT4 != kPrecast)
        XYTTTT(KS, T);
    else
        XYTTTT0(KS, T);
}

// ---- Finishing ---------------------------------------------------------------------------

void g_TTT::Command4_Click() {
    StructureData& d = data();
    if (!page_left_confirmed()) return;
    if (const int16_t k = Types.first_unconfirmed()) {
        message(" 截面类型" + with_blank(k) + std::string(kTypeUnconfirmedSuffix));
        return;
    }
    // New data take the equal spacings; the outlines are then built from the lists as .0A4
    // keeps them, those the next opening reads.
    if (!LOADED)
        for (int16_t k = 1; k <= d.NTS; ++k) XWWHWW(k, false, T);
    keep_T_columns_as_written(T.NG);
    std::optional<std::string> refusal = write_replacing(project_file(".002"), kOutputFile, [this, &d] {
        vb::program_files().print(kOutputFile, {"TTT SECTION TYPE"});
        for (int16_t k = 1; k <= d.NTS; ++k) {
            XWWHWW(k, true, T);
            outline(k);
            write_002_TTT(k, OPT4, T, kOutputFile);
        }
        write_002_TTT_trailer(OPT4, kOutputFile);
        if (OPT4 == kPrecast) write_002_precast_girders(T, kOutputFile);
    });
    if (!refusal)
        refusal = write_replacing(project_file(".0A4"), kOutputFile, [this, &d] {
            write_0A4_head("TTT SECTION TYPE", d.NTS, T.NG, kOutputFile);
            write_0A4_TTT_body(OPT4, T.NG, kOutputFile);
        });
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    finish_section_form(*this);
}

// ---- Page contents -----------------------------------------------------------------------

void g_TTT::count_labels() {
    const int ng = T.NG;
    Label1(18).set_caption("     " + plain(ng - 1) + " 个顶板厚度：");
    Label1(19).set_caption("     " + plain(ng) + " 个腹板厚度：");
    Label1(20).set_caption("     " + plain(ng - 1) + " 个腹板中心距：");
    Label1(21).set_caption("     " + plain(ng) + " 个马蹄宽度：");
    Label1(16).set_caption("     " + plain(ng) + " 个马蹄高度：");
    Label1(17).set_caption("     " + plain(ng) + " 个 T 梁的全高度：");
}

void g_TTT::section_law_lists(int16_t k) {
    StructureData& d = data();
    for (int j = 1; j <= T.NG - 1; ++j) d.T1(j, k) = d.DHTS(k);
    for (int j = 1; j <= T.NG; ++j) {
        d.TW(j, k) = d.WFBS(k);
        d.HMTJ(j, k) = d.HMTS(k);
        d.BMTJ(j, k) = d.BMTS(k);
    }
}

void g_TTT::LISTSHOW() {
    const StructureData& d = data();
    const int16_t k = d.KS, ng = T.NG;
    const auto show = [&](int16_t box, const RealTable& table, int n) {
        const RealArray values = table_column(table, k, static_cast<int16_t>(n));
        std::vector<double> kept;
        for (int i = 1; i <= n; ++i) kept.push_back(values(i));
        shown_.show(Text1(box), format_value_list(static_cast<int16_t>(n), values), kept);
    };
    show(7, d.T1, ng - 1);
    show(8, d.TW, ng);
    show(9, d.XWW, ng - 1);
    show(10, d.BMTJ, ng);
    show(11, d.HMTJ, ng);
    Picture2.cls();
    Picture2.print(format_value_list(ng, table_column(d.HWW, k, ng)));
}

void g_TTT::datashow1() {
    show_section_type_row(Label2, "##.0000");
}

void g_TTT::DRAWTTTT() {
    const float W = Picture1.width(), s = static_cast<float>(SCALE);
    Picture1.cls();
    Picture1.set_current_x(W / 2);
    Picture1.set_current_y(s);
    for (int i = 1; i <= T.NOUT + 1; ++i)
        Picture1.line_to({W / 2 + static_cast<float>(T.XOUT(i)) * s, s + static_cast<float>(T.YOUT(i)) * s},
                         forms::QBColor(2));
}

void g_TTT::draw_elevation() {
    show_section_type_use(Picture3);
    draw_elevation_profile(Picture3);
}

}  // namespace qorvi
