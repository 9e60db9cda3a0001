#include "runtime/process/testing/program_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/files/files.h"
#include "runtime/process/process.h"
#include "runtime/text/codepage.h"

namespace fs = std::filesystem;

namespace process::testing {

namespace {

// The file's bytes; empty when it is missing.
std::string read_bytes(const std::string& path) {
    try {
        return files::read_file(path);
    } catch (const files::FileError&) {
        return {};
    }
}

std::string with_crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

std::string built_program(const std::string& name) {
    const char* bin = std::getenv("SUITE_BIN_DIR");
    if (!bin || !*bin) throw std::runtime_error("SUITE_BIN_DIR is not set");
    return std::string(bin) + "/" + name;
}

// The real path of the root: a program sees its folder through its own executable, without links.
ProgramFolder::ProgramFolder() : root_("program-run"), program_folder_(root_ / "program") {
    fs::create_directory(program_folder_);
}

std::string ProgramFolder::project() const {
    const std::string folder = *this / "project";
    fs::create_directories(folder);
    return folder;
}

std::string ProgramFolder::expand(std::string text) const {
    const std::string placeholder = "$PROG";
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + program_folder_.size()))
        text.replace(at, placeholder.size(), program_folder_);
    return text;
}

std::string ProgramFolder::copy_program(const std::string& name) const {
    const std::string copy = *this / name;
    fs::copy_file(built_program(name), copy, fs::copy_options::overwrite_existing);
    return copy;
}

void ProgramFolder::write(const std::string& name, std::string_view bytes) const { root_.write("program/" + name, bytes); }

void ProgramFolder::write_text(const std::string& name, std::string_view utf8) const {
    write(name, cp936::encode(with_crlf(utf8)));
}

// Project files are looked up without regard to case, as every program of the suite does
// ("TST.DAT" written, "tst.dat" asked for).
std::string ProgramFolder::read(const std::string& name) const {
    return read_bytes(files::find_file(*this / name).value_or(*this / name));
}

std::vector<std::string> ProgramFolder::read_lines(const std::string& name) const {
    const std::string text = cp936::decode(read(name));
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

std::set<std::string> ProgramFolder::names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(program_folder_)) found.insert(entry.path().filename().string());
    return found;
}

RunResult ProgramFolder::run(const std::string& program, const RunOptions& options) const {
    Launch launch;
    launch.program = program;
    launch.working_folder = options.working_folder.empty() ? program_folder_ : options.working_folder;
    launch.window = Window::Hidden;
    launch.input_file = "/dev/null";
    launch.output_file = root_ / "run.out";
    launch.error_file = root_ / "run.err";
    if (options.script) {
        const std::string script = root_ / "run.script";
        root_.write("run.script", expand(*options.script));
        launch.set_env = {{"FORMS_SCRIPT", script}};
    } else {
        launch.unset_env = {"FORMS_SCRIPT"};
    }
    const std::optional<int> status = run_and_wait(launch, options.time_limit);
    RunResult result;
    result.status = status.value_or(-1);
    result.timed_out = !status;
    result.out = read_bytes(launch.output_file);
    result.err = read_bytes(launch.error_file);
    return result;
}

}  // namespace process::testing
