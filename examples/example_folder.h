// A scratch program folder laid out with a shipped example, as the launcher leaves it when the
// example is chosen and confirmed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "examples/built_examples.h"
#include "project/bundle.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace examples {

// Writes the project list naming the example in EXAMPLE, lays out the shipped bundles of the
// example of the given extensions (".000", ".PRE") there and splits them into their member files.
inline void lay_out_example(const process::testing::ProgramFolder& program, const std::string& name,
                            const std::vector<std::string>& bundles) {
    std::vector<project::ProjectEntry> entries;
    for (const project::ProjectEntry& e : project::example_entries(program.path()))
        if (e.main_name == name) entries.push_back(e);
    program.write("GuestTitle", project::project_list_bytes(entries));
    std::filesystem::create_directories(program / "EXAMPLE");
    for (const std::string& ext : bundles) {
        program.write("EXAMPLE/" + name + ext, files::read_file(folder + name + ext));
        const auto split = ext == ".000" ? project::split_000_bundle : project::split_pre_bundle;
        EXPECT_TRUE(split(program / "EXAMPLE", name).empty()) << ext;
    }
}

// In record `line` (from 1) of the file `name` of EXAMPLE, the first `from` becomes `to`.
inline void change_record(const process::testing::ProgramFolder& program, const std::string& name, int line,
                          const std::string& from, const std::string& to) {
    std::string bytes = files::read_file(program / ("EXAMPLE/" + name));
    std::size_t at = 0;
    for (int n = 1; n < line; ++n) at = bytes.find('\n', at) + 1;
    const std::size_t end = bytes.find('\n', at);
    const std::size_t found = bytes.substr(at, end - at).find(from);
    ASSERT_NE(found, std::string::npos) << name << " record " << line << " holds no " << from;
    bytes.replace(at + found, from.size(), to);
    program.write("EXAMPLE/" + name, bytes);
}

// An engine's log ends with the stop line only after a run that succeeded.
inline bool has_stop_line(const std::vector<std::string>& log) {
    for (const std::string& line : log)
        if (line == " Stop - Program terminated") return true;
    return false;
}

}  // namespace examples
