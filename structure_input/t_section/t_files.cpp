#include "structure_input/t_section/t_files.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/section_files.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// Column k (1..n) of a table as an array block of ten values to a record.
void write_column(const RealTable& table, int16_t k, int n, int file) {
    write_real_array10(static_cast<int16_t>(n), table_column(table, k, static_cast<int16_t>(n)), file);
}
std::string four_decimals(double v) { return vb::Format(v, "####.0000  "); }

// Values (1..n) on one record, however many.
void write_one_line(int n, const RealArray& values, int file) {
    std::string line;
    for (int i = 1; i <= n; ++i) line += four_decimals(values(i));
    files().print(file, {line});
}

// The slope of the deck top at x as the block uses it: the left one up to the road centre.
double block_slope(int16_t k, double x) {
    const StructureData& d = data();
    return x > 0 ? d.IIRS(k) : d.IILS(k);
}

// The mean depth of a cantilever or flange of two segments; 0 for one of no length.
double mean_depth(double H1, double H2, double H3, double B1, double B2) {
    if (B1 + B2 == 0) return 0;
    return ((H1 + H2) / 2 * B1 + (H2 + H3) / 2 * B2) / (B1 + B2);
}

const char* const kPrecastLabels[6] = {"HL11, HL21, HL31, BL11, BL21", "HR11, HR21, HR31, BR11, BR21",
                                       "HL12, HL22, HL32, BL12, BL22", "HR12, HR22, HR32, BR12, BR22",
                                       "H10, H20, H30, B10, B20",
                                       "BL_cast1, BR_cast1, BL_cast2, BR_cast2, B_cast0"};
constexpr const char* kHaunchLabel = "TBJY1,THJY1,TBJY2,THJY2, BBJY, BHJY";

std::array<double*, 5> precast_values(StructureData& d, int group) {
    switch (group) {
        case 0: return {&d.HL11, &d.HL21, &d.HL31, &d.BL11, &d.BL21};
        case 1: return {&d.HR11, &d.HR21, &d.HR31, &d.BR11, &d.BR21};
        case 2: return {&d.HL12, &d.HL22, &d.HL32, &d.BL12, &d.BL22};
        case 3: return {&d.HR12, &d.HR22, &d.HR32, &d.BR12, &d.BR22};
        case 4: return {&d.H10, &d.H20, &d.H30, &d.B10, &d.B20};
        default: return {&d.BL_cast1, &d.BR_cast1, &d.BL_cast2, &d.BR_cast2, &d.B_cast0};
    }
}

// The per-girder arrays of a type's block, with their labels and lengths.
struct GirderArray {
    const char* label;
    RealTable StructureData::*table;
    int less;  // the array holds NG − less values
    const vb::NumberBounds& bounds;
    const char* what;
};
const GirderArray kGirderArrays[6] = {{"(T1(I,KS),I=1,NG-1)", &StructureData::T1, 1, kTopSlabBounds, "顶板厚度"},
                                      {"(TW(I,KS),I=1,NG)", &StructureData::TW, 0, kWebBounds, "腹板厚度"},
                                      {"(XWW(I,KS),I=1,NG-1)", &StructureData::XWW, 1, kSpacingBounds, "腹板中心距"},
                                      {"(BMTJ(I,KS),I=1,NG)", &StructureData::BMTJ, 0, kBulbWidthBounds, "马蹄宽度"},
                                      {"(HMTJ(I,KS),I=1,NG)", &StructureData::HMTJ, 0, kBulbHeightBounds, "马蹄高度"},
                                      {"(HWW(I,KS),I=1,NG)", &StructureData::HWW, 0, kLawDimension, "梁全高"}};

}  // namespace

// ---- .0A4 ------------------------------------------------------------------------------

void write_0A4_TTT_body(int16_t OPT4, int16_t ng, int file) {
    StructureData& d = data();
    if (OPT4 != kPrecast) {
        files().print(file, {kHaunchLabel});
        files().print(file, {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2, d.BBJY, d.BHJY});
    } else {
        for (int g = 0; g < 6; ++g) {
            files().print(file, {kPrecastLabels[g]});
            const std::array<double*, 5> v = precast_values(d, g);
            files().print(file, {*v[0], *v[1], *v[2], *v[3], *v[4]});
        }
        files().print(file, {"BBJY,BHJY"});
        files().print(file, {d.BBJY, vb::zone, d.BHJY});
    }
    for (int16_t k = 1; k <= d.NTS; ++k) {
        write_0A4_cantilevers(k, file);
        for (const GirderArray& a : kGirderArrays) {
            files().print(file, {a.label});
            write_column(d.*a.table, k, ng - a.less, file);
        }
    }
}

