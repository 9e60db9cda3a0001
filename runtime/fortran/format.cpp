#include "runtime/fortran/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <memory>

#include "runtime/fortran/error.h"
#include "runtime/fortran/text.h"
#include "runtime/text/codepage.h"

namespace ftn::detail {
namespace {

// ---------------------------------------------------------------------------------------
// Number editing

// s right-justified in a field of width w (w < 0: as it is), appended to out; a text longer
// than the field fills it with asterisks (and gives false).
bool fit_to(std::string& out, std::string_view s, int w) {
    if (w < 0) {
        out += s;
    } else if (s.size() > static_cast<std::size_t>(w)) {
        out.append(static_cast<std::size_t>(w), '*');
        return false;
    } else {
        out.append(static_cast<std::size_t>(w) - s.size(), ' ');
        out += s;
    }
    return true;
}

std::string fit(std::string_view s, int w) {
    std::string out;
    fit_to(out, s, w);
    return out;
}

// How a NaN or an infinity is written.
const char* special_text(double v) { return std::isnan(v) ? "NaN" : v < 0 ? "-Inf" : "Inf"; }

// v with `digits` decimals (fixed) or `digits` digits after the first (scientific), exactly
// rounded as printf does ("%.*f", "%.*e"), without its cost.
std::string printf_string(std::chars_format format, int digits, double v) {
    // Most texts fit a buffer on the stack; a long one (many spare digits, a huge fixed value)
    // is made in a growing string.
    char buffer[128];
    if (const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, format, digits); error == std::errc())
        return std::string(buffer, end);
    std::string s(64 + static_cast<std::size_t>(digits), '\0');
    for (;;) {
        const auto [end, error] = std::to_chars(s.data(), s.data() + s.size(), v, format, digits);
        if (error == std::errc()) {
            s.resize(static_cast<std::size_t>(end - s.data()));
            return s;
        }
        s.resize(2 * s.size());
    }
}

// Adds one unit in the last digit of a decimal text ("1.99" -> "2.00", "9.9" -> "10.0").
void increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, "1");
}

// Numbers are rounded to the digits shown with halves away from zero (12.5 in F4.0 is "13.").
// printf gives the exact binary value with 40 digits to spare; the digit after the last one
// kept decides.
constexpr int kSpareDigits = 40;

// The number of decimals of the exact binary value of v (0 for a whole number). Its last
// decimal is a 5, so a rounding can only be a tie (where halves away from zero and printf's
// halves to even part) when that 5 is the first digit dropped.
int exact_decimals(double v) {
    int exp2 = 0;
    const double fraction = std::frexp(std::fabs(v), &exp2);  // |v| = fraction * 2^exp2
    const auto bits = static_cast<uint64_t>(std::ldexp(fraction, 53));
    if (bits == 0) return 0;
    const int e = exp2 - 53 + std::countr_zero(bits);
    return e < 0 ? -e : 0;
}

// The exponent of a scientific text ("e+05", "e-123"), from its sign on.
int exponent_of(const char* sign, const char* end) {
    int x = 0;
    for (const char* c = sign + 1; c < end; ++c) x = 10 * x + (*c - '0');
    return *sign == '-' ? -x : x;
}

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang both have it

int bit_width(Wide x) {
    const auto high = static_cast<uint64_t>(x >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(x));
}

Wide power_of_ten(int k) {
    static const auto table = [] {
        std::array<Wide, 39> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return table[static_cast<std::size_t>(k)];
}

// |v| = m * 2^e exactly, with m below 2^53.
void binary_parts(double v, uint64_t& m, int& e) {
    const auto bits = std::bit_cast<uint64_t>(v);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    m = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0) {
        e = -1074;  // a subnormal number
    } else {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
}

constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// scaled() where every step fits 64 bits, as it does for most values of the fields in use; false
// where one would not.
inline bool scaled64(uint64_t m, int e, int k, uint64_t& q, bool& up) {
    if (k >= 0) {
        uint64_t n = 0;
        if (k >= static_cast<int>(kPowersOfTen.size()) || __builtin_mul_overflow(m, kPowersOfTen[k], &n)) return false;
        if (e >= 0) {
            if (std::bit_width(n) + e > 64) return false;
            q = n << e;
            up = false;
            return true;
        }
        if (-e > 63) return false;
        q = n >> -e;
        up = ((n >> (-e - 1)) & 1) != 0;  // the first bit dropped: half or more
        return true;
    }
    if (-k >= static_cast<int>(kPowersOfTen.size())) return false;
    uint64_t n = m;
    uint64_t divisor = kPowersOfTen[-k];
    if (e >= 0) {
        if (std::bit_width(m) + e > 64) return false;
        n <<= e;
    } else {
        if (std::bit_width(divisor) - e > 64) return false;
        divisor <<= -e;
    }
    q = n / divisor;
    const uint64_t rest = n % divisor;
    up = rest >= divisor - rest;  // twice the rest at least the divisor
    return true;
}

// The decimal digits of q, exactly `count` of them (leading zeros where q is shorter), written
// backwards from `end`.
inline void fixed_digits(uint64_t q, int count, char* end) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (count <= 8) {
        // Up to eight digits (q below 10^count): q / 10^lead as a fixed-point number of 57
        // fraction bits, rounded up, gives the first digit or two in its whole part; each
        // multiplication of the fraction by 100 gives the next two. The rounding up never
        // reaches the next digit below 10^8 (checked for every such q).
        constexpr int kBits = 57;
        constexpr uint64_t kFraction = (uint64_t{1} << kBits) - 1;
        static constexpr auto scale = [] {
            std::array<uint64_t, 8> s{};
            for (std::size_t j = 0; j < s.size(); ++j) s[j] = (uint64_t{1} << kBits) / kPowersOfTen[j] + 1;
            return s;
        }();
        const int lead = count % 2 ? count - 1 : count - 2;
        char* p = end - count;
        uint64_t t = q * scale[static_cast<std::size_t>(lead)];
        if (count % 2) {
            *p++ = static_cast<char>('0' + (t >> kBits));
        } else {
            std::memcpy(p, pairs + 2 * (t >> kBits), 2);
            p += 2;
        }
        for (int i = lead; i > 0; i -= 2, p += 2) {
            t = (t & kFraction) * 100;
            std::memcpy(p, pairs + 2 * (t >> kBits), 2);
        }
        return;
    }
    for (; count >= 2; count -= 2, q /= 100) {
        end -= 2;
        std::memcpy(end, pairs + 2 * (q % 100), 2);
    }
    if (count == 1) end[-1] = static_cast<char>('0' + q % 10);
}

