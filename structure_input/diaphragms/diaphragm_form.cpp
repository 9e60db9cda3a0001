#include "structure_input/diaphragms/diaphragm_form.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/diaphragms/diaphragm_files.h"

namespace qorvi {
namespace {


constexpr int kInputFile = 7;    // the files of the earlier steps and .0A5 while they are read
constexpr int kOutputFile = 22;  // .0A5 while it is written

vb::TextFiles& files() { return vb::program_files(); }

// A number as the messages and labels show it: a blank in front of a non-negative value.
std::string number(int n) { return vb::Str(static_cast<int32_t>(n)); }

std::string unusable(const char* what, const std::string& extension, const std::string& reason) {
    return std::string(" ") + what + " " + project_file(extension) + " 无法使用：\r\n " + reason +
           "\r\n 请先点击[确定截面尺寸]";
}

// Opens a project file that must exist; vb::FileError when it is missing.
void open_required(const std::string& extension, int file) {
    const std::string path = project_file(extension);
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
}

}  // namespace

i0_HGB::i0_HGB()
    : Form("i0_HGB", "横隔板厚度变化"),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 14880, 2880))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 3120, 14880, 5520))),
      Label1(add<forms::Label>(at("Label1", -1, "每块横隔板的厚度(M)", 120, 8760, 6000, 255))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 120, 9060, 9360, 375))),
      Label2(add<forms::Label>(at("Label2", -1, "每块横隔板下沿到梁底之间高度(M)", 120, 9540, 6000, 255))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 120, 9840, 9360, 375))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "下一个", 9840, 8880, 1215, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "上一个", 11160, 8880, 1215, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "确定", 12480, 8880, 1215, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 13800, 8880, 1215, 495))) {
    Picture1.set_auto_redraw(true);
    Picture3.set_auto_redraw(true);
    Picture1.set_back_color(forms::vbHighlightText);
    Picture3.set_back_color(forms::vbHighlightText);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

std::string i0_HGB::header(int16_t NHG, int16_t node) {
    return " 共有" + vb::Format(static_cast<int32_t>(NHG), " ###") + " 道横隔板，     当前横隔板所在截面号为：" +
           vb::print_number(static_cast<int32_t>(node));
}

std::string i0_HGB::unfinished_message(int16_t reached, int16_t NHG) {
    return " 还有横隔板的厚度未输入：共有" + number(NHG) + " 道横隔板，已输入到第" + number(reached) +
           " 道！\r\n 请逐道点击[确定]、[下一个]直到最后一道横隔板，再点击[下页]";
}

// ---- Opening -----------------------------------------------------------------------------

void i0_HGB::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    CurHG = 0;
    MaxHG = 0;
    HgbLoaded = false;
    outlines_.clear();
    inputs_read_ = read_inputs();
    if (!inputs_read_) return;

    size_diaphragm_data();
    ListBuffer.redim(1, gap_count());
    read_diaphragm_file();
    const bool T = section_is("TTT");
    Label2.set_visible(T);
    Text2.set_visible(T);
    MaxHG = HgbLoaded ? d.NHG : 0;
    DrawScale = XYSCALEMIN(Picture1);
    CurHG = 1;
    Command1.set_enabled(true);
    Command2.set_enabled(false);
}

bool i0_HGB::read_inputs() {
    StructureData& d = data();
    try {
        build_diaphragm_list(kInputFile);
    } catch (const std::exception& e) {
        files().close(kInputFile);
        forms::MsgBox(elevation_unusable(e.what()));
        return false;
    }
    try {
        open_required(".0A3", kInputFile);
        const std::string code = closing_after(kInputFile, [] {
            double option = 0;
            std::string code;
            files().input(kInputFile, option, code);
            trace({"read 0A3 opt3=", option, code});
            return code;
        });
        d.SECTION = vb::Left(code, 3);
        read_section_laws_for_sections(kInputFile, 14);
        trace({"read 0A3 NTS=", d.NTS});
        trace({"SECTION=", d.SECTION});
    } catch (const std::exception& e) {
        files().close(kInputFile);
        forms::MsgBox(section_laws_unusable(e.what()));
        return false;
    }
    try {
        open_required(".0A4", kInputFile);
        closing_after(kInputFile, [] { read_section_head(kInputFile); });
    } catch (const std::exception& e) {
        forms::MsgBox(unusable("截面参数文件", ".0A4", e.what()));
        return false;
    }
    try {
        open_required(".002", kInputFile);
        const int16_t blocks = closing_after(kInputFile, [] { return count_002_blocks(kInputFile); });
        if (blocks < d.NTS)
            throw vb::FileError("文件中只有" + number(blocks) + " 个截面类型，截面变化规律中有" + number(d.NTS) + " 个");
        outlines_.resize(static_cast<size_t>(d.NTS));
        for (int16_t t = 1; t <= d.NTS; ++t) sect_read(t, kInputFile, outlines_[static_cast<size_t>(t - 1)]);
    } catch (const std::exception& e) {
        forms::MsgBox(unusable("截面轮廓文件", ".002", e.what()));
        return false;
    }
    if (!section_is("QAR")) return true;
    trace({"ReDim xxarc(42), yyarc(42)"});
    try {
        for (int16_t t = 1; t <= d.NTS; ++t) QARC_read(t, kInputFile, outlines_[static_cast<size_t>(t - 1)]);
    } catch (const std::exception& e) {
        forms::MsgBox(unusable("截面类型数组文件", ".04A", e.what()));
        return false;
    }
    return true;
}

