#include "project/design_data_values.h"

#include <algorithm>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/text/number_list.h"
#include "runtime/text/strings.h"

namespace project {
namespace {

// Record 1 holds a letter; records 2 to 4 two values each (the strength ratios or the grade and
// a ratio, the allowable stresses, the friction and wobble coefficients); the others one.
size_t value_count(size_t line) { return line == 1 ? 0 : line <= 4 ? 2 : 1; }

constexpr size_t kOlderRecords = 10, kRecords = 19;

bool is_number(std::string_view item) { return vb::parse_single_number(item).error.empty(); }

}  // namespace

DesignRecordValues design_record_values(const std::vector<std::string>& records, size_t line) {
    const std::string record = record_at(records, line - 1);
    const std::vector<std::string_view> items = items_of(record);
    const size_t count = value_count(line);
    const std::string where = "第 " + std::to_string(line) + " 行";
    DesignRecordValues read;
    for (size_t i = 0; i < count; ++i) {
        const std::string item(i < items.size() ? items[i] : std::string_view());
        const vb::SingleNumber n = vb::parse_single_number(item);
        if (!n.error.empty()) {
            read.fault = where + "应以 " + std::to_string(count) + " 个数开始，第 " + std::to_string(i + 1) + " 个不是数：\r\n " +
                         record;
            return read;
        }
        read.values.push_back(n.value);
    }
    // The legend follows the values: a further number is part of a value typed with a comma or
    // a blank within it, which every reader would take apart.
    if (count > 0 && items.size() > count && is_number(items[count]))
        read.fault = where + "只应有 " + std::to_string(count) + " 个数，其后又有数 " + std::string(items[count]) +
                     "（数中有逗号或空格？）：\r\n " + record;
    return read;
}

std::optional<std::string> design_data_unreadable(const std::vector<std::string>& records) {
    const bool later_records = records.size() > kOlderRecords && !vb::Trim(records[kOlderRecords]).empty();
    const size_t last = std::min(records.size(), later_records ? kRecords : kOlderRecords);
    for (size_t line = 3; line <= last; ++line) {
        DesignRecordValues read = design_record_values(records, line);
        if (!read.fault.empty()) return std::move(read.fault);
    }
    return std::nullopt;
}

std::optional<std::string> design_data_file_unreadable(const std::string& folder, const std::string& main_name) {
    const TextFile file = read_text_file(project_file(folder, main_name, ".0P1"));
    if (!file.found || !file.fault.empty()) return std::nullopt;
    std::optional<std::string> fault = design_data_unreadable(file.records);
    if (!fault) return std::nullopt;
    return " 预应力计算基本数据文件 " + file.path + " 无法使用：\r\n " + *fault;
}

}  // namespace project
