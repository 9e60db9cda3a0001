#include "structure_input/arc_box/arc_files.h"

#include <cmath>

#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/geometry.h"
#include "structure_input/core/section_bounds.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

void write_list(int n, const RealArray& values, int file) { write_real_array10(static_cast<int16_t>(n), values, file); }

// Values 1..n of a point list of the shared data, (i, j, ks).
RealArray cell_row(const Array<double, 3>& a, int n, int j, int16_t ks) {
    RealArray row;
    row.redim(1, std::max(n, 1));
    for (int i = 1; i <= n; ++i) row(i) = a(i, j, ks);
    return row;
}

constexpr const char* kHaunchLabel = "TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY";
constexpr const char* kCurveLabel = "H0arc, H1arc, B1arc, r1arc, H2arc, B2arc, r2arc";
constexpr const char* kCutLabel = "X1_cut Y1_cut X2_cut Y2_cut X3_cut  Y3_cut  X4_cut  Y4_cut ";

void write_haunch_and_curve(int file) {
    const StructureData& d = data();
    files().print(file, {kHaunchLabel});
    files().print(file, {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2, d.BBJY, d.BHJY});
    files().print(file, {kCurveLabel});
    files().print(file, {d.H0arc, d.H1arc, d.B1arc, d.r1arc, d.H2arc, d.B2arc, d.r2arc});
}

// The haunch record and the bottom curve record behind their labels, each value as its box
// takes it.
std::vector<double> read_haunch(vb::RecordReader& r) {
    r.label(kHaunchLabel);
    return r.values_within(6, kSlabThickness, "加腋尺寸");
}
std::vector<double> read_curve(vb::RecordReader& r) {
    r.label(kCurveLabel);
    const std::vector<double> curve = r.values(7);
    for (size_t i = 0; i < 7; ++i) r.within(curve[i], kArcBounds[i + 1], "梁底圆弧数据");
    return curve;
}

constexpr int kSaveFile = 22;

}  // namespace

// ---- .002 ------------------------------------------------------------------------------

ArcBoxBlock::ArcBoxBlock() {
    for (RealArray* a : {&XL1, &YL1, &XL2, &YL2, &XB, &YB, &girder_full_height}) a->redim(1, 20);
    XT.redim(1, 22);
    YT.redim(1, 22);
    for (RealArray* a : {&top_slab_width, &top_slab_thickness, &web_vertical_height, &web_horizontal_projection,
                         &arc_web_depth, &arc_web_length})
        a->redim(1, 21);
    bottom_slab_thickness.redim(1, 19);
}

namespace {

class BlockBuilder {
public:
    BlockBuilder(int16_t ks, ArcBoxLayout& L, ArcBoxBlock& b) : ks_(ks), L_(L), b_(b), d_(data()) {}

