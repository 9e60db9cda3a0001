#include "structure_input/hollow_slab/hollow_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/section_files.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

constexpr std::string_view kMountingWidthFault = "安装宽度 B 必须大于 0";

// The labels of the lists of .0A4.
constexpr const char* kGirderNumberLabel = " G_NUMBER(i) i=1 to 3*(nhol+1)";
constexpr const char* kCellFlagLabel = " BOX(i),i=1 to ng * (nhol + 1) - 1";

// Plain numbers with zone steps between them, and one after the last when `trailing`.
void zoned(const std::vector<double>& values, bool trailing, int file) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (i + 1 < values.size() || trailing)
            files().print(file, {values[i], vb::zone});
        else
            files().print(file, {values[i]});
    }
    if (trailing) files().print(file);
}

// A number with one to four decimals and two blanks.
std::string formatted(double v) { return vb::Format(v, "###.0###") + "  "; }

void write_outline(const char* heading, const RealArray& X, const RealArray& Y, int file) {
    files().print(file, {heading});
    for (int k = 1; k <= 8; ++k) files().print(file, {formatted(X(k)) + formatted(Y(k))});
}

// A detail line of .004: formatted numbers, each followed by a zone step.
void detail_line(const std::vector<double>& values, int file) {
    for (double v : values) files().print(file, {formatted(v), vb::zone});
    files().print(file);
}

std::vector<double> column(const RealTable& t, int from, int to, int p) {
    std::vector<double> out;
    for (int j = from; j <= to; ++j) out.push_back(t(j, p));
    return out;
}

RealArray array_of(const std::vector<double>& v) {
    RealArray a;
    a.redim(1, std::max<int>(static_cast<int>(v.size()), 1));
    for (size_t i = 0; i < v.size(); ++i) a(static_cast<int>(i + 1)) = v[i];
    return a;
}

}  // namespace

// ---- The entries of a hole type -------------------------------------------------------

const std::vector<HoleEntry>& hole_entries(int16_t hol_type) {
    using S = HollowSlab;
    static const std::vector<HoleEntry> types[9] = {
        {},
        {{"T1", &S::hol_T1}, {"R", &S::R}},
        {{"T1", &S::hol_T1}, {"H00", &S::H00}, {"B00", &S::B00}, {"D", &S::D}},
        {{"T1", &S::hol_T1}, {"B00", &S::B00}, {"H00", &S::H00}, {"BT", &S::BT}, {"HT", &S::HT}, {"BB", &S::BB},
         {"HB", &S::HB}},
        {{"T1", &S::hol_T1}, {"B00", &S::B00}, {"H00", &S::H00}, {"HT", &S::HT}, {"BB", &S::BB}, {"HB", &S::HB}},
        {{"R", &S::R}},
        {{"T1", &S::hol_T1}, {"B00", &S::B00}, {"H00", &S::H00}, {"D", &S::D22}},
        {{"T1", &S::hol_T1}, {"B00", &S::B00}, {"H00", &S::H00}, {"HT", &S::HT}, {"BT", &S::BT}},
        {{"R", &S::R}},
    };
    return hol_type >= 1 && hol_type <= 8 ? types[hol_type] : types[0];
}

// ---- .004 ------------------------------------------------------------------------------

void write_004(const HollowSlab& s, int file) {
    files().print(file, {s.hol_type, "      ---- 孔洞类型"});
    const int n = hole_count(s.hol_type);
    if (n > 0) {
        zoned({s.DH, s.DW, s.B1, s.B2, s.B}, false, file);
        std::vector<double> values;
        for (const HoleEntry& e : hole_entries(s.hol_type)) values.push_back(s.*e.value);
        zoned(values, false, file);
        zoned({s.HL1, s.HL2, s.HR1, s.HR2}, false, file);
        files().print(file, {"  " + std::to_string(n) + "        ---- 孔洞个数"});
        for (int k = 1; k <= 10; ++k) {
            std::vector<double> nodes;
            for (int h = 1; h <= n; ++h) nodes.insert(nodes.end(), {s.HoleX(k, h), s.HoleY(k, h)});
            zoned(nodes, false, file);
        }
    }
    write_outline("左边板相对于中点 x0 y0 的外廓坐标", s.LeftPlateX, s.LeftPlateY, file);
    write_outline("右边板相对于中点 x0 y0 的外廓坐标", s.RightPlateX, s.RightPlateY, file);
    write_outline("中间板相对于中点 x0 y0 的外廓坐标", s.MidPlateX, s.MidPlateY, file);
    const char* headings[3] = {"左边板顶板宽、顶板厚、底板厚、腹板高、腹板厚", "中间板顶板宽、顶板厚、底板厚、腹板高、腹板厚",
                               "右边板顶板宽、顶板厚、底板厚、腹板高、腹板厚"};
    const int nhol = s.nhol;
    for (int p = 1; p <= 3; ++p) {
        files().print(file, {headings[p - 1]});
        detail_line(column(s.PlateTopWidth, 1, nhol + 2, p), file);
        detail_line(column(s.PlateTopThick, 1, nhol + 2, p), file);
        detail_line(column(s.PlateBottomThick, 1, nhol, p), file);
        const double web_height = s.H - s.PlateTopThick(2, p) * 0.5 - s.PlateBottomThick(1, p) * 0.5;
        detail_line(std::vector<double>(static_cast<size_t>(nhol + 1), web_height), file);
        detail_line(column(s.PlateWebThick, 1, nhol + 1, p), file);
    }
}

