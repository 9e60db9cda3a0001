#include "structure_input/solid_slab/slab_form.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/core/section_type_row.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/solid_slab/slab_dialog.h"
#include "structure_input/solid_slab/slab_drawing.h"
#include "structure_input/solid_slab/slab_files.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;  // .0A1, .0A3 and .0A4 while they are read
constexpr int kOutputFile = 22;

forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top,
                 float width, float height) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height};
}

}  // namespace

h_plat::h_plat()
    : Form("h_plat", "实心板截面"),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 11415, 2295))),
      Label1(add<forms::Label>(at("Label1", -1, "", 120, 2580, 5400, 255))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 5640, 2520, 975, 330))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 4920, 11415, 2775))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 11760, 4920, 1455, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个", 11760, 5520, 1455, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个", 11760, 6120, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 11760, 6720, 1455, 495))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "查看悬臂板、腹板倾斜数据", 9000, 3000, 2535, 495))) {
    for (const forms::Design& label : section_type_row(4680)) add<forms::Label>(label).set_back_color(kTypeRowBack);
    Picture1.set_back_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    Picture3.set_back_color(forms::RGB(255, 255, 255));
    Picture3.set_auto_redraw(true);
    XDIV.redim(1, kMaxSlabGirders - 1);

    Text1.KeyDown = [this](int16_t& key, int16_t) { Text1_KeyDown(key); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [] { forms::instance<h_plat1>().show(forms::vbModal); };
}

// ---- Opening -----------------------------------------------------------------------------

void h_plat::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    set_caption("实心板截面");
    Label1.set_caption("划分主梁个数（只对截面类型 1 输入，输入后回车）");
    inputs_read_ = read_section_form_inputs(kInputFile, 12);
    if (!inputs_read_) return;
    read_stored_data();
    KSMAX = PLATE ? d.NTS : 0;
    SCALE = XYSCALEMIN(Picture1);
    d.KS = 1;
    Outline = SlabOutline();
    Command2.set_enabled(false);
    Command3.set_enabled(false);
    Label1.set_visible(true);
    Text1.set_visible(true);
    datashow_plat();
    draw_elevation();
}

// Takes the girder count, the side-face slope and the cantilevers of .0A4 when the file is of
// this kind and this number of section types; a file of another kind or number of types is
// deleted. Without stored data the cantilevers get their proposals and no girder count is known.
void h_plat::read_stored_data() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    PLATE = false;
    try {
        if (open_fitting_0A4(kInputFile)) {
            PLATE = true;
            read_0A4_PLAT(kInputFile);
            in.close(kInputFile);
        }
    } catch (const std::exception& e) {
        in.close(kInputFile);
        forms::MsgBox(parameter_file_unusable(e.what()));
        PLATE = false;
    }
    // Confirming needs a girder count: stored, or entered on type 1 (which enables it again).
    Command1.set_enabled(PLATE);
    if (!PLATE) {
        // Nothing of a file that was read only in part stays.
        size_plate_arrays(d.NTS);
        d.BXF = 0, d.BHXF = 0;
        set_proposals();
    }
}

void h_plat::set_proposals() {
    StructureData& d = data();
    d.BHJY = 0.15, d.BBJY = 0.4;
    for (int k = 1; k <= d.NTS; ++k) {
        d.LXB(1, k) = d.LXB(2, k) = d.XBLS(k) * 0.5;
        d.RXB(1, k) = d.RXB(2, k) = d.XBRS(k) * 0.5;
        d.LXH(1, k) = d.RXH(1, k) = 0.12;
        d.LXH(2, k) = d.RXH(2, k) = 0.21;
        d.LXH(3, k) = d.RXH(3, k) = 0.3;
    }
}

void h_plat::on_activate() {
    StructureData& d = data();
    if (!inputs_read_) {
        unload();
        return;
    }
    if (PLATE && d.KS == 1) {
        show_girder_count();
        draw_type();
        datashow_plat();
        draw_elevation();
    }
    if (Text1.visible()) Text1.set_focus();
}

// ---- Girder count ------------------------------------------------------------------------