    bool run() {
        const int NG = L_.NG;
        const int N = L_.N();
        for (int f = 1; f <= NG; ++f) {
            b_.XL2(f) = L_.xout(3 * f + 3);
            b_.YL2(f) = L_.yout(3 * f + 3);
            b_.XL1(f) = b_.XL2(f);
            b_.YL1(f) = top(b_.XL1(f));
        }
        const double tc = cantilever_thickness();
        b_.top_slab_thickness(1) = b_.top_slab_thickness(NG + 1) = tc;
        if (!cell_thicknesses()) return false;
        if (!top_slab_end(2, 1, b_.XL1(1), b_.YL1(1), b_.top_slab_thickness(2), d_.IILS(ks_), 2, 3, 1)) return false;
        for (int B = 1; B <= NG; ++B) {
            const int K = 3 * B + 3;
            b_.XT(B + 1) = b_.XL1(B);
            double below = 0;
            int a = K - 1;
            if (B == 1) {
                below = b_.top_slab_thickness(2) / 2;
                a = K;
            } else if (B == NG) {
                below = b_.top_slab_thickness(NG) / 2;
                a = K - 2;
            } else {
                below = b_.top_slab_thickness(B) / 4 + b_.top_slab_thickness(B + 1) / 4;
            }
            b_.YT(B + 1) = b_.YL1(B) + below;
            double highest = 0;
            AMAX(L_.yout(a), L_.yout(a + 1), L_.yout(a + 2), highest);
            b_.girder_full_height(B) = highest - b_.YL1(B);
        }
        for (int C = 1; C <= NG; ++C) {
            b_.XB(C) = b_.XL2(C);
            const double half = C == 1 ? d_.T2(1, ks_) / 2
                                : C == NG ? d_.T2(NG - 1, ks_) / 2
                                          : (d_.T2(C - 1, ks_) + d_.T2(C, ks_)) / 4;
            XX_YYarc_D(half, L_.XXdarc, L_.YYdarc, ks_);
            b_.YB(C) = arc_d(b_.XB(C));
        }
        if (!top_slab_end(1, N, b_.XL1(NG), b_.YL1(NG), b_.top_slab_thickness(NG), d_.IIRS(ks_), N - 1, N, NG + 2))
            return false;
        for (int i = 1; i <= NG + 1; ++i)
            b_.top_slab_width(i) = distance_2d(b_.XT(i), b_.YT(i), b_.XT(i + 1), b_.YT(i + 1));
        for (int i = 1; i <= NG; ++i) {
            b_.web_vertical_height(i) = b_.YB(i) - b_.YT(i + 1);
            b_.web_horizontal_projection(i) = b_.XB(i) - b_.XT(i + 1);
        }
        width_profile();
        arc_web_table();
        return true;
    }

private:
    struct Point {
        double x = 0, y = 0;
    };
    Point out(int p) const { return {L_.xout(p), L_.yout(p)}; }
    double top(double x) const { return depth_below_top(x, L_.xout, L_.yout, 0); }
    double arc(double x) const { return depth_on_bottom(x, ks_); }
    double arc_d(double x) const { return depth_on_polyline(x, L_.XXdarc, L_.YYdarc); }

    // The mean thickness of the cantilever over B1 (the thickness of its end without a drop
    // to turning point 1): the area between the top and the underside from the cantilever end
    // to turning point 1, over the width.
    double cantilever_thickness() const {
        if (d_.H1arc <= 0) return d_.H0arc;
        if (d_.B1arc <= 0) return 0;
        const double x1 = L_.xout(3) + d_.B1arc;
        std::vector<Point> corners{{x1, top(x1)}, out(2), out(3)};
        for (int u = 4; u <= 22; ++u)
            if (d_.XXarc(u, ks_) < x1) corners.push_back({d_.XXarc(u, ks_), d_.YYarc(u, ks_)});
        corners.push_back({x1, arc(x1)});
        const Point o = corners[0];
        double S = 0;
        for (size_t i = 1; i + 1 < corners.size(); ++i)
            S += (corners[i].x - o.x) * (corners[i + 1].y - o.y) - (corners[i + 1].x - o.x) * (corners[i].y - o.y);
        return -S / 2 / d_.B1arc;
    }

    // Mean top and bottom slab thickness of every cell: the slab with the area of its haunches
    // spread over its clear width. A cell without clear width cannot be averaged.
    bool cell_thicknesses() {
        for (int v = 1; v <= L_.NG - 1; ++v) {
            const double Wt = d_.xbox(8, v, ks_) - d_.xbox(3, v, ks_);
            const double Wb = d_.xbox(9, v, ks_) - d_.xbox(2, v, ks_);
            if (Wt <= 0 || Wb <= 0) return false;
            double At = 2 * (d_.THJY2 * d_.TBJY2 / 2 + d_.THJY1 * d_.TBJY2 + d_.TBJY1 * d_.THJY1 / 2);
            if (2 * (d_.TBJY1 + d_.TBJY2) > Wt) {
                const double o = d_.TBJY1 + d_.TBJY2 - Wt / 2;
                if (o <= d_.TBJY1) {
                    At -= o * (d_.THJY1 / d_.TBJY1 * o);
                } else {
                    At -= d_.TBJY1 * d_.THJY1;
                    const double o2 = d_.TBJY2 - Wt / 2;
                    At -= 2 * o2 * d_.THJY1 + o2 * (d_.THJY2 / d_.TBJY2 * o2);
                }
            }
            double Ab = d_.BBJY * d_.BHJY;
            if (2 * d_.BBJY > Wb) {
                const double o = d_.BBJY - Wb / 2;
                Ab -= o * (d_.BHJY / d_.BBJY * o);
            }
            b_.top_slab_thickness(v + 1) = At / Wt + d_.T1(v, ks_);
            b_.bottom_slab_thickness(v) = Ab / Wb + d_.T2(v, ks_);
        }
        return true;
    }

