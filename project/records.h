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

struct RecordFile {
    std::string path;                   // as found on disk
    std::vector<std::string> records;   // as bytes
};

// The file the path names (matched without regard to case) as records. Nothing when it is
// missing; nothing, with the message to show added to `messages`, when it cannot be read.
std::optional<RecordFile> read_record_file(const std::string& path, std::vector<std::string>& messages);

}  // namespace project
