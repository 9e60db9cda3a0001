#include "runtime/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vb {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A finite value as decimal digits: value = 0.digits x 10^point, with the sign apart.
// digits has no trailing zeros; zero is the digits "0" with point 1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 1;  // number of digits before the decimal point (may be <= 0 or > size)
};

// The value rounded to `significant` decimal digits (to_chars rounds the exact binary
// value correctly and does not depend on the locale).
Decimal to_decimal(double value, int significant) {
    if (!std::isfinite(value)) throw OverflowError("溢出：数值超出范围");
    Decimal d;
    if (value == 0) {
        d.digits = "0";
        return d;
    }
    d.negative = value < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // "d.ddde+XX"
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view exp_text = text.substr(e + 1);
    if (exp_text.front() == '+') exp_text.remove_prefix(1);
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
    d.point = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The printed form (see numbers.h); `significant` also sets where exponent form starts.
std::string printed(double value, int significant) {
    Decimal d = to_decimal(value, significant);
    const std::string& s = d.digits;
    if (s == "0") return "0";
    std::string out = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= significant) {
        out += s[0];
        if (s.size() > 1) out += "." + s.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) e.insert(0, "0");
        out += (exponent < 0 ? "E-" : "E+") + e;
    } else if (d.point <= 0) {
        out += "." + std::string(static_cast<std::size_t>(-d.point), '0') + s;
    } else if (static_cast<std::size_t>(d.point) >= s.size()) {
        out += s + std::string(static_cast<std::size_t>(d.point) - s.size(), '0');
    } else {
        out += s.substr(0, static_cast<std::size_t>(d.point)) + "." + s.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string with_sign_place(std::string text) {
    if (text.front() != '-') text.insert(0, " ");
    return text;
}

// Rounds to `decimals` places, halves away from zero; gives the integer digits (no leading
// zeros, empty for 0) and exactly `decimals` decimal digits.
void round_fixed(const Decimal& d, std::size_t decimals, std::string& int_digits, std::string& frac_digits) {
    // Lay the digits out with at least one integer place and one place behind the last
    // decimal kept, so that every index below is within the text.
    std::string all = d.digits;
    std::size_t point = static_cast<std::size_t>(std::max(d.point, 1));
    if (d.point < 1) all.insert(0, static_cast<std::size_t>(1 - d.point), '0');
    const std::size_t keep = point + decimals;
    if (all.size() < keep + 1) all.resize(keep + 1, '0');
    const bool up = all[keep] >= '5';
    all.resize(keep);
    for (std::size_t i = keep; up && i-- > 0;) {
        if (all[i] != '9') {
            ++all[i];
            break;
        }
        all[i] = '0';
        if (i == 0) {
            all.insert(0, "1");
            ++point;
        }
    }
    int_digits = all.substr(0, point);
    int_digits.erase(0, int_digits.find_first_not_of('0'));
    frac_digits = all.substr(point);
}

bool is_placeholder(char c) { return c == '#' || c == '0'; }

std::string format_pattern(double value, std::string_view pattern, int significant) {
    const std::size_t dot = pattern.find('.');
    const std::string_view int_part = pattern.substr(0, dot);
    const std::string_view frac_part = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);

    // Decimal places, and those up to the last "0", which are always written.
    std::size_t decimals = 0, required_decimals = 0;
    for (char c : frac_part) {
        if (!is_placeholder(c)) continue;
        ++decimals;
        if (c == '0') required_decimals = decimals;
    }
    // Integer places, and those from the first "0" on, which are always written.
    int int_places = 0, required_int = 0;
    for (char c : int_part) {
        if (!is_placeholder(c)) continue;
        ++int_places;
        if (c == '0' && required_int == 0) required_int = 1;
        else if (required_int > 0) ++required_int;
    }

    Decimal d = to_decimal(value, significant);
    std::string int_digits, frac_digits;
    round_fixed(d, decimals, int_digits, frac_digits);
    const bool is_zero = int_digits.empty() && frac_digits.find_first_not_of('0') == std::string::npos;
    std::size_t shown_decimals = frac_digits.size();
    while (shown_decimals > required_decimals && frac_digits[shown_decimals - 1] == '0')
        --shown_decimals;
    if (int_digits.size() < static_cast<std::size_t>(required_int))
        int_digits.insert(0, static_cast<std::size_t>(required_int) - int_digits.size(), '0');

    std::string out = d.negative && !is_zero ? "-" : "";
    // Integer digits are right-aligned on the placeholders; the first placeholder also takes
    // the digits that have no place of their own, so the integer part is never cut.
    const int surplus = static_cast<int>(int_digits.size()) - int_places;
    int place = 0;
    for (char c : int_part) {
        if (!is_placeholder(c)) {
            out += c;
            continue;
        }
        if (place == 0 && surplus > 0) out += int_digits.substr(0, static_cast<std::size_t>(surplus));
        int index = surplus + place;
        if (index >= 0) out += int_digits[static_cast<std::size_t>(index)];
        ++place;
    }
    if (int_places == 0) out += int_digits;
    if (dot == std::string_view::npos) return out;
    out += '.';
    std::size_t frac_place = 0;
    for (char c : frac_part) {
        if (!is_placeholder(c)) {
            out += c;
            continue;
        }
        if (frac_place < shown_decimals) out += frac_digits[frac_place];
        ++frac_place;
    }
    return out;
}

