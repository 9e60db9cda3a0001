#include "prestress_input/stages/item_cursor.h"

#include <cmath>
#include <stdexcept>

#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"

namespace dalmetorn::stages {

std::string ItemCursor::item() {
    while (row_ < records_.size()) {
        const std::string& r = records_[row_];
        while (col_ < r.size() && r[col_] == ' ') ++col_;
        if (col_ < r.size()) break;
        ++row_, col_ = 0;
    }
    if (eof()) {
        overrun_ = true;
        return {};
    }
    item_row_ = row_;
    const std::string& r = records_[row_];
    const size_t start = col_;
    while (col_ < r.size() && r[col_] != ' ' && r[col_] != ',') ++col_;
    std::string text = r.substr(start, col_ - start);
    end_item();
    return text;
}

void ItemCursor::end_item() {
    const std::string& r = records_[row_];
    while (col_ < r.size() && r[col_] == ' ') ++col_;
    if (col_ < r.size() && r[col_] == ',') ++col_;
    else if (col_ >= r.size()) ++row_, col_ = 0;
}

double ItemCursor::number() {
    const std::string text = item();
    if (!strict_) return vb::Val(text);
    const vb::SingleNumber n = vb::parse_single_number(text);
    if (!n.error.empty())
        throw std::runtime_error("第 " + std::to_string(item_row_ + 1) + " 行应是数，文件中是“" + text + "”");
    return n.value;
}

int16_t ItemCursor::integer() {
    const double v = number();
    if (strict_ && v != std::floor(v))
        throw std::runtime_error("第 " + std::to_string(item_row_ + 1) + " 行的 " + vb::CStr(v) + " 应是整数");
    return vb::CInt(v);
}

double ItemCursor::value_line() {
    const double v = number();
    line();
    return v;
}

int16_t ItemCursor::integer_line() {
    const int16_t v = integer();
    line();
    return v;
}

std::string ItemCursor::line() {
    std::string text = peek_line();
    if (!eof()) ++row_, col_ = 0;
    return text;
}

std::string ItemCursor::peek_line() const { return eof() ? std::string() : records_[row_].substr(col_); }

}  // namespace dalmetorn::stages
