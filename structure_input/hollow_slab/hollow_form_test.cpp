// The hollow-slab forms as the user meets them: qorvi run under the script desktop in a
// temporary program folder with a project of a 100 m girder in 20 elements whose section laws
// give two hollow-slab section types, the detail form opened from the step menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"
#include "structure_input/hollow_slab/detail_form.h"
#include "structure_input/hollow_slab/list_form.h"

namespace qorvi {
namespace {

using test::click;
using test::enter;
using test::expect;
using test::type;

const std::string kOpen = click("b_menu.Command4");

std::string msgbox(const std::string_view text) { return test::msgbox(std::string(text), "qorvi"); }

// .0A3 of two section types 0.6 m deep over a deck of 2.6 m left and 2.43 m right, with
// cantilevers of cl and cr.
std::string section_laws(const std::string& cl, const std::string& cr) {
    std::vector<std::string> lines = {" 3   HOLE", " 0      单片预制、拼装", " 20       单元数", "NTS:", " 2 ", "KTS:",
                                      " 1  1  1  1  1  1  1  1  1  1 ", " 2  2  2  2  2  2  2  2  2  2 ", " 2 "};
    const char* names[11] = {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:", "DHTS:", "DHBS:", "BLXS:", "BRXS:"};
    const std::string values[11] = {".6000  .6000  ", "2.6000  2.6000  ", "2.4300  2.4300  ", ".0000  .0000  ",
                                    ".0000  .0000  ", cl + "  " + cl + "  ", cr + "  " + cr + "  ", ".0000  .0000  ",
                                    ".0000  .0000  ", "2.0000  1.8000  ", "2.0000  2.0000  "};
    for (int i = 0; i < 11; ++i) lines.insert(lines.end(), {names[i], values[i]});
    return test::records(lines);
}

class HollowForms : public test::SectionFormTest {
public:
    HollowForms() : SectionFormTest(section_laws("1.5000", ".8000")) {}
};

// Entries of two chamfered holes a slab, box by box.
std::string two_chamfered_holes() {
    const char* values[10] = {".2", ".06", ".88", ".9", ".91", ".09", ".24", ".42", ".08", ".08"};
    std::string script;
    for (int i = 0; i < 10; ++i) script += type("h0_plat0.Text2(" + std::to_string(i) + ")", values[i]);
    return script;
}
std::string cantilevers() {
    const char* values[4] = {".15", ".35", ".15", ".24"};
    std::string script;
    for (int i = 0; i < 4; ++i) script += type("h0_plat0.Text1(" + std::to_string(i) + ")", values[i]);
    return script;
}

// A new project: the shape is chosen, blank boxes are refused, a shape chosen after the
// confirmation must be confirmed before it can be stored; the list form refuses slab counts
// and middle slabs that make no deck and writes both files for both section types.
TEST_F(HollowForms, NewDeckWalk) {
    Run r = run(
        kOpen + expect("h0_plat0.Command1.Enabled", "False") + expect("h0_plat0.Text2(0).Visible", "False") +
        click("h0_plat0.Option1(1)") + expect("h0_plat0.Option2(0).Visible", "False") +
        expect("h0_plat0.Option2(3).Visible", "True") + click("h0_plat0.Option2(3)") +
        expect("h0_plat0.Text2(9).Visible", "True") + expect("h0_plat0.Text2(10).Visible", "False") +
        expect("h0_plat0.Label4(8).Caption", "HT") + expect("h0_plat0.Label4(9).Caption", "BT") +
        expect("h0_plat0.Text2(0).Text", "") + click("h0_plat0.Command1") + two_chamfered_holes() +
        click("h0_plat0.Command1") + expect("h0_plat0.Command2.Enabled", "False") + cantilevers() +
        click("h0_plat0.Command1") + expect("h0_plat0.Command2.Enabled", "True") +
        // Another shape: stored only once confirmed.
        click("h0_plat0.Option2(2)") + expect("h0_plat0.Command2.Enabled", "False") +
        expect("h0_plat0.Label4(8).Caption", "D") + click("h0_plat0.Option2(3)") + click("h0_plat0.Command1") +
        click("h0_plat0.Command2") +
        // The list form.
        expect("h0_plat01.Text1.Text", "") + expect("h0_plat01.Label2(11).Caption", ".600") +
        type("h0_plat01.Text1", "2") + enter("h0_plat01.Text1") + type("h0_plat01.Text1", "17") +
        enter("h0_plat01.Text1") + type("h0_plat01.Text1", "3") + enter("h0_plat01.Text1") +
        type("h0_plat01.Text2", "2 3") + click("h0_plat01.Command4") + type("h0_plat01.Text2", "1.4") +
        click("h0_plat01.Command4") + type("h0_plat01.Text2", "2.6") + click("h0_plat01.Command4") +
        type("h0_plat01.Text2", "2") + click("h0_plat01.Command4") + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox(kBlankBoxMessage), msgbox(kBlankBoxMessage), msgbox("划分空心板梁个数不得少于 3 个\r\n请重新输入"),
                  msgbox("划分空心板梁个数不得多于 16" + std::string(kTooManySlabsSuffix)), msgbox(kOneMiddleSlabMessage),
                  msgbox(std::string(kMiddleSlabEdgePrefix) + " 3\r\n请重新输入"),
                  msgbox(std::string(kMiddleSlabEdgePrefix) + " 3\r\n请重新输入")}));
    const std::vector<std::string> detail = lines(".004");
    ASSERT_EQ(detail.size(), 60u);
    EXPECT_EQ(detail[0], " 7       ---- 孔洞类型");
    EXPECT_EQ(detail[1], " .2            .06           .88           .9            .91 ");
    EXPECT_EQ(detail[2], " .09           .24           .42           .08           .08 ");
    EXPECT_EQ(detail[3], " .15           .35           .15           .24 ");
    EXPECT_EQ(lines(".0A4"), (std::vector<std::string>{"HOLLOW_P SECTION TYPE", " 2               --NTS",
                                                       " 3  2  2           -- ng  nhol hol_mid(1)",
                                                       " G_NUMBER(i) i=1 to 3*(nhol+1)", " 1  2  3  4  5  6  7  8  9 ",
                                                       " BOX(i),i=1 to ng * (nhol + 1) - 1", " 0  0  1  0  0  1  0  0 "}));
    // Every section type has its block.
    int blocks = 0;
    for (const std::string& l : lines(".002")) blocks += l == std::string(60, '#');
    EXPECT_EQ(blocks, 2);
    EXPECT_TRUE(exists(".000"));
}

// A box out of its range or not a number refuses the confirmation with the focus back in the box.
TEST_F(HollowForms, DetailBoxesOutOfRangeAreRefused) {
    struct Case {
        const char* box;
        const char* typed;
        const char* said;  // the text the message holds
    };
    const Case cases[] = {
        {"h0_plat0.Text2(0)", "-.2", " 输入的数超出范围（0 至 50），请重新输入！"},
        {"h0_plat0.Text2(7)", "420", " 输入的数超出范围（0 至 50），请重新输入！"},
        {"h0_plat0.Text1(1)", "5.5", " 输入的数超出范围（0 至 5），请重新输入！"},
        {"h0_plat0.Text2(5)", ".09 .1", " 此处只能输入一个数，请检查、修改输入： .09 .1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Run r = run(kOpen + click("h0_plat0.Option1(1)") + click("h0_plat0.Option2(3)") + two_chamfered_holes() +
                    cantilevers() + type(c.box, c.typed) + click("h0_plat0.Command1") +
                    expect("h0_plat0.Command2.Enabled", "False") + expect(std::string(c.box) + ".HasFocus", "True"));
        no_failures(r);
        const std::vector<std::string> messages = r.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.said), std::string::npos) << messages[0];
    }
}