void read_004(HollowSlab& s, int file) {
    vb::RecordReader r(files(), file, "空心板细部文件");
    HollowSlab read = s;
    read.hol_type = static_cast<int16_t>(r.whole(r.leading(r.next()), 1, 8, "孔洞类型"));
    const int nhol = hole_count(read.hol_type);
    // The entries within what the detail form takes.
    const auto dimension = [&r](double v) { return r.within(v, kSlabDimension.low, kSlabDimension.high, "尺寸"); };
    const std::vector<double> widths = r.values(5);
    double* const slab[5] = {&read.DH, &read.DW, &read.B1, &read.B2, &read.B};
    for (size_t i = 0; i < 5; ++i) *slab[i] = dimension(widths[i]);
    if (!(read.B > 0)) throw r.fault(std::string(kMountingWidthFault));
    const std::vector<HoleEntry>& entries = hole_entries(read.hol_type);
    const std::vector<double> hole = r.values(static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) read.*entries[i].value = dimension(hole[i]);
    if (const std::optional<std::string> problem = hole_shape_problem(read)) throw r.fault(*problem);
    const std::vector<double> sides = r.values(4);
    double* const side[4] = {&read.HL1, &read.HL2, &read.HR1, &read.HR2};
    for (size_t i = 0; i < 4; ++i) *side[i] = r.within(sides[i], kSlabThickness.low, kSlabThickness.high, "悬臂厚度");
    // What the form works out from these entries: the hole contours, the outlines of the three
    // slabs and their plate dimensions, each record as the form writes it.
    r.whole(r.leading(r.next()), nhol, nhol, "孔洞个数");
    for (int k = 1; k <= 10; ++k) r.values(2 * nhol);
    for (int outline = 0; outline < 3; ++outline) {
        r.text();
        for (int k = 1; k <= 8; ++k) r.values(2);
    }
    for (int p = 0; p < 3; ++p) {
        r.text();
        for (int count : {nhol + 2, nhol + 2, nhol, nhol + 1, nhol + 1}) r.values(count);
    }
    r.end();
    read.nhol = static_cast<int16_t>(nhol);
    s = read;
}

// ---- Deck limits -----------------------------------------------------------------------

int16_t max_slabs(int16_t nhol) {
    constexpr int kContourPoints = 198, kGaps = 48;
    const int by_contour = (kContourPoints - 2) / 8;
    const int by_gaps = (kGaps + 1) / (std::max<int16_t>(nhol, 1) + 1);
    return static_cast<int16_t>(std::min(by_contour, by_gaps));
}

// ---- .0A4 ------------------------------------------------------------------------------

IntArray cell_flags(int16_t NG, int16_t nhol) {
    const int per = nhol + 1;
    IntArray BOX;
    BOX.redim(1, std::max(NG * per - 1, 1));
    for (int j = 1; j < NG; ++j) BOX(j * per) = 1;
    return BOX;
}

HollowParameters hollow_parameters(int16_t NTS, int16_t NG, int16_t nhol, int16_t hol_mid) {
    HollowParameters p;
    p.NTS = NTS, p.NG = NG, p.nhol = nhol, p.hol_mid = hol_mid;
    const int per = nhol + 1;
    p.G_NUMBER.redim(1, 3 * per);
    for (int i = 1; i <= per; ++i) {
        p.G_NUMBER(i) = static_cast<int16_t>(i);
        p.G_NUMBER(per + i) = static_cast<int16_t>((hol_mid - 1) * per + i);
        p.G_NUMBER(2 * per + i) = static_cast<int16_t>((NG - 1) * per + i);
    }
    p.BOX = cell_flags(NG, nhol);
    return p;
}

