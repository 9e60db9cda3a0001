#include "prestress_input/stages/item_cursor.h"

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

double ItemCursor::number() { return vb::Val(item()); }

int16_t ItemCursor::integer() { return vb::CInt(number()); }

double ItemCursor::value_line() {
    const double v = number();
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
