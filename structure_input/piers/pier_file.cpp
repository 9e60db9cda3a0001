#include "structure_input/piers/pier_file.h"

#include <string>
#include <vector>

#include "runtime/text/strings.h"

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

std::string support_text(int i) { return "第" + vb::Str(static_cast<int32_t>(i)) + " 个墩台"; }

int16_t read_whole(int file) {
    double value = 0;
    vb::program_files().read(file, value);
    return vb::CInt(value);
}

void skip_record(int file) { vb::program_files().line_input(file); }

// The bearings of support i after the kind and count record.
void read_bearings(int i, int16_t count, int file) {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    skip_record(file);
    for (int j = 1; j <= count; ++j) d.BERINGSECTION(i, j) = read_whole(file);
    skip_record(file);
    for (int j = 1; j <= count; ++j) in.read(file, d.BERINGECCENT(i, j));
    for (int direction = 1; direction <= 2; ++direction) {
        skip_record(file);
        for (int j = 1; j <= count; ++j) d.BERINGSLIDE(i, j, direction) = read_whole(file);
    }
    skip_record(file);
    for (int k = 1; k <= 3; ++k) in.read(file, d.BERINGABH(i, k));
}

void read_supports(int file) {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    skip_record(file);
    const int16_t count = read_whole(file);
    skip_record(file);
    in.input(file, d.MC, d.MaxPierHeight);
    if (count + 1 > d.PILETYPE.ubound()) throw vb::FileError("墩台数大于桥跨数 + 1");
    for (int i = 1; i <= count + 1; ++i) {
        skip_record(file);
        d.PILETYPE(i) = read_whole(file);
        read_whole(file);
        if (d.PILETYPE(i) < 0 || d.PILETYPE(i) > 11)
            throw vb::FileError(support_text(i) + "的形状号不在 0 至 11 之间");
        skip_record(file);
        for (int k = 1; k <= 11; ++k) in.read(file, d.PILEDATA(i, k));
        const bool columns = shows_distances(d.PILETYPE(i));
        const double n_stored = vb::round_half_even(d.PILEDATA(i, 1));
        if (has_columns(d.PILETYPE(i)) && (n_stored < (columns ? 1 : 0) || n_stored > kMaxColumns))
            throw vb::FileError(support_text(i) + "的柱数不在" + (columns ? " 1" : " 0") + " 至 12 之间");
        const int16_t n = columns ? static_cast<int16_t>(n_stored) : 0;
        if (columns) {
            skip_record(file);
            for (int j = 1; j <= n - 1; ++j) in.read(file, d.PILE78CC(i, j));
        }
        skip_record(file);
        d.BERINGTYPE(i) = read_whole(file);
        d.BERINGNUMBER(i) = read_whole(file);
        const int16_t bearings = d.BERINGNUMBER(i);
        if (bearings < 0 || bearings > kMaxBearingRows)
            throw vb::FileError(support_text(i) + "的支座个数不在 0 至 72 之间");
        if (bearings == 0) continue;
        read_bearings(i, bearings, file);
        if (!columns) continue;
        skip_record(file);
        for (int c = 1; c <= n * 4; ++c) read_whole(file);
    }
}

}  // namespace

void size_support_arrays(int16_t n) {
    StructureData& d = data();
    d.PILETYPE.redim(1, n);
    d.PILEDATA.redim(1, n, 1, 11);
    d.PILE78CC.redim(1, n, 1, kMaxColumns);
    d.PILE_BERING_78.redim(1, n, 1, kMaxColumns, 1, 4);
    d.BERINGTYPE.redim(1, n);
    d.BERINGNUMBER.redim(1, n);
    d.BERINGECCENT.redim(1, n, 1, kMaxBearingRows);
    d.BERINGSLIDE.redim(1, n, 1, kMaxBearingRows, 1, 2);
    d.BERINGABH.redim(1, n, 1, 3);
    d.BERINGSECTION.redim(1, n, 1, kMaxBearingRows);
    d.Edun.redim(1, n);
}

int16_t read_pier_support_count(int file) {
    vb::TextFiles& in = vb::program_files();
    if (!open_if_exists(project_file(".0A9"), file)) return 0;
    int16_t count = 0;
    try {
        skip_record(file);
        count = read_whole(file);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    if (count < 0) throw vb::FileError("墩台数不是正整数");
    return count;
}

void read_0A9(int file) {
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".0A9");
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
    try {
        read_supports(file);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
}

void read_section_outline(int16_t t, std::vector<double>& x, std::vector<double>& y, int file) {
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".002");
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
    try {
        for (int block = 1; block <= t; ++block) skip_to_record(file, 10, "##########");
        skip_record(file);
        const double count = vb::Val(in.line_input(file));
        if (!(count >= 0 && count <= 1000)) throw vb::FileError("截面外轮廓点数不在 0 至 1000 之间");
        for (std::vector<double>* values : {&x, &y}) {
            values->assign(static_cast<size_t>(count), 0.0);
            skip_record(file);
            for (double& v : *values) in.read(file, v);
        }
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
}

}  // namespace qorvi
