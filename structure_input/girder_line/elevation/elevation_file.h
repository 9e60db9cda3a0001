// The elevation file ProjectFolder/MainName.0A1: spans, depth law, support diaphragms,
// element division, mid-span diaphragms, node depths and whole-metre depths, in that order,
// each block behind its label record.
#pragma once

#include <cstdint>
#include <string>

#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

// Supports with a diaphragm thicker than 0.01 m plus the mid-span diaphragms of all spans.
int16_t elevation_diaphragm_count(const ElevationData& e);

// Writes .0A1 from the form's data and the structure data (NSPAN, Span, LL, HH, the mid-span
// diaphragm tables) through a temporary file that then replaces the file whole. A failure is
// reported in a message box and leaves the former file as it was; returns whether the new
// file is in place.
bool write_elevation_file(const ElevationData& e);

// Reads rows 1 to 15 of an existing .0A1 (spans, law, support diaphragms, division, mid-span
// diaphragms) into the form's data and the structure data; the turning points are left as
// spacings. The file is first read whole by check_0A1: a file that is not as the form writes it
// (a record missing or added, text in a number, a fraction in a count, a value beyond what the
// form takes) is reported in a message box; returns whether the file was read whole.
bool read_elevation_file(ElevationData& e, const std::string& path);
// The same reading, whose failure is thrown (vb::FileError, or the error of the value read) with
// the reason the form shows, for a reader that reports it under its own words.
void read_elevation_file_or_throw(ElevationData& e, const std::string& path);

}  // namespace qorvi
