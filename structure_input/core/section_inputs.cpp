#include "structure_input/core/section_inputs.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "runtime/files/files.h"
#include "runtime/forms/forms.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/elevation_records.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

void skip_to_record(int file, int letters, const std::string& key) {
    while (vb::Left(vb::program_files().line_input(file), letters) != key) {
    }
}

int16_t read_elevation_depths(int file, int16_t M) {
    vb::TextFiles& in = vb::program_files();
    RealArray depths;
    depths.redim(1, M + 1);
    skip_to_record(file, 6, "(HH(i)");
    read_double10(static_cast<int16_t>(M + 1), depths, file);
    skip_to_record(file, 5, "IHH_M");
    int16_t IHH_M = 0;
    in.read(file, IHH_M);
    if (IHH_M < 0) throw vb::FileError("整米点加密点数小于 0");
    skip_to_record(file, 6, "(HH_M(");
    depths.redim(1, std::max<int16_t>(IHH_M, 1));
    read_double10(IHH_M, depths, file);
    std::string record;
    while (!in.eof(file) && vb::Trim(record).empty()) record = in.line_input(file);
    if (vb::Left(vb::Trim(record), 6) != "END0A1") throw vb::FileError("文件在结束记录 END0A1 之前中断");
    return IHH_M;
}

bool open_if_exists(const std::string& path, int file) {
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return false;
    vb::program_files().open(files::native_path(*found), vb::OpenMode::Input, file);
    return true;
}

void remove_project_file(std::string_view extension) {
    if (const std::optional<std::string> found = files::find_file(project_file(extension))) {
        std::remove(files::native_path(*found).c_str());
        note_own_change(*found);
    }
}

int16_t read_leading_count(int file, int low, int high, const std::string& what) {
    // A count with a fraction is damage, not the count of another section: it is not rounded.
    vb::RecordReader r(vb::program_files(), file, "截面文件");
    return static_cast<int16_t>(r.whole(r.leading(r.next()), low, high, what));
}

int16_t read_type_count(int file) { return read_leading_count(file, 1, 32767, "截面类型数"); }

