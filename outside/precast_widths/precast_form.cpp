#include "outside/precast_widths/precast_form.h"

#include "outside/precast_widths/precast_widths.h"
#include "project/naming.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/text/textfile.h"

namespace precast {

T_precast::T_precast() : Form("T_precast", "T 型梁的预制宽度") {
    set_border_style(forms::vbFixedSingle);
    Text1.set_multi_line(true);
    Text1.set_scroll_bars(3);
    Text1.set_locked(true);
    Command1.Click = [this] { Command1_Click(); };
}

void T_precast::on_load() {
    move(0, 0, 8760, 6500);
    const project::StartProject start = project::start_project(forms::App::path());
    if (start.refusal) {
        forms::MsgBox(*start.refusal);
        forms::End();
    }
    for (const std::string& note : start.notes) forms::MsgBox(note);
    const std::string path = project::project_file(start.entry.folder, start.entry.main_name, ".002");
    Label1.set_caption("截面轮廓文件：" + path);
    std::string text;
    try {
        const PrecastWidths widths = read_precast_widths(files::find_file(path).value_or(path));
        if (!widths.precast)
            text = "本桥 T 梁为整体现浇法施工，没有预制宽度";
        else if (widths.girders.empty())
            text = "截面轮廓文件中没有预制主梁的断面";
        else
            for (const std::string& line : precast_table(widths)) text += line + "\r\n";
    } catch (const vb::FileError& e) {
        text = e.what();
    }
    Text1.set_text(text);
}

void T_precast::Command1_Click() { unload(); }

}  // namespace precast
