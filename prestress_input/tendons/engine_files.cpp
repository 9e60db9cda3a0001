#include "prestress_input/tendons/engine_files.h"

#include <cmath>
#include <utility>
#include <vector>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/tendon_file.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/tendons/editor.h"
#include "project/bundle.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

using vb::Format;

int32_t I(int16_t v) { return v; }

// Stations within `tolerance` of z: the last one, 0 when none.
int last_near(const std::vector<double>& Z, int n, double z, double tolerance) {
    int found = 0;
    for (int i = 1; i <= n; ++i)
        if (std::abs(Z[i] - z) <= tolerance) found = i;
    return found;
}

// Inserts the station z with its depth interpolated; the index of the station at z, 0 when z
// lies outside the list.
int insert_station(TendonStations& s, double z, double y1) {
    const int n = static_cast<int>(s.Z.size()) - 1;
    for (int i = 1; i <= n; ++i)
        if (s.Z[i] == z) return i;
    for (int i = 1; i < n; ++i) {
        if (!(s.Z[i] < z && z < s.Z[i + 1])) continue;
        const double hh = s.HH[i] + (z - s.Z[i]) * (s.HH[i + 1] - s.HH[i]) / (s.Z[i + 1] - s.Z[i]);
        s.Z.insert(s.Z.begin() + i + 1, z);
        s.HH.insert(s.HH.begin() + i + 1, hh);
        s.Y1.insert(s.Y1.begin() + i + 1, y1);
        return i + 1;
    }
    return 0;
}

double on_line(double z, double z0, double y0, double z1, double y1) { return y0 + (z - z0) * (y1 - y0) / (z1 - z0); }

// The three polyline points around turning point j of tendon k.
void polyline_three(const TendonData& t, int16_t k, int16_t jg, int j, Three& Z, Three& Y) {
    const int n = t.NNT(k, jg);
    auto z = [&](int p) { return p == 1 ? t.ZANCHO(k, 1, jg) : p == n + 2 ? t.ZANCHO(k, 2, jg) : t.ZZ(k, p, jg); };
    for (int i = 1; i <= 3; ++i) {
        Z[i] = z(j - 2 + i);
        Y[i] = t.YY(k, j - 2 + i, jg);
    }
}

}  // namespace

std::vector<GirderBlock> girder_blocks() {
    const PrestressData& d = data();
    std::vector<GirderBlock> blocks;
    if (d.SECTION != "HOL" || d.nhol < 1) {
        for (int16_t g = 1; g <= d.NG; ++g) blocks.push_back({g, g, d.G_NUMBER.ubound() >= g ? d.G_NUMBER(g) : g});
        return blocks;
    }
    const int per = d.nhol + 1;
    const int ns = d.NG / per;
    for (int s = 1; s <= ns; ++s) {
        const int first_data = s == 1 ? 1 : s == ns ? 2 * per + 1 : per + 1;
        for (int i = 1; i <= per; ++i) {
            const auto g = static_cast<int16_t>(first_data + i - 1);
            const auto bridge = static_cast<int16_t>((s - 1) * per + i);
            const bool middle = s != 1 && s != ns;
            blocks.push_back({bridge, g, middle ? bridge : d.G_NUMBER(g)});
        }
    }
    return blocks;
}

std::string format_real3(double x) {
    const std::string t = Format(x, "#.000");
    const double a = std::floor(std::abs(vb::Val(t)));
    std::string p = a == 0 ? "    " : a < 10 ? "   " : a < 100 ? "  " : " ";
    if (x >= 0) p = " " + p;
    return p + t;
}

