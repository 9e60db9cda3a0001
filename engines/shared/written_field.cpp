#include "engines/shared/written_field.h"

#include <cmath>
#include <utility>

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"

namespace engine {

namespace {

// The number at p (digits), p moved past it; -1 where there is none.
int number_at(const char*& p, const char* end) {
    int n = -1;
    for (; p < end && *p >= '0' && *p <= '9' && n < 1000; ++p) n = (n < 0 ? 0 : 10 * n) + (*p - '0');
    return n;
}

// For "Fw.d", the magnitude below which a value, rounded to d decimals, has at most k digits
// before the point, k = w - d - 2 - spare (k >= 1): its text (a sign, the digits, the point, d
// decimals) then leaves `spare` columns of the field blank. Formatting the value is then not
// needed to know it. 0 (no value is known so) for any other descriptor.
double sure_bound(const std::string& field, int spare) {
    const char* p = field.data();
    const char* const end = p + field.size();
    if (p == end || *p++ != 'F') return 0;
    const int width = number_at(p, end);
    if (p == end || *p++ != '.') return 0;
    const int decimals = number_at(p, end);
    if (p != end || width < 0 || decimals < 0) return 0;
    double bound = 0.9;
    for (int k = width - decimals - 2 - spare; k > 0 && bound < 1e15; --k) bound *= 10;
    return bound > 1 ? bound : 0;
}

}  // namespace

Field::Field(std::string text)
    : text_(std::move(text)), blank_below_(sure_bound(text_, 1)), fits_below_(sure_bound(text_, 0)) {}

Field::Field(const char* text) : Field(std::string(text)) {}

bool Field::keeps_blank(double value) const {
    return std::fabs(value) < blank_below_ || ftn::starred_text("(" + text_ + ")", value).front() == ' ';
}

bool Field::fits(double value) const {
    return std::fabs(value) < fits_below_ || ftn::starred_text("(" + text_ + ")", value).front() != '*';
}

bool keeps_blank(const Field& field, double value) { return field.keeps_blank(value); }

bool fits(const Field& field, double value) { return field.fits(value); }

void refuse_field(const std::string& what, const std::string& value, const std::string& file,
                  const std::string& field, const std::string& remedy) {
    refuse(what + " " + value + " 超出 " + file + " 中其栏位 " + field + " 的宽度, " + remedy);
}

}  // namespace engine
