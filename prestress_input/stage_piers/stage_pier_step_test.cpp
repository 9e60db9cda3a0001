// The stage pier editor reached as the engineer reaches it: dalmetorn under the script desktop,
// the stage editor's count of new piers opening it, its return handing back to the stage
// editor's next entry. The project is the stage fixture of two supports (sections 3 and 5).
#include <gtest/gtest.h>

#include <string>

#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

using qorvi::test::click;
using qorvi::test::enter;
using qorvi::test::expect;
using qorvi::test::type;

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/";
const std::string F = "P5_stage.", P = "P6_pile.";

std::string entered(const std::string& box, const std::string& text) { return type(box, text) + enter(box); }

TEST(StagePierStep, OpenedByTheStageEditorAndReturnedToIt) {
    qorvi::test::QorviProgram program{"dalmetorn"};
    const std::string project = program.project;
    program.guest_title(project);
    for (const char* ext : {".0AA", ".0A4", ".002", ".0A9", ".001"})
        qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(kFixtures + "stages/testdata/A01" + ext));
    qorvi::test::write_file(project + "/A01.02P", qorvi::test::read_file(kFixtures + "stage_editor/testdata/A01.02P"));
    qorvi::test::write_file(project + "/A01.0A3", cp936::encode("DKMAX   ---  最大桥宽 :\r\n 10\r\n"));
    const std::string script =
        click("p0.Command2") + "close p2_cable\n" + click("p0.Command3") + entered(F + "Text11", "2") +
        entered(F + "Text1", "10") + entered(F + "Text2", "2") + expect(P + "Caption", "第 1 计算阶段新增墩台与支座") +
        entered(P + "Text1", "5 3") + expect(P + "Label6(9).Visible", "True") + expect(P + "Label7(9).Caption", "2.0  2.0  ") +
        expect(P + "Option1(3).Value", "True") + click(P + "Command2") + expect(P + "Text3(1).Text", ".8") +
        click(P + "Command3") + expect(F + "Text3.Visible", "True") + expect(F + "Text3.HasFocus", "True") + "close P5_stage\n";
    const qorvi::test::QorviProgram::Run r = program.run(script);
    std::string transcript;
    for (const std::string& l : r.lines) transcript += l + "\n";
    EXPECT_EQ(r.status, 0) << transcript;
    EXPECT_NE(transcript.find("SHOW P6_pile modal"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("UNLOAD P6_pile"), std::string::npos) << transcript;
    EXPECT_NE(qorvi::test::read_file(project + "/A01.PRE"), "");
}

}  // namespace
}  // namespace dalmetorn
