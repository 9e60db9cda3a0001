#include "structure_input/piers/pier_file.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/elevation_records.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_elements.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

std::string support_text(int i) { return "第" + vb::Str(static_cast<int32_t>(i)) + " 个墩台"; }


// The records of .0A9 and .001 that the writers print and the readers expect word for word.
constexpr const char* kPierFileTitle = "墩台支座数据";
constexpr const char* kGradeLabel = "Mark of concrete & Max height of piles";
constexpr const char* kPileDataLabel = "(PILEDATA(i, j),j = 1 , 11)";
constexpr const char* kDistanceLabel = "PILE78CC(i,j),j=1 to PILEDATA(i, 1) - 1)";
constexpr const char* kBearingKindLabel = "BERINGTYPE(i),BERINGNUMBER(i)";
constexpr const char* kBearingSectionLabel = "BERINGSECTION(i, j),j = 1 To BERINGNUMBER(i)";
constexpr const char* kBearingEccentricityLabel = "BERINGECCENT(i, j),j = 1 To BERINGNUMBER(i)";
constexpr const char* kSlideLabels[2] = {"BERINGSLIDE(i, j, 1),j = 1 To BERINGNUMBER(i)",
                                         "BERINGSLIDE(i, j, 2),j = 1 To BERINGNUMBER(i)"};
constexpr const char* kBearingSizeLabel = "BERINGABH(i, 1),BERINGABH(i, 2),BERINGABH(i, 3)";
constexpr const char* kColumnBearingLabel =
    "PILE_BERING_78(i,ii,jj),i=1,PILEDATA(i, 1),ii=1 to PILEDATA(kp, 1),jj=1 to 4";
constexpr const char* kPierElementTitle = "##########  墩台身各竖向单元几何数据 ############";
constexpr const char* kOffsetLabel = "墩台各独立柱相对墩台中心的偏心距：";
constexpr const char* kElementHeads[3] = {
    "   高度      截面积       横向         绕纵轴         绕横轴        绕竖轴",
    "                      单柱剪切面积  单柱抗弯惯矩   单柱抗弯惯矩  单柱抗扭惯矩",
    "   (M)       (M**2)      (M**2)        (M**4)         (M**4)        (M**4)"};
constexpr const char* kSpringHeads[2] = {
    " 所在截面 对墩中偏心 沿纵轴    沿横轴     沿竖轴    绕纵轴     绕横轴     绕竖轴",
    "            (KN/M)    (KN/M)     (KN/M)  (KNM/弧度) (KNM/弧度) (KNM/弧度)"};
constexpr const char* kColumnRelationLabel =
    "各独立柱与支座关系：PILE_BERING_78(k,ii,jj), ii=1 to PILEDATA(kp, 1),  jj=1 to 4";

// The title record of support k in .0A9 and in .001.
std::string pile_type_label(int16_t k) { return "PILETYPE(i)     i=" + vb::Str(static_cast<int32_t>(k)) + "      ===================="; }
std::string pier_element_title(int16_t k) { return "墩台 " + vb::Str(static_cast<int32_t>(k)) + "   " + std::string(39, '='); }

// What the analysis data of .001 can hold beyond what the forms take, as an engineer bounds it:
// the moduli (kN/m²), the section values of a pier element (m², m⁴), the offsets of columns and
// bearings from the support centre (the row of twelve columns at their widest spacing) and the
// spring constants of a bearing (kN/m, kNm/rad; -1 a rigid restraint).
const vb::NumberBounds kModulus{1, 1.0e8}, kElementValue{0, 1.0e7},
    kColumnOffset{-(kMaxColumns - 1) * kColumnDistance.high, (kMaxColumns - 1) * kColumnDistance.high},
    kSpring{-1.0e16, 1.0e16};
// The section numbers a pier file can give.
constexpr int kLastSection = kMaxElements + 1;

