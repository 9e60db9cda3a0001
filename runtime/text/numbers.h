// Numbers to text and text to numbers, the way the interactive programs print and read them.
//
// The number kinds are VB's: Integer int16_t, Long int32_t, Single float,
// Double double. Printed digits depend on the kind (15 significant digits for Double,
// 7 for Single), so every routine that prints has an overload per kind; an Integer
// argument takes the int32_t overload (same text).
//
// Printed form of a number (CStr, Str, print_number):
//   - the value rounded to 15 (Double) or 7 (Single) significant digits, trailing zeros
//     dropped, no point for a whole value, no zero before the point: 2.5, 3, .3, -.25;
//   - exponent form when the rounded value has a decimal exponent below -4 or at least 15
//     (Double) / 7 (Single), i.e. outside 0.0001 <= |x| < 1E15 (Double) or 1E7 (Single):
//     the digits as above with the point after the first, "E", the exponent's sign and at
//     least two exponent digits: 1E-05, 1.5E+15, -2.5E-07, 1E+100, 1.234568E+07 (Single).
//     This is where VB switches: 0.0001 still prints as .0001, 0.00001 as 1E-05;
//     999999999999999 prints whole and 1E15 as 1E+15; a Single 1234567 whole, 1E7 as 1E+07.
//     The test is made after rounding, so 999999999999999.9 prints as 1E+15.
//   - zero (also minus zero) prints as 0.
// A value that is not finite (VB stops with an overflow before it
// could print one) throws OverflowError from every routine that prints or formats.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {

// A value outside the range of the target kind (CInt of 40000, Val of "1E400"). The message
// can be shown to the user as it stands.
class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printed form without sign place or blanks: "1.5", "-.5", "1E-05", "3".
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int32_t value);

// Str: the printed form with its sign place, a blank for a value that is not negative:
// " 9", "-.5", " 1E-05".
std::string Str(double value);
std::string Str(float value);
std::string Str(int32_t value);

// A number item as Print and Print # write it: Str followed by one blank (" 9 ", "-.5 ").
std::string print_number(double value);
std::string print_number(float value);
std::string print_number(int32_t value);

// Format with a picture pattern. Special characters: "0" a digit always written, "#" a digit
// written only when significant, "." the decimal point (written whenever the pattern has
// one); every other character is copied where it stands ("####.0000  ", " ###").
// The value is rounded to the pattern's last decimal, halves away from zero (on the
// value's 15-digit (Double) or 7-digit (Single) decimal form, so 1.005 with two decimals
// gives 1.01). The integer digits are never cut; there is no zero before the point unless
// the pattern has a "0" there; decimals marked "#" are dropped when they are trailing zeros.
// A negative value gets "-" in front of the whole text, except when it rounds to zero.
//   Format(0.125, "###.0## ") == ".125 ", Format(30, "###.0## ") == "30.0 ",
//   Format(2, "#.###") == "2.", Format(0, "####") == "", Format(-0.25, "####.0000") == "-.2500"
std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
std::string Format(int32_t value, std::string_view pattern);

// The number a text begins with, as single-value input boxes take it: leading blanks are
// skipped, then the longest leading number is taken (an optional sign, digits with at
// most one point, an optional exponent "e"/"E" with an optional sign and digits); a text
// without one gives 0. "1-2" gives 1, "1.2.3" gives 1.2, "0.3m" gives 0.3, "abc" gives 0.
// A number too large for a Double throws OverflowError.
double Val(std::string_view text);

// The nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// as CInt, CLng and repeat counts round. Not finite stays as it is.
double round_half_even(double value);

// Rounding to Integer / Long: the nearest whole number, a half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). OverflowError when the result does not fit.
int16_t CInt(double value);
int32_t CLng(double value);

}  // namespace vb