TendonStations tendon_stations(int16_t k, int16_t jg, const DepthRows& depths) {
    const PrestressData& d = data();
    TendonData& t = data().tendons;
    const EditorState& e = editor();
    TendonStations s;
    s.Z.assign(e.stations.begin(), e.stations.begin() + e.IHH_M + 1);
    s.HH.assign(static_cast<size_t>(e.IHH_M) + 1, 0.0);
    for (int i = 1; i <= e.IHH_M; ++i) s.HH[i] = depths[i][jg];
    s.Y1.assign(s.Z.size(), 0.0);
    auto n = [&] { return static_cast<int>(s.Z.size()) - 1; };
    const int nnt = t.NNT(k, jg);
    if (t.KMETHOD == kSpline) {
        RealArray zc, yc;
        zc.redim(1, std::max(nnt, 1));
        yc.redim(1, std::max(nnt, 1));
        for (int i = 1; i <= nnt; ++i) {
            zc(i) = d.XNODE(t.KSECT(k, i, jg));
            yc(i) = t.YY(k, i, jg);
            insert_station(s, zc(i), 0);
        }
        if (nnt < 2) return s;
        s.F = last_near(s.Z, n(), zc(1), 0.00001);
        s.E = last_near(s.Z, n(), zc(nnt), 0.00001);
        const int c = s.count();
        if (c < 2) return s;
        RealArray X, Y, work;
        X.redim(1, c), Y.redim(1, c), work.redim(1, nnt);
        for (int i = 1; i <= c; ++i) X(i) = s.Z[s.F + i - 1];
        if (spline_evaluate(static_cast<int16_t>(nnt), zc, yc, work, static_cast<int16_t>(c), X, Y))
            for (int i = 1; i <= c; ++i) s.Y1[s.F + i - 1] = Y(i);
        return s;
    }
    if (t.KMETHOD != kPolyline) return s;
    const double ZL = t.ZANCHO(k, 1, jg), ZR = t.ZANCHO(k, 2, jg);
    const double YL = t.YY(k, 1, jg), YR = t.YY(k, nnt + 2, jg);
    insert_station(s, ZL, 0);
    insert_station(s, ZR, 0);
    for (int i = 1; i <= n(); ++i) {
        if (std::abs(s.Z[i] - ZL) <= 0.001) s.Y1[i] = YL;
        if (std::abs(s.Z[i] - ZR) <= 0.001) s.Y1[i] = YR;
    }
    if (nnt >= 1) {
        double Zs = ZL, Ys = YL;
        for (int j = 2; j <= nnt + 1; ++j) {
            Three Z, Y;
            polyline_three(t, k, jg, j, Z, Y);
            Bend bend;
            polyline_arc_points(Z, Y, t.RRT(k, j, jg), bend);
            t.TT(k, j, jg) = bend.T;
            for (int end : {9, 1}) {
                const int at = insert_station(s, bend.ZARC[end], bend.YARC[end]);
                if (at > 0) s.Y1[at] = bend.YARC[end];
            }
            for (int i = 1; i <= n() - 1; ++i) {
                const double z = s.Z[i];
                if (Zs < z && z <= bend.ZARC[1]) {
                    s.Y1[i] = on_line(z, Zs, Ys, bend.ZARC[1], bend.YARC[1]);
                } else if (bend.ZARC[1] < z && z < bend.ZARC[9]) {
                    for (int jj = 1; jj <= 8; ++jj)
                        if (bend.ZARC[jj] < z && z <= bend.ZARC[jj + 1])
                            s.Y1[i] = on_line(z, bend.ZARC[jj], bend.YARC[jj], bend.ZARC[jj + 1], bend.YARC[jj + 1]);
                }
            }
            Zs = bend.ZARC[9], Ys = bend.YARC[9];
        }
        for (int i = 1; i <= n() - 1; ++i)
            if (Zs < s.Z[i] && s.Z[i] < ZR) s.Y1[i] = on_line(s.Z[i], Zs, Ys, ZR, YR);
    } else {
        const int F = last_near(s.Z, n(), ZL, 0.001), E = last_near(s.Z, n(), ZR, 0.001);
        for (int i = F + 1; F > 0 && i < E; ++i) s.Y1[i] = on_line(s.Z[i], s.Z[F], s.Y1[F], s.Z[E], s.Y1[E]);
    }
    s.F = last_near(s.Z, n(), ZL, 0.00001);
    s.E = last_near(s.Z, n(), ZR, 0.00001);
    return s;
}