// The eleven PILEDATA values of support i, read as their records come, each as the pier form
// holds it for the shape: a field the shape shows within its bounds (the column count a whole
// number within what the shape takes), a field it does not show within what any shape's field
// takes (the value a support was copied with), the hollow flag 0 or 1 with its wall thickness,
// and the eccentricity.
std::vector<double> read_pile_data(vb::RecordReader& r, int i, int16_t shape) {
    const std::string support = support_text(i) + "的";
    bool hollow = false;
    return r.list_checked(11, [&](size_t at, double v) {
        const int k = static_cast<int>(at) + 1;
        const std::string_view label = field_label(shape, k);
        if (k == 9)
            hollow = r.whole(v, 0, 1, support + "空心截面标志") == 1;
        else if (k == 10)
            r.within(v, hollow ? kPierWallThickness : vb::NumberBounds{0, kPierWallThickness.high}, support + "空心截面平均壁厚");
        else if (k == 11)
            r.within(v, kPierEccentricity, support + "初始偏心");
        else if (label.empty())
            r.within(v, {0, kPierPartHeight.high}, support + "第" + vb::Str(static_cast<int32_t>(k)) + " 个数据");
        else if (has_columns(shape) && k == 1)
            r.whole(v, 1, kMaxColumns, support + "柱数");
        else
            r.within(v, field_bounds(shape, k), support + vb::Trim(std::string(label)));
    });
}

// The bearings of support i after its kind and count record, `columns` columns at the centre
// distances `reach` apart end to end (none: 0 and 0).
void read_bearings(vb::RecordReader& r, int i, int16_t count, int16_t columns, double reach) {
    StructureData& d = data();
    const std::string support = support_text(i) + "的";
    r.label(kBearingSectionLabel);
    const std::vector<double> sections = r.list(count);
    for (int j = 1; j <= count; ++j)
        d.BERINGSECTION(i, j) = static_cast<int16_t>(r.whole(sections[static_cast<size_t>(j - 1)], 1, kLastSection, support + "支座所在截面号"));
    // A pier fixed to the girder has its restraints at its columns, wherever they stand.
    const vb::NumberBounds eccentricity =
        d.BERINGTYPE(i) == 3 ? vb::NumberBounds{-reach - 0.001, reach + 0.001} : kBearingEccentricity;
    r.label(kBearingEccentricityLabel);
    const std::vector<double> offsets = r.list(count);
    for (int j = 1; j <= count; ++j) d.BERINGECCENT(i, j) = r.within(offsets[static_cast<size_t>(j - 1)], eccentricity, support + "支座偏心");
    for (int direction = 1; direction <= 2; ++direction) {
        r.label(kSlideLabels[direction - 1]);
        const std::vector<double> flags = r.list(count);
        for (int j = 1; j <= count; ++j)
            d.BERINGSLIDE(i, j, direction) = static_cast<int16_t>(r.whole(flags[static_cast<size_t>(j - 1)], 0, 1, support + "自由滑动标志"));
    }
    r.label(kBearingSizeLabel);
    const std::vector<double> sizes = r.values(3);
    d.BERINGABH(i, 1) = r.within(sizes[0], kBearingSize, support + "橡胶支座顺桥长");
    d.BERINGABH(i, 2) = r.within(sizes[1], kBearingSize, support + "橡胶支座横桥宽");
    d.BERINGABH(i, 3) = r.within(sizes[2], kRubberThickness, support + "橡胶支座厚度");
    if (columns == 0) return;
    // The column-bearing relation is worked out again when the file is written; it is read past.
    r.label(kColumnBearingLabel);
    for (int c = 1; c <= columns; ++c)
        for (double bearing : r.values(kMaxBearingsPerColumn)) r.whole(bearing, 0, count, support + "独立柱上的支座号");
}

