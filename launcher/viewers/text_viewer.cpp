#include "launcher/viewers/text_viewer.h"

#include "launcher/window/main_files.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

using forms::MsgBox;

Form4::Form4() : Form("Form4", "梁式桥设计计算程序 VYM_6.2") {
    set_border_style(forms::vbFixedSingle);
    control_box = false;
    Text1.set_locked(true);
    Text3.set_multi_line(true);
    Text3.set_locked(true);
    Text2.set_multi_line(true);
    Text2.set_scroll_bars(3);
    Text2.set_locked(true);
    Combo1.set_style(2);
    Combo2.set_style(2);
    Combo3.set_style(2);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form4::on_load() {
    const float w = forms::Screen::Width(), h = forms::Screen::Height();
    move(0, 0, w, h);
    Text2.move(120, 960, 0.8f * w, 0.8f * h);
    Text1.set_text(inputs.MYFILE25);

    std::vector<std::string> problems;
    project_ = project::read_extract_project(inputs.ProjectStem, problems);
    layout_ = project::viewer_layout(inputs.FileKind, inputs.DesignCode).value_or(project::ViewerLayout{});
    Text3.set_text(layout_.title);
    forms::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3};
    forms::Label* labels[] = {&Label2, &Label3, &Label4};
    bool needs_project = false;
    for (size_t i = 0; i < 3; ++i) {
        const project::ChoiceList list = layout_.lists[i];
        combos[i]->set_visible(list != project::ChoiceList::None);
        labels[i]->set_visible(list != project::ChoiceList::None);
        labels[i]->set_caption(project::list_label(list));
        combos[i]->clear();
        for (const std::string& entry : project::list_entries(list, project_)) combos[i]->add_item(entry);
        needs_project = needs_project || list != project::ChoiceList::None;
    }
    if (layout_.at_once) build_extract();
    // The lists come from the project files: say which of them could not be read.
    if (needs_project && !problems.empty()) {
        std::string text = "以下文件不能读入，选择表可能不全：";
        for (const std::string& p : problems) text += "\r\n" + p;
        MsgBox(text);
    }
}

// The choices behind the lists, as far as they are made.
std::string Form4::missing_choice(project::ExtractChoice& choice) const {
    const forms::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3};
    std::string missing;
    for (size_t i = 0; i < 3; ++i) {
        const project::ChoiceList list = layout_.lists[i];
        if (list == project::ChoiceList::None) continue;
        const int32_t index = combos[i]->list_index();
        if (index < 0) {
            if (missing.empty()) missing = project::list_label(list);
            continue;
        }
        const auto number = static_cast<int32_t>(vb::Val(combos[i]->list(index)));
        switch (list) {
        case project::ChoiceList::Girder: choice.g = index + 1; choice.G = number; break;
        case project::ChoiceList::Section: choice.s = index + 1; choice.S = number; break;
        case project::ChoiceList::Pier: choice.n = number; break;
        default: choice.t = number; break;
        }
    }
    return missing;
}

// "确定": the extract of the current choices; a list without a choice is named instead.
void Form4::Command1_Click() {
    project::ExtractChoice choice;
    const std::string missing = missing_choice(choice);
    if (!missing.empty()) {
        MsgBox("请先在“" + missing + "”中选择，再按[确定]！");
        return;
    }
    build_extract();
}

void Form4::build_extract() {
    project::ExtractChoice choice;
    missing_choice(choice);
    const auto records = launcher::read_project_records(inputs.MYFILE25);
    if (!records) {
        Text2.set_text("");
        MsgBox("文件 " + inputs.MYFILE25 + " 不能读入！");
        return;
    }
    std::string text;
    for (const std::string& line : project::text_extract(inputs.FileKind, *records, project_, choice))
        text += line + "\r\n";
    Text2.set_text(text);
}

// "返回": the log of a failed run-chain step is deleted when it is closed; result files stay.
void Form4::Command2_Click() {
    if (inputs.shows_failed_log && vb::LCase(vb::Trim(inputs.MYFILE25)).find(".dat") != std::string::npos) {
        try {
            files::delete_file(inputs.MYFILE25);
        } catch (const std::exception&) {
            // A log in use stays; the next run of its chain deletes it.
        }
    }
    unload();
}
