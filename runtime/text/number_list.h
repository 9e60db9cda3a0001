// Number lists: the text-box syntax in which the interactive programs take several numbers at
// once, and in which value records of project files are read. Items are separated by blanks or
// commas (a line break counts as a blank, a run of separators is one); an item is a number,
// or n*v for n copies of v. Only 0-9 , . * - e E and the blank are allowed.
//
// A number is written out whole: an optional minus, digits with at most one point, an optional
// exponent ("1.5E2", "-.25", "3e-1"). An item is a number, or two numbers joined by the first
// "*" after its first character (n*v). The repeat count rounds halves to the even neighbour;
// a count of 0 adds nothing.
//
// A text is refused, with the message to show, for a blank after "*", a character outside the
// allowed ones, an item that is not a number nor n*v of two numbers ("--5", "-", ".", "e5",
// "1.2.3", "1e", "*3", "3*", "2*3*4"), more than 251 items, more values than the caller can
// hold, a negative repeat count, or a number beyond the range of a Double.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The wordings of the illegal-character message: the allowed characters listed, then the
// character, with its code ("a (ASCII= 97) 是非法字符") or without; the compact list writes
// "‘0--9  , . *  -  e E  空格’" with single blanks between some of the characters.
// The integer lists of the prestress input name the allowed characters only ("... 之外的其它
// 非法字符"), without the character.
enum class IllegalWording { with_code, without_code, compact_without_code, allowed_only };

struct NumberListRules {
    IllegalWording wording = IllegalWording::with_code;
    // A leading separator (after the trim) or an empty text makes an empty first item, which
    // counts as 0; otherwise empty items are skipped and an empty text has no values.
    bool empty_first_item = true;
    // The most values the caller can take.
    int capacity = 32767;
    // The smallest repeat count taken (a smaller one is refused).
    int min_repeat = 0;
    // Integer lists: every value is rounded to a whole number (halves to the even neighbour)
    // and must fit an Integer; an item a-b is the range a, a+1, ..., b (a descending range is
    // refused). The first "*" or "-" after the item's first character and before its last
    // decides, and both sides must be numbers ("2*3-5" and "2-3*5" are refused).
    bool integers = false;
};

struct NumberList {
    std::vector<double> values;
    std::string error;   // empty when the text was taken
};

NumberList parse_number_list(std::string_view text, const NumberListRules& rules = {});

// A box that takes one number: its text must be one number of the list syntax (the same
// characters and range), not empty and not a list. Within [low, high] when bounds are given,
// and a whole number when `whole`; the refusal names the range. A form whose boxes are not
// told apart by their place names the box: `name` then stands before every refusal of it.
struct NumberBounds {
    double low = -1.0e300, high = 1.0e300;
    bool whole = false;
    std::string name{};
};
struct SingleNumber {
    double value = 0;
    std::string error;   // empty when the text was taken
};
SingleNumber parse_single_number(std::string_view text, const NumberBounds& bounds = {},
                                 IllegalWording wording = IllegalWording::with_code);
// The refusal of a value outside [low, high] (the bounds written as the boxes write numbers),
// behind the box's name when it has one.
std::string range_message(const NumberBounds& bounds);
// The refusal of a value that is not whole where the bounds want it whole (naming the text the
// box shows), or that lies outside them; empty when the bounds take it.
std::string bounds_refusal(double value, const NumberBounds& bounds, std::string_view text);

inline constexpr std::string_view kAsteriskBlankMessage = " * 号右边不能是空格！";
inline constexpr std::string_view kTooManyItemsMessage = " 输入数据项数超过 251 个，请检查、修改输入";
inline constexpr std::string_view kTooManyValuesMessage = " 输入数据个数超过 ";  // + capacity + suffix
inline constexpr std::string_view kTooManyValuesSuffix = " 个，请检查、修改输入";
inline constexpr std::string_view kBadRepeatMessage = " * 号左边的重复次数不能是负数： ";  // + item
inline constexpr std::string_view kBadRangeMessage = " 输入数据中的范围不能递减： ";          // + item
inline constexpr std::string_view kSmallRepeatMessage = " * 号左边的重复次数必须不小于 1： ";    // + item
inline constexpr std::string_view kMalformedMessage = " 输入数据不是正确的数，请检查、修改输入： ";  // + item
inline constexpr std::string_view kOutOfRangeMessage = " 输入数据超出数值范围： ";          // + item
inline constexpr std::string_view kNoNumberMessage = " 未输入数据！请输入一个数！";
inline constexpr std::string_view kNotOneNumberMessage = " 此处只能输入一个数，请检查、修改输入： ";  // + text
inline constexpr std::string_view kNotWholeMessage = " 此处应输入整数，请检查、修改输入： ";         // + text

}  // namespace vb