// m * 2^e * 10^k by exact integer arithmetic: the whole part q and whether the part dropped is
// a half or more (so that q + 1 is the value rounded with halves away from zero). False where
// the product does not fit 128 bits (very large or small values, many digits): the general way
// then takes the digits.
bool scaled(uint64_t m, int e, int k, Wide& q, bool& up) {
    up = false;
    if (m == 0) {
        q = 0;
        return true;
    }
    // The trailing zero bits dropped (a REAL has at most 24 bits left), most products fit 64 bits.
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    if (uint64_t q64 = 0; scaled64(m, e, k, q64, up)) {
        q = q64;
        return true;
    }
    const int s = -e;
    if (k >= 0) {
        if (k > 22) return false;
        const Wide n = Wide{m} * power_of_ten(k);
        if (e >= 0) {
            if (bit_width(n) + e > 127) return false;
            q = n << e;
        } else {
            if (s > 126) return false;
            q = n >> s;
            up = ((n >> (s - 1)) & 1) != 0;  // the first bit dropped: half or more
        }
        return true;
    }
    if (-k > 38) return false;
    Wide divisor = power_of_ten(-k);
    Wide n = m;
    if (e >= 0) {
        if (std::bit_width(m) + e > 127) return false;
        n <<= e;
    } else {
        if (bit_width(divisor) + s > 127) return false;
        divisor <<= s;
    }
    q = n / divisor;
    up = 2 * (n % divisor) >= divisor;
    return true;
}

// The decimal digits of q, written backwards from `end`; the start of the digits.
char* wide_digits(Wide q, char* end) {
    if (q >> 64 == 0) {
        const auto q64 = static_cast<uint64_t>(q);
        const auto above = std::upper_bound(kPowersOfTen.begin(), kPowersOfTen.end(), q64);
        const int count = q64 == 0 ? 1 : static_cast<int>(above - kPowersOfTen.begin());
        fixed_digits(q64, count, end);
        return end - count;
    }
    do {
        *--end = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    } while (q != 0);
    return end;
}

// The digits of |v| rounded to `digits` digits, halves away from zero: |v| is scaled by 10^k so
// that `digits` digits stand before the point. False where the scaling does not fit 128 bits.
bool scaled_digits(double v, int digits, char* mantissa, int& exp10) {
    if (digits > 18) return false;
    uint64_t m = 0;
    int e = 0;
    binary_parts(v, m, e);
    // The decimal exponent X of |v| (10^X <= |v| < 10^(X+1)): from the binary one, 2^b <= |v| <
    // 2^(b+1), guessed as floor(b log10 2) and set right by the number of digits the scaling gives.
    const int b = e + static_cast<int>(std::bit_width(m)) - 1;
    int X = (b * 78913) >> 18;
    const uint64_t low = kPowersOfTen[digits - 1], high = kPowersOfTen[digits];
    const int zeros = std::countr_zero(m);  // m > 0: v is no zero here
    m >>= zeros;
    e += zeros;
    for (int attempt = 0; attempt < 3; ++attempt) {
        uint64_t q = 0;
        bool up = false;
        if (!scaled64(m, e, digits - 1 - X, q, up)) {
            Wide wide = 0;
            if (!scaled(m, e, digits - 1 - X, wide, up)) return false;
            q = wide >> 64 ? ~uint64_t{0} : static_cast<uint64_t>(wide);  // beyond 64 bits: too many digits
        }
        if (q < low) {
            --X;
            continue;
        }
        if (q / 10 >= high) {
            ++X;
            continue;
        }
        if (q >= high) {
            // One digit too many: dropping it keeps the rounding exact (half or more when the
            // digit dropped is 5 or more).
            ++X;
            up = q % 10 >= 5;
            q /= 10;
        }
        exp10 = X + 1;
        if (up && ++q == high) {
            q = low;
            ++exp10;
        }
        fixed_digits(q, digits, mantissa + digits);
        return true;
    }
    return false;
}

// |v| in fixed point with d decimals and the point ("12.50", "13." without decimals), halves
// away from zero: by exact integer arithmetic in `buffer` where |v| * 10^d fits 128 bits,
// otherwise from printf's digits in `long_text`.
std::string_view fixed(double v, int d, std::array<char, 64>& buffer, std::string& long_text) {
    uint64_t m = 0;
    int e = 0;
    binary_parts(v, m, e);
    Wide q = 0;
    bool up = false;
    if (d <= 22 && scaled(m, e, d, q, up)) {
        if (up) ++q;
        // 2^128 has 39 digits: with the point they end before the buffer's last byte.
        char* const end = buffer.data() + buffer.size() - 1;
        char* start = wide_digits(q, end);
        while (end - start < d + 1) *--start = '0';
        if (d == 0) {
            *end = '.';
            return {start, static_cast<std::size_t>(end + 1 - start)};
        }
        std::copy(start, end - d, start - 1);
        *(end - d - 1) = '.';
        return {start - 1, static_cast<std::size_t>(end + 1 - start)};
    }
    // Without a tie printf's rounding is the one wanted.
    if (exact_decimals(v) != d + 1) {
        long_text = printf_string(std::chars_format::fixed, d, std::fabs(v));
    } else {
        const std::string s = printf_string(std::chars_format::fixed, d + kSpareDigits, std::fabs(v));
        const std::size_t dot = s.find('.');
        long_text = s.substr(0, d > 0 ? dot + 1 + d : dot);
        if (s[dot + 1 + d] >= '5') increment(long_text);
    }
    if (d == 0) long_text += '.';
    return long_text;
}

// Significant digits and decimal exponent of |v| rounded to `digits` digits:
// |v| = 0.DIGITS * 10^exp10, the digits put in mantissa[0, digits). v = 0 gives all zeros and
// exponent 0.
void printf_digits(double v, int digits, char* mantissa, int& exp10);

void decimal_digits(double v, int digits, char* mantissa, int& exp10) {
    if (v == 0) {
        std::memset(mantissa, '0', static_cast<std::size_t>(digits));
        exp10 = 0;
        return;
    }
    if (!scaled_digits(v, digits, mantissa, exp10)) printf_digits(v, digits, mantissa, exp10);
}