// Loads .0A5 when it fits the bridge. A file that does not fit, or cannot be read, is reported
// and the diaphragms start from their defaults; the file stays as it is until "下页" writes the
// new one, and the deck dead load step waits until then.
void i0_HGB::read_diaphragm_file() {
    StructureData& d = data();
    const std::string path = project_file(".0A5");
    std::string problem;
    try {
        // A file that is no text of the code page is refused as it is opened.
        if (!open_if_exists(path, kInputFile)) {
            default_diaphragm_data();
            return;
        }
        const DiaphragmFileHead head = closing_after(kInputFile, [] {
            const DiaphragmFileHead head = read_0A5_head(kInputFile);
            if (head.fits()) read_0A5_values(kInputFile);
            return head;
        });
        HgbLoaded = head.fits();
        if (!HgbLoaded)
            problem = " 与当前桥梁不符：\r\n 文件中有" + number(head.NHG) + " 道横隔板、" + number(head.NG) +
                      " 根主梁，当前桥梁有" + number(d.NHG) + " 道横隔板、" + number(d.NG) + " 根主梁";
    } catch (const std::exception& e) {
        problem = std::string(" 不完整或已损坏：\r\n ") + e.what();
    }
    if (HgbLoaded) return;
    size_diaphragm_data();
    b_menu& menu = forms::instance<b_menu>();
    menu.StepFileFound[5] = false;
    menu.Command6.set_enabled(false);
    forms::MsgBox(" 横隔板文件 " + path + problem + "\r\n 请逐道输入各横隔板的厚度，点击[下页]后该文件才被重写");
}

void i0_HGB::on_activate() {
    if (!inputs_read_) {
        unload();
        return;
    }
    if (CurHG == 1) {
        if (!HgbLoaded && MaxHG < 1) default_thicknesses(1);
        MaxHG = std::max<int16_t>(MaxHG, 1);
        show_current();
    }
    Command1.set_enabled(false);
}

// ---- Showing -----------------------------------------------------------------------------

void i0_HGB::show_current() {
    const StructureData& d = data();
    CurType = d.KTS(d.NODEHG(CurHG));
    HGBSHOW();
    draw_elevation_profile(Picture3);
    draw_section();
}

void i0_HGB::HGBSHOW() {
    StructureData& d = data();
    Picture3.cls();
    Picture3.print(header(d.NHG, d.NODEHG(CurHG)));
    const double W = Picture3.width(), H = Picture3.height();
    d.XNODE(1) = 0;
    for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
    const double r = 0.9 * W / d.XNODE(d.M + 1);
    for (int i = 1; i <= d.M + 1; ++i) d.XNODE(i) *= r;
    const int node = d.NODEHG(CurHG);
    const auto x = static_cast<float>(0.05 * W + d.XNODE(node));
    const double h = r * d.HHS(d.KTS(node));
    Picture3.set_draw_width(4);
    Picture3.line({x, static_cast<float>(0.4 * H)}, {x, static_cast<float>(0.45 * H)}, forms::QBColor(12));
    Picture3.line({x, static_cast<float>(0.55 * H + h)}, {x, static_cast<float>(0.6 * H + h)}, forms::QBColor(12));
    Picture3.set_draw_width(1);

    const int16_t n = gap_count();
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) values.push_back(ListBuffer(i) = d.THG(i, CurHG));
    shown_.show(Text1, format_value_list(n, ListBuffer), values);
    if (section_is("TTT")) {
        values.clear();
        for (int i = 1; i <= d.NG - 1; ++i) values.push_back(ListBuffer(i) = d.HHG(i, CurHG));
        shown_.show(Text2, format_value_list(static_cast<int16_t>(d.NG - 1), ListBuffer), values);
    }
    Label1.set_caption(number(n) + " 块横隔板的厚度(M)");
    Label2.set_caption(number(n) + " 块横隔板下沿到梁底之间高度(M)");
}