void keep_T_columns_as_written(int16_t ng) {
    StructureData& d = data();
    for (int16_t k = 1; k <= d.NTS; ++k)
        for (const GirderArray& a : kGirderArrays)
            if (a.table != &StructureData::HWW) keep_as_written10(d.*a.table, k, ng - a.less);
}

void read_0A4_TTT(int16_t OPT4, int16_t ng, int file) {
    if (ng < kMinGirders || ng > kMaxGirders) throw vb::FileError(" " + vb::out_of_range("T 梁个数", ng, kMinGirders, kMaxGirders));
    StructureData& d = data();
    vb::RecordReader r(files(), file, "截面参数文件");
    // The head tells the method the file was written under.
    const std::string head = r.next();
    const bool cast = head.starts_with("TBJY1");
    if (cast != (OPT4 != kPrecast) || (!cast && head != kPrecastLabels[0]) || (cast && head != kHaunchLabel))
        throw vb::FileError(OPT4 != kPrecast ? " 文件不是按整体现浇法施工写的" : " 文件不是按单片预制、拼装法施工写的");
    auto take = [&](std::initializer_list<double*> targets, const vb::NumberBounds& bounds, const char* what) {
        const std::vector<double> values = r.values_within(static_cast<int>(targets.size()), bounds, what);
        size_t i = 0;
        for (double* v : targets) *v = values[i++];
    };
    if (cast) {
        take({&d.TBJY1, &d.THJY1, &d.TBJY2, &d.THJY2, &d.BBJY, &d.BHJY}, kSlabThickness, "加腋尺寸");
    } else {
        for (int g = 0; g < 6; ++g) {
            if (g > 0) r.label(kPrecastLabels[g]);
            const std::array<double*, 5> v = precast_values(d, g);
            take({v[0], v[1], v[2], v[3], v[4]}, kGirderDimension, "预制 T 梁尺寸");
        }
        r.label("BBJY,BHJY");
        take({&d.BBJY, &d.BHJY}, kGirderDimension, "预制 T 梁尺寸");
    }
    for (int16_t k = 1; k <= d.NTS; ++k) {
        read_0A4_cantilevers(k, file);
        for (const GirderArray& a : kGirderArrays) {
            r.label(a.label);
            const std::vector<double> values = r.list_within(ng - a.less, a.bounds, a.what);
            for (int i = 1; i <= ng - a.less; ++i) (d.*a.table)(i, k) = values[static_cast<size_t>(i - 1)];
        }
    }
    r.end();
}

// ---- .002 ------------------------------------------------------------------------------

