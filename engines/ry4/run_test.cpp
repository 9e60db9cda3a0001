// ry4 run as the launcher runs it, on a small project made here in the layouts that tuz and
// the live-loading program leave: the scripts of the three families with their coordinates,
// the log, the scripts as the launcher's drawing viewer reads them, and the refusal of a
// section list longer than the drawings can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engines/ry4/ry4.h"
#include "project/drawing_script.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// Five elements of 25 m (125 m: 0.24 layout units a metre), supports at nodes 1, 3 and 6,
// computing sections at nodes 2, 4 and 5, the middle of the spans at nodes 2 and 5.
constexpr int kM = 5;
const std::vector<int> kSupports = {1, 3, 6}, kSections = {2, 4, 5}, kMiddles = {2, 5};

std::string general_data() {
    std::ostringstream out;
    out << "示例三跨连续梁  桥名第二半        \n" << kM << "\n3\n2\n3\n2\n1\n1\n\n";
    out << "1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    out << "输入各墩台节点号(isup(i),i=1,nspan+1):\n1 3 6\n\n"
        << "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):\n1 3 6\n\n"
        << "程序认为墩台序号与输入墩台序号的关系(isup_1(i),i=1,nspan_2+1):\n1 2 3\n\n"
        << "各节点截面类型 (KTS(I),I=1,M+1):\n1 1 1 1 1 1\n\n"
        << "各节点处道路中心线的半径 (RR0(I),I=1,M+1):\n1E6 1E6 1E6 1E6 1E6 1E6\n\n"
        << "各单元弧长 (LL(I),I=1,M):\n25 25 25 25 25\n\n";
    return out.str();
}

// The restraints of .333: support 1 restrains everything, support 2 all but the longitudinal
// displacement, support 3 not the rotation about the transverse axis (0.000009 counts as none)
// and not the longitudinal displacement.
std::string restraints() {
    const float bending[3][3] = {{1e10f, 0.00001f, 1e10f}, {1e10f, 1e10f, 1e10f}, {1e10f, 0.000009f, 1e10f}};
    const float horizontal[3][3] = {{1e10f, 1e10f, 1e10f}, {1e10f, 1e10f, 0}, {1e10f, 1e10f, 0}};
    std::string out = " 截面号\n";
    out += "             墩台对挠曲扭转变形的约束条件\n截面号       竖向位移     绕横轴转动     绕纵轴转动\n";
    for (int k = 0; k < 3; ++k)
        out += ftn::write_text("(1I6,3E15.6)", kSupports[k], bending[k][0], bending[k][1], bending[k][2]) + "\n";
    out += "\n             墩台对水平弯曲变形的约束条件\n截面号       径向位移     绕竖轴转动     纵向位移\n";
    for (int k = 0; k < 3; ++k)
        out += ftn::write_text("(1I6,3E15.6)", kSupports[k], horizontal[k][0], horizontal[k][1], horizontal[k][2]) + "\n";
    return out;
}

std::string live_load_sections(int count) {
    std::ostringstream out;
    out << " 活载计算结果\n\n" << kM << " 3 2 " << count << "\n ((INS(I,J),J=1,2),I=1,NS_2)\n1 1\n2 2\n3 3\n"
        << " ((INF(I,J),J=1,2),I=1,NI)\n";
    for (int s = 0; s < count; ++s) out << kSections[static_cast<std::size_t>(s % 3)] << " 1\n";
    return out.str();
}

std::string block(const std::string& title, const std::vector<float>& v) {
    std::string out = title + "\n";
    for (std::size_t i = 0; i < v.size(); i += 6) {
        std::string line;
        for (std::size_t j = i; j < std::min(i + 6, v.size()); ++j) line += ftn::write_text("(E13.6)", v[j]);
        out += line + "\n";
    }
    return out;
}

