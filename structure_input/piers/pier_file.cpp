#include "structure_input/piers/pier_file.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text/strings.h"

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_elements.h"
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

// The numbers a record begins with, up to its first item that is not a number.
std::vector<double> leading_numbers(const std::string& record) {
    std::vector<double> numbers;
    std::istringstream items(record);
    for (std::string item; items >> item;) {
        char* end = nullptr;
        const double v = std::strtod(item.c_str(), &end);
        if (end == item.c_str() || *end != '\0') break;
        numbers.push_back(v);
    }
    return numbers;
}

// The next record, which must begin with at least `count` numbers.
std::vector<double> number_record(int file, size_t count, const std::string& what) {
    const std::string record = vb::program_files().line_input(file);
    std::vector<double> numbers = leading_numbers(record);
    if (numbers.size() < count) throw vb::FileError(what + "的记录不完整：" + vb::Trim(record));
    return numbers;
}

// A count that must lie within low..high.
int16_t count_within(double value, int low, int high, const std::string& what) {
    if (!(value >= low && value <= high))
        throw vb::FileError(what + vb::Str(value) + " 不在" + vb::Str(static_cast<int32_t>(low)) + " 至" +
                            vb::Str(static_cast<int32_t>(high)) + " 之间");
    return vb::CInt(value);
}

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