bool is_hollow_kind(const std::string& kind_record) { return vb::Left(vb::Trim(kind_record), 3) == "HOL"; }

void write_0A4_HOL(const HollowParameters& p, int file) {
    const int per = p.nhol + 1;
    files().print(file, {kHollow0A4Head});
    files().print(file, {p.NTS, "              --NTS"});
    files().print(file, {p.NG, p.nhol, p.hol_mid, "          -- ng  nhol hol_mid(1)"});
    files().print(file, {kGirderNumberLabel});
    write_int_array10(static_cast<int16_t>(3 * per), p.G_NUMBER, file);
    files().print(file, {kCellFlagLabel});
    write_int_array10(static_cast<int16_t>(p.NG * per - 1), p.BOX, file);
}

void read_0A4_HOL(HollowParameters& p, int file) {
    vb::RecordReader r(files(), file, "截面参数文件");
    const int NTS = r.whole(r.leading(r.next()), 1, 32767, "截面类型数");
    const std::string counts = r.next();
    const vb::NumberList deck = vb::parse_number_list(counts.substr(0, counts.find("--")), {.empty_first_item = false});
    if (!deck.error.empty() || deck.values.size() != 3) throw r.fault("不是空心板个数、孔洞个数与中间空心板的板号");
    const int nhol = r.whole(deck.values[1], 1, 3, "孔洞个数");
    const int NG = r.whole(deck.values[0], kMinSlabs, max_slabs(static_cast<int16_t>(nhol)), "空心板个数");
    const int hol_mid = r.whole(deck.values[2], 2, NG - 1, "中间空心板的板号");
    HollowParameters read = hollow_parameters(static_cast<int16_t>(NTS), static_cast<int16_t>(NG), static_cast<int16_t>(nhol),
                                              static_cast<int16_t>(hol_mid));
    // The reported girders and the cell flags follow from the counts: a list that differs was
    // changed or damaged.
    auto read_list = [&](const char* label, const IntArray& expected, int n, const std::string& what) {
        r.label(label);
        const std::vector<double> values = r.list(n);
        for (int i = 1; i <= n; ++i)
            if (values[static_cast<size_t>(i - 1)] != expected(i)) throw r.fault(what + "与空心板个数、孔洞个数不符");
    };
    read_list(kGirderNumberLabel, read.G_NUMBER, 3 * (nhol + 1), "输出成果的主梁号");
    read_list(kCellFlagLabel, read.BOX, NG * (nhol + 1) - 1, "箱室标志");
    r.end();
    p = read;
}

// ---- .002 ------------------------------------------------------------------------------

