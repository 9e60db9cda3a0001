// The example projects: each script, run by qorvi in a scratch program folder whose project
// list names the example in EXAMPLE, must give the shipped bundle byte for byte; each prestress
// script, run by dalmetorn on the example's structure files, must give the shipped prestress
// bundle. The path records of a bundle hold the folder it was written in, so they are compared
// by the member's file name only. With EXAMPLES_REGENERATE set, the shipped bundles are
// written anew. Each example's section form, opened again and finished without an edit, must
// leave its files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "examples/built_examples.h"
#include "examples/example_folder.h"
#include "project/bundle.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace {

// The bundle with each path record (the record after a member marker of either bundle kind)
// cut to its file name and record ends made CR LF, so bundles written in different folders
// compare equal.
std::string normalised(const std::string& bundle) {
    std::string out;
    bool path_next = false;
    size_t at = 0;
    while (at < bundle.size()) {
        size_t end = bundle.find('\n', at);
        if (end == std::string::npos) end = bundle.size();
        std::string record = bundle.substr(at, end - at);
        if (!record.empty() && record.back() == '\r') record.pop_back();
        if (path_next) record = record.substr(record.find_last_of("/\\") + 1);
        path_next = (record.rfind("===000", 0) == 0 || record.rfind("===pre", 0) == 0) &&
                    record.find("END") == std::string::npos;
        out += record + "\r\n";
        at = end + 1;
    }
    return out;
}

// Runs the script of the example (NAME.script by qorvi, NAME.pre.script by dalmetorn) and
// returns the bundle the program wrote (NAME.000 or NAME.PRE). The path records name the
// members under the program folder (EXAMPLE/NAME.0A1), not the scratch folder they were
// written in.
std::string run_script(const process::testing::ProgramFolder& program, const std::string& name,
                       const std::string& program_name, const std::string& script, const std::string& bundle_extension) {
    const auto run = program.run(program.copy_program(program_name),
                                 {.script = files::read_file(examples::folder + script),
                                  .time_limit = std::chrono::seconds(300)});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << name << ":\n" << run.out;
    std::string bundle = program.read("EXAMPLE/" + name + bundle_extension);
    const std::string scratch = program.path() + "/";
    for (size_t at; (at = bundle.find(scratch)) != std::string::npos;) bundle.erase(at, scratch.size());
    return bundle;
}

// Compares the bundle with the shipped file of that name, or writes it there anew.
void compare_or_regenerate(const std::string& bundle, const std::string& shipped_name) {
    ASSERT_FALSE(bundle.empty()) << "no bundle written";
    if (std::getenv("EXAMPLES_REGENERATE") != nullptr) {
        std::ofstream(examples::folder + shipped_name, std::ios::binary) << bundle;
        return;
    }
    EXPECT_EQ(normalised(bundle), normalised(files::read_file(examples::folder + shipped_name)));
}

TEST(ExampleBundles, EachScriptGivesTheShippedBundle) {
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {});
        compare_or_regenerate(run_script(program, name, "qorvi", name + ".script", ".000"), name + ".000");
    }
}

// The prestress input works on the structure files, laid out from the shipped structure
// bundle as the launcher splits it.
TEST(ExampleBundles, EachPrestressScriptGivesTheShippedPrestressBundle) {
    for (const std::string& name : examples::prestressed()) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {".000"});
        compare_or_regenerate(run_script(program, name, "dalmetorn", name + ".pre.script", ".PRE"), name + ".PRE");
    }
}

// The values of the rows of the tendon coordinate table .SUO that begin with `head` ("Y2=",
// "HH="), in file order: nine columns each after the three of the head.
std::vector<double> table_row_values(const std::string& table, const std::string& head) {
    std::vector<double> values;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(head, 0) != 0) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (size_t at = head.size(); at + 9 <= line.size(); at += 9) values.push_back(std::stod(line.substr(at, 9)));
    }
    return values;
}

// Every station of every tendon in the shipped tendon coordinate tables lies within the girder:
// its height above the bottom face at least 0 and at most the girder's full depth, which the
// table prints as the height to the top face.
TEST(ExampleBundles, EachTendonTableKeepsTheTendonsWithinTheGirderDepth) {
    for (const std::string& name : examples::prestressed()) {
        SCOPED_TRACE(name);
        const std::string bundle = files::read_file(examples::folder + name + ".PRE");
        const size_t from = bundle.find("===pre===SUO"), to = bundle.find("\n===pre===", from);
        ASSERT_NE(from, std::string::npos);
        const std::string table = bundle.substr(from, to - from);
        const std::vector<double> above = table_row_values(table, "Y2="), depth = table_row_values(table, "HH=");
        ASSERT_EQ(above.size(), depth.size());
        ASSERT_FALSE(above.empty());
        for (size_t i = 0; i < above.size(); ++i) {
            EXPECT_GE(above[i], 0.0) << "station " << i + 1;
            EXPECT_LE(above[i], depth[i]) << "station " << i + 1;
        }
    }
}

