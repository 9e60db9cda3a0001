#include "runtime/text/records.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace vb {

std::string RecordReader::next() {
    if (files_.eof(number_))
        throw FileError(what_ + "在第" + Str(static_cast<int32_t>(files_.record_number(number_) + 1)) + " 个记录之前中断");
    return Trim(files_.line_input(number_));
}

FileError RecordReader::fault(const std::string& why) const {
    return FileError(what_ + "第" + Str(static_cast<int32_t>(files_.record_number(number_))) + " 个记录有误：" + why);
}

void RecordReader::label(std::string_view text) {
    if (next() != Trim(text)) throw fault("不是“" + Trim(text) + "”");
}

std::string RecordReader::text() {
    const std::string record = next();
    const NumberList items = parse_number_list(record, {.empty_first_item = false});
    if (record.empty() || items.error.empty()) throw fault("应是文字说明，不是数据");
    return record;
}

double RecordReader::leading(const std::string& record) const {
    const SingleNumber n = parse_single_number(record.substr(0, record.find(' ')));
    if (!n.error.empty()) throw fault(n.error);
    return n.value;
}

std::vector<double> RecordReader::leading(const std::string& record, int count) const {
    std::vector<double> out;
    size_t at = 0;
    while (static_cast<int>(out.size()) < count) {
        at = record.find_first_not_of(' ', at);
        if (at == std::string::npos) throw fault("数据个数不对");
        const size_t end = std::min(record.find(' ', at), record.size());
        out.push_back(leading(record.substr(at, end - at)));
        at = end;
    }
    return out;
}

std::vector<double> RecordReader::values(int count) {
    const NumberList items = parse_number_list(next(), {.empty_first_item = false});
    if (!items.error.empty()) throw fault(items.error);
    if (items.values.size() != static_cast<size_t>(count)) throw fault("数据个数不对");
    return items.values;
}

std::vector<double> RecordReader::values_within(int count, const NumberBounds& bounds, const std::string& what) {
    std::vector<double> out = values(count);
    for (double v : out) within(v, bounds, what);
    return out;
}

std::vector<double> RecordReader::list(int count, bool empty_record) {
    return read_list(count, empty_record, [](size_t, double) {});
}

std::vector<double> RecordReader::list_within(int count, double low, double high, const std::string& what) {
    return read_list(count, true, [&](size_t, double v) { within(v, low, high, what); });
}

std::vector<double> RecordReader::list_checked(int count, const std::function<void(size_t, double)>& check) {
    return read_list(count, true, check);
}

std::vector<double> RecordReader::read_list(int count, bool empty_record, const std::function<void(size_t, double)>& check) {
    std::vector<double> out;
    if (count <= 0) {
        if (empty_record) values(0);
        return out;
    }
    for (int left = count; left > 0; left -= 10) {
        for (double v : values(std::min(left, 10))) {
            check(out.size(), v);
            out.push_back(v);
        }
    }
    return out;
}

std::string out_of_range(const std::string& what, double value, int low, int high) {
    return what + " " + CStr(value) + " 不在 " + CStr(static_cast<int32_t>(low)) + " 至 " + CStr(static_cast<int32_t>(high)) +
           " 之间";
}

int RecordReader::whole(double value, int low, int high, const std::string& what) const {
    if (!(value == std::round(value) && value >= low && value <= high)) throw fault(out_of_range(what, value, low, high));
    return static_cast<int>(value);
}

double RecordReader::within(double value, double low, double high, const std::string& what) const {
    if (!(value >= low && value <= high)) throw fault(what + " " + CStr(value) + " 不在 " + CStr(low) + " 至 " + CStr(high) + " 之间");
    return value;
}

void RecordReader::end() {
    while (!files_.eof(number_))
        if (!next().empty()) throw fault("最后一个记录之后还有数据");
}

}  // namespace vb
