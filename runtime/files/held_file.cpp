#include "runtime/files/held_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "runtime/files/files.h"

namespace files {

namespace {

// A file's identity as the system's list of locks names it: "fe:00:10953794" (device major and
// minor in hex, inode in decimal).
std::string lock_key(const struct stat& st) {
    char key[64];
    std::snprintf(key, sizeof key, "%02x:%02x:%llu", static_cast<unsigned>(major(st.st_dev)),
                  static_cast<unsigned>(minor(st.st_dev)), static_cast<unsigned long long>(st.st_ino));
    return key;
}

bool same_file(int fd, const std::string& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a mark that cannot be written stays as far as it got
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

// /proc/locks, one lock a line: "1: FLOCK  ADVISORY  READ 15807 fe:00:10953794 0 EOF"; a line
// with "->" after the number is a process waiting for a lock, which holds nothing.
std::vector<int> lock_holders(std::string_view path) {
    struct stat st {};
    if (::stat(native_path(path).c_str(), &st) != 0) return {};
    const std::string key = lock_key(st);
    std::vector<int> holders;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, id;
        int pid = 0;
        if (!(fields >> number >> kind) || kind == "->" || !(fields >> mode >> access >> pid >> id)) continue;
        if (kind == "FLOCK" && id == key && pid != ::getpid() &&
            std::find(holders.begin(), holders.end(), pid) == holders.end())
            holders.push_back(pid);
    }
    return holders;
}

bool held_elsewhere(std::string_view path) {
    const int fd = ::open(native_path(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

HeldFile::~HeldFile() { release(false); }

// The lock is taken on the file that has the name: one removed by its holder between the open
// and the lock is let go, and the name tried again.
bool HeldFile::hold(std::string_view path, std::string_view bytes) {
    const std::string native = native_path(path);
    if (fd_ < 0 || native != path_) {
        release(false);
        for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
            const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0) return true;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                return false;
            }
            if (same_file(fd, native)) {
                fd_ = fd;
                path_ = native;
            } else {
                ::close(fd);
            }
        }
        if (fd_ < 0) return true;
    }
    if (::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0) write_all(fd_, bytes);
    return true;
}

bool HeldFile::holds(std::string_view path) const { return fd_ >= 0 && same_file(fd_, native_path(path)); }

void HeldFile::append(std::string_view bytes) {
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_END) < 0) return;
    write_all(fd_, bytes);
}

void HeldFile::release(bool remove) {
    if (fd_ < 0) return;
    if (remove && same_file(fd_, path_)) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace files