namespace {

// The deck as the blocks of .002 describe it, section type 1.
struct HollowDeck {
    int NG = 0, nhol = 0, g = 0;
    RealArray outer_x, outer_y;               // 1..8 NG + 2
    RealArray XL1, YL1, XL2, YL2;             // 1..g
    RealArray widths, tops, bottoms;          // g + 1, g + 1, g - 1
    RealArray web_heights, projections, webs, depths;  // g each
    double profile[6][2] = {};                // (depth, width) down the slab
    std::vector<std::vector<double>> girder_x, girder_y;
};

// The outline and plate column of slab j: 1 left edge, 2 middle, 3 right edge.
int slab_column(int j, int NG) {
    if (j == 1) return 1;
    return j == NG ? 3 : 2;
}

HollowDeck hollow_deck(const HollowSlab& s, int NG) {
    const StructureData& d = data();
    HollowDeck k;
    k.NG = NG, k.nhol = s.nhol, k.g = NG * (s.nhol + 1);
    const int g = k.g, per = s.nhol + 1;
    const double H = d.HHS(1);
    const auto x0 = [&](int j) { return d.XBLS(1) - d.BILS(1) + (j - 0.5) * s.B; };

    const int points = 8 * NG + 2;
    k.outer_x.redim(1, points);
    k.outer_y.redim(1, points);
    for (int j = 1; j <= NG; ++j) {
        const int c = slab_column(j, NG);
        const RealArray& X = c == 1 ? s.LeftPlateX : c == 2 ? s.MidPlateX : s.RightPlateX;
        const RealArray& Y = c == 1 ? s.LeftPlateY : c == 2 ? s.MidPlateY : s.RightPlateY;
        for (int m = 1; m <= 8; ++m) {
            k.outer_x(8 * j - 7 + m) = X(m) + x0(j);
            k.outer_y(8 * j - 7 + m) = Y(m);
        }
        // Where slabs meet the joint is 0.05 below the top face.
        if (j > 1) k.outer_y(8 * j - 6) = 0.05;
        if (j < NG || NG == 1) k.outer_y(8 * j + 1) = 0.05;
    }
    const auto Sx = [&](int j, int m) { return k.outer_x(8 * j - 7 + m); };
    const auto Sy = [&](int j, int m) { return k.outer_y(8 * j - 7 + m); };

    for (RealArray* a : {&k.XL1, &k.YL1, &k.XL2, &k.YL2, &k.web_heights, &k.projections, &k.webs, &k.depths})
        a->redim(1, g);
    k.widths.redim(1, g + 1);
    k.tops.redim(1, g + 1);
    k.bottoms.redim(1, std::max(g - 1, 1));
    double x = -d.BILS(1);
    for (int j = 1; j <= NG; ++j) {
        const int c = slab_column(j, NG);
        for (int i = 1; i <= per; ++i) {
            const int n = (j - 1) * per + i;
            x += s.PlateTopWidth(i, c);
            k.XL1(n) = x;
            k.XL2(n) = x;
            k.YL2(n) = H;
            k.tops(n + 1) = s.PlateTopThick(i + 1, c);
            k.webs(n) = s.PlateWebThick(i, c);
            k.web_heights(n) = H - s.PlateTopThick(2, 2) / 2 - s.PlateBottomThick(1, 2) / 2;
            k.depths(n) = H;
            if (n < g) k.bottoms(n) = i < per ? s.PlateBottomThick(1, 2) : 0;
        }
        if (j < NG) x += s.PlateTopWidth(per + 1, c);
    }
    k.widths(1) = k.XL1(1) - Sx(1, 1);
    for (int n = 2; n <= g; ++n) k.widths(n) = k.XL1(n) - k.XL1(n - 1);
    k.widths(g + 1) = Sx(NG, 8) - k.XL1(g);
    k.tops(1) = s.PlateTopThick(1, 1);
    k.tops(1) = std::max(k.tops(1), 0.05);
    k.tops(g + 1) = std::max(k.tops(g + 1), 0.05);

    const double t = s.PlateTopThick(2, 2), b = s.PlateBottomThick(1, 2);
    double w = 0;
    for (int i = 1; i <= per; ++i) w += s.PlateWebThick(i, 2);
    const double rows[6][2] = {{0, s.B2}, {t, s.B2}, {t, w}, {H - b, w}, {H - b, s.B2}, {H, s.B2}};
    std::copy(&rows[0][0], &rows[0][0] + 12, &k.profile[0][0]);

    for (int j = 1; j <= NG; ++j) {
        const auto N = [&](int h, int m, std::vector<double>& gx, std::vector<double>& gy) {
            gx.push_back(s.HoleX(m, h) + x0(j));
            gy.push_back(s.HoleY(m, h));
        };
        const auto x1 = [&](int h) { return s.HoleX(1, h) + x0(j); };
        const auto x6 = [&](int h) { return s.HoleX(6, h) + x0(j); };
        for (int i = 1; i <= per; ++i) {
            std::vector<double> gx, gy;
            const auto pt = [&](double px, double py) { gx.push_back(px), gy.push_back(py); };
            const auto left_half = [&](int h) {  // down the hole's left side: nodes 6..10 and 1
                pt(x6(h), 0);
                for (int m = 6; m <= 10; ++m) N(h, m, gx, gy);
                N(h, 1, gx, gy);
                pt(x1(h), H);
            };
            const auto right_half = [&](int h) {  // up the hole's left side: nodes 1..6
                pt(x1(h), H);
                for (int m = 1; m <= 6; ++m) N(h, m, gx, gy);
                pt(x6(h), 0);
            };
            if (i == 1) {
                if (j > 1) {
                    const double mL = (Sx(j - 1, 8) + Sx(j, 1)) / 2;
                    pt(mL, 0), pt(mL, 0.05);
                }
                for (int m = 1; m <= 4; ++m) pt(Sx(j, m), Sy(j, m));
                right_half(1);
            } else if (i == per) {
                left_half(s.nhol);
                for (int m = 5; m <= 8; ++m) pt(Sx(j, m), Sy(j, m));
                if (j < NG) {
                    const double mR = (Sx(j, 8) + Sx(j + 1, 1)) / 2;
                    pt(mR, 0.05), pt(mR, 0);
                }
            } else {
                left_half(i - 1);
                right_half(i);
            }
            k.girder_x.push_back(gx);
            k.girder_y.push_back(gy);
        }
    }
    return k;
}

}  // namespace