// Each shipped prestress bundle, split beside its structure files, opens in dalmetorn: every
// step is offered, and opening each shows no message but the notices of the example's kind.
TEST(ExampleBundles, EachPrestressBundleOpensInDalmetorn) {
    for (const std::string& name : examples::prestressed()) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {".000", ".PRE"});
        std::string script;
        const char* steps[] = {"P1_data", "p2_cable", "P5_stage", "P9_data"};
        for (int i = 1; i <= 4; ++i) {
            script += "expect p0.Command" + std::to_string(i) + ".Enabled \"True\"\nclick p0.Command" + std::to_string(i) + "\n";
            if (i == 1 && examples::with_form_travellers.count(name)) script += "close P11_guanlan\n";
            script += "close " + std::string(steps[i - 1]) + "\n";
        }
        const auto run = program.run(program.copy_program("dalmetorn"), {.script = script});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        std::vector<std::string> shown;
        for (size_t at = run.out.find("MSGBOX "); at != std::string::npos; at = run.out.find("MSGBOX ", at + 1))
            shown.push_back(run.out.substr(at, run.out.find('\n', at) - at));
        const auto notices = examples::prestress_notices.find(name);
        const std::vector<std::string> expected =
            notices == examples::prestress_notices.end() ? std::vector<std::string>{} : notices->second;
        ASSERT_EQ(shown.size(), expected.size()) << run.out;
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].rfind("MSGBOX dalmetorn | " + expected[i], 0), 0u) << shown[i];
    }
}

// Each shipped prestress bundle, split beside its structure files: its stage input opened and
// saved again without an edit writes the stage files it was split into, byte for byte. What the
// editable stage file keeps (bearing sizes among it) gives back the engine stage file.
TEST(ExampleBundles, EachStageInputSavedAgainGivesBackItsStageFiles) {
    for (const std::string& name : examples::prestressed()) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {".000", ".PRE"});
        const std::string editable = program.read("EXAMPLE/" + name + ".05P");
        const std::string engine = program.read("EXAMPLE/" + name + ".0P5");
        ASSERT_FALSE(engine.empty());
        const auto run = program.run(program.copy_program("dalmetorn"),
                                     {.script = "click p0.Command3\nclick P5_stage.Command3\nclick p0.Command5\n"});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("UNLOAD P5_stage\n"), std::string::npos) << run.out;
        EXPECT_TRUE(program.read("EXAMPLE/" + name + ".0P5") == engine) << ".0P5 changed";
        EXPECT_TRUE(program.read("EXAMPLE/" + name + ".05P") == editable) << ".05P changed";
    }
}

// The step files of the example as they lie in EXAMPLE, by name; the bundle and the trace file
// left out, since every run of qorvi writes them anew.
std::map<std::string, std::string> step_files(const process::testing::ProgramFolder& program) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(program / "EXAMPLE")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".000") || name == "a.dat") continue;
        out[name] = files::read_file(entry.path().string());
    }
    return out;
}

// A section form opened on an example, paged through and finished with 下页 without an edit
// leaves every file as it was: values the user did not touch keep what was stored.
TEST(ExampleBundles, EachSectionFormFinishedWithoutAnEditKeepsTheFiles) {
    struct Case {
        std::string name;
        std::string form;
        std::string before_finish;  // the script between opening the form and its 下页
    };
    const std::string cast_in_place_count = "key g_TTT.Text1(0) Enter\nclick g_TTT1.Command3\nclick g_TTT1.Command1\n";
    const auto pages = [](const std::string& form, int n) {
        std::string script;
        for (int i = 0; i < n; ++i) script += "click " + form + ".Command2\n";
        return script;
    };
    // The T form offers 下页 after Enter in its girder count, which in a cast-in-place bridge
    // shows the cantilever dialog, accepted as it stands.
    const Case cases[] = {{"PLAT", "h_plat", ""},
                          {"T01", "g_TTT", cast_in_place_count},
                          {"T02", "g_TTT", "key g_TTT.Text1(0) Enter\n"},
                          {"WK3", "fcb_box", ""},
                          {"WK", "fcb_box", ""},
                          {"F03", "f_BOX", pages("f_BOX", 9)},
                          {"CU01", "f_BOX", ""},
                          {"A01", "f_BOX", pages("f_BOX", 13)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, c.name, {".000"});
        const std::map<std::string, std::string> before = step_files(program);
        const auto run = program.run(program.copy_program("qorvi"),
                                     {.script = "click b_menu.Command4\n" + c.before_finish + "click " + c.form + ".Command4\n"});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("MSGBOX"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("UNLOAD " + c.form + "\n"), std::string::npos) << run.out;
        const std::map<std::string, std::string> after = step_files(program);
        for (const auto& [file, bytes] : before) EXPECT_TRUE(after.at(file) == bytes) << file << " changed";
    }
}

// One support of the pier element file .001: its bearing kind (2 pot bearings, 3 pier fixed to
// the girder) and the spring constant along the bridge of each of its bearings (0 free, -1 rigid).
struct SupportRestraint {
    int kind = 0;
    std::vector<double> along{};
};

