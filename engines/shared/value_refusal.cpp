#include "engines/shared/value_refusal.h"

#include <cstdio>

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"

namespace engine {

std::string value_text(double value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.7g", value);
    return number;
}

void refuse_value(int unit, const std::string& what, double value, const std::string& why) {
    refuse("文件 " + ftn::file_of(unit) + " 第 " + std::to_string(ftn::record_of(unit)) + " 行: " + what + " " +
           value_text(value) + " " + why + ", 计算终止");
}

}  // namespace engine
