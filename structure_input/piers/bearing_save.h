// The save of the pier, abutment and bearing input: the check of the bearing layout of the
// whole bridge, then the pier and bearing file .0A9, the pier element file .001 and the bundle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "structure_input/piers/pier_file.h"

namespace qorvi {

// The messages of the refusals of the save and of the bearing forms.
inline std::string bearing_count_message() {
    return "墩台顶支座个数应在 1 至 " + std::to_string(kMaxBearings) + " 之间！请重新输入！";
}
inline constexpr std::string_view kBearingSizeMessage = "橡胶支座的尺寸必须大于 0 ！请重新输入";
inline constexpr std::string_view kShapeFactorWarning =
    "橡胶支座的形状系数小于 0.7，其竖向刚度将为负值！\r\n请检查支座尺寸！";

// What is wrong with support k's bearings or pier body for the files, as the message says it;
// empty when the support can be written. Checks the bearing count (at most 48), the rubber
// bearing size and thickness, the sections of the bearings (1 to M+1), at most four bearings on
// a column of a multi-column pier (setting the column-bearing relation), and the heights the
// pier body's shear areas divide by.
std::string support_refusal(int16_t k);

// The message when a column of support k would carry more than four bearings.
std::string crowded_column_message(int16_t k, int16_t column);

// The finishing command's work after the kind check: the sliding check of the whole bridge,
// every support checked, the concrete moduli found, then .0A9 and .001 each written whole
// through a temporary file (a refused or failed save leaves both as they were) and the bundle
// rewritten. Every refusal is a message; true when both files are in place.
bool save_pier_files();

}  // namespace qorvi