// The supports of a .001 file read as the engines read it: each block found by the five bytes
// "墩台 " of its title and then read by position.
std::vector<SupportRestraint> support_restraints(const std::string& file) {
    std::vector<std::string> records;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) records.push_back(line);
    const std::string title = cp936::encode("墩台 ");
    const auto items = [](const std::string& record) {
        std::istringstream is(record);
        std::vector<double> values;
        for (double v; is >> v;) values.push_back(v);
        return values;
    };
    std::vector<SupportRestraint> supports;
    for (size_t r = 0; r < records.size(); ++r) {
        if (records[r].compare(0, title.size(), title) != 0) continue;
        const size_t elements = r + 5;
        const size_t bearings = elements + 4 + static_cast<size_t>(items(records.at(elements)).at(0));
        const std::vector<double> count_kind = items(records.at(bearings));
        SupportRestraint s{.kind = static_cast<int>(count_kind.at(1))};
        if (s.kind != 4)
            for (int j = 0; j < static_cast<int>(count_kind.at(0)); ++j)
                s.along.push_back(items(records.at(bearings + 3 + j)).at(2));
        supports.push_back(s);
    }
    return supports;
}

// A girder on pot bearings alone (or on piers fixed to it) is held along the bridge at one
// place: on every such example some supports slide along (every bearing free along) and some
// do not, so temperature, shrinkage and creep move the girder instead of loading it.
TEST(ExampleBundles, EachGirderOnPotBearingsSlidesAlongAtSomeButNotAllSupports) {
    std::vector<std::string> on_pot_bearings;
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {".000"});
        const std::vector<SupportRestraint> supports = support_restraints(program.read("EXAMPLE/" + name + ".001"));
        ASSERT_GE(supports.size(), 2u);
        if (!std::all_of(supports.begin(), supports.end(), [](const SupportRestraint& s) { return s.kind == 2 || s.kind == 3; }))
            continue;
        on_pot_bearings.push_back(name);
        int sliding = 0;
        for (const SupportRestraint& s : supports) {
            ASSERT_FALSE(s.along.empty());
            const bool all_free = std::all_of(s.along.begin(), s.along.end(), [](double c) { return c == 0.0; });
            if (s.kind == 2 && all_free) ++sliding;
        }
        EXPECT_GT(sliding, 0);
        EXPECT_LT(sliding, static_cast<int>(supports.size()));
    }
    EXPECT_EQ(on_pot_bearings, (std::vector<std::string>{"WK3", "WK", "F03", "CU01", "A01"}));
}

// The values of the section law file .0A3 after its key record ("IILS:"), as many as there are
// section types (the value after "NTS:").
std::vector<double> section_type_values(const std::string& file, const std::string& key) {
    std::istringstream in(file);
    std::vector<double> values;
    std::size_t count = 0;
    bool wanted = false;
    for (std::string word; in >> word;) {
        if (word == "NTS:") {
            in >> count;
        } else if (word == key) {
            wanted = true;
        } else if (wanted && values.size() < count) {
            values.push_back(std::stod(word));
        }
    }
    return values;
}

// Every deck drains: at no section type does it fall from both edges to the centre line. The
// cross slopes are "left high and right low positive", so a valley has a positive left slope
// and a negative right one; a crown the other way round, a one-way deck both of one sign.
TEST(ExampleBundles, EachDeckFallsToAnEdgeOrIsLevel) {
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, name, {".000"});
        const std::string laws = program.read("EXAMPLE/" + name + ".0A3");
        const std::vector<double> left = section_type_values(laws, "IILS:"), right = section_type_values(laws, "IIRS:");
        ASSERT_FALSE(left.empty());
        ASSERT_EQ(left.size(), right.size());
        for (std::size_t t = 0; t < left.size(); ++t)
            EXPECT_FALSE(left[t] > 0 && right[t] < 0) << "section type " << t + 1 << ": " << left[t] << ", " << right[t];
    }
}

TEST(ExampleBundles, PathRecordsAreComparedByFileName) {
    const std::string marker = std::string("===000===0A1") + "===000===0A1";
    EXPECT_EQ(normalised(marker + "\r\n/tmp/a/EXAMPLE/PLAT.0A1\r\n 1 \n===000===END\r\nX:\\B\\EXAMPLE\\PLAT.0A2\r\n"),
              marker + "\r\nPLAT.0A1\r\n 1 \r\n===000===END\r\nX:\\B\\EXAMPLE\\PLAT.0A2\r\n");
    EXPECT_EQ(normalised("\r\n===pre===05P===pre\r\nEXAMPLE/WK.05P\r\n 7\r\n===pre===END===pre\r\nEXAMPLE/WK.0P9\r\n"),
              "\r\n===pre===05P===pre\r\nWK.05P\r\n 7\r\n===pre===END===pre\r\nEXAMPLE/WK.0P9\r\n");
}

}  // namespace
