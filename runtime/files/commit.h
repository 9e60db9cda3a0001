// Several finished files given their names as one piece: after a commit cut short (a kill, a
// power loss, a failed rename) either every target is as it was or, once the commit is
// completed, every target is new.
//
// commit_files: the finished files (each written beside its target) reach the disk, then a
// commit list naming every move and deletion is written and synced (one sync for the whole
// commit: the data of the finished files is written out first, and the list's sync commits
// their names and sizes with it), then the moves and deletions are made in their order, then
// the list goes. A commit stopped before its list is complete leaves every target as it was
// (an incomplete list is dropped when found). Stopped after, it leaves the list, and
// complete_commits rolls it forward: each move whose file is still there is made, each
// deletion made again, and the list removed.
//
// The list is a text file: "COMMIT", then per step "M", the finished file and the target, or
// "D", an empty line and the target, one line each, then "END". Every file of a list lies in
// the list's own folder and is named by its name alone; the steps are made on that folder opened
// once (renameat, unlinkat), so that no path is resolved twice on the way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The name of a finished file written beside its target: the target's name and this.
inline constexpr const char* kPartSuffix = ".part";
// The name of an old file that replace_files keeps beside its target (a second name of the same
// file) while the new files take their names, so that a rename that fails gives it its name back.
inline constexpr const char* kKeptSuffix = ".kept";

// The lists of the two kinds of commit, each named by a main name, a process number and its
// suffix: the results of an engine (moves and deletions), and the input files that several
// programs write as one (replace_files: moves only).
inline constexpr const char* kCommitListSuffix = ".commit";
inline constexpr const char* kReplaceListSuffix = ".replace";
// A list that cannot be completed, set aside by the user: its name with this added.
inline constexpr const char* kSetAsideSuffix = ".refused";

// One step of a commit: the finished file `source` takes the name `target` (the other
// spellings of that name removed); an empty source deletes the target under every spelling.
struct CommitStep {
    std::string source;
    std::string target;
};

// The points of a commit at which a test may stop it (`at_point` is called with each in turn):
// the finished files on the disk, the list written, each step made (1 .. n), the list removed.
enum class CommitPoint { FilesSynced, ListWritten, StepMade, ListRemoved };

// Commits the steps through the list `list` (a path in the folder of every source and target).
// Throws FileError when a file lies in another folder (its name, after the list's folder,
// holds a "/" or "..") or a finished file cannot be synced or
// the list cannot be written (nothing has changed then, the list is gone) or a step fails (the
// list stays, for complete_commits).
void commit_files(std::string_view list, const std::vector<CommitStep>& steps,
                  const std::function<void(CommitPoint, std::size_t step)>& at_point = {});

// Starts writing the bytes of a finished file's open descriptor from offset `from` to the disk
// without waiting: up to `to`, whole pages only (the page that `to` ends in is left for a later
// call, which the next bytes complete), or with no `to` to the end of a file that is complete.
// A file written in order thus reaches the disk while its run goes on, and the commit, which
// waits for all of it, finds little left to write. Nothing changes in the file; a failure only
// leaves the writing to the commit.
void start_writing_out(int fd, std::size_t from, std::optional<std::size_t> to) noexcept;

// Which files of a project a list may touch, by their extension with its point (".SE1"; ".SCR"
// for a drawing): the files of the program whose results are committed, never its inputs.
using MayTouch = std::function<bool(std::string_view extension)>;

// What complete_commits did with the lists it found: those it carried out to their end, and
// those it removed as commits that had not begun, since they are not whole as commit_files
// writes them (cut short while they were written, or never written so: CR LF line ends, bytes
// of another kind), so that no step of theirs was made or is made now.
struct CompletedLists {
    std::vector<std::string> completed;
    std::vector<std::string> dropped;
};

// Completes every commit list that matches the pattern (wildcards in the name, as
// matching_files takes them) and tells what it did with each. Call it only where no commit of
// these lists can be under way (a folder no other run holds). Only a project's own list is
// carried out: its name is the project's main name, a process number (digits) and its suffix
// (kCommitListSuffix, or kReplaceListSuffix for a list of moves alone),
// every step names a file of the list's folder by its name alone (no "/", no ".."; a list
// with such a step is refused for that alone, as commit_files refuses to write one), every
// target is a file of
// that project (the main name and an extension of one to three letters or digits, or a
// drawing: the main name, four letters or digits, ".SCR") that `may_touch` lets it touch, and
// every source is the target's part file (kPartSuffix), an ordinary file where it is still
// there. A list with any other step, a project folder brought from elsewhere or a file placed
// there, is refused whole: nothing of it is done; so is a list that is no ordinary file or is
// longer than any list commit_files writes, which is not read. A refusal quotes a name cut to a
// few dozen characters and speaks of the list's kind ("commit list", "replace list"). A list
// refused or one that cannot be completed stays and is named in the FileError thrown after the
// others were done.
CompletedLists complete_commits(std::string_view pattern, const MayTouch& may_touch);

// The lock by which the runs that commit files in a folder keep out of each other's way: each
// holds it shared while it works there; one that gets it alone (exclusive, without waiting)
// knows that no other run is at work there, and may complete commits cut short and remove the
// part files they left. Released when destroyed.
class FolderLock {
public:
    explicit FolderLock(std::string_view folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock alone, without waiting; false when another run holds it (or the folder
    // cannot be opened).
    bool try_alone();
    // Holds the lock shared, waiting while another holds it alone.
    void share();

private:
    int fd_ = -1;
};

// Completes the commits of the lists matching the pattern when no run is at work in their
// folder (FolderLock). A list that is refused or cannot be completed stays, and the reason,
// naming it, is returned; nothing when done or when another run is at work there.
std::optional<std::string> complete_commits_when_alone(std::string_view pattern, const MayTouch& may_touch) noexcept;

}  // namespace files