// .IN1: the ordinates of every support, section and span. Support 2's VSP reaches -2, the
// largest magnitude of the family; span 1's DEFP reaches 3.2E-11.
std::string influence_lines() {
    std::string out;
    const char* support_blocks[8] = {"VSP", "VST", "MSP", "MST", "TSP", "TST", "FSP", "FST"};
    for (int j = 1; j <= 3; ++j)
        for (int b = 0; b < 8; ++b) {
            std::vector<float> v = {0, 0.5f, 0.25f * static_cast<float>(b % 3), -0.25f, 0.1f, 0};
            if (j == 2 && b == 0) v[2] = -2;
            out += block(ftn::write_text("(I3,' #墩 ',A,'(P=1) 影响线')", j, support_blocks[b]), v);
        }
    out += " 各截面内力,  跨中位移影响线\n";
    for (int s = 0; s < 3; ++s)
        for (int b = 0; b < 6; ++b) {
            std::vector<float> v = {0, 1, 2, -1, 0.5f, 0};
            if (b == 2 || b == 5) v.push_back(0.25f);
            out += block(" 截面 " + std::to_string(b), v);
        }
    for (int v = 0; v < 2; ++v)
        for (int b = 0; b < 4; ++b) {
            std::vector<float> o = {0, 3.2e-11f, 1e-11f, -1e-11f, 0, 0};
            if (v == 1) o[1] = 1e-11f;
            out += block(" 跨中 " + std::to_string(b), o);
        }
    out += " NI\n     3\n  (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)\n";
    for (int m : kMiddles) out += ftn::write_text("(2I6,1E13.6)", m, 1, 50.0f) + "\n";
    return out;
}

struct Ry4Result {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

Ry4Result run_ry4(ProgramFolder& folder, int sections = 3) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("ZL", "示例", folder.project())}));
    folder.write_text("project/ZL.0AA", general_data());
    folder.write_text("project/ZL.333", restraints());
    folder.write_text("project/ZL.LD1", live_load_sections(sections));
    folder.write_text("project/ZL.IN1", influence_lines());
    Ry4Result r;
    r.result = folder.run(folder.copy_program("ry4"));
    r.log = folder.read_lines("project/RY4.DAT");
    return r;
}

