#include "structure_input/live_load/deck_force_pages.h"

#include <algorithm>
#include <optional>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/live_load_form.h"

namespace qorvi {
namespace {

constexpr int kRows = 30;
constexpr float kRowHeight = 330;

float row_top(int r) { return 600 + kRowHeight * static_cast<float>(r - 1); }

}  // namespace

DeckForcePage::DeckForcePage(const std::string& name, int first_force)
    : Form(name, "桥面永久性竖向集中力的位置和大小"),
      Label5(add<forms::Label>(at("Label5", -1, " 集中力最小值 (向下为正,默认值 0, kn)", 9600, 120, 2760, 435))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 9600, 600, 1335, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 9600, 1200, 1335, 495))),
      first_force_(first_force) {
    add<forms::Label>(at("Label2", -1, "相对梁起点的纵坐标(M)", 720, 120, 2760, 435));
    add<forms::Label>(at("Label3", -1, "相对桥梁中线偏心   (偏右为正,m)", 3600, 120, 2760, 435));
    add<forms::Label>(at("Label4", -1, " 集中力最大值 (向下为正, kn)", 6480, 120, 2760, 435));
    for (int r = 1; r <= kRows; ++r) {
        const std::string number = vb::Format(static_cast<int32_t>(r + first_force), "#####");
        add<forms::Label>(at("Label1", static_cast<int16_t>(r), std::string(5 - number.size(), ' ') + number, 120,
                             row_top(r) + 30, 540, 255));
        const auto q = static_cast<int16_t>(r - 1);
        add<forms::TextBox>(at("Text1", q, "", 720, row_top(r), 2760, 300));
        add<forms::TextBox>(at("Text2", q, "", 3600, row_top(r), 2760, 300));
        add<forms::TextBox>(at("Text3", q, "", 6480, row_top(r), 2760, 300));
        add<forms::TextBox>(at("Text4", q, "", 9360, row_top(r), 0, 300));
    }
    for (auto* column : {&Text1, &Text2, &Text3, &Text4})
        column->on_keydown([this, column](int16_t q, int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter_in_box(*column, q);
        });
    Command1.Click = [this] { store_page(); };
    Command2.Click = [this] { leave_page(); };
}

void DeckForcePage::on_load() {
    const StructureData& d = data();
    const j_可变荷载& window = forms::instance<j_可变荷载>();
    PageRows = static_cast<int16_t>(std::clamp(d.NP - first_force_, 0, kRows));
    const float screen_width = forms::Screen::Width(), screen_height = forms::Screen::Height();
    move(0.15f * screen_width, 2200, 0.7f * screen_width,
         screen_height * static_cast<float>(std::max(PageRows + 4, 10)) / 34);
    for (int16_t q = 0; q < kRows; ++q) {
        const bool shown = q < PageRows;
        Label1(static_cast<int16_t>(q + 1)).set_visible(shown);
        for (auto* column : {&Text1, &Text2, &Text3}) (*column)(q).set_visible(shown);
        Text4(q).set_visible(false);
    }
    Label5.set_visible(false);
    Command1.set_enabled(false);
    Command2.set_enabled(false);
    if (d.LiveLoadFileRead && first_force_ == 0)
        trace({"np=", d.NP, "  np30=", PageRows});
    // The forces held (read from .0A7 or stored earlier) fill their rows.
    const int filled = std::clamp(window.ForcesHeld - first_force_, 0, static_cast<int>(PageRows));
    for (int r = 1; r <= filled; ++r) {
        const auto q = static_cast<int16_t>(r - 1);
        forms::TextBox* boxes[3] = {&Text1(q), &Text2(q), &Text3(q)};
        for (int j = 0; j < 3; ++j) {
            const double v = d.PLOAD(r + first_force_, j + 1);
            shown_.show(*boxes[j], vb::CStr(v), {v});
        }
    }
    if (PageRows > 0 && filled == PageRows) Command1.set_enabled(true);
}

void DeckForcePage::on_activate() {
    if (Text1(0).can_focus()) Text1(0).set_focus();
}

void DeckForcePage::enter_in_box(forms::ControlArray<forms::TextBox>& column, int16_t q) {
    if (column(q).text().empty()) return;
    if (q + 1 < PageRows) {
        column(static_cast<int16_t>(q + 1)).set_focus();
    } else if (&column == &Text1) {
        Text2(0).set_focus();
    } else if (&column == &Text2) {
        Text3(0).set_focus();
    } else if (&column == &Text3) {
        Command1.set_enabled(true);
    }
}

void DeckForcePage::store_page() {
    StructureData& d = data();
    j_可变荷载& window = forms::instance<j_可变荷载>();
    const char* missing[3] = {" 个集中力所在截面号未输入！", " 个集中力相对桥梁中线偏心未输入！", " 个集中力最大值未输入！"};
    for (int r = 1; r <= PageRows; ++r) {
        const auto q = static_cast<int16_t>(r - 1);
        const int n = r + first_force_;
        forms::TextBox* boxes[3] = {&Text1(q), &Text2(q), &Text3(q)};
        for (int j = 0; j < 3; ++j)
            if (boxes[j]->text().empty()) {
                forms::MsgBox("第 " + vb::Format(static_cast<int32_t>(n), "###") + missing[j]);
                boxes[j]->set_focus();
                return;
            }
        // The coordinate lies on the girder line: a force beyond it would be left out of the
        // analysis. Without a readable girder line, the end of input holds it there.
        vb::NumberBounds coordinate = window.GirderLength ? live_load::force_coordinate_bounds(*window.GirderLength)
                                                          : live_load::kForceColumns[0];
        coordinate.name = "第 " + vb::Format(static_cast<int32_t>(n), "###") + " 个集中力的纵坐标";
        const vb::NumberBounds bounds[3] = {coordinate, live_load::kForceColumns[1], live_load::kForceColumns[2]};
        double row[3];
        for (int j = 0; j < 3; ++j) {
            const std::optional<double> v = box_number(*boxes[j], bounds[j], shown_);
            if (!v) return;
            row[j] = *v;
        }
        for (int j = 0; j < 3; ++j) d.PLOAD(n, j + 1) = row[j];
        window.ForcesHeld = static_cast<int16_t>(std::max<int>(window.ForcesHeld, n));
    }
    Command2.set_enabled(true);
}

void DeckForcePage::leave_page() {
    const StructureData& d = data();
    unload();
    if (first_force_ == 0 && d.NP > kRows) {
        forms::instance<j_集中力1>().show();
        return;
    }
    j_可变荷载& window = forms::instance<j_可变荷载>();
    window.Text2.set_focus();
    if (d.LiveLoadFileRead && d.TempModel >= 0 && d.TempModel <= 3) window.Option1(d.TempModel).set_value(true);
}

}  // namespace qorvi
