#include "project/records.h"

#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "runtime/text/numbers.h"

namespace project {

namespace {
bool is_separator(char c) { return c == ' ' || c == ','; }
}  // namespace

std::vector<std::string_view> items_of(std::string_view text) {
    std::vector<std::string_view> items;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_separator(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !is_separator(text[i])) ++i;
        if (i > start) items.push_back(text.substr(start, i - start));
    }
    return items;
}

bool starts_number(std::string_view item) {
    const char c = item.empty() ? ' ' : item[0];
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9');
}

std::vector<double> leading_numbers(std::string_view record, size_t count) {
    std::vector<double> numbers(count, 0.0);
    const auto items = items_of(record);
    for (size_t i = 0; i < count && i < items.size(); ++i) {
        if (!starts_number(items[i])) break;
        numbers[i] = vb::Val(items[i]);
    }
    return numbers;
}

double first_number(std::string_view record) { return leading_numbers(record, 1)[0]; }

std::string record_at(const std::vector<std::string>& records, size_t index) {
    return index < records.size() ? records[index] : std::string();
}

std::vector<std::string> records_of(std::string_view bytes) {
    std::vector<std::string> records;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view rec = bytes.substr(start, end - start);
        if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
        records.emplace_back(rec);
        start = end + 1;
    }
    return records;
}

std::string join_records(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r + "\r\n";
    return bytes;
}

std::optional<RecordFile> read_record_file(const std::string& path, std::vector<std::string>& messages) {
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return std::nullopt;
    try {
        return RecordFile{*found, records_of(files::read_file(*found))};
    } catch (const files::FileError& e) {
        messages.push_back("文件 " + *found + " 不能读出：\r\n" + e.what());
        return std::nullopt;
    }
}

TextFile read_text_file(const std::string& path) {
    TextFile file;
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return file;
    file.found = true;
    file.path = *found;
    std::string bytes;
    try {
        bytes = files::read_file(*found);
    } catch (const files::FileError& e) {
        file.fault = std::string("文件不能读出：") + e.what();
        return file;
    }
    file.fault = vb::text_fault(bytes, kLongestRecord);
    if (!file.fault.empty()) return file;
    for (const std::string& r : records_of(bytes)) file.records.push_back(cp936::decode(r));
    return file;
}

std::string keep_damaged_copy(const std::string& found) {
    std::string aside = found + ".damaged";
    for (int n = 1; files::path_exists(aside); ++n) aside = found + ".damaged" + std::to_string(n);
    files::copy_file(found, aside);
    return aside;
}

}  // namespace project