std::vector<int16_t> read_supports(int file) {
    StructureData& d = data();
    std::vector<int16_t> sections;
    d.PierFileSupports = 0;
    vb::RecordReader r(vb::program_files(), file, "墩台支座数据文件");
    r.label(kPierFileTitle);
    const int count = r.whole(r.values(1).front(), 1, kMaxSpans, "跨数");
    if (count + 1 > d.PILETYPE.ubound()) throw r.fault("墩台数大于桥跨数 + 1");
    r.label(kGradeLabel);
    const std::vector<double> bridge = r.values(2);
    d.MC = static_cast<int16_t>(r.whole(bridge[0], static_cast<int>(kPierGrade.low), static_cast<int>(kPierGrade.high), "墩身混凝土标号"));
    d.MaxPierHeight = r.within(bridge[1], kPierHeight, "本桥最大墩高");
    for (int16_t i = 1; i <= count + 1; ++i) {
        r.label(pile_type_label(i));
        const std::vector<double> kind = r.values(2);
        d.PILETYPE(i) = static_cast<int16_t>(r.whole(kind[0], 0, kShapeCount - 1, support_text(i) + "的形状号"));
        sections.push_back(static_cast<int16_t>(r.whole(kind[1], 1, kLastSection, support_text(i) + "所在截面号")));
        r.label(kPileDataLabel);
        const std::vector<double> P = read_pile_data(r, i, d.PILETYPE(i));
        for (int k = 1; k <= 11; ++k) d.PILEDATA(i, k) = P[static_cast<size_t>(k - 1)];
        const bool columns = shows_distances(d.PILETYPE(i));
        const int16_t n = columns ? column_count(i) : int16_t{0};
        double reach = 0;
        if (columns) {
            r.label(kDistanceLabel);
            const std::vector<double> distances = r.list(n - 1);
            for (int j = 1; j <= n - 1; ++j)
                reach += d.PILE78CC(i, j) = r.within(distances[static_cast<size_t>(j - 1)], kColumnDistance, support_text(i) + "的独立柱中心距");
        }
        r.label(kBearingKindLabel);
        const std::vector<double> bearing = r.values(2);
        d.BERINGTYPE(i) = static_cast<int16_t>(r.whole(bearing[0], 0, 4, support_text(i) + "的支座类型"));
        d.BERINGNUMBER(i) = static_cast<int16_t>(r.whole(bearing[1], 0, kMaxBearings, support_text(i) + "的支座个数"));
        if (d.BERINGNUMBER(i) > 0) read_bearings(r, i, d.BERINGNUMBER(i), n, reach);
    }
    r.end();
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
    print(file, {pile_type_label(k)});
    print(file, {d.PILETYPE(k), d.isup(k)});
    print(file, {kPileDataLabel});
    write_real_array10(11, row<RealTable, RealArray>(d.PILEDATA, k, 11), file);
    if (columns) {
        print(file, {kDistanceLabel});
        const int16_t distances = n > 1 ? static_cast<int16_t>(n - 1) : 0;
        write_real_array10(distances, row<RealTable, RealArray>(d.PILE78CC, k, distances), file);
    }
    print(file, {kBearingKindLabel});
    const int16_t b = d.BERINGNUMBER(k);
    print(file, {d.BERINGTYPE(k), b});
    if (b == 0) return;
    print(file, {kBearingSectionLabel});
    write_int_array10(b, row<IntTable, IntArray>(d.BERINGSECTION, k, b), file);
    print(file, {kBearingEccentricityLabel});
    write_real_array10(b, row<RealTable, RealArray>(d.BERINGECCENT, k, b), file);
    print(file, {kSlideLabels[0]});
    write_real_array10(b, slide_flags(k, b, 1), file);
    print(file, {kSlideLabels[1]});
    write_real_array10(b, slide_flags(k, b, 2), file);
    print(file, {kBearingSizeLabel});
    print(file, {d.BERINGABH(k, 1), d.BERINGABH(k, 2), d.BERINGABH(k, 3)});
    if (b < 0 || !columns) return;
    print(file, {kColumnBearingLabel});
    for (int c = 1; c <= n; ++c)
        print(file, {d.PILE_BERING_78(k, c, 1), d.PILE_BERING_78(k, c, 2), d.PILE_BERING_78(k, c, 3),
                     d.PILE_BERING_78(k, c, 4)});
}

// Columns (c1 to c3), pier-body elements (d1 to d5) and bearing rows (e1 to e5) of support k.
void write_001_support(int16_t k, double E, double G, int file) {
    StructureData& d = data();
    print(file, {pier_element_title(k)});
    print(file, {d.isup(k), d.Edun(k), "    ---- 墩台中心所在截面号及对桥梁设计中心线的偏心"});
    const bool columns = shows_distances(d.PILETYPE(k));
    const int16_t n = columns ? std::max<int16_t>(column_count(k), 1) : 1;
    print(file, {n, vb::zone, "    ---- 墩台独立柱的个数"});
    if (columns) {
        print(file, {std::string(kOffsetLabel) + " "});
        RealArray offsets;
        offsets.redim(1, n);
        for (int16_t c = 1; c <= n; ++c) offsets(c) = column_offset(k, c, n);
        write_real_array10(n, offsets, file);
    } else {
        print(file, {kOffsetLabel});
        print(file, {0.0});
    }
    PierElements e;
    pier_body_elements(k, E, G, e);
    print(file, {e.n, "    ---- 墩身单元数"});
    for (const char* head : kElementHeads) print(file, {head});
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
        for (const char* head : kSpringHeads) print(file, {head});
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
            print(file, {kColumnRelationLabel});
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
    print(file, {kPierFileTitle});
    print(file, {d.NSPAN});
    print(file, {kGradeLabel});
    print(file, {d.MC, vb::zone, d.MaxPierHeight});
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) write_0A9_support(k, file);
}