// decimal_digits() from printf's digits, where the scaling does not fit 128 bits: kept apart, so
// that the common way carries none of its weight.
[[gnu::noinline]] void printf_digits(double v, int digits, char* mantissa, int& exp10) {
    // Without a tie printf's rounding is the one wanted. The rounded exponent X is the exact
    // one or, where the rounding carried (9.99 -> 10.0), one more; a whole number can only
    // round at a tie when it has more digits than are kept.
    const int p = digits - 1;
    char buffer[128];
    if (const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                                std::chars_format::scientific, p);
        error == std::errc()) {
        const char* e = std::find(buffer, end, 'e');  // d.ddde+xx
        const int X = exponent_of(e + 1, end);
        const int f = exact_decimals(v);
        if (f > 0 ? f != p + 1 - X && f != p + 2 - X : X <= p) {
            mantissa[0] = buffer[0];
            if (p > 0) std::memcpy(mantissa + 1, buffer + 2, static_cast<std::size_t>(p));
            exp10 = X + 1;
            return;
        }
    }
    const std::string s = printf_string(std::chars_format::scientific, digits - 1 + kSpareDigits, std::fabs(v));  // d.ddd...e+xx
    const std::size_t e = s.find('e');
    // The digits without the point: the first one, then those after the point.
    const auto digit = [&](int i) { return s[i == 0 ? 0 : static_cast<std::size_t>(i) + 1]; };
    for (int i = 0; i < digits; ++i) mantissa[i] = digit(i);
    exp10 = exponent_of(s.data() + e + 1, s.data() + s.size()) + 1;
    if (digit(digits) >= '5') {
        // One unit up in the last digit kept; 99..9 becomes 10..0 with the exponent one more.
        int i = digits - 1;
        for (; i >= 0 && mantissa[i] == '9'; --i) mantissa[i] = '0';
        if (i >= 0) {
            ++mantissa[i];
        } else {
            mantissa[0] = '1';
            ++exp10;
        }
    }
}

std::string exponent_part(int exp10, int e, char letter) {
    int a = std::abs(exp10);
    std::string digits = std::to_string(a);
    char sign = exp10 < 0 ? '-' : '+';
    if (e > 0) {
        if (static_cast<int>(digits.size()) > e) return {};
        return std::string(1, letter) + sign + std::string(e - digits.size(), '0') + digits;
    }
    if (a <= 99) return std::string(1, letter) + sign + std::string(2 - digits.size(), '0') + digits;
    if (a <= 999) return std::string(1, sign) + digits;
    return {};
}

// The fixed form of a REAL or DOUBLE PRECISION list value with `sig` significant digits.
std::string list_real(double v, int sig, int width) {
    std::string out;
    if (!std::isfinite(v)) return fit_to(out, special_text(v), width), out;
    std::string mantissa(static_cast<std::size_t>(sig), '0');
    int exp10;
    decimal_digits(v, sig, mantissa.data(), exp10);
    std::string sign = std::signbit(v) && v != 0 ? "-" : "";
    std::string body;
    if (v == 0) {
        body = "0." + std::string(sig - 1, '0');
    } else if (exp10 >= 0 && exp10 <= sig) {
        // 0.1 <= |v| < 10^sig: fixed point with sig significant digits.
        if (exp10 == 0) body = "0." + mantissa;
        else body = mantissa.substr(0, exp10) + "." + mantissa.substr(exp10);
    } else {
        body = mantissa.substr(0, 1) + "." + mantissa.substr(1) + exponent_part(exp10 - 1, std::abs(exp10 - 1) > 99 ? 3 : 2, 'E');
    }
    return fit(sign + body, width);
}

// The field editors append the field to a record: formatted writes put their fields straight
// into the record they build. Each gives false where the value does not fit and the field is
// asterisks.

bool append_I(std::string& out, int64_t value, int w, int m) {
    char digits[24];
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    std::size_t zeros = 0;
    if (m >= 0) {
        if (m == 0 && value == 0) length = 0;
        else if (length < static_cast<std::size_t>(m)) zeros = static_cast<std::size_t>(m) - length;
    }
    const std::size_t size = (value < 0 ? 1 : 0) + zeros + length;
    if (w >= 0 && size > static_cast<std::size_t>(w)) {
        out.append(static_cast<std::size_t>(w), '*');
        return false;
    }
    if (w >= 0) out.append(static_cast<std::size_t>(w) - size, ' ');
    if (value < 0) out += '-';
    out.append(zeros, '0');
    out.append(digits, length);
    return true;
}

bool append_F(std::string& out, double value, int w, int d) {
    if (!std::isfinite(value)) return fit_to(out, special_text(value), w);
    std::array<char, 64> buffer;
    std::string long_text;
    std::string_view s = fixed(value, d, buffer, long_text);
    const bool negative = std::signbit(value) && s.find_first_not_of("0.") != std::string_view::npos;
    // The zero before the point is optional: it is left out when the field has no room for it.
    if (s.size() > 1 && s[0] == '0' && s[1] == '.' && static_cast<int>((negative ? 1 : 0) + s.size()) > w)
        s.remove_prefix(1);
    const std::size_t size = (negative ? 1 : 0) + s.size();
    // A field needs at least one digit: a point alone ("F1.0" of 0.4) is no number.
    if (s.size() == 1 || (w >= 0 && size > static_cast<std::size_t>(w)))
        return out.append(w < 0 ? 1 : static_cast<std::size_t>(w), '*'), false;
    const std::size_t at = out.size();
    out.resize(at + (w >= 0 ? static_cast<std::size_t>(w) : size));
    char* p = out.data() + at;
    for (std::size_t i = w >= 0 ? static_cast<std::size_t>(w) - size : 0; i > 0; --i) *p++ = ' ';
    if (negative) *p++ = '-';
    for (const char c : s) *p++ = c;
    return true;
}

