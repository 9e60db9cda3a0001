// Files and folders held by processes: which processes hold a lock on them, and a mark file
// that one process holds for as long as the work it marks goes on, so that the other processes
// see both the mark and whether its holder is still at work.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The processes that hold a whole-file lock (flock, as FolderLock and HeldFile take it) on the
// file or folder at `path`, as the system lists them, this process left out; empty when none
// holds one, or when the list cannot be read.
std::vector<int> lock_holders(std::string_view path);

// Whether another process holds the file at `path` (HeldFile); false when it is not there.
bool held_elsewhere(std::string_view path);

class HeldFile;

// The new file a hold makes beside its mark before giving it the mark's name: the mark's name,
// the holder's process number and ".new" ("T01.RUN.4711.new"). A holder ended before the
// rename leaves it under this name.
std::string mark_temporary_name(std::string_view mark_name, int process);
// The mark's name and the holder's process of a name that mark_temporary_name makes; nothing
// for any other name.
struct MarkTemporaryOf {
    std::string mark_name;
    int process = 0;
};
std::optional<MarkTemporaryOf> mark_temporary_of(std::string_view name);

// The spelling (the full path) under which a mark of the path's name is held by another hold
// than `mine`: a mark is one mark whatever the capitals of its name, so every file whose name
// differs from it only by case is looked at, the one spelled as given first. Nothing when no
// spelling of it is held.
std::optional<std::string> held_spelling(std::string_view path, const HeldFile* mine = nullptr);

// A mark file held alone by this process. The hold lasts until release, or until the process
// ends (whatever way): the file then stays, held no more, for the next process to find.
class HeldFile {
public:
    HeldFile() = default;
    ~HeldFile();  // lets the file go, without removing it
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Makes the file at `path` anew with the bytes, and holds it: the mark is a new file of its
    // own, whatever had the name (a mark left by a process that no longer holds it, a link) is
    // replaced and never written into. Its name is one name whatever its capitals: the mark
    // takes the spelling that an earlier mark of the name has, unless something stands under
    // the spelling given. False when the file is not held: another process holds it under any
    // spelling, or the mark cannot be made (a link or a folder under its name, a folder that
    // cannot be written), which not_made() then tells.
    bool hold(std::string_view path, std::string_view bytes);
    // Why the last hold could not make the mark, in the words of the messages that quote it
    // ("是链接"); nothing when it made it, or when another process holds it.
    const std::optional<std::string>& not_made() const { return not_made_; }
    // Adds the bytes at the end of the file held.
    void append(std::string_view bytes);
    // Lets the file go, removing it first when `remove`.
    void release(bool remove);
    bool holding() const { return fd_ >= 0; }
    // Whether the file at `path` is the one held (whatever way its name is spelled).
    bool holds(std::string_view path) const;

private:
    int fd_ = -1;
    std::string path_;
    std::optional<std::string> not_made_;
};

}  // namespace files
