#include "engines/shared/testing/harness.h"

#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "runtime/text/codepage.h"

namespace fs = std::filesystem;

namespace engine::testing {

namespace {
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spill(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string with_crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
        out += c;
    }
    return out;
}
}  // namespace

fs::path engine_program(const std::string& name) {
    const char* bin = std::getenv("SUITE_BIN_DIR");
    if (!bin) throw std::runtime_error("SUITE_BIN_DIR is not set");
    return fs::path(bin) / name;
}

ProgramFolder::ProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "engine-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary program folder");
    dir_ = pattern;
    fs::create_directory(project());
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void ProgramFolder::write_guest_title(const std::string& main_name, const std::string& title, std::string folder) {
    if (folder.empty()) folder = project().string();
    std::string name6 = main_name;
    if (name6.size() < 6) name6.resize(6, ' ');
    spill(dir_ / "GuestTitle", cp936::encode(" 1 \r\n" + main_name + "\r\n" + name6 + title + "\r\n" + folder + "\r\n"));
}

void ProgramFolder::put_text(const std::string& name, std::string_view utf8) const {
    spill(project() / name, cp936::encode(with_crlf(utf8)));
}

void ProgramFolder::put_fixture(const fs::path& source, const std::string& name) const {
    fs::copy_file(source, project() / (name.empty() ? source.filename().string() : name),
                  fs::copy_options::overwrite_existing);
}

RunResult ProgramFolder::run(const fs::path& program, std::chrono::milliseconds time_limit) const {
    fs::path out_file = dir_ / ".stdout", err_file = dir_ / ".stderr";
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::string path = program.string();
        char* argv[] = {path.data(), nullptr};
        ::execv(path.c_str(), argv);
        ::_exit(127);
    }
    RunResult result;
    auto deadline = std::chrono::steady_clock::now() + time_limit;
    int wstatus = 0;
    while (true) {
        pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timed_out && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    result.out = slurp(out_file);
    result.err = slurp(err_file);
    fs::remove(out_file);
    fs::remove(err_file);
    return result;
}

fs::path ProgramFolder::find(const std::string& name) const {
    if (fs::exists(project() / name)) return project() / name;
    for (const auto& e : fs::directory_iterator(project()))
        if (::strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path();
    return {};
}

bool ProgramFolder::has(const std::string& name) const { return !find(name).empty(); }

std::vector<std::string> ProgramFolder::read_lines(const std::string& name) const {
    std::vector<std::string> lines;
    fs::path p = find(name);
    if (p.empty()) return lines;
    std::string text = cp936::decode(slurp(p));
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = nl == std::string::npos ? text.size() : nl + 1;
    }
    return lines;
}

}  // namespace engine::testing
