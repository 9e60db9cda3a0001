// The diaphragm form as the user meets it: qorvi run under the script desktop on a project
// whose section form has just stored its section, the form opened from the step menu.
#include "structure_input/diaphragms/diaphragm_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/diaphragms/diaphragm_test_support.h"

namespace qorvi {
namespace {

using test::click;
using test::expect;
using test::type;
std::string msgbox(const std::string& text) { return test::msgbox(text, "qorvi"); }

const std::string kOpen = click("b_menu.Command5");
const std::string kNextDiaphragm = click("i0_HGB.Command1");
const std::string kPrevious = click("i0_HGB.Command2");
const std::string kConfirm = click("i0_HGB.Command3");
const std::string kFinish = click("i0_HGB.Command4");
std::string thicknesses(const std::string& list) { return type("i0_HGB.Text1", list) + kConfirm; }
std::string shows(const std::string& list) { return expect("i0_HGB.Text1.Text", list); }

TEST(DiaphragmHeader, NumbersWithTheirBlanks) {
    EXPECT_EQ(i0_HGB::header(12, 25), " 共有 12 道横隔板，     当前横隔板所在截面号为： 25 ");
    EXPECT_EQ(i0_HGB::header(7, 1), " 共有 7 道横隔板，     当前横隔板所在截面号为： 1 ");
}

class BoxDiaphragms : public test::DiaphragmTest {
public:
    BoxDiaphragms() : DiaphragmTest(test::box_kind()) {}
};

// A box of four webs, seven diaphragms: each starts from its default thickness when first
// reached and keeps what was confirmed when reached again; counts are checked; "下页" waits
// for the last diaphragm and then writes .0A5 and opens the dead load step.
TEST_F(BoxDiaphragms, WalkThroughEveryDiaphragm) {
    std::string rest;
    const char* later[5] = {" 3*2.  ", " 3*1.5  ", " 3*.3  ", " 3*.25  ", " 3*.25  "};
    for (const char* shown : later) rest += kConfirm + kNextDiaphragm + shows(shown);
    Run r = run(kOpen + expect("i0_HGB.Caption", "横隔板厚度变化") + expect("i0_HGB.Label1.Caption", " 3 块横隔板的厚度(M)") +
                expect("i0_HGB.Label2.Visible", "False") + expect("i0_HGB.Text2.Visible", "False") + shows(" 3*1.5  ") +
                expect("i0_HGB.Command1.Enabled", "False") + expect("i0_HGB.Command2.Enabled", "False") +
                thicknesses(".3") + thicknesses(".3 .3 .3 .3") + thicknesses(".4 -.4 .4") + thicknesses("3*6") +
                expect("i0_HGB.Command1.Enabled", "False") + expect("i0_HGB.Text1.HasFocus", "True") +
                thicknesses("3*.4") + expect("i0_HGB.Command1.Enabled", "True") + kFinish +
                kNextDiaphragm + shows(" 3*2.  ") + expect("i0_HGB.Command1.Enabled", "False") +
                expect("i0_HGB.Command2.Enabled", "True") + thicknesses(".5 .6 .7") + kPrevious + shows(" 3*.4  ") +
                expect("i0_HGB.Command2.Enabled", "False") + kNextDiaphragm + shows(".5  .6  .7  ") + rest +
                expect("i0_HGB.Command1.Enabled", "False") + expect("b_menu.Command6.Enabled", "False") + kFinish +
                expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{msgbox("横隔板的厚度个数必须是  3 个！！\r\n 1"),
                                        msgbox(" 输入数据个数超过 3 个，请检查、修改输入"),
                                        msgbox("横隔板的厚度个数必须是  3 个！！\r\n 0"),
                                        msgbox(" 输入的数超出范围（0 至 5），请重新输入！"),
                                        msgbox(" 输入的数超出范围（0 至 5），请重新输入！"),
                                        msgbox(i0_HGB::unfinished_message(1, 7))}));
    EXPECT_EQ(lines(".0A5"), (std::vector<std::string>{"NHG,NG:", " 7             4 ", ".4000  .4000  .4000  ",
                                                       ".5000  .6000  .7000  ", "2.0000  2.0000  2.0000  ",
                                                       "1.5000  1.5000  1.5000  ", ".3000  .3000  .3000  ",
                                                       ".2500  .2500  .2500  ", ".2500  .2500  .2500  "}));
    EXPECT_NE(file(".000").find(file(".0A5")), std::string::npos);

