#include "structure_input/core/structure_data.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "project/bundle.h"
#include "project/naming.h"
#include "structure_input/core/elevation_records.h"
#include "runtime/files/files.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace qorvi {

StructureData::StructureData() {
    fill_extension_table(*this);
    LoopIJ.redim(1, 2);
    // Arrays of fixed size, which the forms use without dimensioning them; the others are
    // dimensioned by the forms when their counts become known.
    InputValues.redim(1, 200);
    NODEHG.redim(0, 100);
    BHG.redim(0, 100);
    WagonAxleSpacing.redim(0, 80);
    WagonAxleLoad.redim(0, 80);
    WagonWheelSpacing.redim(0, 16);
    TempCurvePoints.redim(0, 2);
    TempLowerPoints.redim(0, 2);
    for (RealTable* t : {&TempCurveSpacing, &TempCurveValue, &TempLowerSpacing, &TempLowerValue}) t->redim(0, 20, 0, 2);
    subside.redim(0, 26, 0, 30);
}

StructureData& data() {
    static StructureData d;
    return d;
}

void fill_extension_table(StructureData& d) {
    // The members of the structure bundle, in its order.
    const std::vector<std::string>& table = project::bundle_members(project::BundleKind::structure);
    d.EXT.redim(1, kExtensionCount);
    for (int i = 1; i <= kExtensionCount; ++i) d.EXT(i) = table[static_cast<size_t>(i - 1)];
}

std::string project_file(std::string_view extension) {
    const StructureData& d = data();
    return project::project_file(d.ProjectFolder, d.MainName, extension);
}

double open_elevation_counts(int file) {
    StructureData& d = data();
    const std::string path = project_file(".0A1");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) throw vb::FileError("文件未找到：" + path);
    vb::TextFiles& in = vb::program_files();
    // The whole file first, as the elevation form would have written it; then its counts.
    in.open(files::native_path(*found), vb::OpenMode::Input, file);
    double length = 0;
    try {
        length = check_0A1(file);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    in.open(files::native_path(*found), vb::OpenMode::Input, file);
    in.line_input(file);
    in.input(file, d.NSPAN, d.M, d.NHG);
    if (d.NSPAN < 1 || d.M < 1) throw vb::FileError("跨数或单元数不是正整数");
    return length;
}

std::string elevation_unusable(const std::string& reason) {
    return " 立面数据文件 " + project_file(".0A1") + " 无法使用：\r\n " + reason + "\r\n 请先点击[输入上部结构立面]";
}

namespace {

// The files the input steps write, which another qorvi on the project may write as well.
constexpr std::array<std::string_view, 14> kStepFiles = {".0A1", ".0A2", ".0A3", ".03A", ".0A4", ".002", ".04A",
                                                         ".004", ".0A5", ".0A6", ".0A7", ".0A8", ".0A9", ".001"};

// The bytes of the step file of the extension as it is now; nothing when it is missing or
// cannot be read.
std::optional<std::string> step_file_bytes(std::string_view extension) {
    try {
        if (const std::optional<std::string> found = files::find_file(project_file(extension)))
            return files::read_file(*found);
    } catch (const files::FileError&) {
    }
    return std::nullopt;
}

// The step files as last seen, by extension; empty until they are first noted.
std::map<std::string_view, std::optional<std::string>>& seen_step_files() {
    static std::map<std::string_view, std::optional<std::string>> seen;
    return seen;
}

}  // namespace

void note_own_change(const std::string& path) {
    std::map<std::string_view, std::optional<std::string>>& seen = seen_step_files();
    if (seen.empty()) return;
    for (std::string_view extension : kStepFiles)
        if (vb::UCase(files::native_path(path)) == vb::UCase(files::native_path(project_file(extension))))
            seen[extension] = step_file_bytes(extension);
}

void note_step_files() {
    for (std::string_view extension : kStepFiles) seen_step_files()[extension] = step_file_bytes(extension);
}

std::optional<std::string> step_file_changed_elsewhere() {
    for (const auto& [extension, bytes] : seen_step_files()) {
        if (step_file_bytes(extension) == bytes) continue;
        return "文件 " + project_file(extension) + " 在本窗口打开之后已被另一程序改写，本窗口的数据是按原来的文件输入的，" +
               "没有写入任何文件，项目中的文件未改变。\r\n 请关闭本窗口，再重新进入本项输入";
    }
    return std::nullopt;
}

std::optional<std::string> write_replacing(const std::string& path, int file, const std::function<void()>& write) {
    if (std::optional<std::string> changed = step_file_changed_elsewhere()) return changed;
    vb::TextFiles& out = vb::program_files();
    try {
        out.open(files::native_path(path), vb::OpenMode::Replace, file);
        write();
        out.close(file);
    } catch (const std::exception& e) {
        out.drop(file);
        return e.what();
    }
    note_own_change(path);
    return std::nullopt;
}

std::optional<std::string> write_if_changed(const std::string& path, int file, const std::function<void()>& write) {
    const std::optional<std::string> existing = files::find_file(path);
    if (!existing) return write_replacing(path, file, write);
    // The records are written to a draft beside the file, which takes the draft's bytes only
    // when they differ from its own.
    const std::string draft = *existing + std::string(project::kDraftSuffix);
    std::optional<std::string> failure = write_replacing(draft, file, write);
    if (!failure) {
        try {
            const std::string written = files::read_file(draft);
            if (written != files::read_file(*existing)) {
                files::replace_file(*existing, written);
                note_own_change(*existing);
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    std::error_code ignored;
    std::filesystem::remove(files::native_path(draft), ignored);
    return failure;
}

bool file_found(std::string_view path) {
    std::optional<std::string> found = files::find_file(path);
    data().DirResult = found ? std::filesystem::path(*found).filename().string() : std::string();
    return found.has_value();
}

std::string section_kind() { return vb::Left(data().SECTION, 3); }

bool section_is(std::string_view kind3) { return !kind3.empty() && section_kind() == kind3; }

double stored_cantilever_width(double entered) { return entered == 0 ? 0.01 : entered; }

void size_plate_arrays(int16_t NTS) {
    StructureData& d = data();
    d.T1.redim(1, 21, 1, NTS);
    d.T2.redim(1, 19, 1, NTS);
    d.TW.redim(1, 20, 1, NTS);
    d.XWW.redim(1, 19, 1, NTS);
    d.HWW.redim(1, 20, 1, NTS);
    d.LXH.redim(1, 3, 1, NTS);
    d.LXB.redim(1, 2, 1, NTS);
    d.RXH.redim(1, 3, 1, NTS);
    d.RXB.redim(1, 2, 1, NTS);
}

}  // namespace qorvi
