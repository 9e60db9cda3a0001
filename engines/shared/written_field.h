// A number written into a fixed-width field of a result file that another program reads back by
// splitting at blanks must leave a blank before it: a value that fills its field runs into the
// field before it (check_field). One that a program reads back by position must fit its field
// (check_fit): a value the field cannot hold comes out as asterisks. Such a value is refused,
// naming it, its file and its field, before anything of its record group is written, so that the
// engine's earlier results stay as they were.
//
//     engine::check_field("墩台 3 的离心力最大值", ".222", "F9.2", CFMAX(k),
//                         "请检查活载数据 *.0A7");
#pragma once

#include <concepts>
#include <string>

#include "engines/shared/read_value.h"

namespace engine {

// An edit descriptor ("F10.4"), read once: a table checked value by value against one field
// costs a comparison for each value its field surely holds.
class Field {
public:
    Field(std::string text);
    Field(const char* text);
    const std::string& text() const { return text_; }
    // True when `value`, written with the descriptor, begins with a blank.
    bool keeps_blank(double value) const;
    // True when the field holds `value` (no asterisks).
    bool fits(double value) const;

private:
    std::string text_;
    double blank_below_, fits_below_;  // magnitudes below which the answer is known unwritten
};

bool keeps_blank(const Field& field, double value);
bool fits(const Field& field, double value);

// Ends the run: the log says "WHAT VALUE 超出 FILE 中其栏位 FIELD 的宽度, REMEDY".
[[noreturn]] void refuse_field(const std::string& what, const std::string& value, const std::string& file,
                               const std::string& field, const std::string& remedy);

template <typename Real>
void check_field(const std::string& what, const std::string& file, const Field& field, Real value,
                 const std::string& remedy) {
    if (!field.keeps_blank(value)) refuse_field(what, value_text(value), file, field.text(), remedy);
}

// The same where the name is made (`what()`) only for a value refused: a table checked value by
// value costs no text for the values its fields hold.
template <std::invocable What, typename Real>
void check_field(const What& what, const std::string& file, const Field& field, Real value,
                 const std::string& remedy) {
    if (!field.keeps_blank(value)) refuse_field(what(), value_text(value), file, field.text(), remedy);
}

template <typename Real>
void check_fit(const std::string& what, const std::string& file, const Field& field, Real value,
               const std::string& remedy) {
    if (!field.fits(value)) refuse_field(what, value_text(value), file, field.text(), remedy);
}

}  // namespace engine
