#include "runtime/text/number_list.h"

#include <cmath>
#include <optional>

#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace vb {
namespace {

constexpr size_t kMaxItems = 251;
constexpr std::string_view kAllowed = "0123456789,.*-eE ";

bool is_separator(char c) { return c == ' ' || c == ','; }

std::string illegal_character_message(const std::string& c, IllegalWording wording) {
    if (wording == IllegalWording::allowed_only)
        return " 输入数据中有 ‘0--9  ,  .  *  -  e  E  空格’之外的其它非法字符\r\n 请检查、修改输入";
    const std::string head = std::string(wording == IllegalWording::compact_without_code
                                             ? " 输入数据中只有 ‘0--9  , . *  -  e E  空格’是合法字符\r\n "
                                             : " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n ") + c;
    if (wording != IllegalWording::with_code) return head + " 是非法字符\r\n 请检查、修改输入";
    std::string code;
    try {
        code = Str(static_cast<int32_t>(Asc(c)));
    } catch (const cp936::CodepageError&) {
        code = " ?";
    }
    return head + " (ASCII=" + code + ") 是非法字符\r\n 请检查、修改输入";
}

// Whether a piece of an item is one number written out whole: an optional minus, digits with
// at most one point (at least one digit), and an optional exponent of "e" or "E", an optional
// minus and digits. "--5", "-", ".", "e5", "1.2.3", "1e" and "3*" are none.
bool well_formed(std::string_view piece) {
    size_t at = 0;
    auto digits = [&] {
        const size_t from = at;
        while (at < piece.size() && piece[at] >= '0' && piece[at] <= '9') ++at;
        return at - from;
    };
    if (at < piece.size() && piece[at] == '-') ++at;
    size_t mantissa = digits();
    if (at < piece.size() && piece[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < piece.size() && (piece[at] == 'e' || piece[at] == 'E')) {
        ++at;
        if (at < piece.size() && piece[at] == '-') ++at;
        if (digits() == 0) return false;
    }
    return at == piece.size();
}

// The leading number of a piece of an item (0 when it has none); nullopt beyond a Double.
std::optional<double> leading_number(std::string_view piece) {
    try {
        return Val(piece);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

NumberList refused(std::string message) { return {{}, std::move(message)}; }

}  // namespace

NumberList parse_number_list(std::string_view raw, const NumberListRules& rules) {
    // Trim, turn line breaks into blanks, then drop the trailing blanks again (leading blanks
    // that came from line breaks stay).
    std::string t = Trim(raw);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    t = RTrim(t);
    if (t.find("* ") != std::string::npos) return refused(std::string(kAsteriskBlankMessage));

    std::vector<std::string> items;
    if (rules.empty_first_item) items.emplace_back();
    bool in_item = false;
    for (size_t at = 0; at < t.size();) {
        const size_t length = text::char_at(t, at).length;
        const std::string ch = t.substr(at, length);
        at += length;
        if (length != 1 || kAllowed.find(ch[0]) == std::string_view::npos)
            return refused(illegal_character_message(ch, rules.wording));
        if (is_separator(ch[0])) {
            in_item = false;
            continue;
        }
        if (!in_item && !(items.size() == 1 && items[0].empty() && rules.empty_first_item && at == 1))
            items.emplace_back();
        in_item = true;
        items.back() += ch;
    }
    if (items.size() > kMaxItems) return refused(std::string(kTooManyItemsMessage));

    NumberList list;
    const int capacity = rules.capacity < 0 ? 0 : rules.capacity;
    // The value of a piece of an item, rounded for an integer list; nullopt out of range.
    auto number = [&](std::string_view piece) -> std::optional<double> {
        std::optional<double> v = leading_number(piece);
        if (!v || !rules.integers) return v;
        const double rounded = round_half_even(*v);
        if (!(rounded >= -32768 && rounded <= 32767)) return std::nullopt;
        return rounded;
    };
    auto too_many = [&] {
        return refused(std::string(kTooManyValuesMessage) + std::to_string(capacity) + std::string(kTooManyValuesSuffix));
    };
    for (const std::string& item : items) {
        const std::string_view operators = rules.integers ? "*-" : "*";
        const size_t op = item.size() > 2 ? item.find_first_of(operators, 1) : std::string::npos;
        if (op == std::string::npos || op + 1 >= item.size()) {
            // An empty first item (a leading separator, where the rules keep it) counts as 0.
            if (!item.empty() && !well_formed(item)) return refused(std::string(kMalformedMessage) + item);
            const std::optional<double> value = number(item);
            if (!value) return refused(std::string(kOutOfRangeMessage) + item);
            if (static_cast<long>(list.values.size()) + 1 > capacity) return too_many();
            list.values.push_back(*value);
            continue;
        }
        if (!well_formed(std::string_view(item).substr(0, op)) || !well_formed(std::string_view(item).substr(op + 1)))
            return refused(std::string(kMalformedMessage) + item);
        const std::optional<double> left = number(std::string_view(item).substr(0, op));
        const std::optional<double> right = number(std::string_view(item).substr(op + 1));
        if (!left || !right) return refused(std::string(kOutOfRangeMessage) + item);
        if (item[op] == '-') {
            if (*right < *left) return refused(std::string(kBadRangeMessage) + item);
            if (static_cast<double>(list.values.size()) + (*right - *left + 1) > capacity) return too_many();
            for (double v = *left; v <= *right; ++v) list.values.push_back(v);
            continue;
        }
        const double rounded = round_half_even(*left);
        if (!(rounded >= 0)) return refused(std::string(kBadRepeatMessage) + item);
        if (rounded < rules.min_repeat) return refused(std::string(kSmallRepeatMessage) + item);
        const long repeat = rounded > capacity ? static_cast<long>(capacity) + 1 : static_cast<long>(rounded);
        if (static_cast<long>(list.values.size()) + repeat > capacity) return too_many();
        list.values.insert(list.values.end(), static_cast<size_t>(repeat), *right);
    }
    return list;
}

namespace {

// A bound as the boxes show a number: its shortest form, without the sign place.
std::string bound_text(double x) { return Trim(Str(x)); }

}  // namespace

std::string range_message(const NumberBounds& bounds) {
    return bounds.name + " 输入的数超出范围（" + bound_text(bounds.low) + " 至 " + bound_text(bounds.high) + "），请重新输入！";
}

std::string bounds_refusal(double value, const NumberBounds& bounds, std::string_view text) {
    if (bounds.whole && value != std::floor(value)) return bounds.name + std::string(kNotWholeMessage) + Trim(text);
    if (!(value >= bounds.low && value <= bounds.high)) return range_message(bounds);
    return {};
}

SingleNumber parse_single_number(std::string_view text, const NumberBounds& bounds, IllegalWording wording) {
    const auto refused = [&bounds](std::string message) { return SingleNumber{0, bounds.name + message}; };
    const std::string t = Trim(text);
    if (t.empty()) return refused(std::string(kNoNumberMessage));
    // Room for a second value, so that a list is told from one number without being unrolled.
    const NumberList list = parse_number_list(t, {.wording = wording, .empty_first_item = false, .capacity = 2});
    const bool list_typed = list.error.starts_with(kTooManyValuesMessage) || list.values.size() > 1;
    if (list_typed) return refused(std::string(kNotOneNumberMessage) + t);
    if (!list.error.empty()) return refused(list.error);
    if (list.values.size() != 1) return refused(std::string(kNoNumberMessage));
    const double value = list.values.front() == 0 ? 0.0 : list.values.front();  // "-0" is 0
    if (std::string refusal = bounds_refusal(value, bounds, t); !refusal.empty()) return {0, refusal};
    return {value, ""};
}

}  // namespace vb
