// For tests: a child process that takes holds (a mark, a folder lock) as another program of the
// suite does, and keeps them until it is ended.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace files {

// A child process that runs `hold` and then waits, holding what it took, until it is ended.
// Its number, once it has taken what it holds; -1 when it could not be started.
inline pid_t child_holding(const std::function<void()>& hold) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        hold();
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool taken = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return taken ? pid : -1;
}

// Ends the child and collects it.
inline void end_child(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace files