// The most written field of the engines, put together in place at the record's end: the
// digits go straight into the field.
bool append_E(std::string& out, double value, int w, int d, int e, char letter) {
    if (!std::isfinite(value)) return fit_to(out, special_text(value), w);
    const std::size_t field = static_cast<std::size_t>(w);  // w >= 0 but for a direct call of edit_E
    if (d < 1) return out.append(field, '*'), false;
    const bool negative = std::signbit(value) && value != 0;
    // The exponent: letter, sign and `e` digits; without a given width the letter, sign and two
    // digits, or beyond 99 the sign and three (as wide).
    const std::size_t size =
        (negative ? 1 : 0) + 1 + static_cast<std::size_t>(d) + 2 + static_cast<std::size_t>(e > 0 ? e : 2);
    if (w >= 0 && size > field) return out.append(field, '*'), false;
    const std::size_t at = out.size();
    out.append(w >= 0 ? field : size, ' ');
    char* p = out.data() + at + (w >= 0 ? field - size : 0);
    if (negative) *p++ = '-';
    *p++ = '.';
    int exp10;
    decimal_digits(value, d, p, exp10);
    p += d;
    const int a = std::abs(exp10);
    const int length = a < 10 ? 1 : a < 100 ? 2 : a < 1000 ? 3 : a < 10000 ? 4 : 5;  // |exp10| < 400
    const int shown = e > 0 ? e : a <= 99 ? 2 : a <= 999 ? 3 : 0;
    if (shown == 0 || length > shown) return std::fill(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '*'), false;
    if (e > 0 || a <= 99) *p++ = letter;
    *p++ = exp10 < 0 ? '-' : '+';
    fixed_digits(static_cast<uint64_t>(a), shown, p + shown);
    return true;
}

}  // namespace

std::string edit_I(int64_t value, int w, int m) {
    std::string out;
    append_I(out, value, w, m);
    return out;
}

std::string edit_F(double value, int w, int d) {
    std::string out;
    append_F(out, value, w, d);
    return out;
}

std::string edit_E(double value, int w, int d, int e, char letter) {
    std::string out;
    append_E(out, value, w, d, e, letter);
    return out;
}

std::string list_value(int32_t value) { return fit(std::to_string(value), 12); }
std::string list_value(float value) { return list_real(value, 7, 15); }
std::string list_value(double value) { return list_real(value, 15, 24); }

namespace {

// ---------------------------------------------------------------------------------------
// Reading numbers

// A field as a read error quotes it: the file's code-page-936 text in UTF-8, so that the message
// can go into a log; when the bytes are no such text, each byte beyond ASCII as \xNN.
std::string quoted(std::string_view field) {
    std::string text;
    try {
        text = cp936::decode(field);
    } catch (const cp936::CodepageError&) {
        for (const char c : field) {
            if (static_cast<unsigned char>(c) < 0x80) {
                text += c;
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                text += hex;
            }
        }
    }
    return "\"" + text + "\"";
}

// A field without its blanks, put together in `scratch` when it has any blank inside.
std::string_view without_blanks(std::string_view field, std::string& scratch) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!field.empty() && blank(field.front())) field.remove_prefix(1);
    while (!field.empty() && blank(field.back())) field.remove_suffix(1);
    if (std::none_of(field.begin(), field.end(), blank)) return field;
    scratch.clear();
    for (char c : field)
        if (!blank(c)) scratch += c;
    return scratch;
}

int64_t parse_integer(std::string_view s) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) throw ReadFault(quoted(s) + " is not an integer");
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) throw ReadFault(quoted(s) + " is not an integer");
        v = v * 10 + (s[i] - '0');
        if (v > (int64_t{1} << 32)) throw ReadFault("integer " + quoted(s) + " out of range");
    }
    v = neg ? -v : v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ReadFault("integer " + quoted(s) + " out of range");
    return v;
}

// A number of the plain form [sign] digits [. digits] [E|e [sign] digits], with a digit in the
// mantissa and an exponent of at most nine digits (leading zeros aside), as one pass over it
// finds it: its end and, while the mantissa has at most 19 digits from its first nonzero one,
// those digits as an integer and the power of ten that scales them.
struct PlainReal {
    const char* end = nullptr;  // null: not of the plain form
    bool negative = false;
    bool exact = false;         // digits * 10^exp10 is the whole value
    uint64_t digits = 0;
    long exp10 = 0;
};

bool is_digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

PlainReal plain_real(std::string_view s) {
    PlainReal r;
    const char* c = s.data();
    const char* const end = c + s.size();
    if (c < end && (*c == '+' || *c == '-')) r.negative = *c++ == '-';
    uint64_t digits = 0;
    int kept = 0;  // digits taken into `digits`, from the first nonzero one
    long exp10 = 0;
    bool many = false;
    const char* from = c;
    while (c < end && *c == '0') ++c;
    for (; c < end && is_digit(*c); ++c) {
        if (kept < 19) digits = digits * 10 + static_cast<uint64_t>(*c - '0'), ++kept;
        else many = true;
    }
    bool mantissa = c > from;
    if (c < end && *c == '.') {
        from = ++c;
        if (kept == 0)
            while (c < end && *c == '0') ++c, --exp10;
        if (end - c <= 19 - kept) {
            // No more bytes left than digits may yet be kept (as in the fields of the files):
            // every decimal is kept, without counting on the way.
            const char* const first = c;
            for (; c < end && is_digit(*c); ++c) digits = digits * 10 + static_cast<uint64_t>(*c - '0');
            kept += static_cast<int>(c - first);
            exp10 -= c - first;
        }
        for (; c < end && is_digit(*c); ++c) {
            if (kept < 19) digits = digits * 10 + static_cast<uint64_t>(*c - '0'), ++kept, --exp10;
            else many = true;
        }
        mantissa = mantissa || c > from;
    }
    if (!mantissa) return r;
    if (c < end && (*c == 'E' || *c == 'e')) {
        ++c;
        bool minus = false;
        if (c < end && (*c == '+' || *c == '-')) minus = *c++ == '-';
        long e = 0;
        if (end - c == 2 && is_digit(c[0]) && is_digit(c[1])) {
            // Two digits, as the E fields write them.
            e = (c[0] - '0') * 10 + (c[1] - '0');
            c = end;
        } else {
            while (c + 1 < end && *c == '0') ++c;
            // An exponent beyond nine digits is left to the general way, which refuses it.
            from = c;
            for (; c < end && is_digit(*c) && c - from < 9; ++c) e = e * 10 + (*c - '0');
            if (c == from || (c < end && is_digit(*c))) return r;
        }
        exp10 += minus ? -e : e;
    }
    if (c != end) return r;
    r.end = end, r.exact = !many, r.digits = digits, r.exp10 = exp10;
    return r;
}