// A project whose .004 and .0A4 exist: the detail form opens confirmed on the stored entries,
// "返回" writes the same file again, the list form shows the stored counts and writes the
// files of the section laws' two types.
TEST_F(HollowForms, StoredDeckReopens) {
    const std::string walk = kOpen + click("h0_plat0.Option1(1)") + click("h0_plat0.Option2(3)") +
                             two_chamfered_holes() + cantilevers() + click("h0_plat0.Command1") +
                             click("h0_plat0.Command2") + type("h0_plat01.Text1", "4") + enter("h0_plat01.Text1") +
                             type("h0_plat01.Text2", "3") + click("h0_plat01.Command4");
    no_failures(run(walk));
    const std::string detail = file(".004"), outline = file(".002"), parameters = file(".0A4");
    // A stale count of section types in .0A4 is not taken: the section laws have two.
    std::vector<std::string> stale = lines(".0A4");
    stale[1] = " 1               --NTS";
    test::write_file(project + "/A01.0A4", test::records(stale));
    Run r = run(kOpen + expect("h0_plat0.Option1(1).Value", "True") + expect("h0_plat0.Option2(3).Value", "True") +
                expect("h0_plat0.Text2(4).Text", ".91") + expect("h0_plat0.Text2(9).Text", ".08") +
                expect("h0_plat0.Text1(3).Text", ".24") + expect("h0_plat0.Command2.Enabled", "True") +
                click("h0_plat0.Command2") + expect("h0_plat01.Text1.Text", " 4") +
                expect("h0_plat01.Text2.Text", " 3") +
                // The details again from the list form, and back.
                click("h0_plat01.Command6") + expect("h0_plat0.Text2(6).Text", ".24") + click("h0_plat0.Command2") +
                click("h0_plat01.Command4") + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".004"), detail);
    EXPECT_EQ(file(".002"), outline);
    EXPECT_EQ(file(".0A4"), parameters);
}

