#include "project/file_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project::detail {

int count_of(double value) {
    if (!(std::abs(value) <= 100000)) throw Unreadable{"数值" + vb::Str(value) + " 超出范围"};
    return static_cast<int>(std::lround(value));
}

std::vector<double> numbers_of(std::string_view record) {
    std::vector<double> values;
    for (std::string_view item : items_of(record)) {
        if (!starts_number(item)) break;
        values.push_back(vb::Val(item));
    }
    return values;
}

const std::string& Cursor::peek() const {
    static const std::string none;
    return done() ? none : records_[at_];
}

const std::string& Cursor::line() {
    if (done()) throw Unreadable{"文件在第" + vb::Str(static_cast<int32_t>(at_ + 1)) + " 行之前结束"};
    return records_[at_++];
}

std::vector<double> Cursor::numbers(size_t count) {
    const size_t number = at_ + 1;
    std::vector<double> values = numbers_of(line());
    if (values.size() < count) throw Unreadable{"第" + vb::Str(static_cast<int32_t>(number)) + " 行的数据不全"};
    return values;
}

std::vector<double> Cursor::list(int count) {
    std::vector<double> values;
    while (static_cast<int>(values.size()) < count) {
        const size_t wanted = static_cast<size_t>(std::min(count - static_cast<int>(values.size()), 10));
        const std::vector<double> row = numbers(wanted);
        values.insert(values.end(), row.begin(), row.begin() + static_cast<std::ptrdiff_t>(wanted));
    }
    return values;
}

namespace {

// Two values alike to the decimals the coarser of their files keeps.
bool alike(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance + 1e-9 * std::abs(a); }

}  // namespace

void Comparison::values(const std::string& what, double a, double b, double tolerance) {
    if (found.empty() && !alike(a, b, tolerance)) found = what + "在两个文件中不同：" + vb::Str(a) + " 与" + vb::Str(b);
}

std::optional<FilePair> file_pair(const std::string& folder, const std::string& main_name, const char* editable,
                                  const char* engine) {
    FilePair pair{read_text_file(project_file(folder, main_name, editable)), read_text_file(project_file(folder, main_name, engine))};
    if (!pair.editable.found || !pair.editable.fault.empty() || !pair.engine.found) return std::nullopt;
    return pair;
}

size_t data_girder(size_t b, size_t blocks, size_t per) {
    if (per == 0) return b;
    const size_t slabs = blocks / per, slab = b / per, i = b % per;
    if (slab == 0) return i;
    return slab + 1 == slabs ? 2 * per + i : per + i;
}

size_t hollow_slab_girders(const std::string& folder, const std::string& main_name) {
    const TextFile sections = read_text_file(project_file(folder, main_name, ".0A4"));
    if (!sections.found || !sections.fault.empty() || sections.records.size() < 3) return 0;
    if (vb::Trim(vb::Left(sections.records[0], 3)) != "HOL") return 0;
    const double holes = leading_numbers(sections.records[2], 2)[1];
    return holes >= 0 && holes <= 100 ? static_cast<size_t>(std::lround(holes)) + 1 : 0;
}

}  // namespace project::detail
