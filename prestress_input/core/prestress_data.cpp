#include "prestress_input/core/prestress_data.h"

#include <cmath>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

PrestressData& data() {
    static PrestressData d;
    return d;
}

std::string project_file(const PrestressData& d, std::string_view extension) {
    return project::project_file(d.ProjectFolder, d.MainName, extension);
}

std::string project_file(std::string_view extension) { return project_file(data(), extension); }

namespace {

std::string_view file_kind(std::string_view extension) {
    return extension == ".0P1"   ? "预应力计算基本数据文件"
           : extension == ".02P" ? "预应力钢索几何数据文件"
           : extension == ".05P" ? "各施工、使用阶段数据文件"
           : extension == ".0P9" ? "钢筋材料数据文件"
                                 : "数据文件";
}

}  // namespace

std::string damaged_file_message(std::string_view extension, std::string_view reason) {
    return " " + std::string(file_kind(extension)) + " " + project_file(extension) + " 无法使用：\r\n " + std::string(reason);
}

std::optional<std::vector<std::string>> project_records(std::string_view extension) {
    return project_records(data(), extension);
}

std::optional<std::vector<std::string>> project_records(const PrestressData& d, std::string_view extension) {
    std::vector<std::string> ignored;
    std::optional<project::RecordFile> file = project::read_record_file(project_file(d, extension), ignored);
    if (!file) return std::nullopt;
    std::vector<std::string> out;
    try {
        for (const std::string& r : file->records) out.push_back(cp936::decode(r));
    } catch (const cp936::CodepageError&) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::string>> step_file_records(const PrestressData& d, std::string_view extension) {
    project::TextFile file = project::read_text_file(project_file(d, extension));
    if (!file.found) return std::nullopt;
    if (!file.fault.empty())
        throw vb::FileError(" " + std::string(file_kind(extension)) + " " + file.path + " 无法使用：\r\n " + file.fault);
    return std::move(file.records);
}

std::string record_legend(std::string_view record) {
    std::string legend;
    bool values = true;
    for (std::string_view item : project::items_of(record)) {
        if (values && vb::parse_single_number(item).error.empty()) continue;
        values = false;
        legend += (legend.empty() ? "" : " ") + std::string(item);
    }
    return legend;
}

std::optional<std::string> misplaced_record(const std::vector<std::string>& records,
                                            const std::vector<std::string>& written, size_t first, size_t last) {
    for (size_t line = first; line <= last && line <= records.size() && line <= written.size(); ++line) {
        const std::string wanted = record_legend(written[line - 1]);
        if (record_legend(records[line - 1]) == wanted) continue;
        return "第 " + std::to_string(line) + " 行应是“" + wanted + "”一行，文件中是：\r\n " + records[line - 1] +
               "\r\n 文件中的行缺失、多余或者次序不对";
    }
    return std::nullopt;
}

std::optional<std::string> choice_outside(const std::vector<std::string>& records, size_t line, std::string_view name,
                                          int low, int high) {
    std::vector<double> value;
    if (record_values(records, line, 1, value))
        return "第 " + std::to_string(line) + " 行的" + std::string(name) + "不是数：\r\n " + records[line - 1];
    if (value[0] >= low && value[0] <= high && value[0] == static_cast<int>(value[0])) return std::nullopt;
    const auto items = project::items_of(records[line - 1]);
    return "第 " + std::to_string(line) + " 行的" + std::string(name) + " " + std::string(items.empty() ? "" : items[0]) +
           " 不在 " + std::to_string(low) + " 至 " + std::to_string(high) + " 之间";
}

std::optional<std::string> record_values(const std::vector<std::string>& records, size_t line, size_t count,
                                         std::vector<double>& values) {
    const std::string& record = records[line - 1];
    const auto items = project::items_of(record);
    values.clear();
    for (size_t i = 0; i < count; ++i) {
        const vb::SingleNumber n = vb::parse_single_number(i < items.size() ? items[i] : std::string_view());
        if (!n.error.empty())
            return "第 " + std::to_string(line) + " 行应以 " + std::to_string(count) + " 个数开始，第 " + std::to_string(i + 1) +
                   " 个不是数：\r\n " + record;
        values.push_back(n.value);
    }
    return std::nullopt;
}

std::optional<std::string> value_outside(const std::vector<std::string>& records, size_t line, size_t item,
                                         const vb::NumberBounds& range) {
    std::vector<double> values;
    if (std::optional<std::string> fault = record_values(records, line, item + 1, values)) return fault;
    const double x = values[item];
    if (range.whole && x != std::floor(x))
        return "第 " + std::to_string(line) + " 行的" + range.name + " " + vb::CStr(x) + " 不是整数\r\n " + records[line - 1];
    if (x >= range.low && x <= range.high) return std::nullopt;
    return "第 " + std::to_string(line) + " 行：" + vb::range_message(range) + "\r\n " + records[line - 1];
}

namespace {

std::string file_bytes(const std::string& path) {
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return {};
    try {
        return files::read_file(*found);
    } catch (const files::FileError&) {
        return {};
    }
}

}  // namespace

StructureStamp structure_stamp(const PrestressData& d, const std::vector<std::string>& extensions,
                               const std::vector<std::string>& inputs) {
    StructureStamp stamp;
    for (const std::string& ext : extensions) stamp.files.emplace_back(ext, file_bytes(project_file(d, ext)));
    for (const std::string& ext : inputs) stamp.inputs.emplace_back(ext, file_bytes(project_file(d, ext)));
    return stamp;
}

void restamp(const PrestressData& d, StructureStamp& stamp, const std::string& extension) {
    for (auto& [ext, bytes] : stamp.inputs)
        if (ext == extension) bytes = file_bytes(project_file(d, ext));
}

void require_unchanged(const PrestressData& d, const StructureStamp& stamp, const std::string& data,
                       const std::string& file, const std::string& input) {
    for (const auto& [ext, bytes] : stamp.files) {
        if (file_bytes(project_file(d, ext)) == bytes) continue;
        throw vb::FileError(" 结构数据文件 " + project_file(d, ext) + " 在本次" + input + "期间已被改写（结构数据已经改变），\r\n " +
                            data + "是按原来的结构输入的，" + file + "没有改写。\r\n 请关闭本窗口，再重新进入" + input);
    }
    for (const auto& [ext, bytes] : stamp.inputs) {
        if (file_bytes(project_file(d, ext)) == bytes) continue;
        throw vb::FileError(" 数据文件 " + project_file(d, ext) + " 在本次" + input + "期间已被另一程序改写，\r\n " + file +
                            "没有改写，以免覆盖其中新保存的数据。\r\n 请关闭本窗口，再重新进入" + input);
    }
}

bool save_allowed(const PrestressData& d, const StructureStamp& stamp, const std::string& data, const std::string& file,
                  const std::string& input) {
    try {
        require_unchanged(d, stamp, data, file, input);
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
        return false;
    }
    return true;
}

forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top, float width,
                 float height, forms::Control* container) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .container = container};
}

void trace(const std::string& line) {
    try {
        vb::program_files().print(kTraceFile, {line});
    } catch (const vb::FileError&) {
        // the trace is for the developer only; the program goes on without it
    }
}

}  // namespace dalmetorn
