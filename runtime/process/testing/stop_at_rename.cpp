// A kill at a rename, as a test makes it, for a program run as a user runs it. Preloaded into
// the program (LD_PRELOAD), this library ends it with SIGKILL as it is about to rename a file
// whose name (the last component of the source) matches the pattern in STOP_AT_RENAME (fnmatch):
// the file stays under the name it had and the rename is never made. Every other rename is
// made as asked. The programs know nothing of it.
#include <dlfcn.h>
#include <fnmatch.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

void stop_if_matched(const char* from) {
    const char* pattern = std::getenv("STOP_AT_RENAME");
    if (pattern == nullptr || from == nullptr) return;
    const char* slash = std::strrchr(from, '/');
    if (::fnmatch(pattern, slash ? slash + 1 : from, 0) == 0) ::kill(::getpid(), SIGKILL);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    stop_if_matched(from);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) {
    stop_if_matched(from);
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(from_folder, from, to_folder, to);
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) {
    stop_if_matched(from);
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(from_folder, from, to_folder, to, flags);
}