    // An end of the top slab centre line: from the point half a slab below the top above the
    // outer web, square to the top running from outline point `from` to point `to`, along the
    // cross slope to the cantilever end face through outline points e1 and e2; stored as
    // point t.
    bool top_slab_end(int from, int to, double x, double y, double thickness, double slope, int e1, int e2, int t) {
        const Point a = out(from), b = out(to);
        const double len = distance_2d(a.x, a.y, b.x, b.y);
        const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
        const Point P{x - thickness / 2 * uy, y + thickness / 2 * ux};
        return intersect_lines(P.x, P.y, slope, out(e1).x, out(e1).y, out(e2).x, out(e2).y, b_.XT(t), b_.YT(t));
    }

    void width_profile() {
        const int NG = L_.NG;
        double T1m = 0, T2m = 0, SW = 0;
        for (int j = 1; j <= NG - 1; ++j) {
            T1m += d_.T1(j, ks_);
            T2m += d_.T2(j, ks_);
        }
        T1m /= NG - 1;
        T2m /= NG - 1;
        for (int i = 1; i <= NG; ++i) SW += d_.TW(i, ks_);
        const double deck = d_.BILS(ks_) + d_.BIRS(ks_);
        const double HHS = d_.HHS(ks_);
        const double web_depth = b_.YL2(1) - b_.YL1(1);
        const double haunch_foot = HHS - T2m - d_.BHJY;
        const double h[8] = {0, T1m, T1m, T1m + d_.THJY1 + d_.THJY2, web_depth,
                             haunch_foot > web_depth ? haunch_foot : web_depth, HHS - T2m, HHS};
        const double w[8] = {deck, deck, 2 * d_.B1arc + SW, SW, SW, SW, SW + (2 * NG - 4) * d_.BBJY, 0};
        std::copy(h, h + 8, b_.profile_height);
        std::copy(w, w + 8, b_.profile_width);
    }

    void arc_web_table() {
        XX_YYarc_D(d_.T2(1, ks_) / 2, L_.XXdarc, L_.YYdarc, ks_);
        std::vector<Point> points{{b_.XL1(1), b_.YL1(1)}, {b_.XL2(1), arc_d(b_.XL2(1))}};
        for (int i = 3; i <= 21; ++i)
            if (L_.YYdarc(i) > points.back().y) points.push_back({L_.XXdarc(i), L_.YYdarc(i)});
        b_.arc_web_points = static_cast<int16_t>(points.size());
        for (size_t k = 0; k < points.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            b_.arc_web_depth(i) = points[k].y;
            b_.arc_web_length(i) =
                k == 0 ? 0
                       : b_.arc_web_length(i - 1) + distance_2d(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y);
        }
    }

    int16_t ks_;
    ArcBoxLayout& L_;
    ArcBoxBlock& b_;
    StructureData& d_;
};

}  // namespace

bool arc_box_block(int16_t ks, ArcBoxLayout& L, ArcBoxBlock& b) { return BlockBuilder(ks, L, b).run(); }

void write_arc_box_002_head(const ArcBoxLayout& L, int file) {
    files().print(file, {"QARC SECTION TYPE "});
    write_int_array10(static_cast<int16_t>(L.NG - 1), L.no_bottom_slab, file);
}

