// The project files the main window reads when it is loaded and activated, and the two it
// writes: the live-load parameter file .DA7 and the rewritten prestress design data file .0P1.
// Everything here works on records (UTF-8 text lines without their line ends), so that the
// window only finds, reads and replaces files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// A value record read as a number list (runtime/text/number_list.h) without an empty first
// item. On a refused list `error` holds the message to show and `values` is empty.
struct NumberLine {
    std::vector<double> values;
    std::string error;
};
NumberLine parse_number_line(std::string_view text);

// The records of a project file, found without regard to the case of its name and decoded from
// code page 936; nothing when the file is missing or cannot be read or decoded.
std::optional<std::vector<std::string>> read_project_records(const std::string& path);

// Records in code page 936, each ended by CR LF. Throws cp936::CodepageError.
std::string encode_records(const std::vector<std::string>& records);

// The .DA7 records made from the records of .0A7. A refused value list adds its message to
// `messages` and counts as a list without values.
std::vector<std::string> live_load_parameters(const std::vector<std::string>& records_0a7,
                                              std::vector<std::string>& messages);

// The code edition of .0A7: the first number of the record after each record "依据规范:" (the
// last such pair counts); nothing when there is none.
std::optional<int16_t> design_code_of(const std::vector<std::string>& records_0a7);

// Whether "T 型梁的预制宽度" applies, from .0A3: a T-beam section (kind 1) built precast (method 0).
bool precast_t_beam(const std::vector<std::string>& records_0a3);

}  // namespace launcher