// The value of a plain number whose digits and power of ten are exact in DOUBLE PRECISION (up
// to 2^53 and 10^22): one multiplication or division of two exact values, which rounds once to
// the nearest double, as from_chars does. A REAL is that double rounded to the nearest REAL,
// which is the nearest REAL to the number itself unless the double falls exactly halfway
// between two REALs (the number may lie just beside that point): such a value, and any other,
// gives false. Every value here lies within the normal range of either kind.
template <class T>
bool exact_real(const PlainReal& r, T& v) {
    static constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!r.exact || r.digits > (uint64_t{1} << 53) || r.exp10 < -22 || r.exp10 > 22) return false;
    const auto digits = static_cast<double>(r.digits);
    const double power = kPowers[static_cast<std::size_t>(r.exp10 < 0 ? -r.exp10 : r.exp10)];
    double d = r.exp10 < 0 ? digits / power : digits * power;
    if (r.negative) d = -d;
    if constexpr (std::is_same_v<T, float>) {
        // The 29 bits of a double below a REAL's precision: 1 and 28 zeros is halfway.
        if ((std::bit_cast<uint64_t>(d) & ((uint64_t{1} << 29) - 1)) == (uint64_t{1} << 28)) return false;
        v = static_cast<float>(d);
    } else {
        v = d;
    }
    return true;
}

// A real constant: [sign] digits [. digits] [exponent], the exponent being E, D or Q with an
// optionally signed integer, or a signed integer alone ("1.5+3"). Without a point in the
// text, `implied` digits of an F/E field count as decimals.
template <class T>
T parse_real(std::string_view s, int implied) {
    // The common form, [sign] digits [. digits] [E [sign] digits] with a point or no implied
    // decimals, is converted as it stands: from_chars gives the value the general way below
    // gives. Anything else (a D or Q exponent, "1.5+3", an out-of-range value) goes that way.
    if (const PlainReal plain = plain_real(s); plain.end && (implied <= 0 || s.find('.') != std::string::npos)) {
        T v{};
        if (exact_real(plain, v)) return v;
        const char* first = s.data() + (s[0] == '+' ? 1 : 0);
        const auto [stop, error] = std::from_chars(first, plain.end, v);
        if (error == std::errc() && stop == plain.end) return v;
    }
    std::size_t i = 0;
    std::string mant;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) mant += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            mant += c;
        } else if (c == '.' && !point) {
            point = true;
            mant += c;
        } else {
            break;
        }
    }
    if (!digits) throw ReadFault(quoted(s) + " is not a number");
    long exponent = 0;
    if (i < s.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
        if (c == 'E' || c == 'D' || c == 'Q') ++i;
        else if (c != '+' && c != '-') throw ReadFault(quoted(s) + " is not a number");
        const std::string_view ex = s.substr(i);
        if (ex.empty() || ex == "+" || ex == "-") throw ReadFault(quoted(s) + " is not a number");
        try {
            exponent = parse_integer(ex);
        } catch (const ReadFault&) {
            throw ReadFault(quoted(s) + " is not a number");
        }
    }
    if (!point && implied > 0) exponent -= implied;
    std::string text = mant + "e" + std::to_string(exponent);
    // from_chars rounds as strtof and strtod do and raises no floating-point exception; a
    // value beyond the kind's range is left to strtof/strtod under held traps, which give
    // infinity (a read error) or the underflowed value.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    T v{};
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), v);
    if (error == std::errc() && end == text.data() + text.size()) return v;
    QuietFloatingPoint quiet;
    if constexpr (std::is_same_v<T, float>) v = std::strtof(text.c_str(), nullptr);
    else v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v)) throw ReadFault("number " + quoted(s) + " out of range");
    return v;
}

void store_number(const InItem& item, std::string_view text, int implied) {
    if (text.empty()) {  // a blank field
        std::visit([](auto* p) {
            if constexpr (!std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>) *p = 0;
        }, item);
        return;
    }
    if (auto p = std::get_if<int32_t*>(&item)) **p = static_cast<int32_t>(parse_integer(text));
    else if (auto p = std::get_if<float*>(&item)) **p = parse_real<float>(text, implied);
    else if (auto p = std::get_if<double*>(&item)) **p = parse_real<double>(text, implied);
}

// ---------------------------------------------------------------------------------------
// Format strings

enum class Kind { GroupStart, GroupEnd, I, F, E, A, X, Slash, Backslash, Colon, Literal };

struct Op {
    Kind kind;
    int repeat = 1;
    int w = -1, d = -1, m = -1, e = -1;
    char letter = 'E';
    std::string text;  // literal, in code page 936
    std::size_t match = 0;
};

bool is_data(Kind k) { return k == Kind::I || k == Kind::F || k == Kind::E || k == Kind::A; }

struct Format {
    std::vector<Op> ops;
    std::size_t reversion = 0;
    bool data_after_reversion = false;
};

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    Format parse() {
        skip_blanks();
        if (!eat('(')) bad("must begin with \"(\"");
        list(0);
        skip_blanks();
        if (i_ != s_.size()) bad("text after the closing parenthesis");
        for (std::size_t k = f_.reversion; k < f_.ops.size(); ++k)
            if (is_data(f_.ops[k].kind)) f_.data_after_reversion = true;
        return std::move(f_);
    }

