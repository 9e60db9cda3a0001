#include "runtime/forms/testdata/test_form.h"

#include <numbers>

#include "runtime/text/numbers.h"

namespace forms_test {

using namespace forms;

namespace {
std::vector<std::string> log_entries;
}

void log_event(const std::string& entry) {
    log_entries.push_back(entry);
    auto& f = instance<TestForm>();
    std::string joined;
    for (auto& e : log_entries) joined += (joined.empty() ? "" : ";") + e;
    f.LabelLog.set_caption(joined);
}

const std::vector<std::string>& event_log() { return log_entries; }
void clear_event_log() { log_entries.clear(); }

// ---- testform ---------------------------------------------------------------------------

TestForm::TestForm() : Form("testform", "测试窗体") {
    move(0, 0, 12000, 8000);
    Text2.set_multi_line(true);
    Text2.set_scroll_bars(2);
    Command1_0.is_default = false;
    Timer1.set_interval(100);
    Timer1.set_enabled(false);
    HScroll1.set_max(100);
    HScroll1.set_large_change(10);
    VScroll1.set_max(10);
    Picture2.set_auto_redraw(true);
    mnuViewMoreHidden.set_visible(false);

    Command1.on_click([this](int16_t i) { Command1_Click(i); });
    Text1.on_keydown([this](int16_t i, int16_t& k, int16_t s) { Text1_KeyDown(i, k, s); });
    Text1.on_gotfocus([](int16_t i) { log_event("GotFocus" + vb::Str(i)); });
    Text1.on_lostfocus([](int16_t i) { log_event("LostFocus" + vb::Str(i)); });
    Text1.on_change([this](int16_t i) { Label2.set_caption(Text1(i).text()); });
    Command2.Click = [this] { Option1(1).set_value(true); };
    Command3.Click = [this] {
        draw_primitives();
        draw_scaled();
    };
    Command4.Click = [] {
        Shell(App::path() + "/qorvi", WindowMode::Normal);
        Shell("/bin/true", WindowMode::Hidden);
    };
    Option1.on_click([](int16_t i) { log_event("Option1_Click" + vb::Str(i)); });
    Option2.Click = [] { log_event("Option2_Click"); };
    Check1.Click = [this] {
        log_event("Check1_Click" + vb::Str(Check1.value()));
        ticks = 0;
        Timer1.set_enabled(Check1.value() == 1);
    };
    Timer1.Tick = [this] {
        ++ticks;
        ProgressBar1.set_value(static_cast<float>(ticks * 10));
        if (ticks == 3) {
            Timer1.set_enabled(false);
            MsgBox("计时" + vb::Str(static_cast<int16_t>(ticks)) + " 次", vbOKOnly | vbInformation);
        }
    };
    Combo1.Click = [this] { log_event("Combo1_Click " + Combo1.text()); };
    Combo1.Change = [this] { log_event("Combo1_Change " + Combo1.text()); };
    List1.Click = [this] { Label2.set_caption(List1.text()); };
    List1.DblClick = [this] { log_event("List1_DblClick " + List1.text()); };
    HScroll1.Change = [this] { Label2.set_caption("H" + vb::Str(HScroll1.value())); };
    VScroll1.Change = [this] { Label2.set_caption("V" + vb::Str(VScroll1.value())); };
    Drive1.Change = [this] { Dir1.set_path(Drive1.drive()); };
    Dir1.Change = [this] { File1.set_path(Dir1.path()); };
    File1.Click = [this] { Label2.set_caption(File1.file_name()); };
    Label1.DblClick = [] { log_event("Label1_DblClick"); };
    Picture2.MouseMove = [this](int16_t, int16_t, float x, float y) {
        Label2.set_caption(vb::CStr(x) + "," + vb::CStr(y));
    };
    mnuFileDialog.Click = [this] { Command1_Click(0); };
    mnuFileExit.Click = [] { End(); };
    mnuViewGrid.Click = [this] { mnuViewGrid.set_checked(!mnuViewGrid.checked()); };
}

void TestForm::on_load() {
    ++loads;
    log_event("Load");
    Combo1.clear();
    for (const char* item : {"甲", "乙", "丙"}) Combo1.add_item(item);
    List1.clear();
    for (const char* item : {"一", "二", "三"}) List1.add_item(item);
}

void TestForm::on_activate() { log_event("Activate"); }

void TestForm::on_query_unload(bool& cancel, UnloadMode mode) {
    log_event("QueryUnload" + vb::Str(static_cast<int16_t>(mode)));
    if (mode == UnloadMode::Form)
        cancel = MsgBox("退出测试？", vbYesNo | vbQuestion, "测试") == vbNo;
}

void TestForm::on_unload(bool&) { log_event("Unload"); }

void TestForm::on_resize() { log_event("Resize"); }

void TestForm::on_click() { log_event("Form_Click"); }

void TestForm::on_mouse_down(int16_t button, int16_t, float x, float y) {
    log_event("Form_MouseDown" + vb::Str(button) + " " + vb::CStr(x) + "," + vb::CStr(y));
}

void TestForm::on_mouse_move(int16_t, int16_t, float x, float y) {
    Label2.set_caption("Form " + vb::CStr(x) + "," + vb::CStr(y));
}

void TestForm::Command1_Click(int16_t index) {
    if (index == 1) {
        unload();
        return;
    }
    int result = instance<TestDialog>().show(vbModal);
    Label2.set_caption("对话结果" + vb::Str(static_cast<int32_t>(result)));
}

void TestForm::Text1_KeyDown(int16_t index, int16_t& key_code, int16_t) {
    if (key_code != vbKeyReturn) return;
    if (Text1(index).text().empty()) return;   // an empty box keeps the focus
    if (index < Text1.ubound()) Text1(static_cast<int16_t>(index + 1)).set_focus();
    else Label1.set_caption(Text1(0).text() + "+" + Text1(1).text());
}

void TestForm::draw_primitives() {
    PictureBox& p = Picture1;
    p.cls();
    p.set_draw_width(2);
    p.line({100, 100}, {1000, 100}, QBColor(2));
    p.line_to(Step(0, 500), QBColor(12));
    p.line({1200, 100}, {1800, 600}, QBColor(1), LineShape::Box);
    p.line({2000, 100}, Step(400, 200), RGB(0, 0, 255), LineShape::BoxFill);
    p.set_fill_style(vbFSSolid);
    p.set_fill_color(QBColor(14));
    p.circle({2800, 400}, 300, QBColor(4));
    p.set_fill_style(vbFSTransparent);
    p.set_draw_width(1);
    p.circle({3600, 400}, 300, QBColor(5), 0.0f, static_cast<float>(std::numbers::pi / 2));
    p.circle({4400, 400}, 300, QBColor(5), static_cast<float>(-std::numbers::pi / 4), static_cast<float>(-std::numbers::pi));
    p.circle({800, 1200}, 400, QBColor(9), std::nullopt, std::nullopt, 0.5f);
    p.set_draw_style(vbDot);
    p.line({100, 1700}, {1500, 1700});
    p.set_draw_style(vbSolid);
    p.set_draw_mode(vbXorPen);
    p.line({100, 1800}, {1500, 1800}, QBColor(15));
    p.set_draw_mode(vbCopyPen);
    p.pset({2000, 1200}, QBColor(12));
    p.set_current_x(2000);
    p.set_current_y(1400);
    p.set_fore_color(QBColor(0));
    p.print("第一行");
    p.print("AB", false);
    p.print("CD");
    p.set_font_angle(90);
    p.print("rot");
    p.set_font_angle(0);
}

void TestForm::draw_scaled() {
    PictureBox& p = Picture2;
    p.cls();
    p.scale(-100, 1000, 1900, -400);   // y grows upwards
    p.line({0, 0}, {1000, 0}, QBColor(12));
    p.line({0, 0}, {0, 500}, QBColor(12));
    p.circle({500, 500}, 100, QBColor(2));
    p.set_current_x(0);
    p.set_current_y(900);
    p.print("y↑");
}

// ---- testdialog -------------------------------------------------------------------------

TestDialog::TestDialog() : Form("testdialog", "对话框") {
    move(1000, 1000, 3000, 2200);
    set_border_style(vbFixedDialog);
    Command1.Click = [this] {
        set_result(static_cast<int>(vb::Val(Text1.text())));
        hide();
    };
    Command2.Click = [this] { unload(); };
    Command3.Click = [this] {
        if (MsgBox("继续？\r\n第二行", vbYesNoCancel | vbQuestion) == vbYes)
            Text1.set_text(InputBox("输入数值", "数值", "5"));
    };
    Command4.Click = [] {
        instance<TestNested>().show(vbModal);
        log_event("nested closed");
    };
    // Digits, point, minus and Backspace; the full-width point "。" becomes a point.
    Text1.KeyPress = [](int16_t& key) {
        static const int16_t full_width_point = static_cast<int16_t>(0xA1A3);
        if (key == full_width_point) key = '.';
        bool number = (key >= '0' && key <= '9') || key == '.' || key == '-' || key == vbKeyBack;
        if (!number) key = 0;
    };
}

void TestDialog::on_load() { log_event("Dialog_Load"); }
void TestDialog::on_activate() { log_event("Dialog_Activate"); }
void TestDialog::on_query_unload(bool& cancel, UnloadMode) { cancel = Text1.text() == "keep"; }

// ---- testnested -------------------------------------------------------------------------

TestNested::TestNested() : Form("testnested", "嵌套") {
    move(2000, 2000, 2000, 1200);
    Command1.Click = [this] { unload(); };
}

void TestNested::on_activate() { log_event("Nested_Activate"); }

void start() {
    clear_event_log();
    // Every form exists from the start, as VB's forms do.
    instance<TestDialog>();
    instance<TestNested>();
    instance<TestForm>().show();
}

}  // namespace forms_test
