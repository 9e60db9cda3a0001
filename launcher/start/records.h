// Text files as records of bytes: what the project list and the bundles are made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The whole content of a file (name matched as given). Throws files::FileError.
std::string read_whole_file(const std::string& path);

// The records of a text file: split at LF, a CR before it dropped; a last record without a
// line end counts, an empty tail after the last line end does not.
std::vector<std::string> records_of(std::string_view bytes);

// Records joined, each ended by CR LF.
std::string join_records(const std::vector<std::string>& records);

}  // namespace launcher