private:
    [[noreturn]] void bad(const std::string& why) {
        fail("format \"" + std::string(s_) + "\": " + why);
    }
    void skip_blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    bool eat(char c) {
        skip_blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    int number() {
        skip_blanks();
        int v = -1;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            v = (v < 0 ? 0 : v * 10) + (s_[i_++] - '0');
            skip_blanks();
        }
        return v;
    }
    // Items up to the ")" that closes the current level.
    void list(int depth) {
        while (true) {
            skip_blanks();
            if (i_ >= s_.size()) bad("missing \")\"");
            char c = s_[i_];
            if (c == ')') {
                ++i_;
                return;
            }
            if (c == ',') {
                ++i_;
                continue;
            }
            item(depth);
        }
    }
    void item(int depth) {
        int repeat = number();
        skip_blanks();
        if (i_ >= s_.size()) bad("ends in the middle of an item");
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])));
        Op op{};
        op.repeat = repeat < 0 ? 1 : repeat;
        ++i_;
        switch (c) {
            case '(': {
                std::size_t start = f_.ops.size();
                op.kind = Kind::GroupStart;
                f_.ops.push_back(op);
                list(depth + 1);
                Op end{};
                end.kind = Kind::GroupEnd;
                end.match = start;
                f_.ops[start].match = f_.ops.size();
                f_.ops.push_back(end);
                if (depth == 0) f_.reversion = start;
                return;
            }
            case 'I':
                op.kind = Kind::I;
                op.w = number();
                if (eat('.')) op.m = number();
                if (op.w < 1) bad("I needs a width");
                break;
            case 'F':
            case 'E':
            case 'D':
                op.kind = c == 'F' ? Kind::F : Kind::E;
                op.letter = c == 'D' ? 'D' : 'E';
                op.w = number();
                if (!eat('.')) bad(std::string(1, c) + " needs w.d");
                op.d = number();
                if (op.w < 1 || op.d < 0) bad(std::string(1, c) + " needs w.d");
                if (c != 'F' && i_ < s_.size() && std::toupper(static_cast<unsigned char>(s_[i_])) == 'E') {
                    ++i_;
                    op.e = number();
                }
                break;
            case 'A':
                op.kind = Kind::A;
                op.w = number();
                break;
            case 'X':
                op.kind = Kind::X;
                op.w = op.repeat;
                op.repeat = 1;
                break;
            case '/': op.kind = Kind::Slash; break;
            case '\\':
            case '$': op.kind = Kind::Backslash; break;
            case ':': op.kind = Kind::Colon; break;
            case '\'':
            case '"': {
                op.kind = Kind::Literal;
                std::string utf8;
                while (true) {
                    if (i_ >= s_.size()) bad("unterminated text");
                    if (s_[i_] == c) {
                        if (i_ + 1 < s_.size() && s_[i_ + 1] == c) {
                            utf8 += c;
                            i_ += 2;
                            continue;
                        }
                        ++i_;
                        break;
                    }
                    utf8 += s_[i_++];
                }
                op.text = to_cp936(utf8);
                break;
            }
            default: bad(std::string("unknown descriptor \"") + s_[i_ - 1] + "\"");
        }
        f_.ops.push_back(std::move(op));
    }

    std::string_view s_;
    std::size_t i_ = 0;
    Format f_;
};

// The formats met so far, each under its text (kept here, so that the text outlives the caller's).
using FormatEntry = std::pair<const std::string, std::unique_ptr<Format>>;

const FormatEntry& compiled_by_text(std::string_view text) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_map<std::string, std::unique_ptr<Format>, Hash, std::equal_to<>> cache;
    auto it = cache.find(text);
    if (it == cache.end()) {
        it = cache.emplace(std::string(text), std::make_unique<Format>(Parser(text).parse())).first;
    }
    return *it;
}

const Format& compiled(std::string_view text) {
    // Formats are mostly literals of the engines, written again and again from the same place:
    // a small table by the text's address finds them without hashing the text. The text is
    // still compared with the one kept, so that another text at a reused address is never
    // taken for the format that was there.
    struct Recent {
        const char* address = nullptr;
        const FormatEntry* entry = nullptr;
    };
    static std::array<Recent, 64> recent;
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(text.data()) >> 3) % recent.size()];
    if (!slot.entry || slot.address != text.data() || slot.entry->first != text)
        slot = {text.data(), &compiled_by_text(text)};
    return *slot.entry->second;
}

// The code-page bytes of a text written in an A field. The texts an engine writes are mostly
// its labels, written again and again: each is encoded once. A program that writes ever new
// texts has its table emptied now and then, between two writes.
const Cp936Text& encoded(const std::string& utf8) {
    static std::unordered_map<std::string, Cp936Text> texts;
    constexpr std::size_t kKept = 4096;
    if (const auto it = texts.find(utf8); it != texts.end()) return it->second;
    if (texts.size() >= kKept) texts.clear();
    return texts.emplace(utf8, encode_text(utf8)).first->second;
}

// Runs a format: literals, positions and records go to the handler as they come; the run
// stops at a data descriptor (or ":") when no item is left, or at the final parenthesis.
template <class Handler>
void run(const Format& f, std::string_view text, Handler& h) {
    struct Level {
        std::size_t start;
        int left;
    };
    // The group stack is kept from one run to the next: most records are written by one short
    // format each, and a fresh stack would cost more than the record.
    thread_local std::vector<Level> levels;
    levels.clear();
    std::size_t pc = 0;
    while (true) {
        if (pc == f.ops.size()) {
            if (!h.items_left()) return;
            if (!f.data_after_reversion)
                fail("format \"" + std::string(text) + "\" has no data descriptor for the remaining items");
            h.next_record();  // format reversion
            pc = f.reversion;
            levels.clear();
            continue;
        }
        const Op& op = f.ops[pc];
        switch (op.kind) {
            case Kind::GroupStart:
                levels.push_back({pc, op.repeat});
                ++pc;
                break;
            case Kind::GroupEnd:
                if (--levels.back().left > 0) {
                    pc = levels.back().start + 1;
                } else {
                    levels.pop_back();
                    ++pc;
                }
                break;
            case Kind::Slash:
                for (int r = 0; r < op.repeat; ++r) h.next_record();
                ++pc;
                break;
            case Kind::Colon:
                if (!h.items_left()) return;
                ++pc;
                break;
            case Kind::X: h.skip(op.w); ++pc; break;
            case Kind::Literal: h.literal(op.text); ++pc; break;
            case Kind::Backslash: h.keep_open(); ++pc; break;
            default:
                for (int r = 0; r < op.repeat; ++r) {
                    if (!h.items_left()) return;
                    h.data(op);
                }
                ++pc;
                break;
        }
    }
}

const char* kind_name(const OutItem& item) {
    switch (item.index()) {
        case 0: return "an INTEGER";
        case 1: return "a REAL";
        case 2: return "a DOUBLE PRECISION";
        default: return "a CHARACTER";
    }
}

// The edit descriptor of a numeric field as the format gives it ("I6", "F10.3", "D24.15").
std::string descriptor(const Op& op) {
    std::string text(1, op.kind == Kind::I ? 'I' : op.kind == Kind::F ? 'F' : op.letter);
    text += std::to_string(op.w);
    if (op.kind != Kind::I) text += "." + std::to_string(op.d);
    else if (op.m >= 0) text += "." + std::to_string(op.m);
    if (op.kind == Kind::E && op.e > 0) text += "E" + std::to_string(op.e);
    return text;
}

// A numeric item as a message shows it: a whole number as it is, a real in its shortest form.
std::string shown(const OutItem& item) {
    char text[32];
    const char* end = std::visit(
        [&](const auto& v) -> char* {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return text;
            else return std::to_chars(text, text + sizeof text, v).ptr;
        },
        item);
    return std::string(static_cast<const char*>(text), end);
}

