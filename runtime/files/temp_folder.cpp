#include "runtime/files/temp_folder.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "runtime/files/files.h"

namespace files {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view prefix) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / (std::string(prefix) + "_XXXXXX")).string();
    if (ec || !::mkdtemp(pattern.data())) throw FileError("cannot make a temporary folder " + pattern);
    path_ = fs::canonical(pattern, ec).string();
    if (ec) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw FileError("cannot write " + file.string());
}

std::string TempFolder::read(std::string_view name) const {
    try {
        return read_file(*this / name);
    } catch (const FileError&) {
        return {};
    }
}

std::set<std::string> TempFolder::names() const {
    std::set<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path_, ec)) found.insert(e.path().filename().string());
    return found;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
}

namespace {

bool changes_the_disk(unsigned long long nr) {
    static const long calls[] = {
#ifdef SYS_rename
        SYS_rename,
#endif
#ifdef SYS_link
        SYS_link,
#endif
#ifdef SYS_unlink
        SYS_unlink,
#endif
        SYS_renameat, SYS_renameat2, SYS_linkat, SYS_unlinkat, SYS_fsync, SYS_fdatasync};
    for (const long call : calls)
        if (nr == static_cast<unsigned long long>(call)) return true;
    return false;
}

}  // namespace

bool killed_at_call(const std::function<void()>& body, std::size_t n) {
    const pid_t child = ::fork();
    if (child < 0) throw FileError(std::string("cannot fork: ") + std::strerror(errno));
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    std::size_t calls = 0;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) throw FileError("cannot follow the child");
        signal = 0;
        if (::waitpid(child, &status, 0) != child) throw FileError("cannot follow the child");
        if (WIFEXITED(status)) {
            if (WEXITSTATUS(status) != 0) throw FileError("the body failed");
            return false;
        }
        if (WIFSIGNALED(status)) throw FileError("the child ended by a signal");
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info {};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && changes_the_disk(info.entry.nr) && ++calls == n) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
    }
}

std::vector<PlantedLink> links_elsewhere(const std::string& elsewhere, const std::string& nothing) {
    namespace fs = std::filesystem;
    return {
        {"a hard link", true, [elsewhere](const std::string& name) { fs::create_hard_link(elsewhere, name); }},
        {"a link to a file elsewhere", false, [elsewhere](const std::string& name) { fs::create_symlink(elsewhere, name); }},
        {"a link to nothing", false, [nothing](const std::string& name) { fs::create_symlink(nothing, name); }},
    };
}

}  // namespace files