void write_arc_box_outline_block(int16_t ks, const ArcBoxLayout& L, const ArcBoxBlock& b, int file) {
    const StructureData& d = data();
    const int NG = L.NG;
    const int points = L.N() + 1;
    write_outline_head(ks, points, L.xout, L.yout, NG - 1, file);
    const auto twelve = [&](const Array<double, 3>& a, int j) {
        std::string line;
        for (int k = 1; k <= 12; ++k) line += vb::Format(a(k, j, ks), "##.0000  ");
        files().print(file, {line});
    };
    for (int j = 1; j <= NG - 1; ++j) {
        files().print(file, {"截面内轮廓" + count_text(j) + " 节点的 X 坐标："});
        twelve(d.xbox, j);
        files().print(file, {"截面内轮廓" + count_text(j) + " 节点的 Y 坐标："});
        twelve(d.ybox, j);
    }
    write_web_lines(NG, b.XL1, b.YL1, b.XL2, b.YL2, file);
    write_slab_lines(NG, b.XT, b.YT, b.XB, b.YB,
                     {"底板中心线 ng 个点 XT()", "底板中心线 ng + 2 个点 YT()", "BR-------左路缘与道路中心之间的宽度"},
                     L.xout(2), ks, file);
    write_plate_lists(NG, b.top_slab_width, b.top_slab_thickness, b.bottom_slab_thickness, b.web_vertical_height,
                      b.web_horizontal_projection, b.girder_full_height, ks, file);
    files().print(file, {"  8     ------ 沿高度方向，梁宽变化点数 "});
    for (int r = 0; r < 8; ++r)
        files().print(file, {vb::Format(b.profile_height[r], "##.0###"), vb::zone,
                             r == 7 ? std::string("0.100") : vb::Format(b.profile_width[r], "##.0###")});
    files().print(file, {"弧线形腹板中心线竖坐标与弧长的对应关系:"});
    for (const char* girder : {"      --- 主梁1 ", "      --- 主梁ng "}) {
        files().print(file, {b.arc_web_points, girder});
        write_list(b.arc_web_points, b.arc_web_depth, file);
        write_list(b.arc_web_points, b.arc_web_length, file);
    }
}

// ---- .0A4 ------------------------------------------------------------------------------

void write_arc_box_0A4(const ArcBoxLayout& L, int file) {
    write_0A4_head("QARC SECTION TYPE", data().NTS, L.NG, file);
    write_int_array10(static_cast<int16_t>(L.NG - 1), L.no_bottom_slab, file);
    write_haunch_and_curve(file);
    write_arc_box_parameters(L, file);
}

void write_arc_box_parameters(const ArcBoxLayout& L, int file) {
    const StructureData& d = data();
    const int NG = L.NG;
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        files().print(file, {"KTS=", ks, "         ###############################################"});
        write_plate_columns(ks, NG, file);
    }
    files().print(file, {kCutLabel});
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        files().print(file, {ks, "   --- 截面类型号"});
        for (int j = 1; j <= NG - 1; ++j) {
            std::string line;
            for (const RealTable* t : {&L.X1_cut, &L.Y1_cut, &L.X2_cut, &L.Y2_cut, &L.X3_cut, &L.Y3_cut, &L.X4_cut,
                                       &L.Y4_cut})
                line += vb::Format((*t)(j, ks), "###.0000  ");
            files().print(file, {line});
        }
    }
}

