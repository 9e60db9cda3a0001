// Runs an engine as the launcher does: as a process whose current directory is a temporary
// program folder holding GuestTitle, with the project in a folder of its own.
//
//     engine::testing::ProgramFolder folder;
//     folder.write_guest_title("WK", "test bridge");
//     folder.put_text("WK.0AA", "...");                  // UTF-8 in, code page 936 + CR LF on disk
//     auto result = folder.run(engine::testing::engine_program("tuz"));
//     EXPECT_EQ(result.status, 0);
//     EXPECT_EQ(folder.read_lines("TUZ.DAT").back(), " Stop - Program terminated");
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

struct RunResult {
    int status = -1;         // exit status; -1 when killed by a signal or the time limit
    bool timed_out = false;
    std::string out, err;    // standard output and standard error, as written
};

// A program in the build's program folder ($SUITE_BIN_DIR).
std::filesystem::path engine_program(const std::string& name);

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The program folder (the engine's current directory) and the project folder inside it.
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path project() const { return dir_ / "project"; }

    // GuestTitle with one entry: count, main name, main name padded to six columns followed
    // by the title, folder (the project folder unless given).
    void write_guest_title(const std::string& main_name, const std::string& title, std::string folder = {});

    // A project file from UTF-8 text: stored in code page 936 with CR LF record ends.
    void put_text(const std::string& name, std::string_view utf8) const;
    // A fixture file copied into the project byte for byte (name: the file's own by default).
    void put_fixture(const std::filesystem::path& source, const std::string& name = {}) const;

    // Runs the program in the program folder; standard input is empty.
    RunResult run(const std::filesystem::path& program,
                  std::chrono::milliseconds time_limit = std::chrono::seconds(60)) const;

    // A project file found without regard to case, as UTF-8 lines without record ends; a
    // direct-access result file gives one line per record. Empty when the file is missing.
    bool has(const std::string& name) const;
    std::vector<std::string> read_lines(const std::string& name) const;

private:
    std::filesystem::path find(const std::string& name) const;
    std::filesystem::path dir_;
};

}  // namespace engine::testing
