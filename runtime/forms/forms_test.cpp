// The form runtime driven through the script desktop: the test forms of testdata/ run
// in-process (transcripts and event log checked) and as a program of their own.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/testdata/test_form.h"
#include "runtime/forms/user.h"
#include "runtime/script/script_desktop.h"

namespace {

namespace fs = std::filesystem;
using forms::instance;
using forms_test::TestDialog;
using forms_test::TestForm;

struct Outcome {
    std::string transcript;
    int status;
};

// One folder for the whole test program, removed when it ends.
fs::path temp_folder() {
    static const files::TempFolder folder("forms_test");
    return folder.path();
}

Outcome run_script(const std::string& script, const std::function<void()>& start = forms_test::start) {
    std::ostringstream out;
    forms::ScriptDesktop desktop(script, temp_folder().string(), out);
    int status = forms::run_with_desktop(desktop, start);
    forms::set_desktop(nullptr);
    return {out.str(), status};
}

std::string log_text() {
    std::string joined;
    for (auto& e : forms_test::event_log()) joined += (joined.empty() ? "" : ";") + e;
    return joined;
}

TEST(ScriptRun, ModalDialogBlocksItsCallerAndHandsBackANumber) {
    Outcome run = run_script(R"(
click testform.Command1(0)          # the dialog, modal
text testdialog.Text1 "42"
answer yes
input "7"
click testdialog.Command3           # message box, then input box
click testdialog.Command4           # a modal form on top of the modal dialog
expect testform.Label2.Caption ""   # the caller still waits
click testnested.Command1
click testdialog.Command1           # hides the dialog with the result 7
expect testform.Label2.Caption "对话结果 7"
expect testdialog.Visible "False"
click testform.Command1(0)          # shown again without a new Load; its data kept
expect testdialog.Text1.Text "7"
click testdialog.Command2           # unloaded: result 0
expect testform.Label2.Caption "对话结果 0"
expect testdialog.Text1.Text ""
)");
    EXPECT_EQ(run.transcript,
              "SHOW testform\n"
              "SHOW testdialog modal\n"
              "MSGBOX rt_forms_tests | 继续？\\n第二行 | 是\n"
              "INPUTBOX 数值 | 输入数值 | 7\n"
              "SHOW testnested modal\n"
              "UNLOAD testnested\n"
              "HIDE testdialog\n"
              "SHOW testdialog modal\n"
              "UNLOAD testdialog\n"
              "UNLOAD testform\n");
    EXPECT_EQ(run.status, 0);
    // Activate runs again whenever a form becomes active, also when a modal child closes;
    // the nested form's caller goes on only after it closed.
    EXPECT_EQ(log_text(),
              "Load;Resize;Activate;Dialog_Load;Dialog_Activate;Nested_Activate;Dialog_Activate;"
              "nested closed;Activate;Dialog_Activate;Activate;QueryUnload 1;Unload");
}

TEST(ScriptRun, OptionButtonsSetFromCodeRunTheirClickWithinTheirFrame) {
    Outcome run = run_script(R"(
click testform.Option2
click testform.Command2               # marks Option1(1) from code
expect testform.Option1(1).Value "True"
expect testform.Option1(0).Value "False"
expect testform.Option2.Value "True"  # another frame, another group
click testform.Command2               # already marked: nothing runs
click testform.Option1(0)
expect testform.Option1(1).Value "False"
click testform.Check1
click testform.Check1
expect testform.Check1.Value "0"
)");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(log_text(),
              "Load;Resize;Activate;Option2_Click;Option1_Click 1;Option1_Click 0;Check1_Click 1;"
              "Check1_Click 0;QueryUnload 1;Unload");
}

TEST(ScriptRun, EnterAcceptsATextBoxAndMovesTheFocus) {
    Outcome run = run_script(R"(
key testform.Text1(0) Enter           # empty: keeps the focus
expect testform.Text1(0).HasFocus "True"
key testform.Text1(0) 1
key testform.Text1(0) 2
expect testform.Label2.Caption "12"   # every typed key ran Change
key testform.Text1(0) Enter
expect testform.Text1(1).HasFocus "True"
text testform.Text1(1) "ab"
key testform.Text1(1) Enter
expect testform.Label1.Caption "12+ab"
key testform.Text1(1) Tab             # Tab follows TabIndex
expect testform.Text2.HasFocus "True"
key testform.Text2 Enter              # a multi-line box takes the line break
key testform.Text2 x
expect testform.Text2.Text "\nx"
)");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(log_text(),
              "Load;Resize;Activate;GotFocus 0;LostFocus 0;GotFocus 1;LostFocus 1;QueryUnload 1;Unload");
}