// A damaged .004 is reported and nothing of it is taken: the form opens as for a new deck.
TEST_F(HollowForms, DamagedDetailFile) {
    test::write_file(project + "/A01.004", test::records({" 9       ---- 孔洞类型", " .2  .06  .88  .9  .91"}));
    Run r = run(kOpen + expect("h0_plat0.Option1(0).Value", "False") + expect("h0_plat0.Command2.Enabled", "False") +
                click("h0_plat0.Option1(2)") + expect("h0_plat0.Text2(5).Visible", "True") +
                expect("h0_plat0.Text2(6).Visible", "False") + expect("h0_plat0.Label4(5).Caption", "R"));
    no_failures(r);
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_NE(r.messages()[0].find("孔洞类型 9 不在 1 至 8 之间"), std::string::npos) << r.messages()[0];
}

// A detail file that cannot be written keeps the form open with its entries.
TEST_F(HollowForms, DetailFileNotWritten) {
    std::filesystem::create_directory(project + "/A01.004");
    Run r = run(kOpen + click("h0_plat0.Option1(2)") + type("h0_plat0.Text2(0)", ".2") + type("h0_plat0.Text2(1)", ".06") +
                type("h0_plat0.Text2(2)", ".88") + type("h0_plat0.Text2(3)", ".9") + type("h0_plat0.Text2(4)", ".91") +
                type("h0_plat0.Text2(5)", ".09") + cantilevers() + click("h0_plat0.Command1") +
                click("h0_plat0.Command2") + expect("h0_plat0.Command2.Enabled", "True") +
                expect("h0_plat0.Text2(5).Text", ".09"));
    no_failures(r);
    EXPECT_EQ(r.messages().size(), 1u);
    EXPECT_TRUE(r.starting("SHOW h0_plat01").empty());
    EXPECT_TRUE(std::filesystem::is_directory(project + "/A01.004"));
}

// Edge slabs without cantilevers: their thickness boxes give way to the notices and need no
// entries; degenerate hole shapes are refused.
class HollowFormsWithoutCantilevers : public test::SectionFormTest {
public:
    HollowFormsWithoutCantilevers() : SectionFormTest(section_laws(".0100", ".0200")) {}
};

TEST_F(HollowFormsWithoutCantilevers, NoticesAndShapes) {
    std::string script = kOpen + click("h0_plat0.Option1(0)") + click("h0_plat0.Option2(1)") +
                         expect("h0_plat0.Label2(0).Visible", "True") + expect("h0_plat0.Label2(1).Visible", "True") +
                         expect("h0_plat0.Text1(0).Visible", "False") + expect("h0_plat0.Text1(3).Visible", "False") +
                         expect("h0_plat0.Label2(1).Top", "5500");
    const char* values[9] = {".2", ".06", ".88", ".9", ".91", ".09", ".42", ".72", ".72"};
    for (int i = 0; i < 9; ++i) script += type("h0_plat0.Text2(" + std::to_string(i) + ")", values[i]);
    script += click("h0_plat0.Command1") + expect("h0_plat0.Command2.Enabled", "False") +
              type("h0_plat0.Text2(8)", ".4") + click("h0_plat0.Command1") + expect("h0_plat0.Command2.Enabled", "True");
    Run r = run(script);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{test::msgbox("侧边圆弧的矢高 (B00-D)/2 必须大于 0、且小于 H00/2\r\n请检查、修改输入", "qorvi")}));
}

}  // namespace
}  // namespace qorvi
