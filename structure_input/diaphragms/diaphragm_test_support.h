// Shared by the tests of the diaphragm step: a project of a 100 m girder in 20 elements (seven
// diaphragms: the four supports, one in span 2 and two in span 3) with one section type of
// the kind given, and the walk through that kind's section form that writes .002 and .0A4.
#pragma once

#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"

namespace qorvi::test {

// .0A3 of one section type at every node under the kind record, with the values of the
// fourteen laws in file order.
inline std::string laws_of_one_type(const std::string& kind_record, const std::vector<std::string>& values) {
    std::vector<std::string> lines = {kind_record, " 1                  整体现浇", " 20       单元数", "NTS:", " 1 ", "KTS:",
                                      " 1  1  1  1  1  1  1  1  1  1 ", " 1  1  1  1  1  1  1  1  1  1 ", " 1 "};
    const char* names[14] = {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:",
                             "DHTS:", "DHBS:", "BLXS:", "BRXS:", "WFBS:", "HMTS:", "BMTS:"};
    for (size_t i = 0; i < 14; ++i) lines.insert(lines.end(), {names[i], values.at(i) + "  "});
    return records(lines);
}

// A 12 m deck, 2 m deep (1.8 for T-beams), flat, slabs 0.25 and 0.22 (T-beams 0.16), webs 0.5
// (T-beams 0.2, bulbs 0.5 by 0.3).
inline std::string one_type_laws(const std::string& kind_record, const std::string& cantilever) {
    const bool T = kind_record.find("TTT") != std::string::npos;
    return laws_of_one_type(kind_record, {T ? "1.8000" : "2.0000", "6.0000", "6.0000", ".0000", ".0000", cantilever,
                                          cantilever, T ? ".1600" : ".2500", T ? ".0000" : ".2200", "5.5000",
                                          "5.5000", T ? ".2000" : ".5000", T ? ".3000" : ".0000",
                                          T ? ".5000" : ".0000"});
}

// Section kinds with their laws and the walk through their section form that stores one type.
struct SectionKind {
    std::string laws;
    std::string walk;
};
// Four webs, the middle gap open.
inline SectionKind box_kind() {
    return {one_type_laws(" 0   BOX ", "2.0000"),
            "click b_menu.Command4\n" + type("f_BOX.Text1(0)", "4") + enter("f_BOX.Text1(0)") + click("f_box1.Command3") +
                type("f_box1.Text2", ".5") + click("f_box1.Command1") + click("f_box1.Command2") +
                type("f_BOX.Text1(10)", ".22 0 .22") + click("f_BOX.Command5") + click("f_BOX.Command4")};
}
// Four T-beams cast in place.
inline SectionKind t_kind() {
    return {one_type_laws(" 1   TTTT", "1.5000"),
            "click b_menu.Command4\n" + type("g_TTT.Text1(0)", "4") + enter("g_TTT.Text1(0)") + click("g_TTT1.Command3") +
                click("g_TTT1.Command1") + click("g_TTT.Command1") + click("g_TTT.Command4")};
}
// Three cells under an arc bottom.
inline SectionKind arc_kind() {
    std::string curve;
    const char* values[7] = {".2", ".3", "1.5", "2", "1.5", "1.5", "3"};
    for (int i = 0; i < 7; ++i) curve += type("fcb_box1.Text" + std::to_string(i + 1), values[i]);
    return {one_type_laws(" 4   QARC", "1.5000"),
            "click b_menu.Command4\n" + type("fcb_box.Text1(0)", "3") + enter("fcb_box.Text1(0)") + curve +
                click("fcb_box1.Command1") + click("fcb_box1.Command3") + click("fcb_box1.Command2") +
                click("fcb_box.Command5") + click("fcb_box.Command4")};
}

// A deck of slabs 0.6 m deep with two chamfered holes each: slabs 0.88 wide at the top and
// 0.9 at the bottom, notched 0.2 by 0.06 at their sides, laid 0.91 apart from the left edge of
// a deck 2.6 left of the centre line with a 1.5 m cantilever (the first slab's centre line at
// -0.645).
inline SectionKind hollow_kind(const std::string& slabs, const std::string& middle) {
    std::string entries;
    const char* slab[10] = {".2", ".06", ".88", ".9", ".91", ".09", ".24", ".42", ".08", ".08"};
    for (int i = 0; i < 10; ++i) entries += type("h0_plat0.Text2(" + std::to_string(i) + ")", slab[i]);
    const char* cantilevers[4] = {".15", ".35", ".15", ".24"};
    for (int i = 0; i < 4; ++i) entries += type("h0_plat0.Text1(" + std::to_string(i) + ")", cantilevers[i]);
    return {laws_of_one_type(" 3   HOLE", {".6000", "2.6000", "2.4300", ".0000", ".0000", "1.5000", ".8000", ".0000",
                                            ".0000", "2.0000", "2.0000", ".0000", ".0000", ".0000"}),
            click("b_menu.Command4") + click("h0_plat0.Option1(1)") + click("h0_plat0.Option2(3)") + entries +
                click("h0_plat0.Command1") + click("h0_plat0.Command2") + type("h0_plat01.Text1", slabs) +
                enter("h0_plat01.Text1") + type("h0_plat01.Text2", middle) + click("h0_plat01.Command4")};
}

// The project with the section of the kind stored by its form.
class DiaphragmTest : public SectionFormTest {
public:
    explicit DiaphragmTest(const SectionKind& kind) : SectionFormTest(kind.laws) {
        const Run r = run(kind.walk + expect("b_menu.Command5.Enabled", "True"));
        no_failures(r);
        EXPECT_TRUE(exists(".002") && exists(".0A4"));
    }
};

}  // namespace qorvi::test