void read_arc_box_parameters(ArcBoxLayout& L, int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, "截面参数文件");
    const auto ng = static_cast<int16_t>(r.whole(r.leading(r.next()), kMinArcWebs, kMaxArcWebs, "腹板个数"));
    L.size(ng, d.NTS);
    const std::vector<double> flags = r.list(ng - 1);
    for (int j = 1; j <= 19; ++j) L.no_bottom_slab(j) = j < ng ? static_cast<int16_t>(r.whole(flags[static_cast<size_t>(j - 1)], 0, 1, "无底板标志")) : int16_t{0};
    const std::vector<double> haunch = read_haunch(r);
    double* const haunches[6] = {&d.TBJY1, &d.THJY1, &d.TBJY2, &d.THJY2, &d.BBJY, &d.BHJY};
    for (size_t i = 0; i < 6; ++i) *haunches[i] = haunch[i];
    const std::vector<double> curve = read_curve(r);
    if (curve[4] == 0) throw vb::FileError(" 下圆弧数据 H2 为 0，无法求出 B2/H2");
    double* targets[7] = {&d.H0arc, &d.H1arc, &d.B1arc, &d.r1arc, &d.H2arc, &d.B2arc, &d.r2arc};
    for (int i = 0; i < 7; ++i) *targets[i] = curve[static_cast<size_t>(i)];
    d.B2H2arc = d.B2arc / d.H2arc;
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        if (!r.next().starts_with("KTS=")) throw r.fault("不是截面类型" + count_text(ks) + " 的开头");
        read_plate_columns(ks, ng, file);
    }
    // The cut table, which the form works out again from the geometry and the girder split takes.
    r.label(kCutLabel);
    RealTable* const cuts[8] = {&L.X1_cut, &L.Y1_cut, &L.X2_cut, &L.Y2_cut, &L.X3_cut, &L.Y3_cut, &L.X4_cut, &L.Y4_cut};
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        r.whole(r.leading(r.next()), ks, ks, "截面类型号");
        for (int j = 1; j <= ng - 1; ++j) {
            const std::vector<double> values = r.values_within(8, kOutlineReach, "分割线坐标");
            for (size_t c = 0; c < 8; ++c) (*cuts[c])(j, ks) = values[c];
        }
    }
    r.end();
}

// ---- .04A ------------------------------------------------------------------------------

void write_arc_box_04A(const ArcBoxLayout& L, int file) {
    const StructureData& d = data();
    files().print(file, {d.NTS, vb::zone, L.NG, vb::zone, "    --- NTS   NG"});
    write_section_arrays(false, file);
    write_haunch_and_curve(file);
    const std::string dashes = " ------------------";
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        files().print(file, {"XXarc,YYarc,x01arc,y01arc,x02arc,y02arc,XBOX,YBOX,N_XY_qarc(),Y_qarc(),Y_qarc()    "
                             "#########################"});
        files().print(file, {"KS=", ks, "    =========================="});
        files().print(file, {"x01arc,y01arc,x02arc,y02arc"});
        files().print(file, {vb::Format(d.x01arc(ks), "###.0##") + "   " + vb::Format(d.y01arc(ks), "###.0##") + "   " +
                             vb::Format(d.x02arc(ks), "###.0##") + "   " + vb::Format(d.y02arc(ks), "###.0##")});
        files().print(file, {"(XXarc(i,ks),i=1,42)" + dashes});
        write_list(kArcPoints, table_column(d.XXarc, ks, kArcPoints), file);
        files().print(file, {"(YYarc(i,ks),i=1,42)" + dashes});
        write_list(kArcPoints, table_column(d.YYarc, ks, kArcPoints), file);
        for (int j = 1; j <= L.NG - 1; ++j) {
            const int n = d.N_XY_qarc(j, ks);
            files().print(file, {"j=", static_cast<int16_t>(j), "  " + std::string(15, '@')});
            files().print(file, {"(xbox(k, j, ks),  k = 1 To 12)" + dashes});
            write_list(12, cell_row(d.xbox, 12, j, ks), file);
            files().print(file, {"(ybox(k, j, ks),  k = 1 To 12)" + dashes});
            write_list(12, cell_row(d.ybox, 12, j, ks), file);
            files().print(file, {"N_XY_qarc(j, ks)" + dashes});
            files().print(file, {d.N_XY_qarc(j, ks)});
            files().print(file, {"(X_qarc(k, j, ks),  k = 1 To N_XY_qarc(j, ks))" + dashes});
            write_list(n, cell_row(d.X_qarc, n, j, ks), file);
            files().print(file, {"(Y_qarc(k, j, ks),  k = 1 To N_XY_qarc(j, ks))" + dashes});
            write_list(n, cell_row(d.Y_qarc, n, j, ks), file);
        }
    }
}

