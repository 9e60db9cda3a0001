#include "runtime/process/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace process {

namespace {

// What the new process reports back through the pipe when it cannot become the program.
enum class Stage : int { WorkingFolder, Exec, Fork };
struct Failure {
    Stage stage;
    int error;
};

// Everything the new process needs, made before the fork: between fork and exec only calls
// that are safe in a forked copy of a threaded program (no allocation) may run. The files for
// the standard streams are closed again here when the program has them.
struct Prepared {
    std::vector<std::string> env;
    std::vector<char*> envp;
    std::vector<char*> argv;
    int input_fd = -1;
    int output_fd = -1;
    int error_fd = -1;
    int max_fd = 0;

    Prepared() = default;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() {
        for (const int fd : {input_fd, output_fd, error_fd})
            if (fd >= 0) ::close(fd);
    }
};

// Opens a file given for a standard stream (-1 when none is given); throws StartError.
int open_stream_file(const Launch& launch, const std::string& path, int flags, const char* stream) {
    if (path.empty()) return -1;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        throw StartError("cannot start " + launch.program + ": " + stream + " file " + path + ": " + std::strerror(error),
                         StartError::Cause::StreamFile, error);
    }
    return fd;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> child_environment(const Launch& launch) {
    std::vector<std::string> replaced = launch.unset_env;
    for (const auto& [name, value] : launch.set_env) replaced.push_back(name);
    replaced.push_back("SUITE_WINDOW");

    std::vector<std::string> env;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        if (!listed(replaced, text.substr(0, text.find('=')))) env.push_back(text);
    }
    for (const auto& [name, value] : launch.set_env) env.push_back(name + "=" + value);
    env.push_back(std::string("SUITE_WINDOW=") + (launch.window == Window::Hidden ? "hidden" : "normal"));
    return env;
}

StartError start_error(const Launch& launch, const Failure& failure) {
    const std::string reason = std::strerror(failure.error);
    switch (failure.stage) {
    case Stage::WorkingFolder:
        return {"cannot start " + launch.program + " in " + launch.working_folder + ": " + reason,
                StartError::Cause::WorkingFolder, failure.error};
    case Stage::Fork:
        return {"cannot start " + launch.program + ": no new process: " + reason, StartError::Cause::NewProcess,
                failure.error};
    case Stage::Exec:
        break;
    }
    return {"cannot start " + launch.program + ": " + reason, StartError::Cause::Program, failure.error};
}

// Runs in the new process: becomes the program or reports why not and ends.
[[noreturn]] void become_program(const Launch& launch, Prepared& prepared, int report_fd) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &default_action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    Failure failure{Stage::WorkingFolder, 0};
    if (::chdir(launch.working_folder.c_str()) == 0) {
        if (prepared.input_fd >= 0) ::dup2(prepared.input_fd, STDIN_FILENO);
        if (prepared.output_fd >= 0) {
            ::dup2(prepared.output_fd, STDOUT_FILENO);
            ::dup2(prepared.output_fd, STDERR_FILENO);
        }
        if (prepared.error_fd >= 0) ::dup2(prepared.error_fd, STDERR_FILENO);
        // No open file of this process passes on to the program.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
            for (int fd = 3; fd < prepared.max_fd; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::execve(launch.program.c_str(), prepared.argv.data(), prepared.envp.data());
        failure.stage = Stage::Exec;
    }
    failure.error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report_fd, &failure, sizeof failure);
    ::_exit(127);
}

void wait_for(pid_t pid, int& status) {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

enum class Mode {
    Detached,  // through an intermediate process that ends at once: no child of ours, no zombie
    Waited,    // a child of ours that the caller waits for
    Followed,  // a child of ours in a session of its own, asked now and then whether it runs
};

// Starts the program; returns the pid of the child (0 when detached).
pid_t spawn(const Launch& launch, Mode mode) {
    const bool detached = mode == Mode::Detached;
    Prepared prepared;
    prepared.env = child_environment(launch);
    for (auto& text : prepared.env) prepared.envp.push_back(text.data());
    prepared.envp.push_back(nullptr);
    std::string program = launch.program;
    prepared.argv = {program.data(), nullptr};
    prepared.max_fd = static_cast<int>(std::min(::sysconf(_SC_OPEN_MAX), 65536L));
    prepared.input_fd = open_stream_file(launch, launch.input_file, O_RDONLY, "input");
    prepared.output_fd = open_stream_file(launch, launch.output_file, O_WRONLY | O_CREAT | O_TRUNC, "output");
    prepared.error_fd = open_stream_file(launch, launch.error_file, O_WRONLY | O_CREAT | O_TRUNC, "error");

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) throw start_error(launch, {Stage::Fork, errno});
    // No signal handler of ours may run in the new process before its dispositions are reset.
    sigset_t all, saved;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &saved);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        if (detached) {
            const pid_t program_pid = ::fork();
            if (program_pid < 0) {
                const Failure failure{Stage::Fork, errno};
                [[maybe_unused]] const ssize_t written = ::write(report[1], &failure, sizeof failure);
            }
            if (program_pid != 0) ::_exit(0);
        }
        // The program lives on its own, apart from our terminal and its signals.
        if (mode != Mode::Waited) ::setsid();
        become_program(launch, prepared, report[1]);
    }
    const int fork_error = errno;
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        throw start_error(launch, {Stage::Fork, fork_error});
    }
    int status = 0;
    if (detached) wait_for(pid, status);

    // The pipe closes without a word when the program is running (exec closed it).
    Failure failure{};
    ssize_t got;
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        if (!detached) wait_for(pid, status);
        throw start_error(launch, failure);
    }
    return detached ? 0 : pid;
}

int exit_status(int status) { return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status); }

}  // namespace

void start(const Launch& launch) { spawn(launch, Mode::Detached); }

Followed start_followed(const Launch& launch) { return Followed(spawn(launch, Mode::Followed)); }

Followed& Followed::operator=(Followed&& other) noexcept {
    pid_ = other.pid_;
    other.pid_ = -1;
    return *this;
}

bool Followed::running() {
    if (pid_ < 0) return false;
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended == 0) return true;
    pid_ = -1;  // ended and collected, or no child of ours any more
    return false;
}

void Followed::end() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    wait_for(pid_, status);
    pid_ = -1;
}

int run_and_wait(const Launch& launch) {
    const pid_t pid = spawn(launch, Mode::Waited);
    int status = 0;
    wait_for(pid, status);
    return exit_status(status);
}

std::optional<int> run_and_wait(const Launch& launch, std::chrono::milliseconds time_limit) {
    const pid_t pid = spawn(launch, Mode::Waited);
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) return exit_status(status);
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(pid, SIGKILL);
    wait_for(pid, status);
    return std::nullopt;
}

Measured run_measured(const Launch& launch) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = spawn(launch, Mode::Waited);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return {.status = exit_status(status),
            .wall = std::chrono::steady_clock::now() - started,
            .peak_kib = usage.ru_maxrss};
}

}  // namespace process
