#include "prestress_input/core/prestress_data.h"

#include "project/naming.h"
#include "project/records.h"
#include "runtime/text/codepage.h"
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
