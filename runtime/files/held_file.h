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
    // replaced and never written into. False when the file is not held: another process holds
    // it, or the mark cannot be made (a link or a folder under its name, a folder that cannot
    // be written), which not_made() then tells.
    bool hold(std::string_view path, std::string_view bytes);
    // Why the last hold could not make the mark; nothing when it made it, or when another
    // process holds it.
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
