#include "structure_input/hollow_slab/list_form.h"

#include <exception>
#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/core/section_type_row.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/hollow_slab/detail_form.h"
#include "structure_input/hollow_slab/hollow_files.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;
constexpr int kOutputFile = 22;

}  // namespace

h0_plat01::h0_plat01()
    : Form("h0_plat01", "空心板截面"),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 120, 11415, 2295))),
      Label1(add<forms::Label>(at("Label1", -1, "", 120, 2580, 5400, 255))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 5640, 2520, 975, 330))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "查看预制空心板截面数据", 9000, 2520, 2535, 495))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 3120, 11415, 4215))),
      Label3(add<forms::Label>(at("Label3", -1,
                                  "    为减少计算输出数据，减少用户工作量，程序只对最左边、最右边和中间任意一个空心板的"
                                  "计算成果进行输出。   请指定一个中间空心板的板号：\r\n",
                                  120, 7440, 9000, 585))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 9240, 7560, 975, 330))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "画横截面图", 11760, 3120, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "下页", 11760, 3720, 1455, 495))) {
    for (const forms::Design& label : section_type_row(60, &Picture1)) add<forms::Label>(label).set_back_color(kTypeRowBack);
    for (forms::PictureBox* p : {&Picture1, &Picture3}) {
        p->set_back_color(forms::RGB(255, 255, 255));
        p->set_auto_redraw(true);
    }
    Text1.KeyDown = [this](int16_t& key, int16_t) { Text1_KeyDown(key); };
    Command1.Click = [this] { Command1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [] { forms::instance<h0_plat0>().show(forms::vbModal); };
}

// ---- Opening -----------------------------------------------------------------------------

void h0_plat01::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    set_caption("空心板截面");
    Label1.set_caption("划分空心板梁个数（只对截面类型 1 输入，输入后回车）");
    read_parameter_file();
    ks_max = 0;
    section_scale = XYSCALEMIN(Picture1);
    d.KS = 1;
    Label1.set_visible(true);
    Text1.set_visible(true);
    show_section_type_row(Label2, "##.000");
}

// The slab count and the middle slab of the project's .0A4; of a .0A4 of another kind only
// its girder count. The number of section types stays that of the section laws.
void h0_plat01::read_parameter_file() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    param_file_found = false;
    try {
        if (open_if_exists(project_file(".0A4"), kInputFile)) {
            const std::string kind = in.line_input(kInputFile);
            if (is_hollow_kind(kind)) {
                HollowParameters p;
                read_0A4_HOL(p, kInputFile);
                d.NG = p.NG;
                hol_mid = p.hol_mid;
                Text2.set_text(vb::Str(static_cast<int32_t>(hol_mid)));
            } else {
                int16_t nts = 0;
                std::string rest;
                in.input(kInputFile, nts, rest);
                in.read(kInputFile, d.NG);
            }
            param_file_found = true;
        }
    } catch (const std::exception& e) {
        forms::MsgBox(parameter_file_unusable(e.what()));
    }
    in.close(kInputFile);
}

void h0_plat01::on_activate() {
    const StructureData& d = data();
    Text1.set_text(param_file_found ? vb::Str(static_cast<int32_t>(d.NG)) : "");
    Text1.set_focus();
    draw_elevation();
    Command1_Click();
}

// ---- Slab count ------------------------------------------------------------------------

// The slab count the drawing takes from its box: its number to the nearest whole number (halves
// to even), 0 for a text that is not one number; Enter and 下页 take it through the number check (box_count).
int16_t h0_plat01::typed_slabs() const { return typed_count(Text1.text()); }

// Whether a deck of NG slabs can be described: at least 3 slabs, so that a middle slab lies
// between the edge slabs, and no more than the outline and cell lists take.
bool h0_plat01::slab_count_accepted(int16_t NG) {
    const int16_t most = max_slabs(hollow().nhol);
    if (NG < kMinSlabs) {
        forms::MsgBox(too_few_slabs_message());
    } else if (NG > most) {
        forms::MsgBox("划分空心板梁个数不得多于" + vb::Str(static_cast<int32_t>(most)) + std::string(kTooManySlabsSuffix));
    } else {
        return true;
    }
    Text1.set_focus();
    return false;
}

void h0_plat01::Text1_KeyDown(int16_t& key) {
    StructureData& d = data();
    if (key != forms::vbKeyReturn) return;
    key = 0;
    const std::optional<int16_t> count = box_count(Text1);
    if (!count) return;
    d.NG = *count;
    if (!slab_count_accepted(d.NG)) return;
    d.KS = 1;
    Command1.set_enabled(true);
    Picture1.cls();
    draw_elevation();
    Command1_Click();
    Text2.set_focus();
}

// ---- Drawing and finishing -----------------------------------------------------------------