void write_002_TTT(int16_t k, int16_t OPT4, const TLayout& t, int file) {
    StructureData& d = data();
    const int ng = t.NG;
    const int N = t.NOUT;
    RealArray XL1, YL1, XL2, YL2, h, v, tt, s, zeros, TWk;
    for (RealArray* a : {&XL1, &YL1, &XL2, &YL2, &h, &v, &zeros, &TWk}) a->redim(1, kMaxGirders);
    for (RealArray* a : {&tt, &s}) a->redim(1, kMaxGirders + 1);
    d.XT.redim(1, ng + 2);
    d.YT.redim(1, ng + 2);

    // Mean thicknesses: the cantilevers (or edge flanges), then the slabs between the webs.
    if (OPT4 != kPrecast) {
        tt(1) = mean_depth(d.LXH(1, k), d.LXH(2, k), d.LXH(3, k), d.LXB(1, k), d.LXB(2, k));
        tt(ng + 1) = mean_depth(d.RXH(1, k), d.RXH(2, k), d.RXH(3, k), d.RXB(1, k), d.RXB(2, k));
    } else {
        tt(1) = mean_depth(d.HL11, d.HL21, d.HL31, d.BL11, d.BL21);
        tt(ng + 1) = mean_depth(d.HR12, d.HR22, d.HR32, d.BR12, d.BR22);
    }
    for (int g = 1; g <= ng - 1; ++g) {
        const int a = 12 * g, b = 12 * g + 5;
        double px[9], py[9];
        px[0] = t.XOUT(b), py[0] = block_slope(k, t.XOUT(b)) * t.XOUT(b);
        px[1] = t.XOUT(a), py[1] = block_slope(k, t.XOUT(a)) * t.XOUT(a);
        for (int u = 0; u < 6; ++u) px[2 + u] = t.XOUT(a + u), py[2 + u] = t.YOUT(a + u);
        px[8] = px[0], py[8] = py[0];
        double A = 0;
        for (int u = 0; u < 8; ++u) A += px[u] * py[u + 1] - px[u + 1] * py[u];
        A *= -0.5;
        // Webs that touch leave no slab between them: its nominal thickness stands.
        const double clear = t.XOUT(b) - t.XOUT(a);
        tt(g + 1) = clear != 0 ? A / clear : d.T1(g, k);
    }
    // Web centre lines and the top slab centre line.
    for (int j = 1; j <= ng; ++j) {
        XL1(j) = (t.XOUT(12 * j - 7) + t.XOUT(12 * j)) / 2;
        YL1(j) = block_slope(k, XL1(j)) * XL1(j);
        XL2(j) = XL1(j);
        YL2(j) = d.HHS(k);
        h(j) = d.HHS(k) - YL1(j);
        TWk(j) = d.TW(j, k);
    }
    d.XT(1) = t.XOUT(2);
    for (int j = 1; j <= ng; ++j) d.XT(j + 1) = XL1(j);
    d.XT(ng + 2) = t.XOUT(N);
    double weighted = 0;
    for (int i = 2; i <= ng; ++i) weighted += (XL1(i) - XL1(i - 1)) * tt(i);
    const double spread = XL1(ng) - XL1(1);
    // A single girder has no slab between webs: the cantilevers give the mean.
    const double tm = spread != 0 ? 0.5 * weighted / spread : 0.5 * (tt(1) + tt(ng + 1)) / 2;
    for (int i = 1; i <= ng + 2; ++i) d.YT(i) = block_slope(k, d.XT(i)) * d.XT(i) + tm;
    for (int j = 1; j <= ng; ++j) {
        if (j == 1)
            v(j) = h(j) - tt(2) / 2;
        else if (j == ng)
            v(j) = h(j) - tt(ng) / 2;
        else
            v(j) = h(j) - (tt(j) + tt(j + 1)) / 4;
    }
    for (int i = 1; i <= ng + 1; ++i) s(i) = d.XT(i + 1) - d.XT(i);

    // Width table.
    double meanT1 = 0;
    for (int i = 1; i <= ng - 1; ++i) meanT1 += d.T1(i, k);
    if (ng > 1) meanT1 /= ng - 1;
    double depth[7] = {0, meanT1, 0, 0, 0, 0, d.HHS(k)};
    double width[7] = {d.BILS(k) + d.BIRS(k), d.BILS(k) + d.BIRS(k), 0, 0, 0, 0, 0};
    for (int j = 1; j <= ng; ++j) {
        const int i = 12 * j;
        depth[2] += (t.YOUT(i - 8) + t.YOUT(i + 1)) / 2;
        depth[3] += (t.YOUT(i - 7) + t.YOUT(i)) / 2;
        depth[4] += (t.YOUT(i - 6) + t.YOUT(i - 1)) / 2;
        depth[5] += (t.YOUT(i - 5) + t.YOUT(i - 2)) / 2;
        width[2] += t.XOUT(i + 1) - t.XOUT(i - 8);
        width[3] += d.TW(j, k);
        width[5] += d.BMTJ(j, k);
    }
    for (int r = 2; r <= 5; ++r) depth[r] /= ng;
    width[4] = width[3];
    width[6] = width[5];

    files().print(file);
    write_002_contour(k, N + 1, t.XOUT, t.YOUT, file);
    const auto labelled = [&](const char* label, int n, const RealArray& values) {
        files().print(file, {label});
        write_one_line(n, values, file);
    };
    labelled("腹板中心线与顶面线交点XL1:", ng, XL1);
    labelled("腹板中心线与顶面线交点YL1:", ng, YL1);
    labelled("腹板中心线与底面线交点XL2:", ng, XL2);
    labelled("腹板中心线与底面线交点YL2:", ng, YL2);
    labelled("顶板中心线 ng + 2 个点 XT():", ng + 2, d.XT);
    labelled("顶板中心线 ng + 2 个点 YT():", ng + 2, d.YT);
    labelled("底板中心线 ng 个点 XB():", ng, XL2);
    labelled("底板中心线 ng 个点 YB()::", ng, YL2);
    write_002_road_edges(k, t.XOUT(2), file);
    const auto counted = [&](int n, const char* label, const RealArray& values) {
        files().print(file, {count_text(n) + label});
        write_one_line(n, values, file);
    };
    counted(ng + 1, " 个顶板宽：", s);
    counted(ng + 1, " 个顶板厚：", tt);
    counted(ng - 1, " 个底板厚：", zeros);
    counted(ng, " 个腹板竖直高：", v);
    counted(ng, " 个腹板水平投影：", zeros);
    counted(ng, " 个腹板厚：", TWk);
    counted(ng, " 个梁全高：", h);
    files().print(file, {"  7     ------ 沿高度方向，梁宽变化点数 "});
    for (int r = 0; r < 7; ++r) files().print(file, {four_decimals(depth[r]), vb::zone, four_decimals(width[r])});
}