void write_001(int file, double E, double G) {
    const StructureData& d = data();
    print(file);
    print(file, {kPierElementTitle});
    print(file, {d.MC, "     ", vb::Format(E, "#########.#     "), vb::Format(G, "#########.#     "),
                 "     MC-墩台混凝土标号,弹性模量 E,G (Kn/m**2)"});
    print(file);
    print(file);
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) write_001_support(k, E, G, file);
}

void read_001(int file, int16_t supports) {
    vb::RecordReader r(vb::program_files(), file, "墩台单元文件");
    r.label("");
    r.label(kPierElementTitle);
    const std::vector<double> grade = r.leading(r.next(), 3);
    r.whole(grade[0], static_cast<int>(kPierGrade.low), static_cast<int>(kPierGrade.high), "墩台混凝土标号");
    r.within(grade[1], kModulus, "弹性模量 E");
    r.within(grade[2], kModulus, "剪切模量 G");
    for (int16_t k = 1; k <= supports; ++k) {
        const std::string support = support_text(k) + "的";
        // Two empty records stand before every support, as the writer leaves them.
        r.label("");
        r.label("");
        r.label(pier_element_title(k));
        // A record of an older file has no eccentricity: "----" follows the section number.
        const std::string centre = r.next();
        const bool old = vb::LTrim(vb::Mid(centre, 4)).starts_with("----");
        const std::vector<double> place = old ? std::vector<double>{r.leading(vb::Left(centre, 3))} : r.leading(centre, 2);
        r.whole(place[0], 1, kLastSection, support + "所在截面号");
        if (!old) r.within(place[1], kPierEccentricity, support + "初始偏心");
        const int columns = r.whole(r.leading(r.next()), 1, kMaxColumns, support + "独立柱个数");
        r.label(kOffsetLabel);
        for (double offset : r.list(columns)) r.within(offset, kColumnOffset, support + "独立柱偏心距");
        const int elements = r.whole(r.leading(r.next()), 0, 10, support + "墩身单元数");
        for (const char* head : kElementHeads) r.label(head);
        for (int e = 1; e <= elements; ++e) {
            const std::vector<double> element = r.values(6);
            if (!(element[0] > 0)) throw r.fault(support + "墩身单元高度 " + vb::CStr(element[0]) + " 不大于 0");
            r.within(element[0], kPierPartHeight, support + "墩身单元高度");
            for (size_t v = 1; v < 6; ++v) r.within(element[v], kElementValue, support + "墩身单元截面特性");
        }
        const std::vector<double> top = r.leading(r.next(), 2);
        const int count = r.whole(top[0], 0, kMaxBearings, support + "支点个数");
        const int kind = r.whole(top[1], 0, 4, support + "支点类型");
        if (count == 0 || kind == 4) continue;
        for (const char* head : kSpringHeads) r.label(head);
        for (int j = 1; j <= count; ++j) {
            const std::vector<double> row = r.values(8);
            r.whole(row[0], 1, kLastSection, support + "支点所在截面号");
            r.within(row[1], kColumnOffset, support + "支点偏心");
            for (size_t v = 2; v < 8; ++v) r.within(row[v], kSpring, support + "支点约束系数");
        }
        if (columns < 2) continue;
        r.label(kColumnRelationLabel);
        for (int c = 1; c <= columns; ++c)
            for (double bearing : r.values(kMaxBearingsPerColumn)) r.whole(bearing, 0, count, support + "独立柱上的支座号");
    }
    r.end();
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
        vb::RecordReader r(in, file, "墩台支座数据文件");
        r.label(kPierFileTitle);
        count = static_cast<int16_t>(r.whole(r.values(1).front(), 1, kMaxSpans, "跨数"));
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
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
        const OutlineContour outer = read_outline_block(t, 0, file).front();
        x = outer.x;
        y = outer.y;
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
}

}  // namespace qorvi
