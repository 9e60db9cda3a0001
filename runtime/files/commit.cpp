#include "runtime/files/commit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "runtime/files/files.h"
#include "runtime/text/chars.h"

namespace files {

namespace {

constexpr std::string_view kHead = "COMMIT";
constexpr std::string_view kEnd = "END";

// A list the suite writes names a few dozen files by their names alone: one far longer was not
// written by it, and is refused without being read.
constexpr off_t kLongestList = 64 * 1024;

FileError error_at(const std::string& what, const std::string& path, int error) {
    return FileError(what + " " + path + ": " + std::strerror(error));
}

void point(const std::function<void(CommitPoint, std::size_t)>& at_point, CommitPoint p, std::size_t step = 0) {
    if (at_point) at_point(p, step);
}

// A name as a refusal quotes it: printable ASCII (a file of a project has no other), every
// other byte a "?", and cut after 60 characters, so that a hostile line cannot fill the log.
std::string shown_name(std::string_view name) {
    constexpr std::size_t kLongest = 60;
    std::string out;
    for (const char c : name.substr(0, kLongest)) out += c >= 0x20 && c < 0x7F ? c : '?';
    return name.size() > kLongest ? out + "...（共 " + std::to_string(name.size()) + " 字节）" : out;
}

// Whether a step's name is a name of the list's own folder alone: no separator, no "..", so
// that no step, however its name was come by, reaches out of the folder. The one rule of the
// side that writes a list and of the side that reads one.
bool name_in_folder(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// The folder of a list, opened once: every step acts on a name in it, never on a path resolved
// again, so a link among the folders on the way cannot lead a step elsewhere.
class ListFolder {
public:
    ListFolder(const std::string& list) {
        const std::size_t slash = list.rfind('/');
        path_ = slash == std::string::npos ? std::string() : list.substr(0, slash + 1);
        name_ = list.substr(path_.size());
        fd_ = ::open(path_.empty() ? "." : path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) throw error_at("cannot open the folder of", list, errno);
    }
    ~ListFolder() { ::close(fd_); }
    ListFolder(const ListFolder&) = delete;
    ListFolder& operator=(const ListFolder&) = delete;

    int fd() const { return fd_; }
    const std::string& list_name() const { return name_; }
    std::string path(std::string_view name) const { return path_ + std::string(name); }

    // The name of a file of this folder given by its path; FileError for one elsewhere.
    std::string name_of(const std::string& path) const {
        const std::string native = native_path(path);
        if (native.size() <= path_.size() || native.compare(0, path_.size(), path_) != 0 ||
            !name_in_folder(std::string_view(native).substr(path_.size())))
            throw FileError("cannot list " + native + " for a commit in " + (path_.empty() ? "." : path_));
        return native.substr(path_.size());
    }

    // Whether the name holds an ordinary file itself (a link is not one); false when missing.
    bool is_file(const std::string& name) const {
        struct stat st {};
        return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    }
    bool exists(const std::string& name) const {
        struct stat st {};
        return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // A step; the other spellings of its target go after all steps (remove_other_spellings, one
    // look at the folder), which also removes those of a deleted target.
    void make_step(const CommitStep& s) const {
        if (!s.source.empty()) {
            if (::renameat(fd_, s.source.c_str(), fd_, s.target.c_str()) != 0)
                throw error_at("cannot move " + path(s.source) + " to", path(s.target), errno);
        } else if (::unlinkat(fd_, s.target.c_str(), 0) != 0 && errno != ENOENT) {
            throw error_at("cannot delete", path(s.target), errno);
        }
    }

    // The ordinary files whose names differ from a target's only by case are removed, so that
    // a lookup without regard to case finds the target. One look at the folder.
    void remove_other_spellings(const std::vector<CommitStep>& steps) const {
        const int listing = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
        if (!dir) {
            if (listing >= 0) ::close(listing);
            return;
        }
        ::rewinddir(dir);
        std::vector<std::string> others;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            const bool other = std::any_of(steps.begin(), steps.end(), [&](const CommitStep& s) {
                return name != s.target && same_name(name, s.target);
            });
            if (other && is_file(name)) others.push_back(name);
        }
        ::closedir(dir);
        for (const std::string& name : others) ::unlinkat(fd_, name.c_str(), 0);
    }

    void remove(const std::string& name) const {
        if (::unlinkat(fd_, name.c_str(), 0) != 0) throw error_at("cannot delete", path(name), errno);
    }

private:
    std::string path_;   // with its trailing separator; empty for the current folder
    std::string name_;
    int fd_ = -1;
};

// The data of the finished files written out, all of them under way at once, then each file
// synced with its size (fdatasync): whatever the file system, every file the list names is on
// the disk before the list.
void write_out(const ListFolder& folder, const std::vector<CommitStep>& steps) {
    std::vector<int> open_files;
    const auto close_all = [&] {
        for (const int fd : open_files) ::close(fd);
    };
    for (const CommitStep& s : steps) {
        if (s.source.empty()) continue;
        const int fd = ::openat(folder.fd(), s.source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            close_all();
            throw error_at("cannot move " + folder.path(s.source) + " to", folder.path(s.target), error);
        }
        open_files.push_back(fd);
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    for (const int fd : open_files) {
        if (::fdatasync(fd) != 0) {
            const int error = errno;
            close_all();
            throw error_at("cannot sync", "a finished file", error);
        }
    }
    close_all();
}

// The list's text: per step its kind, the finished file's name (empty for a deletion) and the
// target's name, names of the list's own folder alone.
std::string list_text(const std::vector<CommitStep>& steps) {
    std::string text = std::string(kHead) + "\n";
    for (const CommitStep& s : steps) text += (s.source.empty() ? "D\n" : "M\n") + s.source + "\n" + s.target + "\n";
    return text + std::string(kEnd) + "\n";
}

// Writes the list under its name, made new (whatever held the name removed first, never written
// through), and syncs it; on failure nothing of it is left.
void write_list(const ListFolder& folder, const std::string& text) {
    const std::string& name = folder.list_name();
    const std::string shown = folder.path(name);
    if (::unlinkat(folder.fd(), name.c_str(), 0) != 0 && errno != ENOENT) throw error_at("cannot write", shown, errno);
    const int fd = ::openat(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw error_at("cannot write", shown, errno);
    int error = 0;
    for (std::string_view rest = text; error == 0 && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlinkat(folder.fd(), name.c_str(), 0);
        throw error_at("cannot write", shown, error);
    }
}

// A list found in the folder: its steps when it is complete, nothing for one that is not whole
// as commit_files writes it (cut short while it was written, or never written so: other line
// ends, bytes of another kind), or why it is refused unread (not an ordinary file, or longer
// than any list the suite writes).
struct FoundList {
    std::optional<std::vector<CommitStep>> steps;
    std::optional<std::string> refusal;
};

FoundList read_list(const ListFolder& folder) {
    const std::string shown = folder.path(folder.list_name());
    const int fd = ::openat(folder.fd(), folder.list_name().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw error_at("cannot read", shown, errno);
    struct stat st {};
    std::string text;
    std::optional<std::string> refusal;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) refusal = "它不是普通文件";
    else if (st.st_size > kLongestList)
        refusal = "它长 " + std::to_string(st.st_size) + " 字节，比本系统写的任何清单都长";
    else
        text.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t n = text.empty() ? 0 : ::pread(fd, text.data(), text.size(), 0);
    const int error = errno;
    ::close(fd);
    if (refusal) return {std::nullopt, refusal};
    if (n < 0) throw error_at("cannot read", shown, error);
    text.resize(static_cast<std::size_t>(n));

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) return {};  // the last line is cut short
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    if (lines.size() < 2 || lines.front() != kHead || lines.back() != kEnd || (lines.size() - 2) % 3 != 0) return {};
    std::vector<CommitStep> steps;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 3) {
        if (lines[i] == "M" && !lines[i + 1].empty()) steps.push_back({lines[i + 1], lines[i + 2]});
        else if (lines[i] == "D" && lines[i + 1].empty()) steps.push_back({"", lines[i + 2]});
        else return {};
    }
    return {steps, std::nullopt};
}

bool is_alnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_alnum(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_alnum);
}

// The extension of a file of the project of that main name, with its point: the main name and
// an extension of one to three letters or digits, or a drawing (the main name, the drawing's
// four letters or digits, ".SCR", so that no drawing of another project whose main name begins
// with this one's is taken for one of this project's). Nothing for any other name.
std::optional<std::string_view> project_extension(std::string_view name, std::string_view main) {
    if (name.size() <= main.size() || !text::equal_ignoring_case(name.substr(0, main.size()), main)) return std::nullopt;
    const std::string_view rest = name.substr(main.size());
    if (rest.front() == '.') {
        if (rest.size() <= 4 && all_alnum(rest.substr(1))) return rest;
        return std::nullopt;
    }
    if (rest.size() == 8 && text::equal_ignoring_case(rest.substr(4), ".SCR") && all_alnum(rest.substr(0, 4)))
        return rest.substr(4);
    return std::nullopt;
}

// The kind of a list, by its name: the suffix of a list of moves alone (replace_files) or of
// an engine's results, and what a message calls it.
struct ListKind {
    std::string_view suffix;
    const char* called;
};

ListKind list_kind(std::string_view list_name) {
    if (list_name.ends_with(kReplaceListSuffix)) return {kReplaceListSuffix, "原始数据写入清单"};
    return {kCommitListSuffix, "提交清单"};
}

// The main name of a list named by a main name, a process number and the suffix of its kind;
// nothing for any other name.
std::optional<std::string> list_main_name(const std::string& list_name) {
    const std::string_view suffix = list_kind(list_name).suffix;
    if (!list_name.ends_with(suffix)) return std::nullopt;
    const std::string_view stem = std::string_view(list_name).substr(0, list_name.size() - suffix.size());
    const std::size_t dot = stem.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view main = stem.substr(0, dot), pid = stem.substr(dot + 1);
    if (main.size() > 4 || !all_alnum(main) || pid.empty() || !std::all_of(pid.begin(), pid.end(), is_digit))
        return std::nullopt;
    return std::string(main);
}

// Why a complete list may not be carried out, nothing when it may. A list is the project's:
// named by its main name, a process number and the suffix of its kind; each step names a file
// of its own folder by its name alone, the target a file of that project that the list may
// touch, the source the target's part file, an ordinary file where it is still there. A list
// with any other step (a list brought in with the project folder, or placed there) is refused
// whole.
std::optional<std::string> list_refusal(const ListFolder& folder, const std::vector<CommitStep>& steps,
                                        const MayTouch& may_touch) {
    const std::optional<std::string> main = list_main_name(folder.list_name());
    if (!main)
        return "它的文件名不是文件主名、进程号加 " + std::string(list_kind(folder.list_name()).suffix);
    const bool moves_only = folder.list_name().ends_with(kReplaceListSuffix);
    for (const CommitStep& s : steps) {
        for (const std::string& name : {s.source, s.target})
            if (!name.empty() && !name_in_folder(name))
                return "它写有 " + shown_name(name) + "，这不是清单所在文件夹中的文件名";
        if (moves_only && s.source.empty()) return "它要删除 " + shown_name(s.target) + "，这种清单从不删除文件";
        const std::optional<std::string_view> extension = project_extension(s.target, *main);
        if (!extension || !may_touch(*extension))
            return "它写有 " + shown_name(s.target) + "，这不是清单所在文件夹中项目 " + *main + " 的、这种清单可以改动的文件";
        if (s.source.empty()) continue;
        if (s.source != s.target + kPartSuffix)
            return "它要移动 " + shown_name(s.source) + "，这不是 " + shown_name(s.target) + " 的 .part 文件";
        if (folder.exists(s.source) && !folder.is_file(s.source))
            return "它的 .part 文件 " + shown_name(s.source) + " 不是普通文件";
    }
    return std::nullopt;
}

}  // namespace

void commit_files(std::string_view list_path, const std::vector<CommitStep>& steps,
                  const std::function<void(CommitPoint, std::size_t)>& at_point) {
    const ListFolder folder(native_path(list_path));
    std::vector<CommitStep> named;
    for (const CommitStep& s : steps)
        named.push_back({s.source.empty() ? std::string() : folder.name_of(s.source), folder.name_of(s.target)});
    const std::string text = list_text(named);
    write_out(folder, named);
    point(at_point, CommitPoint::FilesSynced);
    write_list(folder, text);
    point(at_point, CommitPoint::ListWritten);
    for (std::size_t i = 0; i < named.size(); ++i) {
        folder.make_step(named[i]);
        point(at_point, CommitPoint::StepMade, i + 1);
    }
    folder.remove_other_spellings(named);
    folder.remove(folder.list_name());
    point(at_point, CommitPoint::ListRemoved);
}

void start_writing_out(int fd, std::size_t from, std::optional<std::size_t> to) noexcept {
    constexpr std::size_t kPage = 4096;
    const std::size_t start = from / kPage * kPage;
    if (fd < 0) return;
    if (!to) {
        ::sync_file_range(fd, static_cast<off_t>(start), 0, SYNC_FILE_RANGE_WRITE);
        return;
    }
    const std::size_t end = *to / kPage * kPage;
    if (end > start)
        ::sync_file_range(fd, static_cast<off_t>(start), static_cast<off_t>(end - start), SYNC_FILE_RANGE_WRITE);
}

CompletedLists complete_commits(std::string_view pattern, const MayTouch& may_touch) {
    CompletedLists done;
    std::string failures;
    for (const std::string& list : matching_files(pattern)) {
        try {
            const ListFolder folder(list);
            // A list that is not whole as commit_files writes it: its commit had not begun.
            const FoundList found = read_list(folder);
            if (found.refusal) throw FileError("拒绝执行：" + *found.refusal);
            if (found.steps) {
                if (const auto why = list_refusal(folder, *found.steps, may_touch)) throw FileError("拒绝执行：" + *why);
                for (const CommitStep& s : *found.steps)
                    if (s.source.empty() || folder.is_file(s.source)) folder.make_step(s);
                folder.remove_other_spellings(*found.steps);
            }
            folder.remove(folder.list_name());
            (found.steps ? done.completed : done.dropped).push_back(list);
        } catch (const FileError& e) {
            failures += std::string(failures.empty() ? "" : "；") + list_kind(list).called + " " + list + " 不能完成（" +
                        e.what() + "）";
        }
    }
    if (!failures.empty()) throw FileError(failures);
    return done;
}

FolderLock::FolderLock(std::string_view folder) {
    const std::string native = folder.empty() ? std::string(".") : native_path(folder);
    fd_ = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::try_alone() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

void FolderLock::share() {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
}

std::optional<std::string> complete_commits_when_alone(std::string_view pattern, const MayTouch& may_touch) noexcept {
    try {
        const std::string native = native_path(pattern);
        const std::size_t slash = native.rfind('/');
        FolderLock lock(slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1));
        if (!lock.try_alone()) return std::nullopt;
        complete_commits(native, may_touch);
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace files
