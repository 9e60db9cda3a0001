// Shared by the tests of the load steps: a project for qorvi whose earlier steps are done, and
// the deck dead load file of a 20-element bridge.
#pragma once

#include <string>
#include <vector>

#include "structure_input/core/test_support.h"

namespace qorvi::test {

inline std::string repeated(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += item;
    return s;
}

// Items that start at the print zones 1, 15, 29, ... (each shorter than a zone).
inline std::string zoned(const std::vector<std::string>& items) {
    std::string record;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) record.append(14 - (record.size() % 14 == 0 ? 14 : record.size() % 14), ' ');
        record += items[i];
    }
    return record;
}

// The records of .0A6 for 20 elements: railings of 8.5, a left sidewalk of 3 kN/m and 1.5 m,
// line load 1 of 2 kN/m at .25 m on node 1 and -3.5 m on the others, no line load 2, a
// pavement of .1 m at the edges and .08 m at the centre, DP 20, DG 26, grade 40, case 2.
inline std::vector<std::string> twenty_element_dead_load() {
    const std::string zeros = repeated(".0000  ", 10);
    return {
        " 20             -- M",
        "PGL     PGR     PDL     PDR    DL    DR",
        zoned({"8.5", "8.5", "3.0", ".0", "1.5", ".0"}),
        "P5      XP5     P6      XP6",
        "2.0",
        ".2500  " + repeated("-3.5000  ", 9), repeated("-3.5000  ", 10), "-3.5000  ",
        ".0",
        zeros, zeros, ".0000  ",
        "HL    H0     HR",
        repeated(".1000  ", 10), repeated(".1000  ", 10), ".1000  ",
        repeated(".0800  ", 10), repeated(".0800  ", 10), ".0800  ",
        repeated(".1000  ", 10), repeated(".1000  ", 10), ".1000  ",
        "DP      DG",
        zoned({"20.0", "26.0", " 40 ", " 2 ", ".85"}),
    };
}

// qorvi on the project A01 whose steps 1 to `done` have their files: the elevation file given,
// a box section kind and placeholders for the others.
class LoadStepTest : public ::testing::Test {
public:
    using Run = QorviProgram::Run;

    LoadStepTest(const std::string& elevation, int done) {
        qorvi.guest_title(project);
        write_file(project + "/A01.0A1", elevation);
        write_file(project + "/A01.0A3", " 0   BOX \r\n");
        const char* const others[] = {".0A2", ".0A4", ".0A5", ".0A6", ".0A7"};
        for (int step = 2; step <= done; ++step)
            if (step != 3) write_file(project + "/A01" + others[step == 2 ? 0 : step - 3], "data\r\n");
    }
    Run run(const std::string& script) { return qorvi.run(script); }
    std::string file(const std::string& ext) const { return read_file(project + "/A01" + ext); }
    bool exists(const std::string& ext) const { return std::filesystem::exists(project + "/A01" + ext); }
    void write(const std::string& ext, const std::vector<std::string>& lines) const {
        write_file(project + "/A01" + ext, records(lines));
    }
    static void no_failures(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }

    QorviProgram qorvi;
    std::string project = qorvi.project;
};

}  // namespace qorvi::test
