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
#include <utility>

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

// Whether every byte was written; errno tells why not.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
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
    const int fd = ::open(native_path(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::string mark_temporary_name(std::string_view mark_name, int process) {
    return std::string(mark_name) + "." + std::to_string(process) + ".new";
}

std::optional<MarkTemporaryOf> mark_temporary_of(std::string_view name) {
    if (!name.ends_with(".new")) return std::nullopt;
    name.remove_suffix(4);
    const size_t process_at = name.rfind('.');
    if (process_at == std::string_view::npos || process_at == 0) return std::nullopt;
    const std::string_view process = name.substr(process_at + 1);
    const bool digits = !process.empty() && process.size() <= 9 && process.front() != '0' &&
                        std::all_of(process.begin(), process.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return std::nullopt;
    return MarkTemporaryOf{std::string(name.substr(0, process_at)), std::stoi(std::string(process))};
}

HeldFile::~HeldFile() { release(false); }

namespace {

// Why a mark cannot be made under its name, from the error of the open or the rename, in the
// words of the messages that quote it.
std::string not_made_because(int error) {
    switch (error) {
    case ELOOP: return "是链接";
    case EISDIR: return "是文件夹";
    case EACCES:
    case EPERM: return "没有写入权限";
    case EROFS: return "所在的文件系统只能读出";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case ENOENT:
    case ENOTDIR: return "所在的文件夹不存在";
    default: return "系统错误代码 " + std::to_string(error);
    }
}

// A new file beside the mark, made by this process and locked, holding the bytes: the mark to
// be, before it takes its name. -1 when it cannot be made (the reason in `why`).
int new_mark(const std::string& path, std::string_view bytes, std::string& temp, std::string& why) {
    temp = mark_temporary_name(path, ::getpid());
    ::unlink(temp.c_str());  // one left by an earlier process of this number
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = not_made_because(errno);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !write_all(fd, bytes)) {
        why = not_made_because(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

// Gives the new mark the name only while nothing has it: false with EEXIST when something
// does. A file system that cannot rename so takes a second name for the file instead.
bool take_free_name(const std::string& temp, const std::string& name) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    return errno == EINVAL && ::link(temp.c_str(), name.c_str()) == 0;
}

// What stands under a mark's name, as a process that would hold it finds it.
struct AtTheName {
    enum Kind { Nothing, Free, HeldElsewhere, Changed, NotAMark };
    AtTheName(Kind k, int f = -1, std::string w = {}) : kind(k), fd(f), why(std::move(w)) {}
    Kind kind;
    int fd;           // Free: the file there, locked by this process until it is replaced
    std::string why;  // NotAMark: why no mark can be made there
};

// The file under the name is locked, so that one held by another process is left alone; one
// that its holder replaced or removed between the open and the lock has changed.
AtTheName look_at_name(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return {AtTheName::Nothing};
    if (fd < 0) return {AtTheName::NotAMark, -1, not_made_because(errno)};
    struct stat st {};
    AtTheName at{AtTheName::Free, fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        at = {AtTheName::NotAMark, -1, S_ISDIR(st.st_mode) ? "是文件夹" : "不是普通文件"};
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) at = {AtTheName::HeldElsewhere};
    else if (!same_file(fd, path)) at = {AtTheName::Changed};
    if (at.fd < 0) ::close(fd);
    return at;
}

// The spelling a mark takes: the one given when anything stands under it (a link or a folder
// there refuses the mark, never passed by), otherwise that of an earlier mark of the name in
// other capitals, which the new mark replaces, so that the name holds one mark.
std::string mark_name(const std::string& native) {
    struct stat st {};
    if (::lstat(native.c_str(), &st) == 0 || errno != ENOENT) return native;
    return find_file(native).value_or(native);
}

}  // namespace

std::optional<std::string> held_spelling(std::string_view path, const HeldFile* mine) {
    const std::string native = native_path(path);
    std::vector<std::string> found = spellings(native);
    std::stable_partition(found.begin(), found.end(), [&](const std::string& p) { return p == native; });
    for (const std::string& spelling : found)
        if (!(mine && mine->holds(spelling)) && held_elsewhere(spelling)) return spelling;
    return std::nullopt;
}

// The mark is always made new beside its name and then given the name, locked and written:
// whatever had the name before (a mark left by an ended process, a hard link to a file
// elsewhere) is replaced, never written into, once this process holds it. Where nothing had the
// name, the new mark takes it only while nothing has, so that of two processes that make the
// mark at the same moment one is refused; the name is tried again when it changed meanwhile.
// The name is one name whatever its capitals: a mark held under another spelling refuses the
// hold, before the mark is made and once it has its name, so that of two processes that make
// it in other capitals at the same moment neither holds it alone unseen.
bool HeldFile::hold(std::string_view path, std::string_view bytes) {
    const std::string native = mark_name(native_path(path));
    not_made_.reset();
    if (fd_ >= 0 && (native != path_ || !same_file(fd_, native))) release(false);
    if (held_spelling(native, this)) return false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const AtTheName at = fd_ >= 0 ? AtTheName{AtTheName::Free} : look_at_name(native);
        if (at.kind == AtTheName::HeldElsewhere) return false;
        if (at.kind == AtTheName::NotAMark) {
            not_made_ = at.why;
            return false;
        }
        if (at.kind == AtTheName::Changed) continue;
        std::string temp, why;
        const int fd = new_mark(native, bytes, temp, why);
        const bool replacing = at.kind == AtTheName::Free;
        const bool named = fd >= 0 && (replacing ? ::rename(temp.c_str(), native.c_str()) == 0 : take_free_name(temp, native));
        const int error = errno;
        if (at.fd >= 0) ::close(at.fd);
        if (fd >= 0) ::unlink(temp.c_str());
        if (named) {
            release(false);
            fd_ = fd;
            path_ = native;
            if (!held_spelling(native, this)) return true;
            release(true);
            return false;
        }
        if (fd >= 0) ::close(fd);
        if (fd >= 0 && !replacing && error == EEXIST) continue;  // another process made it meanwhile
        not_made_ = fd < 0 ? why : not_made_because(error);
        return false;
    }
    not_made_ = "它的名字一再被别的程序占用又放开";
    return false;
}

bool HeldFile::holds(std::string_view path) const { return fd_ >= 0 && same_file(fd_, native_path(path)); }

void HeldFile::append(std::string_view bytes) {
    // A line that cannot be added leaves the mark as far as it got.
    if (fd_ >= 0 && ::lseek(fd_, 0, SEEK_END) >= 0) write_all(fd_, bytes);
}

void HeldFile::release(bool remove) {
    if (fd_ < 0) return;
    if (remove && same_file(fd_, path_)) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace files