// Whether the lines hold the run of lines `run` one after another.
bool holds(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

int count_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(Ry4Run, ScriptsOfTheThreeFamilies) {
    ProgramFolder folder;
    const Ry4Result r = run_ry4(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    for (const char* line : {" 产生以下纵向影响线图的绘图指令文件:", "   墩台   1   2 受力影响线图   ZL  SS01.SCR",
                             "   墩台   3     受力影响线图   ZL  SS02.SCR", "   截面   2   4 内力影响线图   ZL  MQ01.SCR",
                             "   截面   5     内力影响线图   ZL  MQ02.SCR", "   跨中   2   5 挠度影响线图   ZL  DF01.SCR",
                             " 影响线绘图程序 RY4 运行结束", " 请进入 AUTOCAD, 把以上绘图指令文件变成图形"})
        EXPECT_EQ(count_of(r.log, line), 1) << line;

    const std::vector<std::string> ss01 = folder.read_lines("project/ZLSS01.SCR");
    // The frame, then the title: the drawing's file name in its 12 bytes.
    EXPECT_TRUE(holds(ss01, {"LINE", ".00000E+00,.20000E+01", ".00000E+00,.62000E+02", ".10000E+03,.62000E+02",
                             ".10000E+03,.20000E+01", ".00000E+00,.20000E+01 ", "text", ".27778E+02,.60300E+02",
                             ".10000E+01", ".00000E+00", "文件名：", "text", ".36111E+02,.60300E+02", ".10000E+01",
                             ".00000E+00", "ZLSS01.SCR  ", "line", ".13889E+02,.60000E+02", ".97222E+02,.60000E+02 "}));
    // The VSP axis of the left panel (layout 3 to 33) and of the right one (39 to 69).
    EXPECT_TRUE(holds(ss01, {"line", ".41667E+01,.54000E+02", ".45833E+02,.54000E+02 "}));
    EXPECT_TRUE(holds(ss01, {"line", ".54167E+02,.54000E+02", ".95833E+02,.54000E+02 "}));
    // The MSP tick runs from its upper end down.
    EXPECT_TRUE(holds(ss01, {"line", ".41667E+01,.42000E+02", ".41667E+01,.36000E+02 "}));
    // The right panel's caption at script x 62.5, the pier number's first glyph at 70.8.
    EXPECT_TRUE(holds(ss01, {"text", ".62500E+02,.58500E+02", ".10000E+01", ".00000E+00", "墩台号= "}));
    EXPECT_TRUE(holds(ss01, {"LINE", ".70833E+02,.59320E+02"}));
    // Support 2 at node 3, 50 m along the 125 m girder: layout 3 + 12, its triangle on the VSP
    // axis formed in layout units and stretched.
    EXPECT_TRUE(holds(ss01, {"line", ".20833E+02,.54000E+02", ".20625E+02,.53500E+02 "}));
    // Support 2's VSP reaches -2, the family maximum: 4 units above its axis (positive down).
    EXPECT_TRUE(holds(ss01, {"line", ".62500E+02,.53000E+02", ".70833E+02,.58000E+02 "}));
    // Support 1 draws all eight rows, support 2 all but the longitudinal force; support 3 only
    // the vertical force and the moment about the longitudinal axis.
    EXPECT_EQ(count_of(ss01, "MAX.="), 8 + 6);
    const std::vector<std::string> ss02 = folder.read_lines("project/ZLSS02.SCR");
    EXPECT_EQ(count_of(ss02, "MAX.="), 4);
    EXPECT_EQ(count_of(ss02, "ZLSS02.SCR  "), 1);

    // Sections: the shear's jump at node 2 (layout x 3 + 6) drawn as a vertical line, from 1 to
    // 2 times the scale 5 / 2 above the axis (positive up).
    const std::vector<std::string> mq01 = folder.read_lines("project/ZLMQ01.SCR");
    EXPECT_EQ(count_of(mq01, "SECTION Nr.="), 2);
    EXPECT_TRUE(holds(mq01, {"line", ".12500E+02,.36500E+02", ".12500E+02,.39000E+02 "}));
    EXPECT_EQ(count_of(folder.read_lines("project/ZLMQ02.SCR"), "SECTION Nr.="), 1);

    // Spans: the extreme 3.2E-11 written as .320 beside "(M/KN/10**10)" (its point glyph first).
    const std::vector<std::string> df01 = folder.read_lines("project/ZLDF01.SCR");
    EXPECT_TRUE(holds(df01, {"LINE", ".97222E+01,.47000E+02", ".97222E+01,.47108E+02 "}));
    EXPECT_EQ(count_of(df01, "(M/KN/10**10)"), 2);
    EXPECT_EQ(count_of(df01, " 跨中挠度及扭转角影响线图 "), 1);

    // Every script opens whole in the launcher's drawing viewer.
    for (const char* name : {"SS01", "SS02", "MQ01", "MQ02", "DF01"}) {
        const std::vector<std::string> lines = folder.read_lines(std::string("project/ZL") + name + ".SCR");
        EXPECT_FALSE(project::check_script(lines).stopped_at.has_value()) << name;
        EXPECT_GT(project::script_extents(lines, lines.size()).x, 90) << name;
    }
}

TEST(Ry4Run, SectionNamesStayFourCharacters) {
    EXPECT_EQ(ry4::drawing_tag("MQ", 1), "MQ01");
    EXPECT_EQ(ry4::drawing_tag("MQ", 63), "MQ63");
    EXPECT_EQ(ry4::drawing_tag("MQ", 99), "MQ99");
    EXPECT_EQ(ry4::drawing_tag("MQ", 100), "M100");
}

TEST(Ry4Run, MoreSectionsThanTheDrawingsHoldAreRefused) {
    ProgramFolder folder;
    const Ry4Result r = run_ry4(folder, 201);
    EXPECT_EQ(r.result.status, 1);
    ASSERT_FALSE(r.log.empty());
    EXPECT_NE(r.log.back(), " Stop - Program terminated");
    EXPECT_NE(r.log.back().find("计算截面数 201 超过 200"), std::string::npos) << r.log.back();
    EXPECT_FALSE(files::path_exists(folder.project() + "/ZLSS01.SCR"));
}

}  // namespace
