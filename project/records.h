// Text files as records of bytes: what the project list and the bundles are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

// The records of a text file: split at LF, a CR before it dropped; a last record without a
// line end counts, an empty tail after the last line end does not.
std::vector<std::string> records_of(std::string_view bytes);

// Records joined, each ended by CR LF.
std::string join_records(const std::vector<std::string>& records);

// The items of a record: runs of characters between separators (blanks and commas).
std::vector<std::string_view> items_of(std::string_view record);

// Whether an item begins like a number (a sign, a point or a digit).
bool starts_number(std::string_view item);

// The leading numbers of a record, the way VB's Input # reads a record: numbers separated by
// blanks or a comma, then the rest of the record as text. Numbers that are missing are 0.
std::vector<double> leading_numbers(std::string_view record, size_t count);
// The first of them.
double first_number(std::string_view record);

// The record at a 0-based index, or an empty one past the last.
std::string record_at(const std::vector<std::string>& records, size_t index);

struct RecordFile {
    std::string path;                   // as found on disk
    std::vector<std::string> records;   // as bytes
};

// The file the path names (matched without regard to case) as records. Nothing when it is
// missing; nothing, with the message to show added to `messages`, when it cannot be read.
std::optional<RecordFile> read_record_file(const std::string& path, std::vector<std::string>& messages);

// A project file read as text: its records decoded from code page 936 to UTF-8. `found` is
// false when there is no such file. Otherwise `fault` says why the file cannot be used as a
// text file of the project (it cannot be read, begins with a byte-order mark, holds a NUL
// byte, a record that is not code page 936 or one longer than any record of a project file),
// or is empty and `records` holds it.
struct TextFile {
    bool found = false;
    std::string path;                   // as found on disk
    std::vector<std::string> records;   // UTF-8
    std::string fault;
};
TextFile read_text_file(const std::string& path);

// Copies a file that cannot be read as it should beside itself before it is written anew: to
// its name with ".damaged" added (and a number when that is taken). Returns the copy's name.
// Throws files::FileError when it cannot be copied.
std::string keep_damaged_copy(const std::string& found);

// The longest record a text file of a project holds (a list of 251 numbers included).
inline constexpr size_t kLongestRecord = 4096;

}  // namespace project