class Writer {
public:
    Writer(std::string_view format, const std::vector<OutItem>& items, std::string_view pending, WrittenRecords& out)
        : format_(format), items_(items), out_(out) {
        out_.bytes.assign(pending);
        out_.ends.clear();
        out_.keep_open = false;
        out_.overflow.found = false;
        col_ = pending.size();
    }
    bool items_left() const { return next_ < items_.size(); }
    void next_record() {
        if (!halves_.empty()) join_halves(out_.bytes, halves_);
        out_.ends.push_back(out_.bytes.size());
        out_.bytes += "\r\n";
        start_ = out_.bytes.size();
        col_ = 0;
    }
    void skip(int n) { col_ += n; }
    void literal(const std::string& bytes) { put(bytes); }
    void keep_open() { out_.keep_open = true; }
    void data(const Op& op) {
        const OutItem& item = items_[next_++];
        switch (op.kind) {
            case Kind::I:
                if (auto p = std::get_if<int32_t>(&item))
                    return field(op, item, [&](std::string& r) { return append_I(r, *p, op.w, op.m); });
                break;
            case Kind::F:
            case Kind::E:
                if (item.index() == 1 || item.index() == 2) {
                    double v = item.index() == 1 ? std::get<float>(item) : std::get<double>(item);
                    if (op.kind == Kind::F)
                        return field(op, item, [&](std::string& r) { return append_F(r, v, op.w, op.d); });
                    return field(op, item, [&](std::string& r) { return append_E(r, v, op.w, op.d, op.e, op.letter); });
                }
                break;
            case Kind::A:
                if (auto p = std::get_if<std::string>(&item)) {
                    // Plain ASCII is the same in the file's code page: put as it stands.
                    if (cp936::ascii(*p)) {
                        if (op.w < 0) return put(*p);
                        if (p->size() >= static_cast<std::size_t>(op.w)) return put(std::string_view(*p).substr(0, op.w));
                        return field(op, item, [&](std::string& r) { return fit_to(r, *p, op.w); });
                    }
                    // The leftmost bytes of a longer text (a character cut by the field's end
                    // leaves its first half), a shorter one right-justified.
                    const Cp936Text& text = encoded(*p);
                    const auto w = op.w < 0 ? text.bytes.size() : static_cast<std::size_t>(op.w);
                    // A text of whole characters that fills the field is put as it stands.
                    if (text.bytes.size() == w && text.halves.empty()) return put_text(text);
                    if (text.bytes.size() >= w) return put_text(cut_field(text.bytes, text.halves, 0, w));
                    put(std::string(w - text.bytes.size(), ' '));
                    return put_text(text);
                }
                break;
            default: break;
        }
        fail("format \"" + std::string(format_) + "\": " + kind_name(item) + " item for a " +
             (op.kind == Kind::I ? "I" : op.kind == Kind::F ? "F" : op.kind == Kind::E ? "E" : "A") + " field");
    }
    void finish() {
        if (!out_.keep_open) next_record();
        else if (!halves_.empty()) join_halves(out_.bytes, halves_);
        out_.open_at = start_;
    }

private:
    // Bytes put at the current column of the record: blanks fill up to it, and bytes already
    // there are overwritten.
    void put(std::string_view bytes) {
        std::string& r = out_.bytes;
        const std::size_t at = start_ + col_;
        if (r.size() < at) r.resize(at, ' ');
        if (r.size() == at) {
            r += bytes;  // at the record's end, as almost always
        } else {
            r.replace(at, std::min(bytes.size(), r.size() - at), bytes);
            std::erase_if(halves_, [&](const Half& h) { return h.at >= at && h.at < at + bytes.size(); });
        }
        col_ += bytes.size();
    }
    // A text put at the current column with its half characters, which the record's end joins.
    void put_text(const Cp936Text& text) {
        const std::size_t at = start_ + col_;
        put(text.bytes);
        for (const Half& h : text.halves) halves_.push_back({at + h.at, h.first});
    }
    // A field edited straight into the record where the column is its end (as it almost always
    // is), else through a scratch text. The edit gives false where the value does not fit.
    template <class Edit>
    void field(const Op& op, const OutItem& item, const Edit& edit) {
        std::string& r = out_.bytes;
        const std::size_t at = start_ + col_;
        if (r.size() < at) r.resize(at, ' ');
        bool fitted = true;
        if (r.size() == at) {
            fitted = edit(r);
            col_ = r.size() - start_;
        } else {
            std::string scratch;
            fitted = edit(scratch);
            put(scratch);
        }
        if (!fitted && !out_.overflow.found) out_.overflow = {true, out_.ends.size(), descriptor(op), shown(item)};
    }

    std::string_view format_;
    const std::vector<OutItem>& items_;
    WrittenRecords& out_;
    std::size_t next_ = 0;
    std::size_t start_ = 0;  // where the record being written begins
    std::size_t col_ = 0;
    std::vector<Half> halves_;  // the half characters put in the record being written
};

class Reader {
public:
    Reader(RecordSource& source, const std::vector<InItem>& items) : source_(source), items_(items) {
        rec_ = source_.next();
    }
    bool items_left() const { return next_ < items_.size(); }
    void next_record() {
        rec_ = source_.next();
        col_ = 0;
    }
    void skip(int n) { col_ += n; }
    void literal(const std::string& bytes) { col_ += bytes.size(); }
    void keep_open() {}
    void data(const Op& op) {
        const InItem& item = items_[next_++];
        if (op.kind == Kind::A) {
            auto p = std::get_if<std::string*>(&item);
            if (!p) fail("A field for a numeric item");
            std::size_t w = op.w >= 0 ? op.w : (**p).empty() ? (rec_.size() > col_ ? rec_.size() - col_ : 0) : width(**p);
            const Cp936Text field = cut_field(rec_, {}, col_, w);
            **p = decode_text(field.bytes, field.halves);
            col_ += w;
            return;
        }
        if (std::holds_alternative<std::string*>(item)) fail("numeric field for a CHARACTER item");
        if (op.kind == Kind::I && !std::holds_alternative<int32_t*>(item)) fail("I field for a REAL item");
        if (op.kind != Kind::I && std::holds_alternative<int32_t*>(item)) fail("F or E field for an INTEGER item");
        std::string_view field = col_ < rec_.size() ? std::string_view(rec_).substr(col_, op.w) : std::string_view();
        // A comma ends a numeric field early; the next field begins after it.
        const std::size_t comma = field.find(',');
        if (comma != std::string_view::npos) {
            field = field.substr(0, comma);
            col_ += comma + 1;
        } else {
            col_ += op.w;
        }
        store_number(item, without_blanks(field, scratch_), op.kind == Kind::I ? 0 : op.d);
    }

private:
    RecordSource& source_;
    const std::vector<InItem>& items_;
    std::size_t next_ = 0;
    std::string rec_;
    std::size_t col_ = 0;
    std::string scratch_;  // a field with blanks inside, put together without them
};

}  // namespace

