#include "runtime/files/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/files/commit.h"
#include "runtime/text/chars.h"

namespace files {

namespace fs = std::filesystem;

namespace {

// A path cut into the folder part as given (with its trailing separator, empty for a bare
// name) and the name.
struct SplitPath {
    std::string prefix;
    std::string name;

    // The folder to list: "." for a bare name.
    std::string folder() const { return prefix.empty() ? std::string(".") : prefix; }
};

SplitPath split(std::string_view path) {
    const std::string native = native_path(path);
    const auto slash = native.rfind('/');
    if (slash == std::string::npos) return {"", native};
    return {native.substr(0, slash + 1), native.substr(slash + 1)};
}

std::string reason(int error) { return std::strerror(error); }

FileError error_at(const std::string& what, const std::string& path, int error) {
    return FileError(what + " " + path + ": " + reason(error));
}

// The characters of a UTF-8 name, A-Z folded. A byte that does not start a well-formed
// sequence stands for itself, so a name that is not UTF-8 still compares byte by byte.
std::u32string folded_chars(std::string_view name) {
    std::u32string out;
    for (std::size_t i = 0; i < name.size();) {
        const text::Utf8Char c = text::char_at(name, i);
        // A stray byte takes a value no well-formed character takes.
        out.push_back(!c.well_formed ? 0xDC00 + c.code : c.code < 0x80 ? text::ascii_upper(static_cast<char>(c.code)) : c.code);
        i += c.length;
    }
    return out;
}

// Names of the ordinary files in a folder that the test accepts, sorted. A folder that cannot
// be listed gives an empty list.
template <typename Accept>
std::vector<std::string> files_in(const SplitPath& where, Accept accept) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(where.folder(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code type_ec;
        if (accept(name) && it->is_regular_file(type_ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Writes every byte; returns 0 or the error number.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

std::string read_all(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw error_at("cannot read", path, errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw error_at("cannot read", path, error);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Creates a new temporary file beside the target; returns its descriptor and sets its path.
int create_temporary(const SplitPath& target, std::string& temp_path) {
    static std::atomic<unsigned> counter = 0;
    for (;;) {
        temp_path = target.prefix + temporary_name(target.name, ::getpid(), ++counter);
        const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

// Deletes every file of the list and returns those deleted; a file that stays does not stop
// the others, and afterwards a FileError, its message begun by the heading, names each one.
std::vector<std::string> delete_each(const std::vector<std::string>& paths, const std::string& heading) {
    std::vector<std::string> deleted;
    std::string failures;
    for (const std::string& path : paths) {
        if (::unlink(path.c_str()) == 0)
            deleted.push_back(path);
        else
            failures += (failures.empty() ? "" : "; ") + path + ": " + reason(errno);
    }
    if (!failures.empty()) throw FileError(heading + failures);
    return deleted;
}

}  // namespace

std::string native_path(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    const bool drive = out.size() >= 2 && out[1] == ':' &&
                       ((out[0] >= 'A' && out[0] <= 'Z') || (out[0] >= 'a' && out[0] <= 'z')) &&
                       (out.size() == 2 || out[2] == '/');
    if (drive) out = out.size() == 2 ? std::string("/") : out.substr(2);
    return out;
}

bool same_name(std::string_view a, std::string_view b) { return folded_chars(a) == folded_chars(b); }

bool name_matches(std::string_view pattern, std::string_view name) {
    const std::u32string p = folded_chars(pattern);
    const std::u32string n = folded_chars(name);
    // Greedy match that backtracks to the last "*": linear in practice, no recursion.
    std::size_t pi = 0, ni = 0, star = std::u32string::npos, star_ni = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            star = pi++;
            star_ni = ni;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            ni = ++star_ni;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

namespace {
// Full paths of the ordinary files of the path's folder whose names the test accepts, sorted.
template <typename Accept>
std::vector<std::string> paths_in(const SplitPath& where, Accept accept) {
    if (where.name.empty()) return {};
    std::vector<std::string> found = files_in(where, accept);
    for (auto& name : found) name = where.prefix + name;
    return found;
}
}  // namespace

std::vector<std::string> matching_files(std::string_view path) {
    const SplitPath where = split(path);
    return paths_in(where, [&](const std::string& name) { return name_matches(where.name, name); });
}

bool path_exists(std::string_view path) noexcept {
    try {
        return !matching_files(path).empty();
    } catch (...) {
        return false;
    }
}

std::optional<std::string> find_file(std::string_view path) {
    const SplitPath where = split(path);
    if (where.name.empty()) return std::nullopt;
    const std::vector<std::string> found =
        files_in(where, [&](const std::string& name) { return same_name(where.name, name); });
    if (found.empty()) return std::nullopt;
    const auto exact = std::find(found.begin(), found.end(), where.name);
    return where.prefix + (exact != found.end() ? *exact : found.front());
}

std::vector<std::string> spellings(std::string_view path) {
    const SplitPath where = split(path);
    return paths_in(where, [&](const std::string& name) { return same_name(where.name, name); });
}

std::vector<std::string> delete_matching(std::string_view pattern) {
    return delete_each(matching_files(pattern), "cannot delete ");
}

std::vector<std::string> delete_file(std::string_view path) { return delete_each(spellings(path), "cannot delete "); }

namespace {

// After a new file took the target's name: another spelling of the same name would be found by
// a lookup without regard to case. The new content is in place and a lookup prefers the exact
// spelling, so an old spelling that cannot be removed does not make the write a failure.
void remove_other_spellings(const SplitPath& target) {
    std::vector<std::string> variants = files_in(target, [&](const std::string& name) {
        return name != target.name && same_name(name, target.name);
    });
    for (auto& name : variants) ::unlink((target.prefix + name).c_str());
}

}  // namespace

namespace {

// Writes the bytes to the part file of a target, made new (whatever held its name removed
// first, never written through), with the permissions of the file it is to replace; the data
// reaches the disk with the commit. Throws FileError naming the target; nothing is then left.
void finished_part(const SplitPath& target, const std::string& part, std::string_view bytes) {
    const std::string target_path = target.prefix + target.name;
    if (target.name.empty()) throw FileError("cannot write " + target_path + ": no file name");
    if (::unlink(part.c_str()) != 0 && errno != ENOENT) throw error_at("cannot write", target_path, errno);
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw error_at("cannot write", target_path, errno);
    struct stat old {};
    const std::optional<std::string> old_path = find_file(target_path);
    if (old_path && ::stat(old_path->c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    int error = write_all(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(part.c_str());
        throw error_at("cannot write", target_path, error);
    }
}

// Writes the bytes to a new temporary file beside the target, on the disk, with the
// permissions of the file it is to replace; returns its path. Throws FileError naming the
// target; nothing is then left behind.
std::string finished_temporary(const SplitPath& target, std::string_view bytes) {
    const std::string target_path = target.prefix + target.name;
    if (target.name.empty()) throw FileError("cannot write " + target_path + ": no file name");
    std::string temp_path;
    const int fd = create_temporary(target, temp_path);
    if (fd < 0) throw error_at("cannot write", target_path, errno);
    // The new content keeps the permissions of the file it replaces, whatever its spelling.
    struct stat old {};
    const std::optional<std::string> old_path = find_file(target_path);
    if (old_path && ::stat(old_path->c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    int error = write_all(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temp_path.c_str());
        throw error_at("cannot write", target_path, error);
    }
    return temp_path;
}

}  // namespace

void replace_file(std::string_view path, std::string_view bytes) {
    const SplitPath target = split(path);
    const std::string target_path = target.prefix + target.name;
    const std::string temp_path = finished_temporary(target, bytes);
    if (::rename(temp_path.c_str(), target_path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_path.c_str());
        throw error_at("cannot replace", target_path, error);
    }
    remove_other_spellings(target);
}

namespace {

// The part files and the old files kept beside their targets while replace_files gives the
// new files their names; whatever the write leaves of them goes.
struct ReplaceSteps {
    std::vector<CommitStep> steps;
    std::vector<bool> kept;   // by step: its old file is kept under kept_name

    static std::string kept_name(const std::string& target) { return target + kKeptSuffix; }

    void remove_parts_and_kept() const {
        for (const CommitStep& s : steps) ::unlink(s.source.c_str());
        remove_kept();
    }

    // The old file of step i kept beside it under a second name, so that it can take its name
    // back: a copy where the file system has no second names. Nothing to keep where the target
    // is no ordinary file (a folder in the way fails the rename, which undoes the write).
    // Throws FileError naming the target.
    void keep_old(std::size_t i) {
        const std::string& target = steps[i].target;
        struct stat st {};
        const bool old = ::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        kept.push_back(false);
        if (!old) return;
        const std::string kept_path = kept_name(target);
        bool linked = ::link(target.c_str(), kept_path.c_str()) == 0;
        if (!linked && errno == EEXIST)  // one a write cut short left
            linked = ::unlink(kept_path.c_str()) == 0 && ::link(target.c_str(), kept_path.c_str()) == 0;
        if (!linked && errno != EPERM && errno != EOPNOTSUPP) throw error_at("cannot keep the old file", target, errno);
        if (!linked) finished_part(split(target), kept_path, read_all(target));
        kept.back() = true;
    }

    // The index of the step that failed: the first whose part file is still there (the steps
    // are made in their order, each taking its part file away); none when every step was made.
    std::optional<std::size_t> failed() const {
        struct stat st {};
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (::lstat(steps[i].source.c_str(), &st) == 0) return i;
        return std::nullopt;
    }

    void remove_kept() const {
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i]) ::unlink(kept_name(steps[i].target).c_str());
    }

    // The steps before `failed` undone, the last first: each new file goes back to its part
    // file, and the old file takes its name again (or the name is left empty where there was
    // none). Until the list goes a kill leaves a write that the next opening completes from it,
    // every part file that is back taking its name again. False when a rename fails.
    bool undo(std::size_t failed) const {
        for (std::size_t i = failed; i-- > 0;) {
            const CommitStep& s = steps[i];
            if (::rename(s.target.c_str(), s.source.c_str()) != 0) return false;
            if (kept[i] && ::rename(kept_name(s.target).c_str(), s.target.c_str()) != 0) return false;
        }
        return true;
    }
};

}  // namespace

void replace_files(const std::vector<std::pair<std::string, std::string>>& contents) {
    if (contents.empty()) return;
    std::vector<SplitPath> targets;
    for (const auto& [path, bytes] : contents) targets.push_back(split(path));
    const std::string& folder = targets.front().prefix;
    // The runs that complete the writes of a folder cut short keep out while this one works.
    FolderLock lock(folder.empty() ? std::string(".") : folder);
    lock.share();
    ReplaceSteps r;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string target_path = targets[i].prefix + targets[i].name;
        try {
            if (targets[i].prefix != folder) throw FileError("cannot write " + target_path + " with files of another folder");
            r.steps.push_back({target_path + kPartSuffix, target_path});
            finished_part(targets[i], r.steps.back().source, contents[i].second);
            r.keep_old(i);
        } catch (const FileError& e) {
            r.remove_parts_and_kept();
            throw ReplaceError(e.what(), contents[i].first, {});
        }
    }
    const std::string main = targets.front().name.substr(0, targets.front().name.find('.'));
    const std::string list = folder + main + "." + std::to_string(::getpid()) + kReplaceListSuffix;
    try {
        commit_files(list, r.steps);
    } catch (const FileError& e) {
        // Before its list was written every file is as it was. After, a step failed: those made
        // are undone at once, and the list goes; should that fail too, the list stays, and the
        // next opening of the project completes the write from it. A list that could not be
        // removed after every step was made leaves the write whole.
        const bool listed = ::access(list.c_str(), F_OK) == 0;
        const std::optional<std::size_t> failed = listed ? r.failed() : std::optional<std::size_t>(0);
        if (failed && listed && !r.undo(*failed))
            throw ReplaceError(std::string(e.what()) + "; not completed: " + list, contents[*failed].first, {list});
        if (listed) ::unlink(list.c_str());
        if (failed) {
            r.remove_parts_and_kept();
            throw ReplaceError(e.what(), contents[*failed].first, {});
        }
    }
    r.remove_kept();
}

NewFile::NewFile(std::string_view path) {
    const SplitPath target = split(path);
    path_ = target.prefix + target.name;
    if (target.name.empty()) throw FileError("cannot write " + path_ + ": no file name");
    std::string temp_path;
    fd_ = create_temporary(target, temp_path);
    if (fd_ < 0) throw error_at("cannot write", path_, errno);
    if (::rename(temp_path.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_path.c_str());
        throw error_at("cannot write", path_, error);
    }
    remove_other_spellings(target);
}

NewFile::~NewFile() {
    if (fd_ >= 0) ::close(fd_);
}

void NewFile::write(std::string_view bytes) {
    if (fd_ < 0) throw FileError("cannot write " + path_ + ": the file is closed");
    if (const int error = write_all(fd_, bytes)) throw error_at("cannot write", path_, error);
}

void NewFile::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw error_at("cannot write", path_, errno);
}

void move_file(std::string_view source, std::string_view target) {
    const std::string from = native_path(source);
    // The content reaches the disk before the name, as in replace_file.
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw error_at("cannot move " + from + " to", native_path(target), errno);
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    if (error != 0) throw error_at("cannot move " + from + " to", native_path(target), error);
    rename_file(source, target);
}

void rename_file(std::string_view source, std::string_view target) {
    rename_only(source, target);
    remove_other_spellings(split(target));
}

void rename_only(std::string_view source, std::string_view target) {
    const SplitPath to = split(target);
    const std::string target_path = to.prefix + to.name;
    if (to.name.empty()) throw FileError("cannot write " + target_path + ": no file name");
    const std::string from = native_path(source);
    if (::rename(from.c_str(), target_path.c_str()) != 0)
        throw error_at("cannot move " + from + " to", target_path, errno);
}

void remove_other_spellings(const std::vector<std::string>& paths) {
    std::map<std::string, std::vector<std::string>> names_by_folder;  // by folder prefix
    for (const std::string& path : paths) {
        const SplitPath where = split(path);
        if (!where.name.empty()) names_by_folder[where.prefix].push_back(where.name);
    }
    for (const auto& [prefix, names] : names_by_folder) {
        std::map<std::u32string, std::vector<const std::string*>> wanted;  // folded name: its exact spellings
        for (const std::string& name : names) wanted[folded_chars(name)].push_back(&name);
        const SplitPath folder{prefix, "."};
        const std::vector<std::string> others = files_in(folder, [&](const std::string& name) {
            const auto it = wanted.find(folded_chars(name));
            return it != wanted.end() &&
                   std::none_of(it->second.begin(), it->second.end(), [&](const std::string* w) { return *w == name; });
        });
        for (const std::string& name : others) ::unlink((prefix + name).c_str());
    }
}

std::string read_file(std::string_view path) {
    const int fd = ::open(native_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw error_at("cannot read", std::string(path), errno);
    std::string bytes;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    const int error = n < 0 ? errno : 0;
    ::close(fd);
    if (error != 0) throw error_at("cannot read", std::string(path), error);
    return bytes;
}

std::string temporary_name(std::string_view target_name, int process, unsigned count) {
    return ".~" + std::string(target_name) + "." + std::to_string(process) + "." + std::to_string(count) + ".tmp";
}

std::optional<TemporaryOf> temporary_of(std::string_view name) {
    if (!name.starts_with(".~") || !name.ends_with(".tmp")) return std::nullopt;
    name = name.substr(2, name.size() - 6);
    // The last two parts of what is left: the process and the count, digits each.
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 9 && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t count_at = name.rfind('.');
    if (count_at == std::string_view::npos || count_at == 0 || !digits(name.substr(count_at + 1))) return std::nullopt;
    const std::size_t process_at = name.rfind('.', count_at - 1);
    if (process_at == std::string_view::npos || process_at == 0) return std::nullopt;
    const std::string_view process = name.substr(process_at + 1, count_at - process_at - 1);
    if (!digits(process) || process.front() == '0') return std::nullopt;
    return TemporaryOf{std::string(name.substr(0, process_at)), std::stoi(std::string(process))};
}

void copy_file(std::string_view source, std::string_view target) {
    const std::optional<std::string> from = find_file(source);
    if (!from) throw error_at("cannot copy", native_path(source), ENOENT);
    replace_file(target, read_all(*from));
}

bool folder_exists(std::string_view path) noexcept {
    struct stat st {};
    const std::string native = native_path(path);
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void create_folder(std::string_view path) {
    const std::string native = native_path(path);
    if (::mkdir(native.c_str(), 0777) != 0) throw error_at("cannot create folder", native, errno);
}

std::string program_folder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw FileError("cannot find the program folder: " + ec.message());
    return exe.parent_path().string();
}

}  // namespace files