    // Stored: every diaphragm counts as reached, and "下页" at once writes the same file.
    const std::string stored = file(".0A5");
    r = run(kOpen + shows(" 3*.4  ") + kFinish + expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A5"), stored);
}

// A list typed and not confirmed is asked about before another diaphragm is shown or the form
// is left: 否 stays, 是 confirms it first and goes on only when it was taken.
TEST_F(BoxDiaphragms, ListsTypedAndNotConfirmedAreAskedAboutBeforeLeaving) {
    auto question = [](const std::string& answer) {
        return test::msgbox(std::string(kDiaphragmNotConfirmedQuestion), "横隔板厚度变化", answer);
    };
    Run r = run(kOpen + kConfirm + type("i0_HGB.Text1", "3*.6") + "answer no\n" + kNextDiaphragm + shows("3*.6") +
                expect("i0_HGB.Command2.Enabled", "False") + "answer yes\n" + kNextDiaphragm + shows(" 3*2.  ") +
                type("i0_HGB.Text1", "x") + "answer yes\n" + kPrevious + expect("i0_HGB.Command1.Enabled", "False") +
                type("i0_HGB.Text1", "3*2.5") + "answer yes\n" + kPrevious + shows(" 3*.6  ") + kNextDiaphragm +
                shows(" 3*2.5  ") + type("i0_HGB.Text1", "3*.7") + "answer no\n" + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  question("no"), question("yes"), question("yes"),
                  msgbox(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n x (ASCII= 120) 是非法字符\r\n 请检查、修改输入"),
                  msgbox("横隔板的厚度个数必须是  3 个！！\r\n 0"), question("yes"), question("no")}));
    EXPECT_FALSE(exists(".0A5"));
}

// A diaphragm file of another bridge, or a damaged one, is reported as what it is; the dead
// load step is closed until a new file is written, and "下页" refuses to leave before every
// diaphragm is reached. The file stays as it was until the new one is written.
TEST_F(BoxDiaphragms, AFileOfAnotherBridgeOrDamagedStaysUntilTheNewOneIsWritten) {
    std::vector<std::string> eight_diaphragms = {"NHG,NG:", " 7             4 "};
    eight_diaphragms.insert(eight_diaphragms.end(), 8, ".4000  .4000  .4000  ");
    const std::string kept = "\r\n 请逐道输入各横隔板的厚度，点击[下页]后该文件才被重写";
    const struct {
        std::string name, file, problem;
    } cases[] = {
        {"another bridge", test::records({"NHG,NG:", " 6             4 ", ".4000  .4000  .4000  "}),
         " 与当前桥梁不符：\r\n 文件中有 6 道横隔板、 4 根主梁，当前桥梁有 7 道横隔板、 4 根主梁"},
        {"damaged", test::records(eight_diaphragms), " 不完整或已损坏：\r\n 文件中的数值多于每道横隔板 3 个间隔所需"},
    };
    test::write_file(project + "/A01.0A6", "dead load\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::write_file(project + "/A01.0A5", c.file);
        Run r = run(expect("b_menu.Command6.Enabled", "True") + kOpen + shows(" 3*1.5  ") +
                    expect("b_menu.Command6.Enabled", "False") + kFinish + expect("i0_HGB.Visible", "True") +
                    "close i0_HGB\n");
        no_failures(r);
        EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(" 横隔板文件 " + project + "/A01.0A5" + c.problem + kept),
                                                          msgbox(i0_HGB::unfinished_message(1, 7))}));
        EXPECT_EQ(file(".0A5"), c.file);
    }
    std::string walk;
    for (int j = 1; j < 7; ++j) walk += kConfirm + kNextDiaphragm;
    const Run r = run(kOpen + walk + kFinish + expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(lines(".0A5")[1], " 7             4 ");
}

