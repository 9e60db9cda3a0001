#include "engines/shared/written_field.h"

#include <cmath>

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

// True when `field` is "Fw.d" and |value| < 0.9 * 10^k with k = w - d - 2 - spare, k >= 1: such a
// value, rounded to d decimals, has at most k digits before the point, and its text (a sign, the
// digits, the point, d decimals) leaves `spare` columns of the field blank. Formatting the value
// is then not needed to know it; any other value is written to see.
bool surely_within(const std::string& field, double value, int spare) {
    const char* p = field.data();
    const char* const end = p + field.size();
    if (p == end || *p++ != 'F') return false;
    const int width = number_at(p, end);
    if (p == end || *p++ != '.') return false;
    const int decimals = number_at(p, end);
    if (p != end || width < 0 || decimals < 0) return false;
    double bound = 0.9;
    for (int k = width - decimals - 2 - spare; k > 0 && bound < 1e15; --k) bound *= 10;
    return bound > 1 && std::fabs(value) < bound;
}

}  // namespace

bool keeps_blank(const std::string& field, double value) {
    return surely_within(field, value, 1) || ftn::starred_text("(" + field + ")", value).front() == ' ';
}

bool fits(const std::string& field, double value) {
    return surely_within(field, value, 0) || ftn::starred_text("(" + field + ")", value).front() != '*';
}

void refuse_field(const std::string& what, const std::string& value, const std::string& file,
                  const std::string& field, const std::string& remedy) {
    refuse(what + " " + value + " 超出 " + file + " 中其栏位 " + field + " 的宽度, " + remedy);
}

}  // namespace engine
