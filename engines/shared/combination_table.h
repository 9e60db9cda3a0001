// The headings of the combination result files .666, .664, .663, .665 and .667, which the
// service-load combination and the prestress combination of the stages write alike, and the
// heading of a combination block as the prestress combination has it (TABLE: a rule of
// asterisks, the girder and section numbers, and the title of the combination results).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The 18 heading records of a combination result file: under the new code edition (1) the
// heading of combination `number` (1 .666, 2 .663, 3 .665, 4 .664, 5 .667); under the old one (0)
// the allowable-stress heading when `allowable` (.664), else the limit-state heading (.666). Any
// other edition writes nothing. The title is the 32-byte project title, `main_name` the 4-byte
// main name, `extension` the file's (".666").
void write_combination_heading(int unit, int32_t code_edition, int number, bool allowable, const std::string& title,
                               const std::string& main_name, const std::string& extension);

// TABLE: three records to unit 66 for girder IG at section IS.
void TABLE(int32_t IG, int32_t IS);

}  // namespace engine