void write_engine_tendon_file(const std::string& path) {
    const PrestressData& d = data();
    const TendonData& t = d.tendons;
    write_through_temporary(path, [&](vb::TextFiles& files, int f) {
        files.print(f, {"@@@@@@@@@@@@@@  全部钢索的位置、形状、张力、截面积  @@@@@@@@@@@@@@@"});
        files.print(f, {vb::Str(int32_t{t.KMETHOD}) + "       钢索输入方式   1 --- 样条法   3 --- 导线法"});
        if (t.KMETHOD == kPolyline) files.print(f, {Format(t.RDEFAULT, "###.0##") + "         允许的钢索竖向弯曲最小半径(m) "});
        files.print(f, {I(t.NTENMAX), "     一片主梁内计划布置的最大钢索数"});
        for (const GirderBlock& b : girder_blocks()) {
            const int16_t g = b.data;
            files.print(f, {"主梁 " + vb::Str(int32_t{b.bridge}) + " " + std::string(41, '=')});
            files.print(f, {vb::CStr(int32_t{t.NTEN(g)}) + "    钢索数"});
            for (int16_t k = 1; k <= t.NTEN(g); ++k) {
                files.print(f, {I(k), "       索号 " + std::string(33, '-')});
                files.print(f, {Format(int32_t{t.ANCHO(k, 1, g)}, "##0  ") + Format(int32_t{t.ANCHO(k, 2, g)}, "##0  ") +
                                Format(int32_t{t.ANCHO(k, 3, g)}, "#0  ") + Format(int32_t{t.ANCHO(k, 4, g)}, "#0  ") +
                                "       索的左右端节点号、张拉端代码"});
                files.print(f, {Format(t.FANCHO(k, 1, g), "######.0  ") + Format(t.FANCHO(k, 2, g), "######.0  ") +
                                Format(t.AY(k, g), "###.0  ") + "       左右端点初始张拉力(Kn)和钢索面积(CM**2)"});
                const int n = t.NNT(k, g);
                if (t.KMETHOD == kSpline) {
                    files.print(f, {Format(int32_t{n}, "##0") + "    ----控制点的个数 "});
                    for (int i = 1; i <= n; ++i)
                        files.print(f, {Format(int32_t{t.KSECT(k, i, g)}, "###  ") + Format(t.YY(k, i, g), "##.0000") +
                                        " 控制点纵座标、竖座标(M)"});
                } else if (t.KMETHOD == kPolyline) {
                    files.print(f, {Format(int32_t{n}, "##0") + "    ----导线转点的个数 (不包括起点和终点)"});
                    for (int i = 1; i <= n; ++i)
                        files.print(f, {Format(int32_t{i}, "##0  ") + Format(t.ZZ(k, i + 1, g), "####.0000  ") +
                                        Format(t.YY(k, i + 1, g), "##.0000  ") + Format(t.RRT(k, i + 1, g), "########.0000") +
                                        "   导线转点的 ZL, Y, R(M)"});
                    files.print(f, {Format(t.YY(k, 1, g), "##.0000  ") + Format(t.YY(k, n + 2, g), "##.0000") +
                                    "           导线起点和终点的竖座标 Y"});
                }
            }
        }
        files.print(f);
        files.print(f, {"Cable Comparing   各主梁钢索比较："});
        IntArray same;
        same.redim(1, std::max<int>(d.NG_TRUE, 1));
        for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg) same(jg) = jg;
        for (int16_t jg = 2; jg <= d.NG_TRUE; ++jg)
            if (Cable_compare(static_cast<int16_t>(jg - 1), jg)) same(jg) = same(jg - 1);
        for (const std::string& record : int_array10(d.NG_TRUE, same)) files.print(f, {record});
    });
}

