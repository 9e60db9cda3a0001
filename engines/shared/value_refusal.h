// A value an engine reads that its arithmetic or its tables cannot take ends the run where it is
// read, naming the file, the record and the value:
//
//     ftn::read_list(unit, PL, PR, area);
//     if (!(area > 0)) engine::refuse_value(unit, "主梁 1 钢索 7 的钢索面积", area, "应大于 0");
//
// writes "文件 /p/F03.0P2 第 51 行: 主梁 1 钢索 7 的钢索面积 0 应大于 0, 计算终止" to the log and
// ends the run as engine::refuse does (status 1, no stop line).
#pragma once

#include <string>

namespace engine {

[[noreturn]] void refuse_value(int unit, const std::string& what, double value, const std::string& why);

// A value as these refusals give it: 7 significant digits at most ("0", "25000", "1.949507e+09").
std::string value_text(double value);

}  // namespace engine
