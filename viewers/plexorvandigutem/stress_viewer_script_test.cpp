// plexorvandigutem run as a user runs it: in a program folder whose current project holds the
// results of the engines' chains on the examples Ho1 (new code edition, class A precast hollow
// slabs) and T02 (old code edition, precast T girders), trimmed to the records the viewer reads
// and to the first girder. "$PROG" stands for the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/chars.h"
#include "viewers/plexorvandigutem/check_items.h"
#include "viewers/testing/example_results.h"

namespace plexorvandigutem {
namespace {

namespace fs = std::filesystem;

const std::string kTestdata = STRESS_VIEWER_TESTDATA;

class StressViewer : public ::testing::Test {
protected:
    // The project `name` in the folder "p" of the program folder, made current.
    void project(const std::string& name) {
        for (const auto& e : fs::directory_iterator(kTestdata + "/" + name))
            prog.write("p/" + e.path().filename().string(), files::read_file(e.path().string()));
        prog.write("GuestTitle", project::project_list_bytes({project::make_entry(name, "测试桥", prog / "p")}));
    }
    process::testing::RunResult run(const std::string& script) const {
        return prog.run(program, {.script = script});
    }
    std::string transcript(const std::string& lines) const {
        return prog.expand("SHOW plexorvandigutem\n" + lines + "UNLOAD plexorvandigutem\n");
    }
    // A picture of the run against the one kept beside the fixtures.
    void expect_picture(const std::string& name) const {
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::saved_drawing(prog, name),
                                                          kTestdata + "/expected/" + name),
                  "")
            << name;
    }

    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("plexorvandigutem");
};

constexpr const char* kMessage = "MSGBOX plexorvandigutem | ";

// New edition: a construction stage draws the edge stresses against 0.7 fck, 0.7 ftk and
// 1.15 ftk; its crack check is refused; a service stage draws the crack check, the compression
// checks and the envelopes, each with its clause texts, and the read-out shows both sides of an
// anchorage node. Choices missing are asked for; a girder whose block the results lack says so.
// Before a display is chosen the service envelope is the top edge's, as every other display's.
TEST_F(StressViewer, NewEditionDrawsEveryDisplayOfConstructionAndServiceStages) {
    project("Ho1");
    const auto r = run(R"script(
expect plexorvandigutem.Caption "图示应力检算结果         文件：$PROG/p/Ho1.au2"
expect plexorvandigutem.Width "15360"
expect plexorvandigutem.Combo1.List(4) " 5"
expect plexorvandigutem.Combo2.List(2) " 11"
expect plexorvandigutem.Option1(11).Visible "True"
click plexorvandigutem.Command1
choose plexorvandigutem.Combo1 0
click plexorvandigutem.Command1
choose plexorvandigutem.Combo2 0
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 ho1_stage1.svg
expect plexorvandigutem.Label12.Caption "预应力混凝土梁，在施工阶段截面边缘法向应力应当满足的要求，见新规范 7.2.8条"
expect plexorvandigutem.Label13.Visible "True"
mouse plexorvandigutem.Picture1 4203 100
expect plexorvandigutem.Label6(5).Caption " 7"
expect plexorvandigutem.Label5(1).Caption "4.244"
expect plexorvandigutem.Label5(2).Caption "2.997"
choose plexorvandigutem.Combo1 3
click plexorvandigutem.Command1
mouse plexorvandigutem.Picture1 3000 100
expect plexorvandigutem.Label5(1).Caption "7.224"
click plexorvandigutem.Option1(10)
choose plexorvandigutem.Combo1 2
click plexorvandigutem.Command1
choose plexorvandigutem.Combo1 3
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 ho1_crack.svg
expect plexorvandigutem.Label11.Caption "A类预应力构件，在荷载短期效应组合和预应力作用下的法向应力，及荷载长期效应组合下的法向应力，应满足\n   {σst + σpc - 0.7ftk ,σlt + σpc }min ≧ 0   ；  \n    上式为新规范 (6.3.1.-3) 、(6.3.1.-4) 的合并表达"
expect plexorvandigutem.Label12.Caption "A、B类预应力、预制构件，在荷载短期效应组合和预应力作用下，最小主应力应满足\n   σtp ≧  0.7ftk          新规范 (6.3.1.-7)"
expect plexorvandigutem.Label7(0).Caption "下缘法向应力"
click plexorvandigutem.Option1(11)
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 ho1_compression.svg
expect plexorvandigutem.Label12.Caption "在荷载标准组合和预应力作用下,混凝土的最大主压应力应满足\n   σcp ≤ 0.6fck            新规范 (7.1.6.-1)"
click plexorvandigutem.Option1(0)
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 ho1_envelope.svg
expect plexorvandigutem.Label11.Visible "False"
mouse plexorvandigutem.Picture1 3000 100
expect plexorvandigutem.Label6(5).Caption " 5"
expect plexorvandigutem.Label5(1).Caption "7.224"
expect plexorvandigutem.Label6(1).Caption "1.87"
choose plexorvandigutem.Combo2 1
click plexorvandigutem.Command1
click plexorvandigutem.Command2
)script");
    EXPECT_EQ(r.out, transcript(std::string(kMessage) + "计算阶段必须选择！ | 确定\n" + kMessage + "主梁号必须选择！ | 确定\n" +
                                kMessage + "第  3 阶段是施工阶段，不进行使用阶段的抗裂验算、压应力验算 | 确定\n" + kMessage +
                                "文件 $PROG/p/Ho1.au3 中没有第 4 阶段第 2 个主梁的应力检算结果 | 确定\n"))
        << r.err;
    EXPECT_EQ(r.status, 0);
    for (const char* picture : {"ho1_stage1.svg", "ho1_crack.svg", "ho1_compression.svg", "ho1_envelope.svg"})
        expect_picture(picture);
    const std::vector<std::string> trace = prog.read_lines("p/a.dat");
    const std::vector<std::string> head(trace.begin(), trace.begin() + std::min<size_t>(trace.size(), 13));
    EXPECT_EQ(head, (std::vector<std::string>{
                        "b=混凝土的轴心抗压强度标准值", "b=   32.4000 (Mpa)", "b=32.4000 (M", " fck = Val(a) = 32.4 ",
                        " ftk = Val(a) =-2.65 ", " (ITEM(I),I=1,N_ITEM)", " 3  4  7  9  10 ",
                        " (STANDARD(ITEM(I)),I=1,N_ITEM)", ".7ftk          =            -1.855 ",
                        "0              =             0 ", ".7ftk          =            -1.855 ",
                        ".5fck          =             16.2 ", ".6fck          =             19.44 "}));
}

