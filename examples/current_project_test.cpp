// Entry 1 of GuestTitle as every program of the suite takes it. A list edited by hand (or left
// by an older launcher) whose entry 1 names a folder that the programs could read differently,
// or a main name that would be a wildcard in file names: every program refuses it alike, and
// none writes, changes or deletes a file of any project (an engine whose folder can hold its
// log says why there). The launcher refuses it at OK, except a relative folder, which it makes
// a full path.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace {

namespace fs = std::filesystem;

// The console programs (the engines and the stand-ins of the outside programs that the chains
// run) and the programs with windows besides the launcher.
const std::vector<std::string> kEngines = {"hob",    "tuz",    "wul",    "mef",   "ry5",  "aub",  "ry4",
                                           "fimbrulotsan", "zonx", "zonx_2", "lurko2", "nagi", "z_tresk1",
                                           "tresk",  "jx",     "gelt",   "yelmat", "hirtel", "fauk", "fauk_2",
                                           "moyx",   "sklo",   "sklo_2"};
const std::vector<std::string> kWindowPrograms = {"qorvi",       "dalmetorn",     "vostrigal", "plexorvandigutem",
                                                  "balnutrekos", "trelvimoskand", "jasko",     "drosinkalvet"};
const char* const kCheckProject = "请先在主控程序中检查项目";

// Every file under the folder but the programs, by path relative to it, with its content.
std::map<std::string, std::string> files_under(const std::string& folder, const std::vector<std::string>& programs) {
    std::map<std::string, std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string relative = fs::relative(e.path(), folder).string();
        if (std::find(programs.begin(), programs.end(), relative) != programs.end()) continue;
        found[relative] = files::read_file(e.path().string());
    }
    return found;
}

class CurrentProject : public ::testing::Test {
protected:
    CurrentProject() {
        for (const auto* list : {&kEngines, &kWindowPrograms}) {
            for (const std::string& name : *list) {
                prog.copy_program(name);
                programs.push_back(name);
            }
        }
        prog.copy_program("VYM_6.2");
        programs.push_back("VYM_6.2");
        // Projects that a program reading the entry differently would reach: "q" beside
        // "q,r" and "q " (the folder a cut at the comma or at the blanks gives), with files of
        // the project CM and of other projects in the same folder.
        for (const char* folder : {"q", "q,r", "q "}) {
            for (const char* name : {"CM.0A1", "CM.0AA", "CM.JX0", "CM.556", "CM.663", "A01.JX0", "T02.JX0"})
                prog.write(std::string(folder) + "/" + name, std::string(folder) + " " + name);
        }
    }

    void write_entry(const std::string& main_name, const std::string& folder) const {
        prog.write("GuestTitle", project::project_list_bytes({{main_name, project::make_title_record(main_name, "试验桥"), folder}}));
    }

    process::testing::ProgramFolder prog;
    std::vector<std::string> programs;
};

TEST_F(CurrentProject, AnEntryNoProgramMayWorkOnIsRefusedAlikeByEveryProgram) {
    struct Case {
        const char* what;
        std::string main_name, folder;
        bool log_in_q;   // the folder is fine: an engine says why in its log there
    };
    const std::string q = prog / "q";
    const std::vector<Case> cases = {
        {"comma", "CM", prog / "q,r", false},
        {"quotes", "CM", "\"" + q + "\"", false},
        {"leading blank", "CM", " " + q, false},
        {"trailing blank", "CM", q + " ", false},
        {"control character", "CM", q + "\r" + (prog / "q,r"), false},
        {"relative", "CM", "q", false},
        {"empty", "CM", "", false},
        {"star", "*", q, true},
        {"question mark", "C?", q, true},
        {"five letters", "CMXYZ", q, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_entry(c.main_name, c.folder);
        const auto before = files_under(prog.path(), programs);

        for (const std::string& engine : kEngines) {
            const process::testing::RunResult r = prog.run(prog / engine);
            EXPECT_EQ(r.status, 1) << engine << ": " << r.out << r.err;
            EXPECT_NE(r.out.find(kCheckProject), std::string::npos) << engine << ": " << r.out << r.err;
            auto after = files_under(prog.path(), programs);
            // Only the engine's log is new, in a folder that can hold it, and it says why.
            for (auto it = after.begin(); it != after.end();) {
                if (before.count(it->first)) {
                    ++it;
                    continue;
                }
                EXPECT_TRUE(c.log_in_q && it->first.starts_with("q/") && it->first.ends_with(".DAT"))
                    << engine << " wrote " << it->first;
                EXPECT_NE(cp936::decode(it->second).find(kCheckProject), std::string::npos) << it->first;
                fs::remove(prog / it->first);
                it = after.erase(it);
            }
            EXPECT_EQ(after, before) << engine;
        }

        for (const std::string& program : kWindowPrograms) {
            const process::testing::RunResult r = prog.run(prog / program, {.script = ""});
            EXPECT_NE(r.out.find("MSGBOX"), std::string::npos) << program << ": " << r.out << r.err;
            EXPECT_NE(r.out.find(kCheckProject), std::string::npos) << program << ": " << r.out << r.err;
            EXPECT_EQ(files_under(prog.path(), programs), before) << program;
        }

        // The launcher shows entry 1 and refuses it at OK; a relative folder it makes full.
        const process::testing::RunResult r =
            prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nexpect form1.Command1(0).Visible \"" +
                                                     std::string(c.what == std::string("relative") ? "True" : "False") +
                                                     "\"\n"});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        auto after = files_under(prog.path(), programs);
        after.erase("kel.dat");
        if (c.what == std::string("relative")) {
            const project::ProjectList list = project::parse_project_list(after["GuestTitle"]);
            ASSERT_FALSE(list.entries.empty());
            EXPECT_EQ(list.entries[0].folder, q);
            after["GuestTitle"] = before.at("GuestTitle");
        } else {
            EXPECT_NE(r.out.find("MSGBOX VYM_6.2 | "), std::string::npos) << r.out;
        }
        EXPECT_EQ(after, before);
        fs::remove(prog / "kel.dat");
    }
}

}  // namespace
