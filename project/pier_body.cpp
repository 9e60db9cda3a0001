#include "project/pier_body.h"

#include <algorithm>

#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {
namespace {

// The title line of a pier block of .001 that is followed by the pier's section.
bool pier_title_with_number(const std::string& record) { return vb::Left(record, 3) == "墩台 "; }

int16_t nearest(double v) { return vb::CInt(v); }

}  // namespace

std::vector<std::string> pier_body(const std::vector<std::string>& records, int16_t section, int16_t ns) {
    int titles = 0;
    for (size_t r = 0; r + 1 < records.size() && titles < ns; ++r) {
        if (!pier_title_with_number(records[r])) continue;
        ++titles;
        if (nearest(leading_numbers(records[r + 1], 1)[0]) != section) continue;
        std::vector<std::string> body;
        auto copy = [&](size_t at, auto make) {
            if (at < records.size()) body.push_back(make(records[at]));
        };
        auto same = [](const std::string& line) { return line; };
        copy(r + 2, [](const std::string& line) { return vb::LTrim(line); });
        copy(r + 3, same);
        copy(r + 4, same);
        int elements = 0;
        copy(r + 5, [&](const std::string& line) {
            const std::string text = vb::LTrim(line);
            const size_t end = text.find(' ');
            elements = nearest(vb::Val(text.substr(0, end)));
            const std::string label = end == std::string::npos ? std::string() : vb::LTrim(text.substr(end));
            return vb::Str(int32_t{elements}) + "    " + label;
        });
        for (size_t at = r + 6; at < r + 9 + static_cast<size_t>(std::max(elements, 0)); ++at) copy(at, same);
        return body;
    }
    return {};
}

}  // namespace project
