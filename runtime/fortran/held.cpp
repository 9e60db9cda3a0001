// Held results: the result files of a run written beside their files and given their names
// at the commit, all of them as one piece.
#include "runtime/fortran/held.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "runtime/files/commit.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/text/chars.h"

namespace ftn {

namespace {

struct Results {
    bool holding = false;
    bool keep_parts = false;
    std::map<std::string, held::File> files;  // by key()
    long records = 0;                         // written to held files
    long fail_after = 0;
    int fail_signal = 0;
    long fail_at_commit = 0;
    std::string stem;          // of the run's own files (HoldOptions)
    std::string commit_list;   // the list of a commit under way: its part files are the commit's
    std::unique_ptr<files::FolderLock> folder_lock;
};

Results& results() {
    static Results r;
    return r;
}

// A name as the units find it: "." and ".." and doubled separators taken out of the folder
// part, which is taken as given, and the last component in capitals.
std::string key(std::string_view name) {
    const std::filesystem::path p = std::filesystem::path(files::native_path(name)).lexically_normal();
    return (p.parent_path() / text::ascii_upper(p.filename().string())).string();
}

bool is_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A part file made new: whatever holds its name (a stale part file, a link, a FIFO) is removed,
// and the file is created there, never opened through a link. Its descriptor, or -1 with errno.
int new_part(const std::string& part) {
    if (::unlink(part.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// The part file made a copy of the file, in the kernel, without a sync: the commit syncs it.
void copy_to_part(const std::string& from, const std::string& part) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) fail("cannot copy " + from + ": " + std::strerror(errno));
    const int out = new_part(part);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        fail("cannot write " + part + ": " + std::strerror(error));
    }
    int error = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            break;
        }
    }
    if (error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL) {
        // Where the kernel cannot copy between these files, through memory.
        error = 0;
        try {
            const std::string bytes = files::read_file(from);
            if (::ftruncate(out, 0) != 0 || ::pwrite(out, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
                error = errno;
        } catch (const files::FileError&) {
            error = EIO;
        }
    }
    ::close(in);
    if (::close(out) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(part.c_str());
        fail("cannot copy " + from + " to " + part + ": " + std::strerror(error));
    }
}

// The hold ends, and with it the folder lock.
void end_hold() { results() = {}; }

// The patterns of the run's own part files and commit lists: the stem and an extension, or
// the stem, a drawing's name of four characters and ".SCR", so that another project whose main
// name begins with this one's keeps its files.
std::vector<std::string> own_parts(const std::string& stem) {
    return {stem + ".*" + held::kPartSuffix, stem + "????.SCR" + held::kPartSuffix};
}
std::string own_commit_lists(const std::string& stem) { return stem + ".*.commit"; }

// A run that knows its own files keeps a shared lock on their folder while it holds its
// results, so that a run that starts there while another is at work leaves that one's files
// alone. A run that is alone there completes a commit that a run ended by a signal or a kill
// cut short, then removes the part files such a run left. A commit list it cannot complete, or
// one it refuses (not the project's own), ends the run before it starts: the results of the
// run before would otherwise be half new and half old, or a list it does not know would be
// left for the next run to carry out.
files::CompletedLists lock_folder_and_clean_up(const std::string& stem, const files::MayTouch& may_touch) {
    Results& r = results();
    files::CompletedLists completed;
    r.folder_lock = std::make_unique<files::FolderLock>(
        std::filesystem::path(files::native_path(stem)).parent_path().string());
    if (r.folder_lock->try_alone()) {
        try {
            completed = files::complete_commits(own_commit_lists(stem),
                                                may_touch ? may_touch : [](std::string_view) { return false; });
        } catch (const files::FileError& e) {
            end_hold();
            fail(e.what());  // its part files stay with it
        }
        for (const std::string& pattern : own_parts(stem))
            for (const std::string& stale : files::matching_files(pattern)) ::unlink(stale.c_str());
    }
    r.folder_lock->share();
    return completed;
}

// The commit list of this run: named by the stem of its own files, else placed beside the
// first file, with the process number, so that no two runs share one.
std::string commit_list_name(const std::vector<files::CommitStep>& steps) {
    const Results& r = results();
    const std::string pid = std::to_string(::getpid());
    if (!r.stem.empty()) return r.stem + "." + pid + ".commit";
    const std::filesystem::path first(files::native_path(steps.front().target));
    return (first.parent_path() / ("." + pid + ".commit")).string();
}

// Ends the process by the signal as a crash or a kill from outside would: a handler the
// process has for it (a sanitizer's, which would report the signal and exit) takes no part.
// A signal whose default is to be ignored returns.
void raise_default(int signal) {
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

// .part files that belong to no commit under way are removed (unless kept for tests).
void remove_parts() {
    const Results& r = results();
    if (r.keep_parts) return;
    if (!r.commit_list.empty() && ::access(r.commit_list.c_str(), F_OK) == 0) return;
    for (const auto& [k, h] : r.files) ::unlink(h.part.c_str());
}

}  // namespace

namespace held {

bool holding() { return results().holding; }

File* find(std::string_view name) {
    if (!holding()) return nullptr;
    const auto it = results().files.find(key(name));
    return it == results().files.end() ? nullptr : &it->second;
}

File& hold(std::string_view name, bool copy) {
    File* h = find(name);
    if (!h) {
        h = &results().files[key(name)];
        *h = {std::string(name), std::string(name) + kPartSuffix};
        const std::optional<std::string> found = copy ? files::find_file(name) : std::nullopt;
        if (found) copy_to_part(*found, h->part);
        else ::unlink(h->part.c_str());
    } else if (h->deleted) {
        h->deleted = false;
        ::unlink(h->part.c_str());
    }
    return *h;
}

void remove(std::string_view name) {
    File& h = hold(name, false);
    ::unlink(h.part.c_str());
    h.deleted = true;
}

bool count_record() {
    Results& r = results();
    if (r.fail_after <= 0 || ++r.records < r.fail_after) return false;
    if (r.fail_signal != 0) raise_default(r.fail_signal);
    return true;
}

void fail_at_record(const std::string& where) {
    fail("the run is made to fail at record " + std::to_string(results().records) + " of its results (" + where + ")");
}

}  // namespace held

files::CompletedLists hold_results(const HoldOptions& options) {
    end_hold();
    results().holding = true;
    results().keep_parts = options.keep_parts;
    results().stem = options.stem;
    if (options.stem.empty()) return {};
    return lock_folder_and_clean_up(options.stem, options.results);
}

void held::commit() {
    // The end marks last: a commit completed only in part (never seen by a later program, which
    // completes it first) still keeps to the order.
    std::vector<const held::File*> order;
    for (const auto& [k, h] : results().files) order.push_back(&h);
    std::stable_partition(order.begin(), order.end(), [](const held::File* h) { return !h->end_mark; });
    std::vector<files::CommitStep> steps;
    for (const held::File* h : order) {
        if (!h->deleted && is_file(h->part)) steps.push_back({h->part, h->target});
        else steps.push_back({"", h->target});
    }
    if (!steps.empty()) {
        Results& r = results();
        r.commit_list = commit_list_name(steps);
        long point = 0;
        try {
            files::commit_files(r.commit_list, steps, [&r, &point](files::CommitPoint, std::size_t) {
                if (r.fail_at_commit <= 0 || ++point < r.fail_at_commit) return;
                if (r.fail_signal != 0) raise_default(r.fail_signal);
                fail("the run is made to fail at point " + std::to_string(point) + " of its commit");
            });
        } catch (const files::FileError& e) {
            fail(e.what());
        }
    }
    end_hold();
}

void held::discard() {
    remove_parts();
    end_hold();
}

std::vector<std::string> drop_on_failure(std::string_view name) {
    if (!held::holding()) return {};
    held::hold(name, true).end_mark = true;
    try {
        return files::delete_file(name);
    } catch (const files::FileError& e) {
        fail(e.what());
    }
}

void fail_after_records(long n, int signal) {
    results().fail_after = n;
    results().fail_signal = signal;
    results().records = 0;
}

void fail_at_commit(long n, int signal) {
    results().fail_at_commit = n;
    results().fail_signal = signal;
}

void delete_file(std::string_view name) {
    if (held::holding()) {
        held::remove(name);
        return;
    }
    try {
        files::delete_file(name);
    } catch (const files::FileError& e) {
        fail(e.what());
    }
}

void held::copy_into(const std::string& from, std::string_view target) { copy_to_part(from, hold(target, false).part); }

namespace detail {
void discard_held_results_at_trap() noexcept { remove_parts(); }
}  // namespace detail

}  // namespace ftn