// The clause notes of the checks stand one under the other, each with room for its lines as a
// desktop face a fifth wider than the em wraps them (a 9-point em is 180 twips; a wide character
// takes one em, a narrow one half), each line a tenth taller than the em: the last line of the
// upper note is not drawn over by the one under it.
TEST_F(StressViewer, ClauseNotesHaveRoomForTheirLines) {
    project("Ho1");
    const auto r = run("choose plexorvandigutem.Combo1 3\nchoose plexorvandigutem.Combo2 0\n"
                       "click plexorvandigutem.Option1(10)\nclick plexorvandigutem.Command1\ndump plexorvandigutem\n");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    struct Box {
        double top = 0, width = 0, height = 0;
    };
    const auto box = [&](const std::string& name) {
        const size_t at = r.out.find("\nplexorvandigutem." + name + " ");
        EXPECT_NE(at, std::string::npos) << name;
        const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
        const auto value = [&](const std::string& key) {
            const size_t v = line.find(" " + key + "=\"") + key.size() + 3;
            return std::stod(line.substr(v, line.find('"', v) - v));
        };
        return Box{value("Top"), value("Width"), value("Height")};
    };
    const Box upper = box("Label11"), lower = box("Label12");
    EXPECT_GE(lower.top, upper.top + upper.height);
    const auto height_needed = [](const std::string& note, double width) {
        int lines = 0;
        for (size_t from = 0; from <= note.size();) {
            const size_t end = std::min(note.find("\r\n", from), note.size());
            double ems = 0;
            for (size_t at = from; at < end;) {
                const text::Utf8Char c = text::char_at(note, at);
                ems += c.code < 0x80 ? 0.5 : 1;
                at += c.length;
            }
            lines += std::max(1, static_cast<int>(std::ceil(ems * 180 * 1.2 / width)));
            from = end + 2;
        }
        return lines * 180 * 1.1;
    };
    for (int16_t item : {1, 2, 3})
        EXPECT_LE(height_needed(crack_normal_text(item), upper.width), upper.height) << item;
    EXPECT_LE(height_needed(kCompressionNormalText, upper.width), upper.height);
    for (int16_t item : {5, 6, 7, 8})
        EXPECT_LE(height_needed(principal_tension_text(item), lower.width), lower.height) << item;
    EXPECT_LE(height_needed(kCompressionPrincipalText, lower.width), lower.height);
}

// Old edition: every stage is drawn against the allowable stresses of the report; a service
// stage adds the maximum normal stress, shown in the read-out's third and fourth columns.
TEST_F(StressViewer, OldEditionDrawsEveryStageAgainstTheAllowableStresses) {
    project("T02");
    const auto r = run(R"script(
expect plexorvandigutem.Caption "图示应力检算结果         文件：$PROG/p/T02.auk"
expect plexorvandigutem.Option1(10).Visible "False"
choose plexorvandigutem.Combo1 1
choose plexorvandigutem.Combo2 0
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 t02_stage2.svg
expect plexorvandigutem.Label6(3).Visible "False"
choose plexorvandigutem.Combo1 4
click plexorvandigutem.Option1(2)
click plexorvandigutem.Command1
picture plexorvandigutem.Picture1 t02_stage5_bottom.svg
expect plexorvandigutem.Label12.Visible "False"
expect plexorvandigutem.Label6(3).Visible "True"
mouse plexorvandigutem.Picture1 3000 100
expect plexorvandigutem.Label6(5).Caption " 5"
expect plexorvandigutem.Label5(1).Caption "10.365"
expect plexorvandigutem.Label6(1).Caption "-.44"
expect plexorvandigutem.Label5(3).Caption "10.365"
expect plexorvandigutem.Label6(3).Caption "-.44"
)script");
    EXPECT_EQ(r.out, transcript("")) << r.err;
    EXPECT_EQ(r.status, 0);
    for (const char* picture : {"t02_stage2.svg", "t02_stage5_bottom.svg"}) expect_picture(picture);
    EXPECT_EQ(prog.read_lines("p/a.dat").at(3), " ra = Val(a) = 17.5 ");
}