void write_coordinate_table(const std::string& path, const DepthRows& depths) {
    const PrestressData& d = data();
    const TendonData& t = d.tendons;
    const std::string ats(55, '@'), blanks(10, ' ');
    write_through_temporary(path, [&](vb::TextFiles& files, int f) {
        for (const std::string& line :
             {blanks + ats, std::string(), blanks + "                钢  索  坐  标  表", std::string(),
              blanks + "                文  件  名 :" + d.MainName, std::string(), blanks + ats, std::string(),
              std::string("说明："),
              std::string("   1. 本表及钢索大样图中纵坐标 Z 是指：沿桥梁设计中心线(不是沿各主梁中心线)的前进方向、从起始"),
              std::string("桥台(或墩)的支座中心连线开始(不是从梁端开始)量取的坐标值；钢索有效长度，见输出文件 *.ACT，或者"),
              std::string("点选[预应力生成数据]\\[钢索坐标-长度-伸长量]；"),
              std::string("   2. 竖坐标 Y1 是从腹板中面与梁顶面(不包括桥面铺装)的交点开始、垂直于梁底面向下量取；本程序"),
              std::string("钢索竖坐标的输入、程序内部运算等，即是按此定义；"),
              std::string("   3. 竖坐标 Y2 是从梁底面开始、垂直于梁底面向上量取；此种定义方式对施工中钢索定位比较方便;"),
              std::string("   4. HH 是从梁底面开始、垂直于梁底面向上量取的到梁顶面的高度；"),
              std::string("   5. 纵坐标 Z 是按整数米(M)点内插的，其中的非整数米点是起点、终点、导线法的直圆点或样条法的"),
              std::string("控制点；"), std::string()})
            files.print(f, {line});
        for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg) {
            const int32_t G = d.G_NUMBER(jg);
            files.print(f, {std::string(88, '%')});
            files.print(f, {vb::CStr(int32_t{t.NTEN(jg)}) + "    ------ 主梁 " + Format(G, "###") + " 钢索数"});
            for (int16_t k = 1; k <= t.NTEN(jg); ++k) {
                const TendonStations s = tendon_stations(k, jg, depths);
                const int32_t c = s.count();
                files.print(f, {std::string(88, '=')});
                files.print(f, {G, I(k), c, "         ------ 主梁", G, " 钢索", I(k), " 坐标点数=", c});
                for (int row = 0; row * 10 < c; ++row) {
                    std::string z = "Z =", y1 = "Y1=", y2 = "Y2=", hh = "HH=";
                    for (int i = s.F + row * 10; i <= std::min(s.E, s.F + row * 10 + 9); ++i) {
                        z += format_real3(s.Z[i]);
                        y1 += format_real3(s.Y1[i]);
                        y2 += format_real3(s.HH[i] - s.Y1[i]);
                        hh += format_real3(s.HH[i]);
                    }
                    for (const std::string& line : {z, y1, y2, hh, std::string()}) files.print(f, {line});
                }
                files.print(f);
            }
        }
        files.print(f, {std::string(88, '%')});
    });
}

void write_ordinate_and_arc_files(const std::string& yyy_path, const std::string& atr_path) {
    const PrestressData& d = data();
    const TendonData& t = d.tendons;
    vb::TextFiles files;
    constexpr int Y = 21, A = 22;
    files.open(files::native_path(yyy_path), vb::OpenMode::Replace, Y);
    files.open(files::native_path(atr_path), vb::OpenMode::Replace, A);
    try {
        for (const GirderBlock& b : girder_blocks()) {
            const int16_t g = b.data;
            const std::string head = vb::CStr(int32_t{t.NTEN(g)}) + "    ------ 主梁 " + Format(int32_t{b.label}, "###") + " 钢索数";
            for (int file : {Y, A}) {
                files.print(file, {std::string(88, '%')});
                files.print(file, {head});
            }
            for (int16_t k = 1; k <= t.NTEN(g); ++k) {
                const int16_t M1 = t.ANCHO(k, 1, g), M2 = t.ANCHO(k, 2, g);
                const int n = t.NNT(k, g);
                files.print(Y, {"Jg  K  M1  M2  ================"});
                files.print(Y, {I(g), I(k), I(M1), I(M2)});
                files.print(A, {"Jg  K  NNT(k, jg)  ================"});
                files.print(A, {I(g), I(k), I(static_cast<int16_t>(n))});
                const int count = M2 - M1 + 1;
                std::vector<double> ordinate(static_cast<size_t>(std::max(count, 0)) + 1, 0.0);
                auto node_y = [&](int node) -> double& { return ordinate[node - M1 + 1]; };
                if (t.KMETHOD == kSpline && n >= 2 && count >= 2) {
                    RealArray zc, yc, work, X, YE;
                    zc.redim(1, n), yc.redim(1, n), work.redim(1, n), X.redim(1, count), YE.redim(1, count);
                    for (int i = 1; i <= n; ++i) zc(i) = d.XNODE(t.KSECT(k, i, g)), yc(i) = t.YY(k, i, g);
                    for (int i = 1; i <= count; ++i) X(i) = d.XNODE(M1 + i - 1);
                    if (spline_evaluate(static_cast<int16_t>(n), zc, yc, work, static_cast<int16_t>(count), X, YE))
                        for (int i = 1; i <= count; ++i) ordinate[i] = YE(i);
                } else if (t.KMETHOD == kPolyline && count >= 1) {
                    node_y(M1) = t.YY(k, 1, g);
                    node_y(M2) = t.YY(k, n + 2, g);
                    std::vector<Bend> bends;
                    for (int j = 2; j <= n + 1; ++j) {
                        Three Z, YP;
                        polyline_three(t, k, g, j, Z, YP);
                        Bend bend;
                        polyline_arc_points(Z, YP, t.RRT(k, j, g), bend);
                        files.print(A, {"转点  ii =", int32_t{j}});
                        files.print(A, {"AA R  T  E  Z00  Y00"});
                        files.print(A, {Format(bend.AA, "###0.###") + "  " + Format(t.RRT(k, j, g), "####0.###") + "  " +
                                        Format(bend.T, "####0.###") + "  " + Format(bend.E, "####0.###") + "  " +
                                        Format(bend.Z00, "#######0.###") + "  " + Format(bend.Y00, "########0.###")});
                        for (const auto* list : {&bend.ZARC, &bend.YARC}) {
                            files.print(A, {list == &bend.ZARC ? "(ZARC(J),J=1,9)" : "(YARC(J),J=1,9)"});
                            std::string line;
                            for (int i = 1; i <= 9; ++i) line += Format((*list)[i], "###0.###") + (i < 9 ? "  " : "");
                            files.print(A, {line});
                        }
                        bends.push_back(bend);
                    }
                    for (int j = M1 + 1; j <= M2 - 1; ++j)
                        node_y(j) = polyline_ordinate(t.ZANCHO(k, 1, g), t.YY(k, 1, g), t.ZANCHO(k, 2, g), t.YY(k, n + 2, g), bends,
                                                      d.XNODE(j), node_y(j));
                }
                std::string line;
                for (int i = 1; i <= count; ++i) {
                    line += Format(ordinate[i], "##0.####  ");
                    if (i % 10 == 0 || i == count) files.print(Y, {line}), line.clear();
                }
            }
        }
    } catch (...) {
        files.drop(Y);
        files.drop(A);
        throw;
    }
    files.close(Y);
    files.close(A);
}

