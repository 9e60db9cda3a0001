#include "structure_input/solid_slab/slab_files.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/geometry.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_files.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// Values 1..n of a list in one record, each as "##.0000  ".
void write_one_record(int n, const RealArray& values, int file) {
    std::string record;
    for (int i = 1; i <= n; ++i) record += vb::Format(values(i), "##.0000") + "  ";
    files().print(file, {record});
}

void labelled(const char* label, int n, const RealArray& values, int file) {
    files().print(file, {label});
    write_one_record(n, values, file);
}

void counted(int n, const char* label, const RealArray& values, int file) {
    files().print(file, {count_text(n) + label});
    write_one_record(n, values, file);
}

// A count record and the text "  .0000" for each of n girders: a solid slab has no webs.
void counted_zeros(int n, const char* label, int file) {
    files().print(file, {count_text(n) + label});
    std::string record;
    for (int i = 0; i < n; ++i) record += "  .0000";
    files().print(file, {record});
}

// The mean thickness of an edge plate: the part of the outline beyond the first (or last) strip's
// centre line, from the deck edge inward, over its width. The edge plate holds the cantilever and
// the outer half of the edge strip, so it takes the slab's depth over that half too, not the
// cantilever's alone. `left` keeps x <= xc, else x >= xc.
double edge_plate_thickness(const SlabOutline& o, double xc, bool left, double width) {
    if (!(width > 0.0)) return 0.0;
    const auto inside = [&](double x) { return left ? x <= xc : x >= xc; };
    std::vector<std::pair<double, double>> kept;
    for (int i = 1; i <= o.NOUT; ++i) {
        const double x1 = o.XOUT(i), y1 = o.YOUT(i), x2 = o.XOUT(i + 1), y2 = o.YOUT(i + 1);
        if (inside(x1)) kept.emplace_back(x1, y1);
        if (inside(x1) != inside(x2)) kept.emplace_back(xc, y1 + (y2 - y1) * (xc - x1) / (x2 - x1));
    }
    double twice = 0.0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto& [xa, ya] = kept[i];
        const auto& [xb, yb] = kept[(i + 1) % kept.size()];
        twice += xa * yb - xb * ya;
    }
    return std::fabs(twice) * 0.5 / width;
}

}  // namespace

void write_002_PLAT(int16_t k, const SlabOutline& o, int file) {
    StructureData& d = data();
    const int16_t ng = d.NG;
    d.XT.redim(1, ng + 2);
    d.YT.redim(1, ng + 2);
    d.XB.redim(1, ng);
    d.YB.redim(1, ng);
    write_002_contour(k, o.NOUT + 1, o.XOUT, o.YOUT, file);

    const SlabGirders g = slab_girders(k, o, ng);
    RealArray XL2, YL2;
    XL2.redim(1, ng);
    YL2.redim(1, ng);
    for (int j = 1; j <= ng; ++j) {
        XL2(j) = g.xc(j);
        YL2(j) = d.HHS(k);
        d.XT(j + 1) = g.xc(j);
        d.YT(j + 1) = (d.HHS(k) + g.YL1(j)) * 0.5;
    }
    d.XT(1) = o.XOUT(2), d.YT(1) = (o.YOUT(2) + d.HHS(k)) * 0.5;
    d.XT(ng + 2) = o.XOUT(11), d.YT(ng + 2) = (o.YOUT(11) + d.HHS(k)) * 0.5;
    for (int j = 1; j <= ng; ++j) d.XB(j) = d.XT(j + 1), d.YB(j) = d.YT(j + 1);

    labelled("腹板中心线与顶面线交点XL1:", ng, g.xc, file);
    labelled("腹板中心线与顶面线交点YL1:", ng, g.YL1, file);
    labelled("腹板中心线与底面线交点XL2:", ng, XL2, file);
    labelled("腹板中心线与底面线交点YL2:", ng, YL2, file);
    write_002_slab_lines(ng, file);
    write_002_road_edges(k, o.XOUT(2), file);

    RealArray widths, thicknesses, bottoms;
    widths.redim(1, ng + 1);
    thicknesses.redim(1, ng + 1);
    bottoms.redim(1, std::max(ng - 1, 1));
    widths(1) = d.XBLS(k) + g.b * 0.5;
    for (int j = 2; j <= ng; ++j) widths(j) = g.b;
    widths(ng + 1) = d.XBRS(k) + g.b * 0.5;
    counted(ng + 1, " 个顶板宽：", widths, file);
    thicknesses(1) = edge_plate_thickness(o, g.xc(1), true, widths(1));
    for (int j = 1; j <= ng - 1; ++j) thicknesses(j + 1) = (g.hw(j) + g.hw(j + 1)) * 0.5;
    thicknesses(ng + 1) = edge_plate_thickness(o, g.xc(ng), false, widths(ng + 1));
    counted(ng + 1, " 个顶板厚：", thicknesses, file);
    counted(ng - 1, " 个底板厚：", bottoms, file);
    counted(ng, " 个腹板竖直高：", g.hw, file);
    counted_zeros(ng, " 个腹板水平投影：", file);
    counted_zeros(ng, " 个腹板厚：", file);
    counted(ng, " 个梁全高：", g.hw, file);

    files().print(file, {"  4     ------ 沿高度方向，梁宽变化点数 "});
    const double deck = d.BILS(k) + d.BIRS(k);
    files().print(file, {0.0, vb::zone, deck});
    files().print(file, {std::min(d.LXH(1, k), d.RXH(1, k)), vb::zone, deck});
    files().print(file, {std::min(d.LXH(3, k), d.RXH(3, k)), vb::zone, o.XOUT(9) - o.XOUT(4)});
    files().print(file, {d.HHS(k), vb::zone, o.XOUT(8) - o.XOUT(5)});
}

void write_0A4_PLAT(int file) {
    const StructureData& d = data();
    files().print(file, {"BXF,BHXF"});
    files().print(file, {d.BXF, vb::zone, d.BHXF});
    for (int16_t k = 1; k <= d.NTS; ++k) write_0A4_cantilevers(k, file);
}

void read_0A4_PLAT(int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, "截面参数文件");
    d.NG = static_cast<int16_t>(r.whole(r.leading(r.next()), kMinSlabGirders, kMaxSlabGirders, "主梁个数"));
    r.label("BXF,BHXF");
    const std::vector<double> slope = r.values(2);
    d.BXF = r.within(slope[0], kWebProjection, "外露腹板水平投影");
    d.BHXF = r.within(slope[1], kWebSlope, "外露腹板斜率");
    for (int16_t k = 1; k <= d.NTS; ++k) read_0A4_cantilevers(k, file);
    r.end();
}

}  // namespace qorvi
