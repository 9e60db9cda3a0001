// The pier body of a pier as the structure's pier element file MainName.001 holds it and the
// engines' stage file .0P5 repeats it for every stage that lists the pier: the stage editor
// copies it, and the comparison of the stage files checks the copy against its source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace project {

// The pier body of the pier at `section` as the engine stage file carries it: from .001, the
// column count (from its first non-blank character), the offset caption and line, the element
// count (blank-led, four blanks, its label), the three heading lines and the element lines.
// Nothing when none of the first `ns` pier blocks of the file is at that section.
std::vector<std::string> pier_body(const std::vector<std::string>& records, int16_t section, int16_t ns);

}  // namespace project
