#include "runtime/files/commit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

FileError error_at(const std::string& what, const std::string& path, int error) {
    return FileError(what + " " + path + ": " + std::strerror(error));
}

void point(const std::function<void(CommitPoint, std::size_t)>& at_point, CommitPoint p, std::size_t step = 0) {
    if (at_point) at_point(p, step);
}

// The data of the finished files written out, all of them under way at once, then each file
// synced with its size (fdatasync): whatever the file system, every file the list names is on
// the disk before the list.
void write_out(const std::vector<CommitStep>& steps) {
    std::vector<int> open_files;
    const auto close_all = [&] {
        for (const int fd : open_files) ::close(fd);
    };
    for (const CommitStep& s : steps) {
        if (s.source.empty()) continue;
        const int fd = ::open(native_path(s.source).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            close_all();
            throw error_at("cannot move " + native_path(s.source) + " to", native_path(s.target), error);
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

std::string list_text(const std::vector<CommitStep>& steps) {
    std::string text = std::string(kHead) + "\n";
    for (const CommitStep& s : steps) {
        for (const std::string* path : {&s.source, &s.target})
            if (path->find('\n') != std::string::npos) throw FileError("cannot list " + *path + " for a commit");
        text += (s.source.empty() ? "D\n" : "M\n") + native_path(s.source) + "\n" + native_path(s.target) + "\n";
    }
    return text + std::string(kEnd) + "\n";
}

// Writes the list under its name, made new (whatever held the name removed first, never written
// through), and syncs it; on failure nothing of it is left.
void write_list(const std::string& list, const std::string& text) {
    if (::unlink(list.c_str()) != 0 && errno != ENOENT) throw error_at("cannot write", list, errno);
    const int fd = ::open(list.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw error_at("cannot write", list, errno);
    int error = 0;
    for (std::string_view rest = text; error == 0 && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(list.c_str());
        throw error_at("cannot write", list, error);
    }
}

// A step; the other spellings of its target go after all steps (remove_other_spellings, one
// look at the folder), which also removes those of a deleted target.
void make_step(const CommitStep& s) {
    if (!s.source.empty()) {
        rename_only(s.source, s.target);
    } else if (::unlink(native_path(s.target).c_str()) != 0 && errno != ENOENT) {
        throw error_at("cannot delete", native_path(s.target), errno);
    }
}

std::vector<std::string> targets(const std::vector<CommitStep>& steps) {
    std::vector<std::string> paths;
    for (const CommitStep& s : steps) paths.push_back(s.target);
    return paths;
}

// The steps of a complete list; nothing for a list cut short while it was written.
std::optional<std::vector<CommitStep>> read_list(const std::string& list) {
    const std::string text = read_file(list);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) return std::nullopt;  // the last line is cut short
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    if (lines.size() < 2 || lines.front() != kHead || lines.back() != kEnd || (lines.size() - 2) % 3 != 0)
        return std::nullopt;
    std::vector<CommitStep> steps;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 3) {
        if (lines[i] == "M" && !lines[i + 1].empty()) steps.push_back({lines[i + 1], lines[i + 2]});
        else if (lines[i] == "D" && lines[i + 1].empty()) steps.push_back({"", lines[i + 2]});
        else return std::nullopt;
    }
    return steps;
}

// Whether the name holds an ordinary file itself (a link is not one).
bool is_file(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_alnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool all_alnum(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_alnum);
}

// Whether a file name belongs to the project of that main name: the main name and an
// extension of one to three letters or digits, or a drawing (the main name, the drawing's
// four letters or digits, ".SCR"; so that no drawing of another project whose main name
// begins with this one's is taken for one of this project's).
bool project_file_name(std::string_view name, std::string_view main) {
    if (name.size() <= main.size() || !text::equal_ignoring_case(name.substr(0, main.size()), main)) return false;
    const std::string_view rest = name.substr(main.size());
    if (rest.front() == '.') return rest.size() <= 4 && all_alnum(rest.substr(1));
    return rest.size() == 8 && text::equal_ignoring_case(rest.substr(4), ".SCR") && all_alnum(rest.substr(0, 4));
}

// Why a complete list may not be carried out, nothing when it may. A list is the project's:
// named by its main name, a process number and ".commit"; each step's target lies in the
// list's own folder and is a file of that project, and its source is the target's part file,
// an ordinary file where it is still there. A list with any other step (a list brought in with
// the project folder, or placed there) is refused whole.
std::optional<std::string> list_refusal(const std::string& list, const std::vector<CommitStep>& steps) {
    namespace fs = std::filesystem;
    const fs::path list_path = fs::path(list).lexically_normal();
    const std::string list_name = list_path.filename().string();
    const std::string main = list_name.substr(0, list_name.find('.'));
    if (main.size() > 4 || !all_alnum(main)) return "its name is not a main name, a process number and .commit";
    for (const CommitStep& s : steps) {
        const fs::path target = fs::path(s.target).lexically_normal();
        if (target.parent_path() != list_path.parent_path() || !project_file_name(target.filename().string(), main))
            return "it names " + s.target + ", which is not a file of the project " + main + " in its folder";
        if (s.source.empty()) continue;
        if (s.source != s.target + kPartSuffix)
            return "it would move " + s.source + ", which is not the part file of " + s.target;
        struct stat st {};
        if (::lstat(s.source.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return "its part file " + s.source + " is not an ordinary file";
    }
    return std::nullopt;
}

}  // namespace

void commit_files(std::string_view list_name, const std::vector<CommitStep>& steps,
                  const std::function<void(CommitPoint, std::size_t)>& at_point) {
    const std::string list = native_path(list_name);
    const std::string text = list_text(steps);
    write_out(steps);
    point(at_point, CommitPoint::FilesSynced);
    write_list(list, text);
    point(at_point, CommitPoint::ListWritten);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        make_step(steps[i]);
        point(at_point, CommitPoint::StepMade, i + 1);
    }
    remove_other_spellings(targets(steps));
    if (::unlink(list.c_str()) != 0) throw error_at("cannot delete", list, errno);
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

std::vector<std::string> complete_commits(std::string_view pattern) {
    std::vector<std::string> completed;
    std::string failures;
    for (const std::string& list : matching_files(pattern)) {
        try {
            // A list cut short while it was written: its commit had not begun.
            if (const auto steps = read_list(list)) {
                if (const auto why = list_refusal(list, *steps)) throw FileError("refused, " + *why);
                for (const CommitStep& s : *steps)
                    if (s.source.empty() || is_file(s.source)) make_step(s);
                remove_other_spellings(targets(*steps));
            }
            if (::unlink(list.c_str()) != 0) throw error_at("cannot delete", list, errno);
            completed.push_back(list);
        } catch (const FileError& e) {
            failures += (failures.empty() ? "" : "; ") + list + " (" + e.what() + ")";
        }
    }
    if (!failures.empty()) throw FileError("cannot complete the commit list " + failures);
    return completed;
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

std::optional<std::string> complete_commits_when_alone(std::string_view pattern) noexcept {
    try {
        const std::string native = native_path(pattern);
        const std::size_t slash = native.rfind('/');
        FolderLock lock(slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1));
        if (!lock.try_alone()) return std::nullopt;
        complete_commits(native);
        return std::nullopt;
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace files