TEST(ScriptRun, KeysEditAtTheCaretAndKeyPressMayChangeOrCancelTheCharacter) {
    Outcome run = run_script(R"(
text testform.Text1(0) "acd"
select testform.Text1(0) 1
key testform.Text1(0) b                 # typed at the caret, not at the end
expect testform.Text1(0).Text "abcd"
expect testform.Label2.Caption "abcd"   # Change ran
expect testform.Text1(0).SelStart "2"
select testform.Text1(0) 1 2
key testform.Text1(0) 中                # replaces the selection
expect testform.Text1(0).Text "a中d"
key testform.Text1(0) Backspace         # the character before the caret
expect testform.Text1(0).Text "ad"
expect testform.Text1(0).SelStart "1"
key testform.Text1(0) Delete            # the character after it
expect testform.Text1(0).Text "a"
select testform.Text1(0) 0
key testform.Text1(0) Backspace         # nothing before the caret
expect testform.Text1(0).Text "a"
text testform.Text2 "x\ny"
select testform.Text2 3
key testform.Text2 Backspace            # a line break CR LF goes whole
expect testform.Text2.Text "xy"
select testform.Text2 1
key testform.Text2 Enter
expect testform.Text2.SelStart "3"
choose testform.Combo1 "乙"             # an editable combo box types at its caret too
select testform.Combo1 0
key testform.Combo1 甲
expect testform.Combo1.Text "甲乙"
click testform.Command1(0)
key testdialog.Text1 1                  # the number box: KeyPress cancels a letter ...
key testdialog.Text1 x
key testdialog.Text1 。                 # ... and turns a full-width point into a point
key testdialog.Text1 5
expect testdialog.Text1.Text "1.5"
key testdialog.Text1 Backspace
expect testdialog.Text1.Text "1."
click testdialog.Command2
)");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_NE(log_text().find("Combo1_Change 甲乙"), std::string::npos) << log_text();
}

TEST(ScriptRun, TheFormItselfTakesClicksAndTheMouse) {
    Outcome run = run_script(R"(
click testform
mouse testform 300 450
expect testform.Label2.Caption "Form 300,450"
click testform.Command1(0)
click testform                          # behind the modal dialog: not reached
)");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.transcript.find("FAIL line 6: form testform is behind the modal form testdialog"), std::string::npos)
        << run.transcript;
    EXPECT_EQ(log_text(), "Load;Resize;Activate;Form_Click;Dialog_Load;Dialog_Activate;QueryUnload 1;Unload");
}

TEST(ScriptRun, AMessageBoxClosingDoesNotActivateTheFormAgain) {
    Outcome run = run_script(R"(
click testform.Command1(0)
answer no
click testdialog.Command3
click testdialog.Command2
)");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(log_text(), "Load;Resize;Activate;Dialog_Load;Dialog_Activate;Activate;QueryUnload 1;Unload");
}

// "run" counts the ticks on the desktop's own clock: the same script gives the same
// transcript however fast the machine is, and the run stops at the message box.
TEST(ScriptRun, RunCountsTimerTicksUntilAMessageBoxStopsIt) {
    Outcome run = run_script(R"(
run 300                                # the timer is off: nothing
expect testform.ProgressBar1.Value "0"
click testform.Check1                  # switches the 100 ms timer on
run 250
expect testform.ProgressBar1.Value "20"
run 5000
expect testform.ProgressBar1.Value "30"
expect testform.Timer1.Enabled "False"
click testform.Check1
click testform.Check1                  # on again: the next tick is 100 ms away
run 99
expect testform.ProgressBar1.Value "30"
run 1
expect testform.ProgressBar1.Value "10"
)");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_NE(run.transcript.find("MSGBOX rt_forms_tests | 计时 3 次 | 确定\n"), std::string::npos) << run.transcript;
    EXPECT_EQ(instance<TestForm>().ticks, 1);
}

// "wait" lets the timers tick in real time until the event, or fails when the limit passes.
TEST(ScriptRun, WaitForAnEventWithALimit) {
    struct Case {
        std::string script;
        std::string transcript_part;
        int status;
    };
    const std::string file = (temp_folder() / "written.txt").string();
    const std::string present = (temp_folder() / "Present.TXT").string();
    std::ofstream(present) << "x";
    for (const Case& c : std::vector<Case>{
             {"click testform.Check1\nwait msgbox\nexpect testform.ProgressBar1.Value \"30\"\n",
              "MSGBOX rt_forms_tests | 计时 3 次 | 确定\n", 0},
             {"wait file \"" + (temp_folder() / "present.txt").string() + "\"\nclose testform\n", "MSGBOX 测试 | 退出测试？", 0},
             {"wait show testdialog 50\n", "FAIL line 1: waited 50 ms for show testdialog\n", 1},
             {"wait file \"" + file + "\" 30\n", "FAIL line 1: waited 30 ms for the file " + file + "\n", 1},
             {"wait someday\n", "FAIL line 1: unknown event someday\n", 1},
         }) {
        Outcome run = run_script(c.script);
        EXPECT_NE(run.transcript.find(c.transcript_part), std::string::npos) << c.script << run.transcript;
        EXPECT_EQ(run.status, c.status) << c.script;
    }
}