DepthRows station_depths() {
    const PrestressData& d = data();
    const EditorState& e = editor();
    DepthRows depths(static_cast<size_t>(std::max<int>(e.IHH_M, 0)) + 1,
                     std::vector<double>(static_cast<size_t>(d.NG_TRUE) + 1, 0.0));
    auto depth = [&](int node, int16_t jg) { return d.HGIRDER(d.KTS(node), d.G_NUMBER(jg)); };
    int i = 1;  // the stations lie in the element from node i to node i + 1
    for (int s = 1; s <= e.IHH_M; ++s) {
        const double z = e.stations[static_cast<size_t>(s)];
        while (i < d.M && z > d.XNODE(i + 1)) ++i;
        for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg)
            depths[static_cast<size_t>(s)][static_cast<size_t>(jg)] =
                on_line(z, d.XNODE(i), depth(i, jg), d.XNODE(i + 1), depth(i + 1, jg));
    }
    return depths;
}

namespace {

const std::string kNotEnded = "\r\n钢索输入不能结束，钢索数据文件没有改写";

// A girder with tendon input whose number lies beyond the girders of the section data, in a
// message; empty when every girder has its depths.
std::string girder_outside_sections() {
    const PrestressData& d = data();
    const int32_t girders = d.HGIRDER.ubound(2);
    for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg)
        if (const int32_t g = d.G_NUMBER(jg); g < 1 || g > girders)
            return "主梁号" + vb::Str(g) + " 不在截面数据的主梁 1 -" + vb::Str(girders) + " 之中";
    return "";
}

// A maximum tendon count of 0, or an empty box, ends the input with no tendons.
bool zero_maximum(const std::string& maximum_text) { return vb::Val(maximum_text) == 0; }

// What keeps the files from being written: the girders of the section data and the limits of
// the tables; with `tendons_kept` also a tendon the engines cannot take.
std::string end_of_input_fault(DepthRows& depths, bool tendons_kept) {
    const PrestressData& d = data();
    const TendonData& t = d.tendons;
    const EditorState& e = editor();
    if (d.M > 250) return "本桥单元数" + vb::Str(int32_t{d.M}) + " 超过 250";
    if (d.NG_TRUE > kMaxTendonGirders)
        return "输入钢索的主梁数" + vb::Str(int32_t{d.NG_TRUE}) + " 超过" + vb::Str(int32_t{kMaxTendonGirders});
    if (d.M + 1 > e.IHH_M + 100)
        return "节点数" + vb::Str(int32_t{d.M + 1}) + " 超过整米点数" + vb::Str(int32_t{e.IHH_M}) + " 加 100";
    if (const std::string fault = girder_outside_sections(); !fault.empty()) return fault;
    depths = station_depths();
    if (!tendons_kept) return "";
    for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg)
        for (int16_t k = 1; k <= t.NTEN(jg); ++k) {
            const std::string fault = spline_points_fault(k, jg);
            if (!fault.empty()) return fault;
            if (t.KMETHOD == kSpline && tendon_stations(k, jg, depths).count() > 800)
                return tendon_name(jg, k) + " 的坐标点数超过 800";
        }
    return "";
}