void h_plat::Text1_KeyDown(int16_t& key) {
    StructureData& d = data();
    if (key != forms::vbKeyReturn) return;
    key = 0;
    const std::optional<double> count = box_number(Text1, {});
    if (!count) return;
    const double typed = *count;
    if (!(typed >= kMinSlabGirders - 0.5)) {
        forms::MsgBox(too_few_girders_message());
        return;
    }
    if (typed >= kMaxSlabGirders + 0.5) {
        forms::MsgBox(too_many_girders_message());
        return;
    }
    d.NG = vb::CInt(typed);
    shown_.show(Text1, Text1.text(), {static_cast<double>(d.NG)});
    d.KS = 1;
    Outline.NOUT = 11;
    Command1.set_enabled(true);
    Command2.set_enabled(true);
    Picture1.cls();
    forms::instance<h_plat1>().show(forms::vbModal);
    XYPLAT(d.KS, Outline);
    draw_elevation();
}

// ---- Confirmation and paging ---------------------------------------------------------------

void h_plat::Command1_Click() {
    StructureData& d = data();
    draw_type();
    if (d.KS > KSMAX) KSMAX = d.KS;
    Command2.set_enabled(true);
}

void h_plat::show_girder_count() {
    shown_.show(Text1, vb::CStr(static_cast<int32_t>(data().NG)), {static_cast<double>(data().NG)});
}

bool h_plat::typed_count_settled() {
    if (!Text1.visible() || Text1.text().empty() || shown_.unedited(Text1)) return true;
    if (forms::MsgBox(std::string(kGirderCountNotEnteredQuestion), forms::vbYesNo, vb::Trim(caption())) != forms::vbYes) {
        Text1.set_focus();
        return false;
    }
    show_girder_count();
    return true;
}

void h_plat::Command2_Click() {
    StructureData& d = data();
    if (d.KS >= d.NTS) return;
    if (!typed_count_settled()) return;
    ++d.KS;
    const int k = d.KS;
    Text1.set_visible(false);
    Label1.set_visible(false);
    Command3.set_enabled(true);
    Command6.set_enabled(false);
    if (std::abs(d.XBLS(k) - d.XBLS(k - 1)) > 0.01 || std::abs(d.XBRS(k) - d.XBRS(k - 1)) > 0.01)
        forms::instance<h_plat1>().show(forms::vbModal);
    Picture1.cls();
    XYPLAT(d.KS, Outline);
    datashow_plat();
    DRAWPLAT(Picture1, Outline, SCALE, XDIV);
    draw_elevation();
    if (d.KS == d.NTS) Command2.set_enabled(false);
}

void h_plat::Command3_Click() {
    StructureData& d = data();
    if (d.KS <= 1) {
        Command3.set_enabled(false);
        return;
    }
    --d.KS;
    Command2.set_enabled(true);
    const bool first = d.KS == 1;
    Text1.set_visible(first);
    if (first) show_girder_count();
    Command6.set_enabled(first);
    draw_type();
    datashow_plat();
    draw_elevation();
    if (first) {
        Label1.set_visible(true);
        Text1.set_focus();
        Command3.set_enabled(false);
    }
}

// ---- Finishing ---------------------------------------------------------------------------

void h_plat::Command4_Click() {
    StructureData& d = data();
    if (!typed_count_settled()) return;
    if (KSMAX != d.NTS) {
        forms::MsgBox(" 截面类型" + count_text(KSMAX + 1) + std::string(kSlabUnconfirmedSuffix));
        return;
    }
    std::optional<std::string> refusal = write_replacing(project_file(".002"), kOutputFile, [this, &d] {
        vb::program_files().print(kOutputFile, {kSlab002Head});
        for (int16_t k = 1; k <= d.NTS; ++k) {
            d.KS = k;
            XYPLAT(k, Outline);
            write_002_PLAT(k, Outline, kOutputFile);
        }
    });
    if (!refusal)
        refusal = write_replacing(project_file(".0A4"), kOutputFile, [&d] {
            write_0A4_head(kSlab0A4Head, d.NTS, d.NG, kOutputFile);
            write_0A4_PLAT(kOutputFile);
        });
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    write_000();
    unload();
    b_menu& menu = forms::instance<b_menu>();
    menu.Command5.set_enabled(false);
    menu.Command6.set_enabled(true);
}

// ---- Page contents -----------------------------------------------------------------------

void h_plat::datashow_plat() {
    show_section_type_row(Label2, "##.000");
}

void h_plat::draw_type() {
    XYPLAT(data().KS, Outline);
    DRAWPLAT(Picture1, Outline, SCALE, XDIV);
}

void h_plat::draw_elevation() {
    show_section_type_use(Picture3);
    draw_elevation_profile(Picture3);
}

}  // namespace qorvi