TEST(ScriptRun, ListsCombosScrollBarsAndFolderLists) {
    fs::path root = temp_folder() / "lists";
    fs::remove_all(root);
    fs::create_directories(root / "sub" / "deep");
    for (const char* name : {"b.TXT", "a.txt", "c.dat"}) std::ofstream(root / "sub" / name) << "x";
    std::string script = R"(
choose testform.Combo1 "乙"
expect testform.Combo1.Text "乙"
text testform.Combo1 "丁"
choose testform.List1 2
expect testform.Label2.Caption "三"
dblclick testform.List1
choose testform.Dir1 "sub"             # the folder list moves, the file list follows
expect testform.File1.ListCount "3"
expect testform.File1.List(0) "a.txt"
expect testform.Dir1.ListCount "1"     # its subfolders ...
expect testform.Dir1.List(0) "$ROOT/sub/deep"
expect testform.Dir1.List(-1) "$ROOT/sub"   # ... below the folder and its ancestors
expect testform.Dir1.List(-2) "$ROOT"
choose testform.Dir1 -2                # up to the parent
expect testform.Dir1.Path "$ROOT"
expect testform.Dir1.ListIndex "-1"
choose testform.Dir1 "sub"
choose testform.Dir1 "deep"
expect testform.File1.ListCount "0"
choose testform.Dir1 "lists"           # up two levels by name
expect testform.Dir1.Path "$ROOT"
choose testform.Dir1 "sub"
choose testform.File1 "c.dat"
expect testform.Label2.Caption "c.dat"
scroll testform.HScroll1 150           # beyond Max
expect testform.Label2.Caption "H 100"
scroll testform.VScroll1 4
expect testform.Label2.Caption "V 4"
click testform.mnuViewGrid
expect testform.mnuViewGrid.Checked "True"
)";
    for (size_t at; (at = script.find("$ROOT")) != std::string::npos;) script.replace(at, 5, root.string());
    Outcome run = run_script(
        script,
        [&root] {
            forms_test::start();
            instance<TestForm>().Dir1.set_path(root.string());
        });
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(log_text(),
              "Load;Resize;Activate;Combo1_Click 乙;Combo1_Change 丁;List1_DblClick 三;QueryUnload 1;Unload");
    // Patterns match without regard to case.
    auto& file1 = instance<TestForm>().File1;
    file1.set_path((root / "sub").string());
    file1.set_pattern("*.txt");
    EXPECT_EQ(file1.list_count(), 2);
    EXPECT_EQ(file1.list(1), "b.TXT");
}