void write_002_TTT_trailer(int16_t OPT4, int file) {
    files().print(file, {"OPT4"});
    files().print(file, {OPT4, "    opt4=0 ----单片 T 梁预制、拼装法施工   opt4=1 ---- T 梁整体现浇法施工"});
}

void cut_precast_girder(int16_t k, int j, TLayout& t) {
    const StructureData& d = data();
    const int ng = t.NG;
    RealArray& x = t.x;
    RealArray& y = t.y;
    double c = d.XBLS(k) - d.BILS(k);
    for (int i = 1; i < j; ++i) c += d.XWW(i, k);
    const double yc = d.HHS(k) - d.HWW(j, k);
    x(1) = x(16) = c;
    y(1) = y(16) = yc;
    for (int i = 3; i <= 14; ++i) x(i) = t.XOUT(12 * (j - 1) + i), y(i) = t.YOUT(12 * (j - 1) + i);
    const double x3o = x(3), y3o = y(3), x14o = x(14), y14o = y(14);
    double bL = d.B_cast0, bR = d.B_cast0;
    if (j == 1)
        bL = d.BL_cast1, bR = d.BR_cast1;
    else if (j == ng)
        bL = d.BL_cast2, bR = d.BR_cast2;
    x(2) = x(3) = c - bL;
    x(15) = x(14) = c + bR;
    y(2) = block_slope(k, x(2)) * x(2);
    y(15) = block_slope(k, x(15)) * x(15);
    // The flange undersides cut at the precast edges.
    const double x3 = x(3), x14 = x(14);
    if (x3o <= x3 && x3 < x(4)) {
        y(3) = x(4) - x3o > 0.001 ? y3o + (y(4) - y3o) * (x3 - x3o) / (x(4) - x3o) : y3o;
    } else if (x(4) <= x3 && x3 <= x(5)) {
        y(3) = x(5) - x(4) > 0.001 ? y(4) + (y(5) - y(4)) * (x3 - x(4)) / (x(5) - x(4)) : y(4);
        x(4) = x3, y(4) = y(3);
    } else {
        y(3) = y3o;
    }
    if (x(13) < x14 && x14 <= x14o) {
        y(14) = x14o - x(13) > 0.001 ? y14o + (y(13) - y14o) * (x14o - x14) / (x14o - x(13)) : y14o;
    } else if (x(12) <= x14 && x14 <= x(13)) {
        y(14) = x(13) - x(12) > 0.001 ? y(13) + (y(12) - y(13)) * (x(13) - x14) / (x(13) - x(12)) : y(13);
        x(13) = x14, y(13) = y(14);
    } else {
        y(14) = y14o;
    }
}

void write_002_precast_girders(TLayout& t, int file) {
    const StructureData& d = data();
    files().print(file, {"各截面类型的各主梁的预制断面 x(16),y(16)"});
    for (int16_t k = 1; k <= d.NTS; ++k) {
        files().print(file, {"截面类型 ", k});
        XYTTTT0(k, t);
        for (int16_t j = 1; j <= t.NG; ++j) {
            cut_precast_girder(k, j, t);
            files().print(file, {"j=", j});
            write_real_array10(16, t.x, file);
            write_real_array10(16, t.y, file);
        }
    }
}

}  // namespace qorvi