// The section files must be those of the section laws: a section parameter file of another
// kind or number of types, or a missing outline file, closes the form with a message.
TEST_F(BoxDiaphragms, SectionFilesThatDoNotFitAreRefused) {
    const std::string parameters = file(".0A4");
    struct Case {
        std::string a4;
        bool outline;
        std::string message;
    };
    const std::string a4 = project + "/A01.0A4", a002 = project + "/A01.002";
    const Case cases[] = {
        {"TTT SECTION TYPE\r\n 1              --NTS\r\n 4           -- ng\r\n", true,
         " 截面参数文件 " + a4 + " 无法使用：\r\n 文件中的截面类别“TTT SECTION TYPE”与截面变化规律中的不同\r\n 请先点击[确定截面尺寸]"},
        {"BOX SECTION TYPE\r\n 2              --NTS\r\n 4           -- ng\r\n", true,
         " 截面参数文件 " + a4 + " 无法使用：\r\n 文件中的截面类型数 2 与截面变化规律中的 1 不同\r\n 请先点击[确定截面尺寸]"},
        {"BOX SECTION TYPE\r\n 1              --NTS\r\n 50           -- ng\r\n", true,
         " 截面参数文件 " + a4 + " 无法使用：\r\n 截面参数文件第 3 个记录有误：主梁个数 50 不在 2 至 49 之间\r\n 请先点击[确定截面尺寸]"},
        {parameters, false, " 截面轮廓文件 " + a002 + " 无法使用：\r\n 文件未找到：" + a002 + "\r\n 请先点击[确定截面尺寸]"},
    };
    const std::string outline = file(".002");
    for (const Case& c : cases) {
        test::write_file(a4, c.a4);
        if (!c.outline) std::filesystem::remove(a002);
        const Run r = run(kOpen + expect("b_menu.Visible", "True"));
        no_failures(r);
        EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox(c.message)});
        EXPECT_EQ(r.starting("UNLOAD i0_HGB").size(), 1u);
        test::write_file(a002, outline);
    }
}

// A section law file whose type of a section lies beyond its count of types is damaged: the
// form closes with its message instead of reaching past the types.
TEST_F(BoxDiaphragms, ASectionTypeBeyondTheCountOfTypesIsRefused) {
    std::string laws = file(".0A3");
    const std::string types = " 1  1  1  1  1  1  1  1  1  1 ";
    laws.replace(laws.find(types), types.size(), " 1  1  3  1  1  1  1  1  1  1 ");
    test::write_file(project + "/A01.0A3", laws);
    const Run r = run(kOpen + expect("b_menu.Visible", "True"));
    no_failures(r);
    const std::string a3 = project + "/A01.0A3";
    EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox(" 截面变化规律文件 " + a3 +
                                                            " 无法使用：\r\n 截面 3 的截面类型号 3 不在 1 至 1 之间\r\n"
                                                            " 请先点击[确定截面沿纵向变化规律]")});
    EXPECT_EQ(r.starting("UNLOAD i0_HGB").size(), 1u);
}

class TDiaphragms : public test::DiaphragmTest {
public:
    TDiaphragms() : DiaphragmTest(test::t_kind()) {}
};

