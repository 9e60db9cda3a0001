// The file system as the suite's programs see it.
//
// Project files are looked up without regard to the case of their names (".Bm4" and ".BM4"
// are one file), names may carry the wildcards "*" and "?", and paths read from older project
// files may be written in the Windows style ("D:\BRIDGE\A01"). Every routine here accepts
// either separator; a backslash stands for the platform's separator.
//
// Only the last component of a path (the name) is matched without regard to case and may hold
// wildcards; the folder part is taken as given. Case is folded for the letters A-Z only; other
// characters (Chinese names) compare exactly. "*" matches any run of characters, "?" exactly
// one character (a whole UTF-8 character, not a byte).
//
// Errors are reported by FileError, whose message names the path and the reason and can be
// shown to the user as it stands. Existence tests never throw: any failure gives false.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The failure of replace_files: the file (its path as given) that could not take its new
// content, and the names under which contents stayed that could not be given back their own
// (an old file kept under a name of its own, a new file left where there was none); none when
// every file is as it was. The message names them too.
class ReplaceError : public FileError {
public:
    ReplaceError(const std::string& what, std::string failed, std::vector<std::string> not_restored)
        : FileError(what), failed_(std::move(failed)), not_restored_(std::move(not_restored)) {}
    const std::string& failed() const { return failed_; }
    const std::vector<std::string>& not_restored() const { return not_restored_; }

private:
    std::string failed_;
    std::vector<std::string> not_restored_;
};

// The path with every backslash turned into the platform's separator. A leading drive
// ("D:" before a separator) is dropped: there are no drives, the root stands for every drive.
std::string native_path(std::string_view path);

// Whether two names are one name without regard to case (A-Z folded).
bool same_name(std::string_view a, std::string_view b);

// Whether a name matches a pattern with "*" and "?", without regard to case.
bool name_matches(std::string_view pattern, std::string_view name);

// True when at least one ordinary file matches the path (wildcards allowed in the name);
// folders do not count. Any failure (missing folder, unreadable folder, empty name) gives false.
bool path_exists(std::string_view path) noexcept;

// Full paths of the ordinary files that match the path (wildcards allowed in the name), in the
// order of their names. A missing or unreadable folder gives an empty list.
std::vector<std::string> matching_files(std::string_view path);

// The existing ordinary file that the path names, its name matched without regard to case
// (wildcard characters are taken literally). When several files differ only by case, the one
// spelled exactly as asked is preferred, otherwise the first by name. Nothing found: nullopt.
std::optional<std::string> find_file(std::string_view path);

// Full paths of the ordinary files whose names are the path's name without regard to case
// (wildcard characters taken literally), every spelling, in the order of their names.
std::vector<std::string> spellings(std::string_view path);

// Deletes every ordinary file that matches the path (wildcards allowed) and returns the full
// paths deleted. Nothing matching is not a failure. A file that cannot be deleted does not stop
// the others; afterwards a FileError names every file that stayed and why.
std::vector<std::string> delete_matching(std::string_view pattern);

// Deletes the one file that the path names: its name matched without regard to case and taken
// as it stands ("*" and "?" are characters of the name here, never wildcards), every spelling
// of it found. Returns the full paths deleted; nothing found is not a failure. A file that
// cannot be deleted does not stop the others; afterwards a FileError names each one.
std::vector<std::string> delete_file(std::string_view path);

// The whole content of a file, its name as given. Throws FileError when it cannot be read.
std::string read_file(std::string_view path);

// Writes the bytes as the whole new content of the file, under the name as given: the bytes go
// to a temporary file in the same folder, which then replaces the file in one rename. Other
// files whose names differ from it only by case are removed, so that a lookup without regard
// to case finds the new content; the permissions of the old file are kept. On failure the old
// file is left as it was, no temporary file is left behind, and a FileError is thrown. Once the
// new content is in place the write has succeeded: an old spelling that cannot be removed
// stays (a lookup prefers the exact spelling).
void replace_file(std::string_view path, std::string_view bytes);

