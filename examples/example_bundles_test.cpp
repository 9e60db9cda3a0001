// The example projects: each script, run by qorvi in a scratch program folder whose project
// list names the example in EXAMPLE, must give the shipped bundle byte for byte. The path
// records of the bundle hold the folder it was written in, so they are compared by the
// member's file name only. With EXAMPLES_REGENERATE set, the shipped bundles are written anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "examples/built_examples.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {



// The bundle with each path record (the record after a marker) cut to its file name and
// record ends made CR LF, so bundles written in different folders compare equal.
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
        path_next = record.rfind("===000", 0) == 0 && record.find("END") == std::string::npos;
        out += record + "\r\n";
        at = end + 1;
    }
    return out;
}

// Runs the example's script in a scratch program folder; returns the bundle qorvi wrote.
std::string rebuilt(const std::string& name) {
    process::testing::ProgramFolder program;
    const std::string qorvi = program.copy_program("qorvi");
    std::vector<project::ProjectEntry> entries;
    for (const project::ProjectEntry& e : project::example_entries(program.path()))
        if (e.main_name == name) entries.push_back(e);
    program.write("GuestTitle", project::project_list_bytes(entries));
    std::filesystem::create_directories(program / "EXAMPLE");
    const auto run = program.run(qorvi, {.script = files::read_file(examples::folder + name + ".script"),
                                          .time_limit = std::chrono::seconds(300)});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << name << ":\n" << run.out;
    // The path records name the members under the program folder (EXAMPLE/NAME.0A1), not
    // the scratch folder they were written in.
    std::string bundle = program.read("EXAMPLE/" + name + ".000");
    const std::string scratch = program.path() + "/";
    for (size_t at; (at = bundle.find(scratch)) != std::string::npos;) bundle.erase(at, scratch.size());
    return bundle;
}

TEST(ExampleBundles, EachScriptGivesTheShippedBundle) {
    const bool regenerate = std::getenv("EXAMPLES_REGENERATE") != nullptr;
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        const std::string bundle = rebuilt(name);
        ASSERT_FALSE(bundle.empty()) << "no bundle written";
        if (regenerate) {
            std::ofstream(examples::folder + name + ".000", std::ios::binary) << bundle;
            continue;
        }
        EXPECT_EQ(normalised(bundle), normalised(files::read_file(examples::folder + name + ".000")));
    }
}

TEST(ExampleBundles, PathRecordsAreComparedByFileName) {
    const std::string marker = std::string("===000===0A1") + "===000===0A1";
    EXPECT_EQ(normalised(marker + "\r\n/tmp/a/EXAMPLE/PLAT.0A1\r\n 1 \n===000===END\r\nX:\\B\\EXAMPLE\\PLAT.0A2\r\n"),
              marker + "\r\nPLAT.0A1\r\n 1 \r\n===000===END\r\nX:\\B\\EXAMPLE\\PLAT.0A2\r\n");
}

}  // namespace