// T-beams: the heights are shown and checked too; a refused height list keeps the
// thicknesses just taken. The file holds both blocks of every diaphragm.
TEST_F(TDiaphragms, HeightsAreEnteredAndStored) {
    std::string rest;
    for (int j = 2; j <= 7; ++j) rest += kNextDiaphragm + expect("i0_HGB.Text2.Text", " 3*.3  ") + kConfirm;
    Run r = run(kOpen + expect("i0_HGB.Label2.Visible", "True") + expect("i0_HGB.Label2.Caption", " 3 块横隔板下沿到梁底之间高度(M)") +
                expect("i0_HGB.Text2.Text", " 3*.3  ") + type("i0_HGB.Text2", ".3 .3") + thicknesses(".2 .2 .2") +
                type("i0_HGB.Text1", "3*.1") + type("i0_HGB.Text2", ".4 .5 -.6") + kConfirm +
                expect("i0_HGB.Text2.HasFocus", "True") + type("i0_HGB.Text2", ".4 .5 .6") + kConfirm + rest + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox("横隔板下沿到梁底之间高度个数必须是  3 个！！"),
                                                      msgbox(" 输入的数超出范围（0 至 20），请重新输入！")}));
    const std::vector<std::string> a5 = lines(".0A5");
    ASSERT_EQ(a5.size(), 2u + 7 * 2);
    EXPECT_EQ(a5[1], " 7             4 ");
    EXPECT_EQ(a5[2], ".1000  .1000  .1000  ");
    EXPECT_EQ(a5[3], ".4000  .5000  .6000  ");
    EXPECT_EQ(a5[4], "2.0000  2.0000  2.0000  ");
    EXPECT_EQ(a5[5], ".3000  .3000  .3000  ");
}

class HollowDiaphragms : public test::DiaphragmTest {
public:
    HollowDiaphragms() : DiaphragmTest(test::hollow_kind("10", "5")) {}
};

// Ten slabs of two holes: 29 gaps, the holes and the joints between the slabs. A list of
// another count is refused with the count alone; .0A5 holds 29 values a diaphragm in records
// of ten, ten and nine, and is loaded again when the step opens anew.
TEST_F(HollowDiaphragms, TwentyNineGaps) {
    std::string rest;
    for (int j = 2; j <= 7; ++j) rest += kNextDiaphragm + kConfirm;
    Run r = run(kOpen + expect("i0_HGB.Label1.Caption", " 29 块横隔板的厚度(M)") + expect("i0_HGB.Text2.Visible", "False") +
                shows(" 29*1.5  ") + thicknesses("28*.3") + expect("i0_HGB.Command1.Enabled", "False") +
                thicknesses("30*.3") + thicknesses("27*.3 .4 .5") + expect("i0_HGB.Command1.Enabled", "True") + rest +
                kFinish + expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox("横隔板的厚度个数必须是  29 个！！"),
                                                      msgbox(" 输入数据个数超过 29 个，请检查、修改输入"),
                                                      msgbox("横隔板的厚度个数必须是  29 个！！")}));
    std::string tens;
    for (int i = 0; i < 10; ++i) tens += ".3000  ";
    std::string twos;
    for (int i = 0; i < 10; ++i) twos += "2.0000  ";
    const std::vector<std::string> a5 = lines(".0A5");
    ASSERT_EQ(a5.size(), 2u + 7 * 3);
    EXPECT_EQ(a5[1], " 7             10 ");
    EXPECT_EQ(std::vector<std::string>(a5.begin() + 2, a5.begin() + 6),
              (std::vector<std::string>{tens, tens, ".3000  .3000  .3000  .3000  .3000  .3000  .3000  .4000  .5000  ", twos}));

    const std::string stored = file(".0A5");
    r = run(kOpen + shows(" 27*.3  .4  .5  ") + kFinish + expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A5"), stored);
}

class ArcDiaphragms : public test::DiaphragmTest {
public:
    ArcDiaphragms() : DiaphragmTest(test::arc_kind()) {}
};

// The arc-bottom box counts its thicknesses like the box.
TEST_F(ArcDiaphragms, CountsAreChecked) {
    Run r = run(kOpen + shows(" 3*1.5  ") + thicknesses(".3") + expect("i0_HGB.Command1.Enabled", "False") +
                thicknesses(".3 .3 .3") + expect("i0_HGB.Command1.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox("横隔板的厚度个数必须是  3 个！！\r\n 1")});
}

}  // namespace
}  // namespace qorvi