bool read_arc_box_04A_head(int file, std::vector<std::array<double, 2>>* centres) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, "截面类型数组文件");
    const std::string head = r.next();
    const vb::NumberList counts = vb::parse_number_list(head.substr(0, head.find("---")), {.empty_first_item = false});
    if (!counts.error.empty() || counts.values.size() != 2) throw r.fault("不是截面类型数与腹板个数");
    const auto nts = static_cast<int16_t>(r.whole(counts.values[0], 1, 32767, "截面类型数"));
    const int ng = r.whole(counts.values[1], kMinArcWebs, kMaxArcWebs, "腹板个数");
    const bool same = section_arrays_match(false, nts, file);
    const std::vector<double> haunch = read_haunch(r);
    const std::vector<double> curve = read_curve(r);
    // The bottom curve and the cells of every type, which the form works out again.
    for (int16_t ks = 1; ks <= nts; ++ks) {
        r.text();
        if (!r.next().starts_with("KS=")) throw r.fault("不是截面类型" + count_text(ks) + " 的开头");
        r.text();
        const std::vector<double> arc_centres = r.values_within(4, kOutlineReach, "圆弧中心坐标");
        if (centres) centres->push_back({arc_centres[2], arc_centres[3]});
        for (int xy = 0; xy < 2; ++xy) {
            r.text();
            r.list_within(kArcPoints, kOutlineReach, "梁底坐标");
        }
        for (int j = 1; j <= ng - 1; ++j) {
            if (!r.next().starts_with("j=")) throw r.fault("不是第" + count_text(j) + " 个箱室的开头");
            for (int xy = 0; xy < 2; ++xy) {
                r.text();
                r.list_within(12, kOutlineReach, "箱室轮廓坐标");
            }
            r.text();
            const int n = r.whole(r.values(1).front(), 0, 32767, "底板线点数");
            for (int xy = 0; xy < 2; ++xy) {
                r.text();
                r.list_within(n, kOutlineReach, "底板线坐标");
            }
        }
    }
    r.end();
    if (!same) return false;
    double* const haunches[6] = {&d.TBJY1, &d.THJY1, &d.TBJY2, &d.THJY2, &d.BBJY, &d.BHJY};
    for (size_t i = 0; i < 6; ++i) *haunches[i] = haunch[i];
    double* const curves[7] = {&d.H0arc, &d.H1arc, &d.B1arc, &d.r1arc, &d.H2arc_ks, &d.B2arc_ks, &d.r2arc};
    for (size_t i = 0; i < 7; ++i) *curves[i] = curve[i];
    return true;
}

// ---- Saving ----------------------------------------------------------------------------

std::optional<std::string> save_arc_box_files(ArcBoxLayout& L) {
    const StructureData& d = data();
    // The geometry is built from the lists as .0A4 keeps them, those the next opening reads.
    keep_plate_columns_as_written(L.NG);
    ArcBoxBlock block;
    for (int16_t ks = 1; ks <= d.NTS; ++ks) {
        compute_section_geometry(ks, L);
        if (!arc_box_block(ks, L, block)) return " 截面类型" + count_text(ks) + std::string(kOutlineFailedSuffix);
    }
    std::optional<std::string> refusal = write_replacing(project_file(".002"), kSaveFile, [&] {
        write_arc_box_002_head(L, kSaveFile);
        for (int16_t ks = 1; ks <= d.NTS; ++ks) {
            compute_section_geometry(ks, L);
            arc_box_block(ks, L, block);
            write_arc_box_outline_block(ks, L, block, kSaveFile);
        }
    });
    if (!refusal) refusal = write_replacing(project_file(".0A4"), kSaveFile, [&] { write_arc_box_0A4(L, kSaveFile); });
    if (!refusal) refusal = write_replacing(project_file(".04A"), kSaveFile, [&] { write_arc_box_04A(L, kSaveFile); });
    return refusal;
}

}  // namespace qorvi