// The refusal without the prestress combination, and results that are missing or short: a
// message each, the lists empty where loading could not go on, nothing read past a file.
TEST_F(StressViewer, RefusalsAndMissingOrShortFilesGiveAMessage) {
    struct Case {
        const char* what;
        std::function<void(const process::testing::ProgramFolder&)> change;
        std::string script;
        std::string transcript;
    };
    const auto remove = [](const char* name) {
        return [name](const process::testing::ProgramFolder& p) { fs::remove(p / name); };
    };
    // The records of a file without those that hold `text`, or without its last `cut`.
    const auto shorten = [](const char* name, const char* text, size_t cut) {
        return [=](const process::testing::ProgramFolder& p) {
            const std::vector<std::string> lines = p.read_lines(name);
            std::string kept;
            for (size_t i = 0; i + cut < lines.size(); ++i)
                if (!*text || lines[i].find(text) == std::string::npos) kept += lines[i] + "\n";
            p.write_text(name, kept);
        };
    };
    const std::string m = kMessage;
    const std::string refused = m + "必须在预应力计算完成之后，才能图示其应力检算结果 | 确定\nSHOW plexorvandigutem\n";
    const std::string service =
        "choose plexorvandigutem.Combo1 3\nchoose plexorvandigutem.Combo2 0\nclick plexorvandigutem.Command1\n";
    const Case cases[] = {
        {"service-load combination only",
         [](const process::testing::ProgramFolder& p) { p.write_text("p/Ho1.CB2", "ZELMAT  运行结果\n"); },
         "expect plexorvandigutem.Combo2.ListCount \"0\"\nclick plexorvandigutem.Command1\n",
         refused + m + "计算阶段必须选择！ | 确定\n"},
        {"no combination marker", remove("p/Ho1.CB2"), "", refused},
        {"report without the strengths", shorten("p/Ho1.AU2", "强度标准值", 0), "expect plexorvandigutem.Combo1.ListCount \"0\"\n",
         m + "文件 $PROG/p/Ho1.au2 中没有混凝土的强度，无法图示其应力检算结果 | 确定\nSHOW plexorvandigutem\n"},
        {"no tendon file", remove("p/Ho1.NAG"), "", m + "文件未找到：$PROG/p/Ho1.NAG | 确定\nSHOW plexorvandigutem\n"},
        {"no extremes table", remove("p/Ho1.AU3"), service,
         "SHOW plexorvandigutem\n" + m + "文件未找到：$PROG/p/Ho1.au3 | 确定\n"},
        {"more section blocks than room",
         [](const process::testing::ProgramFolder& p) {
             // No anchorage points and one support: room for the 19 influence-line sections only.
             std::string none = " ANCHORAGE POINT:\n";
             for (int node = 1; node <= 25; ++node) none += node % 10 ? "    0" : "    0\n";
             p.write_text("p/Ho1.NAG", none + "\n");
             std::vector<std::string> lines = p.read_lines("p/Ho1.LD1");
             lines[2] = "    24     4     1    19";
             std::string text;
             for (const std::string& l : lines) text += l + "\n";
             p.write_text("p/Ho1.LD1", text);
         },
         "choose plexorvandigutem.Combo1 0\nchoose plexorvandigutem.Combo2 0\nclick plexorvandigutem.Command1\n",
         "SHOW plexorvandigutem\n" + m + "第 1 阶段第 1 个主梁的截面多于 19 个，只图示了前 19 个截面 | 确定\n"},
        {"service table cut in a block", shorten("p/Ho1.AU1", "", 3),
         "click plexorvandigutem.Option1(10)\nchoose plexorvandigutem.Combo1 4\nchoose plexorvandigutem.Combo2 0\n"
         "click plexorvandigutem.Command1\n",
         "SHOW plexorvandigutem\n" + m + "输入超出文件尾：$PROG/p/Ho1.AU1 | 确定\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        process::testing::ProgramFolder folder;
        const std::string viewer = folder.copy_program("plexorvandigutem");
        for (const auto& e : fs::directory_iterator(kTestdata + "/Ho1"))
            folder.write("p/" + e.path().filename().string(), files::read_file(e.path().string()));
        folder.write("GuestTitle", project::project_list_bytes({project::make_entry("Ho1", "测试桥", folder / "p")}));
        c.change(folder);
        const auto r = folder.run(viewer, {.script = c.script});
        EXPECT_EQ(r.out, folder.expand(c.transcript + "UNLOAD plexorvandigutem\n"))
            << r.err;
        EXPECT_EQ(r.status, 0);
    }
}

}  // namespace
}  // namespace plexorvandigutem
