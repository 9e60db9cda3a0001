#include "structure_input/girder_line/elevation/elevation_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/elevation_records.h"
#include "structure_input/girder_line/elevation/girder_depth.h"

namespace qorvi {
namespace {

constexpr int kFile = 1;  // file number of .0A1 while it is read or written

void write_records(const ElevationData& e, vb::TextFiles& f) {
    const StructureData& d = data();
    const int N = d.NSPAN;
    f.print(kFile, {"nspan,M,NHG:"});
    f.print(kFile, {d.NSPAN, vb::zone, d.M, vb::zone, elevation_diaphragm_count(e)});
    f.print(kFile, {"(span(i),i=1,nspan):"});
    write_real_array10(d.NSPAN, d.Span, kFile);
    f.print(kFile, {"shape of the girder botton"});
    f.print(kFile, {e.BottomShape});
    if (e.BottomShape == 0) {
        f.print(kFile, {e.HSUP(1)});
    } else if (e.BottomShape == 1) {
        f.print(kFile, {e.NTURN});
        for (int i = 1; i < e.NTURN; ++i) f.print(kFile, {e.XTURN(i + 1) - e.XTURN(i), vb::join});
        f.print(kFile);
        write_real_array10(e.NTURN, e.HTURN, kFile);
    } else {
        write_real_array10(static_cast<int16_t>(N + 1), e.LFLAT, kFile);
        write_real_array10(static_cast<int16_t>(N + 1), e.HSUP, kFile);
        RealArray smallest;
        smallest.redim(1, N + 1);
        for (int k = 1; k <= N; ++k) smallest(k) = e.HMIN(k);
        smallest(N + 1) = e.XI;
        write_real_array10(static_cast<int16_t>(N + 1), smallest, kFile);
    }
    f.print(kFile, {"width of trans_plat"});
    write_real_array10(static_cast<int16_t>(N + 1), e.TransPlatWidth, kFile);
    f.print(kFile, {"(mk(j),j=1,nspan):"});
    write_int_array10(d.NSPAN, e.mk, kFile);
    f.print(kFile, {"(ll(i),i=1,m):"});
    write_real_array10(d.M, d.LL, kFile);
    f.print(kFile, {"(nmhg(j),(bmhg(j,i),smhg(j,i),nodemhg(j,i),i=1,nmhg(j)),j=1,nspan)"});
    for (int j = 1; j <= N; ++j) {
        f.print(kFile, {d.nmhg(j)});
        for (int i = 1; i <= d.nmhg(j); ++i) f.print(kFile, {d.bmhg(j, i), d.smhg(j, i), d.nodemhg(j, i)});
    }
    f.print(kFile, {"(HH(i),i=1,m+1)"});
    write_real_array10(static_cast<int16_t>(d.M + 1), d.HH, kFile);
    int16_t IHH_M = 0;
    RealArray HH_M;
    whole_metre_depths(e, IHH_M, HH_M);
    f.print(kFile, {"IHH_M ---- 对桥梁设计中心线下梁高，按整米点加密点数"});
    f.print(kFile, {IHH_M});
    f.print(kFile, {"(HH_M(i),i=1,IHH_M)"});
    write_real_array10(IHH_M, HH_M, kFile);
    f.print(kFile, {"END0A1"});
}

// A count read from the file must lie within what the form can hold.
void expect_range(int value, int low, int high) {
    if (value < low || value > high) throw std::out_of_range("数值超出范围");
}

// The numbers of the records up to the label "width of trans_plat" (which is taken too).
std::vector<double> numbers_up_to_diaphragm_label(vb::TextFiles& f) {
    std::vector<double> numbers;
    for (;;) {
        const std::string record = f.line_input(kFile);
        if (vb::Left(record, 10) == "width of t") return numbers;
        std::string field;
        for (char c : record + " ") {
            if (c == ' ' || c == ',') {
                if (!field.empty()) numbers.push_back(vb::Val(field));
                field.clear();
            } else {
                field += c;
            }
        }
    }
}

void read_records(ElevationData& e, vb::TextFiles& f) {
    StructureData& d = data();
    f.line_input(kFile);
    f.input(kFile, d.NSPAN, d.M, d.NHG);
    expect_range(d.NSPAN, 1, kMaxSpans);
    expect_range(d.M, 1, kMaxElements);
    const int N = d.NSPAN;
    f.line_input(kFile);
    read_double10(d.NSPAN, d.Span, kFile);
    f.line_input(kFile);
    f.input(kFile, e.BottomShape);
    expect_range(e.BottomShape, 0, 2);
    if (e.BottomShape == 0) {
        f.input(kFile, e.HSUP(1));
    } else if (e.BottomShape == 1) {
        f.input(kFile, e.NTURN);
        expect_range(e.NTURN, 2, kMaxTurningPoints);
        read_double10(static_cast<int16_t>(e.NTURN - 1), e.XTURN, kFile);
        read_double10(e.NTURN, e.HTURN, kFile);
    } else {
        read_double10(static_cast<int16_t>(N + 1), e.LFLAT, kFile);
        read_double10(static_cast<int16_t>(N + 1), e.HSUP, kFile);
        const std::vector<double> smallest = numbers_up_to_diaphragm_label(f);
        for (int k = 1; k <= N && k <= static_cast<int>(smallest.size()); ++k) e.HMIN(k) = smallest[k - 1];
        if (smallest.size() == static_cast<size_t>(N)) e.XI = 2;
        if (smallest.size() == static_cast<size_t>(N + 1)) e.XI = smallest.back();
    }
    if (e.BottomShape != 2) f.line_input(kFile);
    read_double10(static_cast<int16_t>(N + 1), e.TransPlatWidth, kFile);
    f.line_input(kFile);
    read_int10(d.NSPAN, e.mk, kFile);
    int total = 0;
    for (int k = 1; k <= N; ++k) {
        expect_range(e.mk(k), 1, kMaxSpanElements);
        total += e.mk(k);
    }
    expect_range(total, d.M, d.M);
    f.line_input(kFile);
    read_double10(d.M, d.LL, kFile);
    for (int k = 1, offset = 0; k <= N; offset += e.mk(k), ++k)
        for (int j = 1; j <= e.mk(k); ++j) e.LLSPAN(j, k) = d.LL(offset + j);
    f.line_input(kFile);
    int entries = N + 1;
    for (int k = 1; k <= N; ++k) {
        f.input(kFile, d.nmhg(k));
        expect_range(d.nmhg(k), 0, kMaxSpanDiaphragms);
        entries += d.nmhg(k);
        for (int i = 1; i <= d.nmhg(k); ++i) {
            f.input(kFile, d.bmhg(k, i), d.smhg(k, i), d.nodemhg(k, i));
            expect_range(d.smhg(k, i), 0, 20);
            e.StoredDiaphragm(k, i) = 1;
        }
    }
    expect_range(entries, 0, kMaxDiaphragmEntries);
}

}  // namespace

int16_t elevation_diaphragm_count(const ElevationData& e) {
    const StructureData& d = data();
    int count = 0;
    for (int k = 1; k <= d.NSPAN + 1; ++k)
        if (e.TransPlatWidth(k) > 0.01) ++count;
    for (int j = 1; j <= d.NSPAN; ++j) count += d.nmhg(j);
    return static_cast<int16_t>(count);
}

bool write_elevation_file(const ElevationData& e) {
    const std::string target = project_file(".0A1");
    const std::optional<std::string> failure =
        write_replacing(target, kFile, [&] { write_records(e, vb::program_files()); });
    if (failure) forms::MsgBox(" 文件 " + target + " 无法写入：\r\n " + *failure);
    return !failure;
}

void read_elevation_file_or_throw(ElevationData& e, const std::string& path) {
    vb::TextFiles& f = vb::program_files();
    f.open(path, vb::OpenMode::Input, kFile);
    try {
        check_0A1(kFile);
        f.close(kFile);
        f.open(path, vb::OpenMode::Input, kFile);
        read_records(e, f);
        // The depths the form works out again are read too: a file cut short is damaged.
        read_elevation_depths(kFile, data().M);
    } catch (...) {
        f.close(kFile);
        throw;
    }
    f.close(kFile);
}

bool read_elevation_file(ElevationData& e, const std::string& path) {
    try {
        read_elevation_file_or_throw(e, path);
        return true;
    } catch (const std::exception& failure) {
        forms::MsgBox(" 文件 " + path + " 的数据不完整或有误，无法读入：\r\n " + failure.what() +
                      "\r\n 请重新输入桥梁立面数据！");
        return false;
    }
}

}  // namespace qorvi