void format_write(std::string_view format, const std::vector<OutItem>& items, std::string_view pending,
                  WrittenRecords& out) {
    Writer w(format, items, pending, out);
    run(compiled(format), format, w);
    w.finish();
}

WriteOutcome format_write(std::string_view format, const std::vector<OutItem>& items, std::string pending) {
    WrittenRecords written;
    format_write(format, items, pending, written);
    WriteOutcome outcome;
    for (std::size_t i = 0; i < written.ends.size(); ++i) outcome.records.emplace_back(written.record(i));
    outcome.keep_open = written.keep_open;
    if (written.keep_open) outcome.open_record = written.open_record();
    outcome.overflow = written.overflow;
    return outcome;
}

void format_read(std::string_view format, RecordSource& source, const std::vector<InItem>& items) {
    const Format& f = compiled(format);
    Reader r(source, items);
    run(f, format, r);
}

std::string list_write(const std::vector<OutItem>& items) {
    std::string rec = " ";
    std::vector<Half> halves;
    for (const OutItem& item : items) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    const Cp936Text text = encode_text(v);
                    for (const Half& h : text.halves) halves.push_back({rec.size() + h.at, h.first});
                    rec += text.bytes;
                } else {
                    rec += list_value(v);
                }
            },
            item);
    }
    if (!halves.empty()) join_halves(rec, halves);
    return rec;
}

// ---------------------------------------------------------------------------------------
// List-directed reading

namespace {

class ListReader {
public:
    explicit ListReader(RecordSource& source) : source_(source) { rec_ = source_.next(); }

    // Fills the items; returns early at a "/".
    void read(const std::vector<InItem>& items) {
        std::size_t k = 0;
        while (k < items.size()) {
            Value v = next_value();
            if (v.slash) return;
            for (int r = 0; r < v.repeat && k < items.size(); ++r, ++k) {
                if (v.null) continue;
                store(items[k], v.text, v.quoted);
            }
        }
    }

private:
    // A value's text lies in the record, or for a quoted text in quoted_, until the next value
    // is read.
    struct Value {
        bool slash = false, null = false, quoted = false;
        int repeat = 1;
        std::string_view text;
    };

    static bool blank(char c) { return c == ' ' || c == '\t'; }

    // Skips blanks across record ends; returns the first other byte's position in the record.
    void skip_blanks() {
        while (true) {
            col_ = scan(col_, [](char c) { return blank(c); });
            if (col_ < rec_.size()) return;
            rec_ = source_.next();
            col_ = 0;
        }
    }

    // The first position from `from` on whose byte does not satisfy `passed` (the record's end
    // when there is none); the loop works on a local view of the record.
    template <class Passed>
    std::size_t scan(std::size_t from, Passed passed) const {
        const std::string_view rec = rec_;
        while (from < rec.size() && passed(rec[from])) ++from;
        return from;
    }

    Value next_value() {
        Value v;
        skip_blanks();
        char c = rec_[col_];
        if (c == '/') {
            v.slash = true;
            return v;
        }
        if (c == ',') {
            // A comma right after the start or after another comma marks a null value.
            ++col_;
            if (!after_value_) {
                v.null = true;
                return v;
            }
            after_value_ = false;
            skip_blanks();
            c = rec_[col_];
            if (c == ',') {
                // ",," : the second comma is the end of this null value.
                after_value_ = true;
                v.null = true;
                return v;
            }
            if (c == '/') {
                v.slash = true;
                return v;
            }
        }
        after_value_ = true;
        // A repeat count r* takes the whole value after it: a quoted text with its blanks,
        // an unquoted value, or nothing (r null values).
        const std::size_t digits_end = scan(col_, [](char c) { return c >= '0' && c <= '9'; });
        if (digits_end > col_ && digits_end < rec_.size() && rec_[digits_end] == '*') {
            const std::string count = rec_.substr(col_, digits_end - col_);
            v.repeat = std::atoi(count.c_str());
            if (v.repeat < 1) throw ReadFault("bad repeat count in \"" + count + "*\"");
            col_ = digits_end + 1;
            if (col_ >= rec_.size() || blank(rec_[col_]) || rec_[col_] == ',' || rec_[col_] == '/') {
                v.null = true;
                return v;
            }
            c = rec_[col_];
        }
        if (c == '\'' || c == '"') {
            quoted_ = quoted(c);
            v.text = quoted_;
            v.quoted = true;
        } else {
            const std::size_t start = col_;
            col_ = scan(col_, [](char c) { return !blank(c) && c != ',' && c != '/'; });
            v.text = std::string_view(rec_).substr(start, col_ - start);
        }
        return v;
    }

    std::string quoted(char q) {
        std::string text;
        ++col_;
        while (true) {
            if (col_ >= rec_.size()) {
                // A quoted text goes on in the next record.
                rec_ = source_.next();
                col_ = 0;
                continue;
            }
            if (rec_[col_] == q) {
                if (col_ + 1 < rec_.size() && rec_[col_ + 1] == q) {
                    text += q;
                    col_ += 2;
                    continue;
                }
                ++col_;
                return text;
            }
            text += rec_[col_++];
        }
    }

    static void store(const InItem& item, std::string_view text, bool quoted) {
        if (auto p = std::get_if<std::string*>(&item)) {
            **p = from_cp936(text);
            return;
        }
        if (quoted) throw ReadFault("text \"" + from_cp936(text) + "\" where a number is expected");
        store_number(item, text, 0);
    }

    RecordSource& source_;
    std::string rec_;
    std::size_t col_ = 0;
    bool after_value_ = false;
    std::string quoted_;
};

}  // namespace

void list_read(RecordSource& source, const std::vector<InItem>& items) {
    ListReader r(source);
    r.read(items);
}

}  // namespace ftn::detail