void h0_plat01::Command1_Click() {
    StructureData& d = data();
    d.NG = typed_slabs();
    draw_cross_section();
    if (d.KS > ks_max) ks_max = d.KS;
}

void h0_plat01::Command4_Click() {
    StructureData& d = data();
    const std::optional<int16_t> slabs = box_count(Text1);
    if (!slabs) return;
    d.NG = *slabs;
    if (!slab_count_accepted(d.NG)) return;
    if (Text2.text().empty()) {
        Text2.set_focus();
        return;
    }
    d.InputValues.redim(1, 200);
    int16_t count = 0;
    input_real_v(Text2.text(), count, d.InputValues);  // a refused text counts as none
    if (count != 1) {
        forms::MsgBox(std::string(kOneMiddleSlabMessage));
        return;
    }
    // The number is taken to a whole slab first, then checked: 1.4 is slab 1.
    int16_t mid = 0;
    try {
        mid = vb::CInt(d.InputValues(1));
    } catch (const vb::OverflowError&) {
        mid = 0;
    }
    if (mid == 1 || mid == d.NG) {
        forms::MsgBox(std::string(kMiddleSlabEdgePrefix) + vb::Str(static_cast<int32_t>(d.NG)) + "\r\n请重新输入");
        return;
    }
    if (mid < 2 || mid > d.NG - 1) {
        forms::MsgBox("中间空心板的板号必须在 2 至" + vb::Str(static_cast<int32_t>(d.NG - 1)) +
                      std::string(kMiddleSlabRangeSuffix));
        return;
    }
    hol_mid = mid;
    const HollowSlab& s = hollow();
    std::optional<std::string> refusal =
        write_replacing(project_file(".002"), kOutputFile, [&] { write_002_HOL(s, d.NG, kOutputFile); });
    if (!refusal)
        refusal = write_replacing(project_file(".0A4"), kOutputFile, [&] {
            write_0A4_HOL(hollow_parameters(d.NTS, d.NG, s.nhol, hol_mid), kOutputFile);
        });
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    finish_section_form(*this);
}

void h0_plat01::draw_cross_section() {
    const StructureData& d = data();
    const HollowSlab& sl = hollow();
    const double s = section_scale, y0 = 0.2 * Picture1.height();
    const auto line = [this](double x1, double y1, double x2, double y2, int colour) {
        Picture1.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)},
                      forms::QBColor(colour));
    };
    Picture1.cls();
    for (int j = 1; j <= d.NG; ++j) {
        const double xc = s * sl.B * (j + 0.5);
        Picture1.circle({static_cast<float>(xc), static_cast<float>(y0)}, 40, forms::QBColor(12));
        const bool right = j == d.NG && d.NG > 1, left = j == 1;
        const RealArray& X = left ? sl.LeftPlateX : right ? sl.RightPlateX : sl.MidPlateX;
        const RealArray& Y = left ? sl.LeftPlateY : right ? sl.RightPlateY : sl.MidPlateY;
        for (int k = 0; k < 8; ++k) {
            const int from = k == 0 ? 8 : k, to = k + 1;
            line(xc + s * X(from), y0 + s * Y(from), xc + s * X(to), y0 + s * Y(to), 2);
        }
        for (int h = 1; h <= sl.nhol; ++h)
            for (int k = 1; k <= 10; ++k) {
                const int from = k == 1 ? 10 : k - 1;
                line(xc + s * sl.HoleX(from, h), y0 + s * sl.HoleY(from, h), xc + s * sl.HoleX(k, h),
                     y0 + s * sl.HoleY(k, h), 2);
            }
    }
    const double xo = s * sl.B, L = d.BILS(1), R = d.BIRS(1), CL = d.XBLS(1), CR = d.XBRS(1), H = d.HHS(1);
    line(xo - s * CL, y0 + 2 * s * H, xo + s * (R + L - CL), y0 + 2 * s * H, 12);
    for (double x : {xo - s * CL, xo, xo + s * (L - CL), xo + s * (R + L - CL - CR), xo + s * (R + L - CL)})
        line(x, y0 + 1.5 * s * H, x, y0 + 2.2 * s * H, 12);
    const auto text = [&](double x, double value) { print_inside(Picture1, x, y0 + 1.5 * s * H, vb::Format(value, "##.00")); };
    if (CL > 0.01) text(xo - s * CL, CL);
    text(xo + s * (0.4 * L - CL), L - CL);
    text(xo + s * (0.4 * R + L - CL - CR), R - CR);
    // The right cantilever's width beyond its outer tick where the cantilever is narrower than
    // its number.
    const std::string cr = vb::Format(CR, "##.00");
    text(Picture1.text_width(cr) + 60 > s * CR ? xo + s * (R + L - CL) + 30 : xo + s * (R + L - CL - CR), CR);
}

void h0_plat01::draw_elevation() {
    show_section_type_use(Picture3);
    draw_elevation_profile(Picture3);
}

}  // namespace qorvi