bool open_fitting_0A4(int file) {
    const StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    if (!open_if_exists(project_file(".0A4"), file)) return false;
    try {
        const std::string kind = in.line_input(file);
        const int16_t nts = read_type_count(file);
        // A head that is none of a section file is damage, not a file of other laws: it stays.
        const std::string kind3 = vb::Left(kind, 3);
        if (kind3 != "BOX" && kind3 != "TTT" && kind3 != "PLA" && kind3 != "HOL" && kind3 != "QAR")
            throw vb::FileError(" 第 1 行不是截面类型：" + vb::Left(kind, 20));
        if (kind3 == vb::Left(d.SECTION, 3) && nts == d.NTS) return true;
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    remove_project_file(".0A4");
    remove_project_file(".04A");
    return false;
}

bool read_section_form_inputs(int file, int arrays) {
    vb::TextFiles& in = vb::program_files();
    try {
        read_girder_line_for_sections(file);
    } catch (const std::exception& e) {
        in.close(file);
        forms::MsgBox(elevation_unusable(e.what()));
        return false;
    }
    try {
        read_section_laws_for_sections(file, arrays);
    } catch (const std::exception& e) {
        in.close(file);
        forms::MsgBox(section_laws_unusable(e.what()));
        return false;
    }
    size_plate_arrays(data().NTS);
    return true;
}

void read_girder_line_for_sections(int file, SupportDiaphragms supports) {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    open_elevation_counts(file);
    d.LL.redim(1, d.M);
    d.KTS.redim(1, d.M + 1);
    d.XNODE.redim(1, d.M + 1);
    d.nmhg.redim(1, d.NSPAN);
    d.bmhg.redim(1, d.NSPAN, 1, 10);
    d.nodemhg.redim(1, d.NSPAN, 1, 10);
    skip_to_record(file, 10, "width of t");
    RealArray support_width;
    support_width.redim(1, d.NSPAN + 1);
    read_double10(static_cast<int16_t>(d.NSPAN + 1), support_width, file);
    in.line_input(file);
    IntArray elements;
    elements.redim(1, d.NSPAN);
    read_int10(d.NSPAN, elements, file);
    in.line_input(file);
    read_double10(d.M, d.LL, file);
    d.XNODE(1) = 0;
    for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
    in.line_input(file);
    for (int j = 1; j <= d.NSPAN; ++j) {
        in.read(file, d.nmhg(j));
        if (d.nmhg(j) < 0 || d.nmhg(j) > kMaxSpanDiaphragms)
            throw vb::FileError("跨中横隔板个数不在 0 至 " + std::to_string(kMaxSpanDiaphragms) + " 之间");
        for (int i = 1; i <= d.nmhg(j); ++i) {
            double unused = 0;
            in.read(file, d.bmhg(j, i));
            in.read(file, unused);
            in.read(file, d.nodemhg(j, i));
        }
    }
    in.close(file);

    d.NHG = 0;
    auto add = [&d](int16_t node, double width) {
        if (d.NHG >= d.NODEHG.ubound()) throw vb::FileError("横隔板多于 100 道");
        if (node < 1 || node > d.M + 1)
            throw vb::FileError("横隔板所在截面号" + vb::Str(static_cast<int32_t>(node)) + " 不在 1 至" +
                                vb::Str(static_cast<int32_t>(d.M + 1)) + " 之间");
        ++d.NHG;
        d.NODEHG(d.NHG) = node;
        d.BHG(d.NHG) = width;
    };
    auto counted = [supports](double width) { return supports == SupportDiaphragms::Every || width > 0.01; };
    if (counted(support_width(1))) add(1, support_width(1));
    int16_t node = 1;
    for (int j = 1; j <= d.NSPAN; ++j) {
        node = static_cast<int16_t>(node + elements(j));
        if (counted(support_width(j + 1))) add(node, support_width(j + 1));
    }
    for (int j = 1; j <= d.NSPAN; ++j)
        for (int i = 1; i <= d.nmhg(j); ++i) add(d.nodemhg(j, i), d.bmhg(j, i));
}

std::string section_laws_unusable(const std::string& reason) {
    return " 截面变化规律文件 " + project_file(".0A3") + " 无法使用：\r\n " + reason + "\r\n 请先点击[确定截面沿纵向变化规律]";
}

int16_t read_construction_method(int file) {
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".0A3");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) throw vb::FileError("文件未找到：" + path);
    in.open(files::native_path(*found), vb::OpenMode::Input, file);
    int16_t method = 0;
    try {
        in.line_input(file);
        in.read(file, method);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    // The section law form offers two methods only, 0 and 1; any other would index no option of
    // the forms.
    constexpr int16_t kLastMethod = 1;
    if (method < 0 || method > kLastMethod)
        throw vb::FileError("施工方法 " + vb::CStr(static_cast<int32_t>(method)) + " 不在 0 至 " +
                            vb::CStr(static_cast<int32_t>(kLastMethod)) + " 之间");
    return method;
}

void read_section_laws_for_sections(int file, int arrays) {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".0A3");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) throw vb::FileError("文件未找到：" + path);
    in.open(files::native_path(*found), vb::OpenMode::Input, file);
    for (int i = 0; i < 3; ++i) in.line_input(file);
    skip_to_record(file, 3, "NTS");
    in.read(file, d.NTS);
    if (d.NTS < 1) throw vb::FileError("截面类型数不是正整数");
    in.line_input(file);
    read_int10(static_cast<int16_t>(d.M + 1), d.KTS, file);
    for (int i = 1; i <= d.M + 1; ++i)
        if (d.KTS(i) < 1 || d.KTS(i) > d.NTS)
            throw vb::FileError("截面" + vb::Str(static_cast<int32_t>(i)) + " 的截面类型号" +
                                vb::Str(static_cast<int32_t>(d.KTS(i))) + " 不在 1 至" +
                                vb::Str(static_cast<int32_t>(d.NTS)) + " 之间");
    RealArray* per_type[14] = {&d.HHS,  &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS,
                               &d.DHTS, &d.DHBS, &d.BLXS, &d.BRXS, &d.WFBS, &d.HMTS, &d.BMTS};
    for (RealArray* a : per_type) a->redim(1, d.NTS);
    for (int i = 0; i < arrays; ++i) {
        in.line_input(file);
        read_double10(d.NTS, *per_type[i], file);
    }
    in.close(file);
}

void read_largest_deck_width(int file) {
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".0A3");
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
    try {
        skip_to_record(file, 5, "DKMAX");
        in.read(file, data().DKMAX);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
}

}  // namespace qorvi