std::vector<int16_t> read_supports(int file) {
    StructureData& d = data();
    std::vector<int16_t> sections;
    vb::TextFiles& in = vb::program_files();
    d.PierFileSupports = 0;
    skip_record(file);
    const int16_t count = read_whole(file);
    skip_record(file);
    in.input(file, d.MC, d.MaxPierHeight);
    if (count + 1 > d.PILETYPE.ubound()) throw vb::FileError("墩台数大于桥跨数 + 1");
    for (int i = 1; i <= count + 1; ++i) {
        skip_record(file);
        d.PILETYPE(i) = read_whole(file);
        sections.push_back(read_whole(file));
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
            // A single column has no centre distance: its record of distances is empty.
            if (n < 2) skip_record(file);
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
    d.PierFileSupports = static_cast<int16_t>(count + 1);
    return sections;
}

void print(int file, std::initializer_list<vb::PrintItem> items = {}) { vb::program_files().print(file, items); }

// Values 1..count of a row of a table, as a list the array writers take.
template <class Table, class List>
List row(const Table& table, int16_t k, int16_t count) {
    List list;
    list.redim(1, count > 0 ? count : 0);
    for (int j = 1; j <= count; ++j) list(j) = table(k, j);
    return list;
}

RealArray slide_flags(int16_t k, int16_t count, int direction) {
    RealArray list;
    list.redim(1, count);
    for (int j = 1; j <= count; ++j) list(j) = data().BERINGSLIDE(k, j, direction);
    return list;
}

void write_0A9_support(int16_t k, int file) {
    const StructureData& d = data();
    const bool columns = shows_distances(d.PILETYPE(k));
    const int16_t n = column_count(k);
    print(file, {"PILETYPE(i)     i=", k, "     ===================="});
    print(file, {d.PILETYPE(k), d.isup(k)});
    print(file, {"(PILEDATA(i, j),j = 1 , 11)"});
    write_real_array10(11, row<RealTable, RealArray>(d.PILEDATA, k, 11), file);
    if (columns) {
        print(file, {"PILE78CC(i,j),j=1 to PILEDATA(i, 1) - 1)"});
        const int16_t distances = n > 1 ? static_cast<int16_t>(n - 1) : 0;
        write_real_array10(distances, row<RealTable, RealArray>(d.PILE78CC, k, distances), file);
    }
    print(file, {"BERINGTYPE(i),BERINGNUMBER(i)"});
    const int16_t b = d.BERINGNUMBER(k);
    print(file, {d.BERINGTYPE(k), b});
    if (b == 0) return;
    print(file, {"BERINGSECTION(i, j),j = 1 To BERINGNUMBER(i)"});
    write_int_array10(b, row<IntTable, IntArray>(d.BERINGSECTION, k, b), file);
    print(file, {"BERINGECCENT(i, j),j = 1 To BERINGNUMBER(i)"});
    write_real_array10(b, row<RealTable, RealArray>(d.BERINGECCENT, k, b), file);
    print(file, {"BERINGSLIDE(i, j, 1),j = 1 To BERINGNUMBER(i)"});
    write_real_array10(b, slide_flags(k, b, 1), file);
    print(file, {"BERINGSLIDE(i, j, 2),j = 1 To BERINGNUMBER(i)"});
    write_real_array10(b, slide_flags(k, b, 2), file);
    print(file, {"BERINGABH(i, 1),BERINGABH(i, 2),BERINGABH(i, 3)"});
    print(file, {d.BERINGABH(k, 1), d.BERINGABH(k, 2), d.BERINGABH(k, 3)});
    if (b < 0 || !columns) return;
    print(file, {"PILE_BERING_78(i,ii,jj),i=1,PILEDATA(i, 1),ii=1 to PILEDATA(kp, 1),jj=1 to 4"});
    for (int c = 1; c <= n; ++c)
        print(file, {d.PILE_BERING_78(k, c, 1), d.PILE_BERING_78(k, c, 2), d.PILE_BERING_78(k, c, 3),
                     d.PILE_BERING_78(k, c, 4)});
}

// Columns (c1 to c3), pier-body elements (d1 to d5) and bearing rows (e1 to e5) of support k.
void write_001_support(int16_t k, double E, double G, int file) {
    StructureData& d = data();
    print(file, {"墩台 ", vb::Str(static_cast<int32_t>(k)), "   " + std::string(39, '=')});
    print(file, {d.isup(k), d.Edun(k), "    ---- 墩台中心所在截面号及对桥梁设计中心线的偏心"});
    const bool columns = shows_distances(d.PILETYPE(k));
    const int16_t n = columns ? std::max<int16_t>(column_count(k), 1) : 1;
    print(file, {n, vb::zone, "    ---- 墩台独立柱的个数"});
    if (columns) {
        print(file, {"墩台各独立柱相对墩台中心的偏心距： "});
        RealArray offsets;
        offsets.redim(1, n);
        for (int16_t c = 1; c <= n; ++c) offsets(c) = column_offset(k, c, n);
        write_real_array10(n, offsets, file);
    } else {
        print(file, {"墩台各独立柱相对墩台中心的偏心距："});
        print(file, {0.0});
    }
    PierElements e;
    pier_body_elements(k, E, G, e);
    print(file, {e.n, "    ---- 墩身单元数"});
    print(file, {"   高度      截面积       横向         绕纵轴         绕横轴        绕竖轴"});
    print(file, {"                      单柱剪切面积  单柱抗弯惯矩   单柱抗弯惯矩  单柱抗扭惯矩"});
    print(file, {"   (M)       (M**2)      (M**2)        (M**4)         (M**4)        (M**4)"});
    for (size_t i = 1; i <= static_cast<size_t>(e.n); ++i)
        print(file, {vb::Format(e.height[i], "    ###.0##  "), vb::Format(e.area[i], "     ###.0##  "),
                     vb::Format(e.shear[i], "     ###.0##  "), vb::Format(e.Iy[i], "     ###.0##  "),
                     vb::Format(e.Ix[i], "       ###.0##  "), vb::Format(e.J[i], "    ###.0##  ")});
    const int16_t b = d.BERINGNUMBER(k);
    const int16_t kind = d.BERINGTYPE(k);
    if (kind == 4 || b == 0) {
        print(file, {b, kind, "         ---- 墩台顶的支点个数; 支点类型"});
    } else {
        print(file, {b, kind, "         ---- 墩台顶的支点个数; 支点类型;下为各支点位置及其约束系数"});
        print(file, {" 所在截面 对墩中偏心 沿纵轴    沿横轴     沿竖轴    绕纵轴     绕横轴     绕竖轴"});
        print(file, {"            (KN/M)    (KN/M)     (KN/M)  (KNM/弧度) (KNM/弧度) (KNM/弧度)"});
        SupportConstants c;
        for (int j = 1; j <= b; ++j) {
            support_constants(k, c);
            const auto r = static_cast<size_t>(j);
            auto spring = [](double v) { return vb::Format(v, "#########.0##   "); };
            print(file, {vb::Format(static_cast<int32_t>(d.BERINGSECTION(k, j)), "###    "),
                         vb::Format(d.BERINGECCENT(k, j), "###.0##  "), spring(c.C3[r]), spring(c.C1[r]),
                         spring(c.C2[r]), spring(c.C6[r]), spring(c.C4[r]), spring(c.C5[r])});
        }
        // The analysis reads the column-bearing relation only for two columns or more.
        if (columns && n >= 2) {
            print(file, {"各独立柱与支座关系：PILE_BERING_78(k,ii,jj), ii=1 to PILEDATA(kp, 1),  jj=1 to 4"});
            for (int c = 1; c <= n; ++c)
                print(file, {d.PILE_BERING_78(k, c, 1), d.PILE_BERING_78(k, c, 2), d.PILE_BERING_78(k, c, 3),
                             d.PILE_BERING_78(k, c, 4)});
        }
    }
    print(file);
    print(file);
}

}  // namespace

int16_t column_count(int16_t k) { return vb::CInt(data().PILEDATA(k, 1)); }

int16_t set_column_bearings(int16_t k) {
    StructureData& d = data();
    const int16_t n = column_count(k);
    const double D = d.PILEDATA(k, 2);
    double L = 0;
    for (int c = 1; c <= n - 1; ++c) L += d.PILE78CC(k, c);
    std::vector<std::vector<int16_t>> carried(static_cast<size_t>(std::max<int16_t>(n, 0)));
    double lo = -(L + D) / 2;
    double hi = lo + D;
    for (int16_t c = 1; c <= n; ++c) {
        std::vector<int16_t>& on = carried[static_cast<size_t>(c - 1)];
        for (int16_t j = 1; j <= d.BERINGNUMBER(k); ++j)
            if (lo <= d.BERINGECCENT(k, j) && d.BERINGECCENT(k, j) <= hi) on.push_back(j);
        if (on.size() > static_cast<size_t>(kMaxBearingsPerColumn)) return c;
        lo += d.PILE78CC(k, c);
        hi = lo + D;
    }
    for (int16_t c = 1; c <= n; ++c)
        for (int m = 1; m <= kMaxBearingsPerColumn; ++m) {
            const std::vector<int16_t>& on = carried[static_cast<size_t>(c - 1)];
            d.PILE_BERING_78(k, c, m) = m <= static_cast<int>(on.size()) ? on[static_cast<size_t>(m - 1)] : 0;
        }
    return 0;
}