// Writes several files as one: every new content goes to its part file beside its target
// (kPartSuffix) and every old file is kept under a second name (kKeptSuffix) first, and only
// when all are on the disk do they take their names, one after the other, through a list of
// moves (kReplaceListSuffix, commit.h) that the next opening completes after a kill. A failure
// leaves every file as it was, at once: a content that cannot be written changes nothing, and
// a rename that fails (a folder in a target's way) gives the names already taken back to the
// old files (a target that did not exist is removed again), and the list goes. Should that
// fail too, the list stays for the next opening to complete, and is named. Throws ReplaceError
// naming the file that failed and, where the write was left to be completed, the list.
void replace_files(const std::vector<std::pair<std::string, std::string>>& contents);

// A file written from its start as a program goes on (a trace or a log), made new when it is
// opened: the file is created under a new temporary name beside the target and renamed to the
// target at once, so whatever had the name before is replaced whole and never written
// through: an older file keeps its content for whoever still reads it, and a link of that name
// is replaced itself rather than followed to a file elsewhere. Other spellings of the name are
// removed as replace_file does.
class NewFile {
public:
    // Throws FileError when the file cannot be made or named (a missing folder, a folder of
    // that name); nothing is then left behind.
    explicit NewFile(std::string_view path);
    ~NewFile();   // closes
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    const std::string& path() const { return path_; }
    bool is_open() const { return fd_ >= 0; }
    // Appends the bytes. Throws FileError when they cannot be written.
    void write(std::string_view bytes);
    // Closes the file; a second close does nothing. Throws FileError when the close fails.
    void close();

private:
    std::string path_;
    int fd_ = -1;
};

// Gives a finished file (a temporary one written beside it) the target name in one rename,
// replacing the target, and removes the other spellings of the target's name as replace_file
// does; the file is synced to the disk before the rename. Throws FileError when the sync or
// the rename fails; the source is then left as it was.
void move_file(std::string_view source, std::string_view target);

// The same rename without the sync, for a file whose content is known to be on the disk (see
// commit.h). Throws FileError when the rename fails; the source is then left as it was.
void rename_file(std::string_view source, std::string_view target);
// The rename alone: the other spellings of the target's name stay (remove_other_spellings
// takes those of several targets with one look at each folder).
void rename_only(std::string_view source, std::string_view target);
// For each path, the other files of its folder whose names differ from its name only by case
// are removed, so that a lookup without regard to case finds the file of that name; each
// folder is listed once. A spelling that cannot be removed stays (a lookup prefers the exact
// one).
void remove_other_spellings(const std::vector<std::string>& paths);

// The name of the temporary file that replace_file and NewFile write beside a target and then
// rename to it: ".~", the target's name, the writer's process number, a count, ".tmp"
// (".~A01.0P1.4711.3.tmp"). A write stopped before its rename leaves the file under this name.
std::string temporary_name(std::string_view target_name, int process, unsigned count);
// The target's name and the writer's process of a name that temporary_name makes; nothing for
// any other name.
struct TemporaryOf {
    std::string target_name;
    int process = 0;
};
std::optional<TemporaryOf> temporary_of(std::string_view name);

// Copies an ordinary file (source looked up without regard to case) to the target name as
// given, replacing the target as replace_file does. Throws FileError when the source is
// missing or unreadable or the target cannot be written.
void copy_file(std::string_view source, std::string_view target);

// Whether the path names an existing folder. Any failure gives false.
bool folder_exists(std::string_view path) noexcept;

// Creates one folder level; its parent must exist. Throws FileError when the folder or a file
// of that name exists already, the parent is missing, or the folder cannot be made.
void create_folder(std::string_view path);

// The folder of the running program's executable, without a trailing separator.
// Throws FileError when it cannot be found.
std::string program_folder();

}  // namespace files
