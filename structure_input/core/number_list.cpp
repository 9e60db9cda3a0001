#include "structure_input/core/number_list.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace qorvi {
namespace {

constexpr int kMaxItems = 251;
constexpr std::string_view kAllowed = "0123456789,.*-eE ";

enum class Wording { with_code, without_code };

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        n = std::min(n, s.size() - i);
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool is_separator(const std::string& c) { return c == " " || c == ","; }

void refuse(const std::string& message) { forms::MsgBox(message); }

std::string illegal_character_message(const std::string& c, Wording wording) {
    if (wording == Wording::without_code)
        return " 输入数据中只有 ‘0--9  , . *  -  e E  空格’是合法字符\r\n " + c +
               " 是非法字符\r\n 请检查、修改输入";
    std::string code;
    try {
        code = vb::Str(static_cast<int32_t>(vb::Asc(c)));
    } catch (const cp936::CodepageError&) {
        code = " ?";
    }
    return " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n " + c + " (ASCII=" + code +
           ") 是非法字符\r\n 请检查、修改输入";
}

// The leading number of a piece of an item (0 when it has none); nullopt beyond a Double.
std::optional<double> leading_number(std::string_view piece) {
    try {
        return vb::Val(piece);
    } catch (const vb::OverflowError&) {
        return std::nullopt;
    }
}

bool parse(std::string_view text, int16_t& count, RealArray& values, Wording wording) {
    // Trim, turn line breaks into blanks, then drop the trailing blanks again (leading blanks
    // that came from line breaks stay and make an empty first item).
    std::string t = vb::Trim(text);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    t = vb::RTrim(t);
    if (t.find("* ") != std::string::npos) {
        refuse(" * 号右边不能是空格！");
        return false;
    }

    const std::vector<std::string> ch = characters(t);
    const size_t n = ch.size();
    std::vector<size_t> starts{0};                 // item 1 starts at the first character
    std::vector<std::optional<size_t>> ends{std::nullopt};
    for (size_t i = 0; i < n; ++i) {
        if (ch[i].size() != 1 || kAllowed.find(ch[i][0]) == std::string_view::npos) {
            refuse(illegal_character_message(ch[i], wording));
            return false;
        }
        if (is_separator(ch[i])) continue;
        if (i > 0 && is_separator(ch[i - 1])) {
            starts.push_back(i);
            ends.emplace_back();
        }
        if (i + 1 == n || is_separator(ch[i + 1])) ends.back() = i;
    }
    if (starts.size() > kMaxItems) {
        refuse(std::string(kTooManyItemsMessage));
        return false;
    }

    std::vector<double> parsed;
    const int capacity = std::clamp(values.ubound(), 0, 32767);
    for (size_t k = 0; k < starts.size(); ++k) {
        std::string item;
        if (ends[k])
            for (size_t i = starts[k]; i <= *ends[k]; ++i) item += ch[i];
        // An asterisk counts only between the first and the last character of the item.
        const size_t star = item.size() > 2 ? item.find('*', 1) : std::string::npos;
        long repeat = 1;
        std::optional<double> value;
        if (star == std::string::npos || star + 1 >= item.size()) {
            value = leading_number(item);
        } else {
            const std::optional<double> n_part = leading_number(std::string_view(item).substr(0, star));
            value = leading_number(std::string_view(item).substr(star + 1));
            if (!n_part || !value) {
                refuse(std::string(kOutOfRangeMessage) + item);
                return false;
            }
            const double rounded = std::nearbyint(*n_part);  // halves to the even neighbour
            if (!(rounded >= 0)) {  // a zero count adds nothing; a negative one cannot be taken
                refuse(std::string(kBadRepeatMessage) + item);
                return false;
            }
            repeat = rounded > capacity ? static_cast<long>(capacity) + 1 : static_cast<long>(rounded);
        }
        if (!value) {
            refuse(std::string(kOutOfRangeMessage) + item);
            return false;
        }
        if (static_cast<long>(parsed.size()) + repeat > capacity) {
            refuse(std::string(kTooManyValuesMessage) + std::to_string(capacity) +
                   std::string(kTooManyValuesSuffix));
            return false;
        }
        parsed.insert(parsed.end(), static_cast<size_t>(repeat), *value);
    }

    for (size_t i = 0; i < parsed.size(); ++i) values(static_cast<int>(i + 1)) = parsed[i];
    count = static_cast<int16_t>(parsed.size());
    return true;
}

}  // namespace

bool input_real(std::string_view text, int16_t& count, RealArray& values) {
    return parse(text, count, values, Wording::with_code);
}

bool input_real_v(std::string_view text, int16_t& count, RealArray& values) {
    return parse(text, count, values, Wording::without_code);
}

std::string format_value_list(int16_t count, const RealArray& values) {
    std::string text;
    for (int i = 1; i <= count;) {
        int run = 1;
        while (i + run <= count && values(i + run) == values(i)) ++run;
        const double v = values(i);
        const std::string value_text = v == 0 ? std::string("0") : vb::Format(v, "########.####");
        if (run >= 2) text += vb::Str(static_cast<int32_t>(run)) + "*";
        text += value_text + "  ";
        i += run;
    }
    return text;
}

int16_t ceil_int(double x) {
    const double c = std::ceil(x);
    if (!(c >= -32768 && c <= 32767)) throw vb::OverflowError("溢出");
    return static_cast<int16_t>(c);
}

}  // namespace qorvi
