// The project list GuestTitle in the program folder: the projects created or opened in the
// launcher, most recent first. Entry 1 is the current project, which every other program of
// the suite reads when it starts.
//
// File layout (code page 936, CR LF): the count printed as a number (" 9 "), then three
// records per entry: the main name, the title record (main name padded with blanks to six
// columns, then the title) and the project folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

inline constexpr int32_t kMaxEntriesRead = 199;   // entries read from the file
inline constexpr int32_t kMaxEntries = 200;       // entries the list holds

struct ProjectEntry {
    std::string main_name;
    std::string title_record;   // main name padded to six columns, then the title
    std::string folder;

    // The title record without its first 4 characters, blanks removed at both ends.
    std::string title() const;
    bool operator==(const ProjectEntry&) const = default;
};

// Main name padded with blanks to six columns, then the title without surrounding blanks.
std::string make_title_record(std::string_view main_name, std::string_view title);
ProjectEntry make_entry(std::string_view main_name, std::string_view title, std::string_view folder);

// A main name is 1 to 4 ASCII letters or digits: it becomes part of file names and of delete
// patterns, so no wildcard, separator or dot may be in it.
bool valid_main_name(std::string_view main_name);
// "文件主名必须由不超过 4 个字母或数字组成！" CR LF "请重新输入"
std::string main_name_message();

// The nine example projects, all in the folder EXAMPLE under the program folder.
std::vector<ProjectEntry> example_entries(std::string_view program_folder);

// The file's bytes for a list.
std::string project_list_bytes(const std::vector<ProjectEntry>& entries);

// An entry of the file that could not be read: a record of it is not code page 936.
struct UnreadableEntry {
    int32_t number = 0;      // its place in the file, 1 for entry 1
    std::string main_name;   // its main name when that record could be read, else empty
    bool operator==(const UnreadableEntry&) const = default;
};

struct ProjectList {
    std::vector<ProjectEntry> entries;   // the entries read, at most kMaxEntriesRead
    int32_t count_read = 0;              // the count as the file gives it, before the cut
                                         // (the entries in the file when it gives none)
    int32_t entries_in_file = 0;         // the whole entries (three records) in the file
    bool count_missing = false;          // the first record is no count
    bool partial_entry = false;          // one or two records after the last whole entry
    bool damaged = false;                // any of these, a count other than the entries in
                                         // the file, or an entry that could not be read
    std::vector<UnreadableEntry> unreadable;   // the entries left out, in file order
};

// Reads the list from the file's bytes: the count, then per entry its three records, each read
// whole, as every program of the suite reads them (nothing is cut at a comma, no quote or
// blank is taken away), so that every program reads the same project. The entries are read
// while their records last, at most 199: the count does not cut the list short, a count that
// disagrees makes the list damaged. A first record that is no count is a damaged count, or a
// lost one when the records make whole entries without it. An entry with a record that is not
// code page 936 is left out and named in `unreadable`; the entries after it are read as usual.
ProjectList parse_project_list(std::string_view bytes);

// The width of the folder field in which the engines read the project folder, in bytes of code
// page 936.
inline constexpr std::size_t kFolderField = 80;
// The longest project folder, in bytes of code page 936: the engines name every project file by
// the folder, a separator, the main name (up to four) and an extension of four within their
// folder field, so a longer folder would leave no room for the names. Every program applies it.
inline constexpr std::size_t kLongestFolder = kFolderField - 9;

// Why a folder cannot be a project folder, nothing when it can. The engines take it into fixed
// fields that drop blanks at its end, the other programs take it whole, and the list is made
// of records: so a project folder is a full path from the root (beginning with a separator: a
// drive letter is not one), with no blank at either end, no comma or quote (older lists were
// read as items cut there), no control character (a line break would add records to the list),
// and no longer than the engines can name its files in (kLongestFolder). folder_form_refusal
// is the same without the length.
// The reason is a text for a message.
std::optional<std::string> folder_refusal(std::string_view folder);
std::optional<std::string> folder_form_refusal(std::string_view folder);
// Whether a text holds a control character (a line break, a tab, ...).
bool has_control_character(std::string_view text);
// Why no program may work on an entry, nothing when it may: a main name that is not 1 to 4
// letters or digits (valid_main_name), or a folder that folder_refusal refuses.
std::optional<std::string> entry_refusal(const ProjectEntry& entry);