double column_offset(int16_t k, int16_t c, int16_t n) {
    const StructureData& d = data();
    auto S = [&](int16_t column) {
        double s = 0;
        for (int i = 1; i <= column - 1; ++i) s += d.PILE78CC(k, i);
        return s;
    };
    double sum = 0;
    for (int16_t i = 1; i <= n; ++i) sum += S(i);
    return S(c) - sum / n;
}

void set_fixed_and_free_bearings(int16_t k) {
    StructureData& d = data();
    if (d.BERINGTYPE(k) == 4) {
        d.BERINGNUMBER(k) = 0;
        return;
    }
    if (d.BERINGTYPE(k) != 3) return;
    const bool columns = shows_distances(d.PILETYPE(k));
    const int16_t n = columns ? std::max<int16_t>(column_count(k), 1) : 1;
    d.BERINGNUMBER(k) = n;
    for (int16_t c = 1; c <= n; ++c) {
        d.BERINGSECTION(k, c) = d.isup(k);
        d.BERINGECCENT(k, c) = columns ? column_offset(k, c, n) : 0;
        d.BERINGSLIDE(k, c, 1) = d.BERINGSLIDE(k, c, 2) = 0;
    }
    for (int j = 1; j <= 3; ++j) d.BERINGABH(k, j) = 0;
}

void write_0A9(int file) {
    const StructureData& d = data();
    print(file, {"墩台支座数据"});
    print(file, {d.NSPAN});
    print(file, {"Mark of concrete & Max height of piles"});
    print(file, {d.MC, vb::zone, d.MaxPierHeight});
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) write_0A9_support(k, file);
}

void write_001(int file, double E, double G) {
    const StructureData& d = data();
    print(file);
    print(file, {"##########  墩台身各竖向单元几何数据 ############"});
    print(file, {d.MC, "     ", vb::Format(E, "#########.#     "), vb::Format(G, "#########.#     "),
                 "     MC-墩台混凝土标号,弹性模量 E,G (Kn/m**2)"});
    print(file);
    print(file);
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) write_001_support(k, E, G, file);
}

void read_001(int file, int16_t supports) {
    vb::TextFiles& in = vb::program_files();
    skip_record(file);
    skip_record(file);
    // The grade as the pier form takes it, 15 to 60.
    count_within(number_record(file, 3, "墩台混凝土标号及弹性模量")[0], 15, 60, "墩台混凝土标号");
    for (int k = 1; k <= supports; ++k) {
        const std::string support = support_text(k);
        // Two empty records stand before every support, as the writer leaves them.
        for (int blank = 0; blank < 2; ++blank)
            if (!vb::Trim(in.line_input(file)).empty()) throw vb::FileError(support + "之前应有两个空记录");
        const std::string title = in.line_input(file);
        if (vb::Left(vb::Trim(title), 2) != "墩台") throw vb::FileError(support + "的标题记录不以“墩台”开始");
        number_record(file, 1, support + "所在截面");
        const int16_t columns = count_within(number_record(file, 1, support + "独立柱个数")[0], 1, kMaxColumns,
                                             support + "的独立柱个数");
        skip_record(file);
        for (int c = 1; c <= columns; ++c) {
            double offset = 0;
            in.read(file, offset);
        }
        const int16_t elements = count_within(number_record(file, 1, support + "墩身单元数")[0], 0, 10,
                                              support + "的墩身单元数");
        for (int i = 0; i < 3; ++i) skip_record(file);
        for (int e = 1; e <= elements; ++e) number_record(file, 6, support + "墩身单元");
        const std::vector<double> bearings = number_record(file, 2, support + "支点个数");
        const int16_t count = count_within(bearings[0], 0, kMaxBearings, support + "的支点个数");
        if (count == 0 || vb::CInt(bearings[1]) == 4) continue;
        skip_record(file);
        skip_record(file);
        for (int j = 1; j <= count; ++j) number_record(file, 8, support + "支点");
        if (columns < 2) continue;
        skip_record(file);
        for (int c = 1; c <= columns; ++c) number_record(file, 4, support + "独立柱与支座关系");
    }
    while (!in.eof(file))
        if (!vb::Trim(in.line_input(file)).empty()) throw vb::FileError("最后一个墩台之后还有数据");
}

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

std::vector<int16_t> read_0A9(int file) {
    vb::TextFiles& in = vb::program_files();
    const std::string path = project_file(".0A9");
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
    std::vector<int16_t> sections;
    try {
        sections = read_supports(file);
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    return sections;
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