void write_002_HOL(const HollowSlab& s, int16_t NG, int file) {
    StructureData& d = data();
    const HollowDeck k = hollow_deck(s, NG);
    const int g = k.g;
    d.InnerContourCount = static_cast<int16_t>(s.nhol * NG);
    d.BOX = cell_flags(NG, s.nhol);

    const int top_points = std::max(g + 2, 18), bottom_points = std::max(g, 16);
    for (RealArray* a : {&d.XT, &d.YT}) a->redim(1, top_points);
    for (RealArray* a : {&d.XB, &d.YB}) a->redim(1, bottom_points);
    d.XT(1) = k.outer_x(2);
    d.XT(g + 2) = k.outer_x(8 * NG + 1);
    for (int n = 1; n <= g + 2; ++n) d.YT(n) = s.PlateTopThick(2, 2) / 2;
    for (int n = 1; n <= g; ++n) {
        d.XT(n + 1) = k.XL1(n);
        d.XB(n) = k.XL1(n);
        d.YB(n) = d.HHS(1) - s.PlateBottomThick(1, 2) / 2;
    }

    files().print(file, {kHollow002Head});
    write_int_array10(static_cast<int16_t>(g - 1), d.BOX, file);
    const SlabLineLabels labels{.XB = "底板中心线 ng * (nhol + 1) 个点 XB()",
                                .YB = "底板中心线 ng * (nhol + 1) 个点 YB()",
                                .BR = "BR-------左路缘与道路中心之间的宽度",
                                .XT = "顶板中心线 ng * (nhol + 1) + 2 个点 XT()",
                                .YT = "顶板中心线 ng * (nhol + 1) + 2 个点 YT()"};
    for (int16_t t = 1; t <= d.NTS; ++t) {
        write_outline_head(t, 8 * NG + 2, k.outer_x, k.outer_y, d.InnerContourCount, file);
        for (int j = 1; j <= NG; ++j) {
            const double x0 = d.XBLS(1) - d.BILS(1) + (j - 0.5) * s.B;
            for (int h = 1; h <= s.nhol; ++h) {
                RealArray x, y;
                x.redim(1, 10);
                y.redim(1, 10);
                for (int m = 1; m <= 10; ++m) x(m) = s.HoleX(m, h) + x0, y(m) = s.HoleY(m, h);
                files().print(file, {"截面内轮廓 10 节点的 X 坐标："});
                write_real_array10(10, x, file);
                files().print(file, {"截面内轮廓 10 节点的 Y 坐标："});
                write_real_array10(10, y, file);
            }
        }
        write_web_lines(g, k.XL1, k.YL1, k.XL2, k.YL2, file);
        write_slab_lines(g, d.XT, d.YT, d.XB, d.YB, labels, k.outer_x(2), t, file);
        write_plate_lists(g, k.widths, k.tops, k.bottoms, k.web_heights, k.projections, k.webs, k.depths, file);
        files().print(file, {"  6     ------ 沿高度方向，梁宽变化点数 "});
        for (const auto& row : k.profile) files().print(file, {formatted(row[0]) + formatted(row[1])});
        files().print(file, {"***============***"});
        files().print(file, {count_text(g) + "  个工型主梁的外轮廓点数、x、y ："});
        for (int n = 1; n <= g; ++n) {
            const std::vector<double>& gx = k.girder_x[static_cast<size_t>(n - 1)];
            const std::vector<double>& gy = k.girder_y[static_cast<size_t>(n - 1)];
            const auto count = static_cast<int16_t>(gx.size());
            files().print(file, {static_cast<int16_t>(n), "     ---- 工型主梁号     "});
            files().print(file, {count, "     ---- 工型主梁外轮廓点数"});
            write_real_array10(count, array_of(gx), file);
            write_real_array10(count, array_of(gy), file);
        }
    }
}

void read_002_HOL_head(int16_t gaps, IntArray& BOX, int file) {
    files().line_input(file);
    BOX.redim(1, std::max<int16_t>(gaps, 1));
    read_int10(gaps, BOX, file);
}

}  // namespace qorvi