// The project list file of a program folder.
std::string project_list_path(std::string_view program_folder);

// Writes the list through a temporary file and a rename. Throws files::FileError or
// cp936::CodepageError (a text code page 936 cannot hold); the old file then stays.
void write_project_list(const std::string& path, const std::vector<ProjectEntry>& entries);

// What the start window does at load: creates the list with the examples when the file is
// missing, then reads it. A damaged list (empty, no count, a count that disagrees with the
// entries, an entry cut short, or entries that cannot be read) is reported in `messages`, the
// disagreement and each entry left out named; the list as it was is copied beside it
// (keep_damaged_copy) and the file is rewritten with the entries that could be read.
struct OpenedList {
    ProjectList list;
    std::vector<std::string> messages;
};
OpenedList open_project_list(std::string_view program_folder);

// Entry 1 of the list in the program folder: the current project, which the other programs
// of the suite work on. Nothing when the list is missing, cannot be read or holds no entry
// (or its entry 1 cannot be read).
std::optional<ProjectEntry> current_project(std::string_view program_folder);

// Opening a project: a write of its input files as one (files::replace_files) that a kill or a
// power loss cut short is completed from its list, or, cut before its list was complete, the
// part files it left are removed, so that the project holds the old files or the new ones,
// whole; the old files it kept beside them go too. What a save stopped between its temporary
// file and its rename left goes too: the temporary file of a project file (files::temporary_of)
// whose writer is no longer alive, and the end of input's staged copies and a step's drafts of
// input files (kStagedSuffix, kDraftSuffix) while no input program holds the project (none can
// while the caller holds its input mark itself: `held_here`); ordinary
// files only, never a link, and no other name. Nothing is done while a program is at work in the
// folder (files::FolderLock). The reason, naming the list, when a list is refused or cannot be
// completed; it then stays. What a stopped save left under one of those names that cannot go (a
// folder or a link of such a name, a file that cannot be removed) stays, and is named in `left`.
struct LeftBehind {
    std::string path;   // full path
    std::string why;    // what it is, or why it could not be removed
};
struct InputWrites {
    std::optional<std::string> refusal;
    std::vector<LeftBehind> left;
    // The lists removed as writes that had not begun (not whole as the suite writes them: cut
    // short while written, CR LF line ends, other bytes); none of their steps was made.
    std::vector<std::string> dropped;
};
InputWrites complete_input_writes(std::string_view folder, std::string_view main_name, bool held_here = false) noexcept;

// The message that names to the user what a stopped save left and the opening could not remove.
std::string left_behind_message(const std::vector<LeftBehind>& left);
// What the opening tells the user of what it set aside: each list it removed unbegun, and what
// it could not remove (left_behind_message); nothing when it set nothing aside.
std::vector<std::string> input_writes_notes(const InputWrites& done);

// Entry 1 as a program of the suite starts on it, its main name as the project's input files
// spell it (stored_main_name), or the message that refuses the start: no list, no entry 1 that
// can be read, an entry that entry_refusal refuses, a folder that does not exist, or a write of
// input files cut short that cannot be completed (complete_input_writes). Every program but the
// launcher starts through it.
struct StartProject {
    ProjectEntry entry;
    std::optional<std::string> refusal;
    std::vector<std::string> notes;   // input_writes_notes of the opening, for the program to tell
};
StartProject start_project(std::string_view program_folder);

// The main name as the project's input files in the folder spell it (a bundle or a member of
// one, its name found without regard to case): the one given when a file has it, or none is
// there; otherwise that of the first such file by name.
std::string stored_main_name(std::string_view folder, std::string_view main_name);

// Whether two entries name the same project: equal main names, folders and titles.
bool same_project(const ProjectEntry& a, const ProjectEntry& b);

// Making a project current: the last entry equal in main name, title and folder moves to
// entry 1, or the project is inserted as entry 1. The list never grows beyond 200 entries.
std::vector<ProjectEntry> make_current(const std::vector<ProjectEntry>& entries,
                                       const ProjectEntry& project);

// The list without the first entry of the project (main name and folder): the project whose
// files were deleted. Unchanged when the project is not in the list.
std::vector<ProjectEntry> drop_project(const std::vector<ProjectEntry>& entries,
                                       std::string_view main_name, std::string_view folder);

}  // namespace project