// Half to the even neighbour, then the range of the target kind.
double rounded_in_range(double value, double low, double high, const char* kind) {
    const double r = round_half_even(value);
    if (!(r >= low && r <= high)) {
        throw OverflowError("溢出：" + (std::isfinite(value) ? CStr(value) : std::string("数值")) + " 超出" + kind +
                            "的范围 " + CStr(low) + " 到 " + CStr(high));
    }
    return r;
}

// The decimal exponent of the leading digit of a number text ("123.4e5" -> 7, ".001" -> -3),
// saturated far outside the range of a Double.
long decimal_exponent(const std::string& number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        std::size_t k = e + 1;
        const bool negative = number[k] == '-';
        if (negative || number[k] == '+') ++k;
        for (; k < number.size() && exponent < 100000; ++k) exponent = exponent * 10 + (number[k] - '0');
        if (negative) exponent = -exponent;
    }
    std::size_t dot = mantissa.find('.');
    if (dot == std::string::npos) dot = mantissa.size();
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos) return std::numeric_limits<long>::min();  // zero
    return exponent + static_cast<long>(dot) - static_cast<long>(first) - (first < dot ? 1 : 0);
}

}  // namespace

double round_half_even(double value) {
    double r = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, value);
    return r;
}

std::string CStr(double value) { return printed(value, kDoubleDigits); }
std::string CStr(float value) { return printed(value, kSingleDigits); }
std::string CStr(int32_t value) { return std::to_string(value); }

std::string Str(double value) { return with_sign_place(CStr(value)); }
std::string Str(float value) { return with_sign_place(CStr(value)); }
std::string Str(int32_t value) { return with_sign_place(CStr(value)); }

std::string print_number(double value) { return Str(value) + " "; }
std::string print_number(float value) { return Str(value) + " "; }
std::string print_number(int32_t value) { return Str(value) + " "; }

std::string Format(double value, std::string_view pattern) { return format_pattern(value, pattern, kDoubleDigits); }
std::string Format(float value, std::string_view pattern) { return format_pattern(value, pattern, kSingleDigits); }
std::string Format(int32_t value, std::string_view pattern) { return format_pattern(value, pattern, kDoubleDigits); }

double Val(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t mantissa_digits = 0;
    while (is_digit(i)) ++i, ++mantissa_digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (is_digit(i)) ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return 0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (is_digit(k)) {
            while (is_digit(k)) ++k;
            end = k;
        }
    }
    const std::string number(text.substr(start, end - start));  // without its sign
    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (decimal_exponent(number) > 0) {
            throw OverflowError("溢出：" + std::string(text.substr(0, end)) + " 超出数值范围");
        }
        return 0;  // too small for a Double
    }
    return negative ? -value : value;
}

int16_t CInt(double value) {
    return static_cast<int16_t>(rounded_in_range(value, std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max(), "整数"));
}

int32_t CLng(double value) {
    return static_cast<int32_t>(rounded_in_range(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max(), "长整数"));
}

}  // namespace vb