TEST(ScriptRun, ClosingAWindowAsksAndMayBeRefused) {
    Outcome run = run_script(R"(
answer no
close testform
expect testform.Visible "True"
close testform                         # no answer: the default button, yes
)");
    EXPECT_EQ(run.transcript,
              "SHOW testform\n"
              "MSGBOX 测试 | 退出测试？ | 否\n"
              "MSGBOX 测试 | 退出测试？ | 是\n"
              "UNLOAD testform\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ScriptRun, FailuresAreReportedWithTheirLineAndGiveStatusOne) {
    struct Case {
        const char* script;
        const char* fail;
    };
    const Case cases[] = {
        {"expect testform.Label1.Caption \"nope\"\n",
         "FAIL line 1: testform.Label1.Caption is \"标签\", expected \"nope\"\n"},
        {"click testform.Nothing\n", "FAIL line 1: no control testform.Nothing\n"},
        {"expect testform.Label1.Colour \"1\"\n", "FAIL line 1: no property testform.Label1.Colour\n"},
        {"click testdialog.Command1\n", "FAIL line 1: form testdialog is not shown\n"},
        {"click testform.Command1(0)\nclick testform.Command2\n",
         "FAIL line 2: form testform is behind the modal form testdialog\n"},
        {"click testform.mnuViewMoreHidden\n", "FAIL line 1: testform.mnuViewMoreHidden is hidden\n"},
        {"answer no\n", "FAIL line 1: no message box took the answer no\n"},
        {"click testform.mnuFileExit\n\n# done\nclick testform.Command2\n",
         "FAIL line 4: the program has ended\n"},
        {"text testform.Text1(0) \"open\n", "FAIL line 1: string without its closing quote\n"},
        {"wave testform\n", "FAIL line 1: unknown action wave\n"},
        {"key testform.Text1(0) F1\n", "FAIL line 1: unknown key F1\n"},
    };
    for (const Case& c : cases) {
        Outcome run = run_script(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.transcript.find(c.fail), std::string::npos) << c.script << run.transcript;
    }
}

TEST(ScriptRun, EndStopsTheProgramWithoutUnloadEvents) {
    Outcome run = run_script("click testform.Command1(0)\nclick testdialog.Command4\nclick testform.mnuFileExit\n");
    // The menu of the form behind two modal forms cannot be reached ...
    EXPECT_EQ(run.status, 1);
    run = run_script("click testform.mnuFileExit\n");
    // ... the one of the active form ends the program at once.
    EXPECT_EQ(run.transcript, "SHOW testform\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(log_text(), "Load;Resize;Activate");
}

TEST(FormRuntime, UnloadRestoresTheDesignAndLoadRunsAgain) {
    auto& form = instance<TestForm>();
    form.load();
    int loads = form.loads;
    form.Label1.set_caption("changed");
    auto& extra = form.Text1.load(2);   // a control-array member loaded at run time
    EXPECT_FALSE(extra.visible());
    EXPECT_EQ(form.Text1.ubound(), 2);
    form.Text1(2).set_text("x");
    EXPECT_EQ(form.Label2.caption(), "x");   // the array's handlers serve the new member
    form.unload();
    EXPECT_EQ(form.Label1.caption(), "标签");
    EXPECT_FALSE(form.Text1.exists(2));
    form.load();
    EXPECT_EQ(form.loads, loads + 1);   // the form's own data outlives Unload
    form.unload();
}

TEST(FormRuntime, TabIndexFollowsCreationAndRenumbersWhenSet) {
    auto& form = instance<TestForm>();
    EXPECT_EQ(form.Text1(0).tab_index(), 3);   // after Label1, Label2, LabelLog
    form.Text2.set_tab_index(0);
    EXPECT_EQ(form.Text2.tab_index(), 0);
    EXPECT_EQ(form.Label1.tab_index(), 1);
    EXPECT_EQ(form.Text1(0).tab_index(), 4);
    form.Text2.set_tab_index(5);
    EXPECT_EQ(form.Text1(0).tab_index(), 3);
}

TEST(ScriptDesktopStarts, InteractiveProgramsAreLoggedAndConsoleProgramsRunWithoutTheScript) {
    fs::path dir = temp_folder() / "starts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path probe = dir / "probe";
    std::ofstream(probe) << "#!/bin/sh\necho \"${FORMS_SCRIPT-unset}\" > seen.txt\n";
    fs::permissions(probe, fs::perms::owner_all);
    ::setenv("FORMS_SCRIPT", "some.script", 1);

    std::ostringstream out;
    forms::ScriptDesktop desktop("", dir.string(), out);
    desktop.set_interactive_programs({"qorvi", "jasko"});
    desktop.start_program({(dir / "qorvi").string(), forms::WindowMode::Normal, dir.string(), {}});
    desktop.start_program({(dir / "Jasko.exe").string(), forms::WindowMode::Hidden, dir.string(), {}});
    desktop.start_program({probe.string(), forms::WindowMode::Hidden, dir.string(), {}});
    ::unsetenv("FORMS_SCRIPT");
    EXPECT_EQ(out.str(), "START " + (dir / "qorvi").string() + " normal\nSTART " + (dir / "Jasko.exe").string() +
                             " hidden\nSTART " + probe.string() + " hidden\n");
    std::string seen;
    for (int i = 0; i < 100 && seen.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(dir / "seen.txt");
        std::getline(in, seen);
    }
    EXPECT_EQ(seen, "unset");
}

// The test forms as a program: FORMS_SCRIPT names the script, the transcript is its output.
Outcome run_program_with(const std::string& script) {
    fs::path file = temp_folder() / "program.script";
    std::ofstream(file) << script;
    std::string command = "FORMS_SCRIPT='" + file.string() + "' '" FORMS_TESTPROGRAM "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    return {output, WEXITSTATUS(status)};
}

TEST(ScriptProgram, TranscriptAndExitStatus) {
    Outcome run = run_program_with(files::read_file(FORMS_TESTDATA "/walkthrough.script"));
    EXPECT_EQ(run.transcript, files::read_file(FORMS_TESTDATA "/walkthrough.transcript"));
    EXPECT_EQ(run.status, 0);

    run = run_program_with("expect testform.Caption \"另一个\"\n");
    EXPECT_EQ(run.transcript,
              "SHOW testform\nFAIL line 1: testform.Caption is \"测试窗体\", expected \"另一个\"\nUNLOAD testform\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