// The shared tendon data replaced by `tendons` while the engine files are written from them.
class TendonsInPlace {
public:
    explicit TendonsInPlace(TendonData& tendons) : tendons_(tendons) { std::swap(data().tendons, tendons_); }
    ~TendonsInPlace() { std::swap(data().tendons, tendons_); }
    TendonsInPlace(const TendonsInPlace&) = delete;
    TendonsInPlace& operator=(const TendonsInPlace&) = delete;

private:
    TendonData& tendons_;
};

const char* const kTendonFiles[] = {".02P", ".0P2", ".SUO", ".YYY", ".ATR"};

}  // namespace

std::string tendon_files_fault(DepthRows& depths) { return end_of_input_fault(depths, false); }

bool put_tendon_files(const std::string& editable, TendonData tendons, const DepthRows& depths, bool unchanged_kept) {
    const files::TempFolder folder("dalmetorn");
    {
        const TendonsInPlace in_place(tendons);
        write_engine_tendon_file(folder / "0P2");
        write_coordinate_table(folder / "SUO", depths);
        write_ordinate_and_arc_files(folder / "YYY", folder / "ATR");
    }
    folder.write("02P", editable);
    std::vector<std::pair<std::string, std::string>> contents;
    bool same = true;
    for (const char* ext : kTendonFiles) {
        contents.emplace_back(project_file(ext), folder.read(ext + 1));
        const auto stored = files::find_file(contents.back().first);
        same = same && stored && files::read_file(*stored) == contents.back().second;
    }
    if (same && unchanged_kept) return false;
    files::replace_files(contents);
    return true;
}

void remove_tendon_files() {
    // The engines' files first: whatever stays, no engine file is left beside an editable file
    // that holds other tendons.
    for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR", ".02P"}) files::delete_file(project_file(ext));
}

bool end_drops_every_tendon(const std::string& maximum_text) {
    const PrestressData& d = data();
    if (!zero_maximum(maximum_text)) return false;
    for (int16_t jg = 1; jg <= d.NG_TRUE && jg <= d.tendons.girders(); ++jg)
        if (d.tendons.NTEN(jg) > 0) return true;
    return false;
}

std::string end_tendon_input(const std::string& maximum_text, const std::string& radius_text) {
    PrestressData& d = data();
    TendonData& t = d.tendons;
    require_structure_unchanged();
    const bool keep = !zero_maximum(maximum_text);
    DepthRows depths;
    std::string fault = end_of_input_fault(depths, false);
    if (!fault.empty()) return fault + kNotEnded;
    if (keep) {
        if (const auto unentered = unentered_tendons(1, d.NG_TRUE); !unentered.empty())
            return unentered_tendons_message(unentered) + kNotEnded;
        if (!rejected_tendons_dropped(1, d.NG_TRUE)) return kNotEnded.substr(2);
        fault = end_of_input_fault(depths, true);
        if (!fault.empty()) return fault + kNotEnded;
    }
    if (t.KMETHOD == kPolyline) t.RDEFAULT = vb::Val(radius_text);
    if (!keep) {
        t.NTENMAX = 0;
        for (int16_t jg = 1; jg <= d.NG_TRUE; ++jg) t.NTEN(jg) = 0, t.KLAYOUT(jg) = 0;
    }
    // The tendon file and the files made from it are put in place together or not at all: the
    // engines read .0P2 and its tables, the editor .02P, and the two must hold the same tendons.
    const files::TempFolder folder("dalmetorn");
    write_tendon_file(folder / "02P", tendon_file_head(), t, d.NG_TRUE, tendon_exam());
    try {
        put_tendon_files(folder.read("02P"), t, depths, false);
    } catch (const files::ReplaceError& e) {
        return project::files_not_replaced(e, "钢索数据文件没有保存");
    }
    restamp(d, editor().structure, ".02P");
    assemble_pre_file(d.ProjectFolder, d.MainName);
    return "";
}

}  // namespace dalmetorn
