// Held results: the result files of a run written beside their files and given their names
// at the commit, one file after another.
#include "runtime/fortran/held.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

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
    int folder_lock = -1;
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

// A run that looks for stale part files keeps a shared lock on their folder while it holds its
// results, so that a run that starts there while another is at work leaves that one's part
// files alone. A run that is alone there removes the part files that a run ended by a signal
// or a kill left (those of the files that match `pattern`).
void lock_folder_and_remove_stale_parts(const std::string& pattern) {
    Results& r = results();
    const std::string folder = std::filesystem::path(files::native_path(pattern)).parent_path().string();
    r.folder_lock = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (r.folder_lock < 0) return;
    if (::flock(r.folder_lock, LOCK_EX | LOCK_NB) == 0) {
        for (const std::string& stale : files::matching_files(pattern + held::kPartSuffix)) ::unlink(stale.c_str());
    }
    while (::flock(r.folder_lock, LOCK_SH) != 0 && errno == EINTR) {
    }
}

// The hold ends: the folder lock goes.
void end_hold() {
    Results& r = results();
    if (r.folder_lock >= 0) ::close(r.folder_lock);
    r = {};
}

// Gives a held file its name: the part file, synced, replaces the file, or the file goes when
// the run deleted it. Every deletion here takes the name as it stands ("*" and "?" are no
// wildcards): a main name that held one would otherwise reach the files of other projects.
void commit(const held::File& h) {
    try {
        if (!h.deleted && is_file(h.part)) files::move_file(h.part, h.target);
        else files::delete_file(h.target);
    } catch (const files::FileError& e) {
        fail(e.what());
    }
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
        const std::optional<std::string> found = files::find_file(name);
        try {
            if (copy && found) files::copy_file(*found, h->part);
            else ::unlink(h->part.c_str());
        } catch (const files::FileError& e) {
            fail(e.what());
        }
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

void count_record(const std::string& where) {
    Results& r = results();
    if (r.fail_after <= 0 || ++r.records < r.fail_after) return;
    if (r.fail_signal != 0) ::raise(r.fail_signal);
    fail("the run is made to fail at record " + std::to_string(r.records) + " of its results (" + where + ")");
}

}  // namespace held

void hold_results(const HoldOptions& options) {
    end_hold();
    results().holding = true;
    results().keep_parts = options.keep_parts;
    if (!options.stale_parts.empty()) lock_folder_and_remove_stale_parts(options.stale_parts);
}

void commit_results() {
    detail::flush_units();
    // One file after another, the end marks last: until the last of them has its name, a later
    // program does not take the files for those of a complete run.
    std::vector<const held::File*> order;
    for (const auto& [k, h] : results().files) order.push_back(&h);
    std::stable_partition(order.begin(), order.end(), [](const held::File* h) { return !h->end_mark; });
    for (const held::File* h : order) commit(*h);
    detail::release_units(true);
    end_hold();
}

void discard_results() {
    if (!results().keep_parts)
        for (const auto& [k, h] : results().files) ::unlink(h.part.c_str());
    detail::release_units(false);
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

void copy_file(std::string_view source, std::string_view target) {
    detail::flush_units();
    const held::File* from = held::find(source);
    if (from && from->deleted) fail("cannot copy " + files::native_path(source) + ": " + std::strerror(ENOENT));
    const std::string to = held::holding() ? held::hold(target, false).part : std::string(target);
    try {
        files::copy_file(resolve(source), to);
    } catch (const files::FileError& e) {
        fail(e.what());
    }
}

namespace detail {
void discard_held_results_at_trap() noexcept {
    if (results().keep_parts) return;
    for (const auto& [k, h] : results().files) ::unlink(h.part.c_str());
}
}  // namespace detail

}  // namespace ftn