void i0_HGB::draw_section() {
    const SectionOutline& outline = outlines_[static_cast<size_t>(CurType - 1)];
    try {
        transdrawing(Picture1, outline, DrawScale);
        hgb_drawing(Picture1, outline, CurHG, DrawScale);
    } catch (const vb::FileError& e) {
        forms::MsgBox(unusable("截面轮廓文件", ".002", e.what()));
    }
}

// ---- Buttons -----------------------------------------------------------------------------

// Lists typed for the diaphragm on show but not confirmed: the user is asked to confirm them
// before another diaphragm is shown or the form is left (是 confirms; a refused confirmation, or
// 否, keeps the diaphragm on show).
bool i0_HGB::diaphragm_left_confirmed() {
    std::vector<forms::TextBox*> boxes = {&Text1};
    if (section_is("TTT")) boxes.push_back(&Text2);
    return typed_lists_confirmed(shown_, boxes, kDiaphragmNotConfirmedQuestion, caption(), [this] { Command3_Click(); },
                                 [] { return true; });
}

void i0_HGB::Command1_Click() {
    if (!diaphragm_left_confirmed()) return;
    CurHG = static_cast<int16_t>(CurHG + 1);
    Command1.set_enabled(false);
    // Only a diaphragm reached for the first time starts from its default thickness.
    if (!HgbLoaded && CurHG > MaxHG) default_thicknesses(CurHG);
    show_current();
    MaxHG = std::max(MaxHG, CurHG);
    Command2.set_enabled(true);
}

void i0_HGB::Command2_Click() {
    if (!diaphragm_left_confirmed()) return;
    CurHG = static_cast<int16_t>(CurHG - 1);
    show_current();
    if (CurHG == 1) Command2.set_enabled(false);
}

int16_t i0_HGB::take_list(forms::TextBox& box) {
    int16_t c = 0;
    if (!input_real(box.text(), c, ListBuffer)) c = 0;
    return c;
}

void i0_HGB::Command3_Click() {
    StructureData& d = data();
    const int16_t n = gap_count();
    const int16_t c = take_list(Text1);
    if (c != n) {
        const std::string count = "横隔板的厚度个数必须是 " + number(n) + " 个！！";
        forms::MsgBox(section_is("HOL") ? count : count + "\r\n" + number(c));
        Text1.set_focus();
        return;
    }
    if (!values_within(ListBuffer, n, kDiaphragmThickness, Text1)) return;
    // Each list taken counts as confirmed: a refused height list keeps the thicknesses just
    // taken, and only the heights stay to be confirmed.
    std::vector<double> taken;
    for (int i = 1; i <= n; ++i) taken.push_back(d.THG(i, CurHG) = ListBuffer(i));
    shown_.show(Text1, Text1.text(), taken);
    if (section_is("TTT")) {
        const auto heights = static_cast<int16_t>(d.NG - 1);
        if (take_list(Text2) != heights) {
            Text2.set_focus();
            forms::MsgBox("横隔板下沿到梁底之间高度个数必须是 " + number(heights) + " 个！！");
            return;
        }
        if (!values_within(ListBuffer, heights, kDiaphragmHeight, Text2)) return;
        taken.clear();
        for (int i = 1; i <= heights; ++i) taken.push_back(d.HHG(i, CurHG) = ListBuffer(i));
        shown_.show(Text2, Text2.text(), taken);
    }
    draw_section();
    if (CurHG < d.NHG) Command1.set_enabled(true);
}

void i0_HGB::Command4_Click() {
    const StructureData& d = data();
    if (!diaphragm_left_confirmed()) return;
    if (MaxHG < d.NHG) {
        forms::MsgBox(unfinished_message(MaxHG, d.NHG));
        return;
    }
    const std::string path = project_file(".0A5");
    if (const std::optional<std::string> failure = write_replacing(path, kOutputFile, [] { write_0A5(kOutputFile); })) {
        forms::MsgBox(" 横隔板文件 " + path + " 无法写入：\r\n " + *failure);
        return;
    }
    write_000();
    unload();
    forms::instance<b_menu>().Command6.set_enabled(true);
}

}  // namespace qorvi
