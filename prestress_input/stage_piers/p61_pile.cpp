#include "prestress_input/stage_piers/p61_pile.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stage_piers/p6_pile.h"
#include "prestress_input/stage_piers/stage_piers.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/number_list.h"

namespace dalmetorn {
namespace {

using namespace stage_piers;

constexpr int16_t kEnter = 13, kBlocks = 4;

}  // namespace

p61_Pile::p61_Pile()
    : Form("p61_Pile", ""),
      Label1(add<forms::Label>(at("Label1", -1, "   墩台顶支座个数", 240, 120, 1815, 255))),
      Label2(add<forms::Label>(at("Label2", -1, "", 2160, 120, 615, 255))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 3240, 120, 1215, 375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 4680, 120, 1215, 375))) {
    const char* captions[] = {"支座编号:", "各支座所在截面号", "支座相对墩台中心的横向偏心 (m)", "横桥向可以自由滑动的支座",
                              "顺桥向可以自由滑动的支座"};
    for (int16_t r = 0; r < kBlocks; ++r) {
        const float top = 600 + 2040.0f * r;
        add<forms::Label>(at("Label11", r, captions[0], 120, top, 3000, 255));
        add<forms::Label>(at("Label3", r, captions[1], 120, top + 360, 3000, 255));
        add<forms::Label>(at("Label13", r, captions[2], 120, top + 720, 3000, 255));
        add<forms::Label>(at("Label15", r, captions[3], 120, top + 1080, 3000, 255));
        add<forms::Label>(at("Label16", r, captions[4], 120, top + 1440, 3000, 255));
        for (int16_t c = 0; c < kFormBearings; ++c) {
            const int16_t i = static_cast<int16_t>(r * kFormBearings + c);
            const float left = 3240 + 600.0f * c;
            add<forms::Label>(at("Label12", i, "", left, top, 615, 255));
            add<forms::TextBox>(at("Text6", i, "", left, top + 360, 615, 270));
            add<forms::TextBox>(at("Text2", i, "", left, top + 720, 615, 270));
            add<forms::CheckBox>(at("Check1", i, "", left, top + 1080, 255, 270));
            add<forms::CheckBox>(at("Check2", i, "", left, top + 1440, 255, 270));
        }
    }
    Text6.on_keydown([this](int16_t i, int16_t& k, int16_t) { Text6_KeyDown(i, k); });
    Text2.on_keydown([this](int16_t i, int16_t& k, int16_t) { Text2_KeyDown(i, k); });
    Check2.on_click([this](int16_t i) { Check2_Click(i); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    watch_number_boxes(*this);
}

void p61_Pile::on_load() {
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move(0, 0, W, H);
    const P6_pile& editor = forms::instance<P6_pile>();
    count_ = std::clamp<int16_t>(editor.NB, 0, stages::kMaxBearings);
    pier_ = editor.kp;
    stage_ = editor.kstage;
    const stages::StageData& s = stages::stage_data();
    set_caption("第 " + sign_form(stage_) + " 施工阶段    位于截面 " + sign_form(s.KPILESECT(pier_, stage_)) +
                " 墩台的支座设置");
    Label2.set_caption(sign_form(count_));
    for (int16_t i = 0; i < stages::kMaxBearings; ++i) {
        const bool on = i < count_;
        if (on) Label12(i).set_caption(vb::Format(int32_t{i + 1}, "  ##"));
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12(i), &Check1(i), &Check2(i), &Text2(i), &Text6(i)})
            c->set_visible(on);
    }
    for (int16_t i = 0; i < count_; ++i) {
        const int16_t j = static_cast<int16_t>(i + 1);
        Text2(i).set_text(sign_form(s.KBERINGECCENT(pier_, j, stage_)));
        Text6(i).set_text(sign_form(s.KBERINGSECTION(pier_, j, stage_)));
        Check1(i).set_value(s.KBERINGSLIDE(pier_, j, 1, stage_) == 1 ? 1 : 0);
        Check2(i).set_value(s.KBERINGSLIDE(pier_, j, 2, stage_) == 1 ? 1 : 0);
    }
    // Row captions of the blocks beyond the count are hidden and the dialog made lower.
    const struct {
        int16_t upto, block;
        double height;
    } fits[] = {{36, 3, 0.77}, {24, 2, 0.53}, {12, 1, 0.3}};
    for (const auto& f : fits) {
        if (count_ > f.upto) break;
        for (auto* row : {&Label11, &Label3, &Label13, &Label15, &Label16}) (*row)(f.block).set_visible(false);
        set_height(static_cast<float>(f.height * H));
    }
}

void p61_Pile::on_activate() {
    if (Text6(0).can_focus()) Text6(0).set_focus();
}

void p61_Pile::Text6_KeyDown(int16_t index, int16_t& key) {
    if (key != kEnter || !typed_number(Text6(index))) return;
    if (index < count_ - 1) Text6(static_cast<int16_t>(index + 1)).set_focus();
    else Text2(0).set_focus();
    for (int16_t i = static_cast<int16_t>(index + 1); i <= count_ - 1; ++i) Text6(i).set_text(Text6(index).text());
}

void p61_Pile::Text2_KeyDown(int16_t index, int16_t& key) {
    if (key != kEnter || !typed_number(Text2(index)) || index >= count_ - 1) return;
    Text2(static_cast<int16_t>(index + 1)).set_focus();
    if (index < 2) return;
    const std::string &a = Text2(static_cast<int16_t>(index - 2)).text(), &b = Text2(static_cast<int16_t>(index - 1)).text();
    if (a.empty() || b.empty() || Text2(index).text().empty()) return;
    if (const auto proposal = eccentricity_proposal_text(a, b, Text2(index).text()))
        Text2(static_cast<int16_t>(index + 1)).set_text(*proposal);
}

void p61_Pile::Check2_Click(int16_t index) {
    for (int16_t i = static_cast<int16_t>(index + 1); i <= count_ - 1; ++i) Check2(i).set_value(Check2(index).value());
}

void p61_Pile::Command1_Click() {
    stages::StageData& s = stages::stage_data();
    std::vector<int16_t> sections;
    std::vector<double> ecc;
    for (int16_t i = 0; i < count_; ++i) {
        int16_t section = 0;
        if (!typed_whole(Text6(i), section, bearing_section_range(data().M))) return;
        if (auto refusal = bearing_section_refusal(static_cast<int16_t>(i + 1), section, data().M)) {
            forms::MsgBox(*refusal);
            Text6(i).set_focus();
            return;
        }
        const std::optional<double> eccentricity = typed_number(Text2(i));
        if (!eccentricity) return;
        sections.push_back(section);
        ecc.push_back(*eccentricity);
    }
    if (auto refusal = column_zone_refusal(s, pier_, stage_, count_, ecc.data())) {
        forms::MsgBox(*refusal);
        return;
    }
    for (int16_t i = 0; i < count_; ++i) {
        const int16_t j = static_cast<int16_t>(i + 1);
        s.KBERINGECCENT(pier_, j, stage_) = ecc[static_cast<size_t>(i)];
        s.KBERINGSECTION(pier_, j, stage_) = sections[static_cast<size_t>(i)];
        s.KBERINGSLIDE(pier_, j, 1, stage_) = Check1(i).value() == 1 ? 1 : 0;
        s.KBERINGSLIDE(pier_, j, 2, stage_) = Check2(i).value() == 1 ? 1 : 0;
    }
}

}  // namespace dalmetorn
