// The result files the stage loop writes stage by stage: the nodal loads and the accumulated
// support forces (.JX5), support displacements (.FR5), vertical reactions (.JX4, with the
// live-load rows of the service-load analysis in .TR2), accumulated displacements (.JX1),
// deflections on the design centre line at the influence-line stations (.JX3, with the
// live-load deflections of .555) and the deflections under the solar modes (.JX7).
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/jx/jx.h"
#include "engines/shared/deflection_summary.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

constexpr const char* kForceHeading =
    "('________________________________________','_____________________________________',/,"
    "' 支点   竖向力      绕纵轴力矩  绕横轴力矩  ','绕竖轴力矩  纵向力      横向力',/,"
    "'         (KN)         (KN*M)      (KN*M)    ','  (KN*M)     (KN)        (KN)')";
constexpr const char* kDisplacementHeading =
    "('________________________________________','_____________________________________',/,"
    "' 支点   竖向位移    绕纵轴转动  绕横轴转动  ','绕竖轴转动  纵向位移    横向位移',/,"
    "'           (M)        (ARC)        (ARC)    ','  (ARC)       (M)         (M)')";
constexpr const char* kSupportRow = "(1F5.0,6E12.5)";

// The rows of the supports present of one table (SFORCED, ...), or of the sum of two; returns
// the sum of the vertical components written.
float support_rows(const Common& c, int unit, const Mat& A, const Mat* B = nullptr) {
    float sum = 0;
    for (int32_t s = 1; s <= c.MNS; ++s) {
        if (!present(c, c.SNODE(s))) continue;
        Vec row{"ROW", 6};
        for (int32_t k = 1; k <= 6; ++k) row(k) = A(s, k + 1) + (B ? (*B)(s, k + 1) : 0.0f);
        ftn::write(unit, kSupportRow, A(s, 1), row.section(1, 6));
        sum += row(1);
    }
    return sum;
}

// A .JX4 record naming support s, the k-th present in the stage.
void support_record(const Common& c, int32_t k, int32_t s) {
    ftn::write(kJX4, "(/,'  本阶段支座 ',1I3,' 所属墩台',1I3,' 对桥中线偏心',1F10.4,' 节点号',1F5.0)", k, c.SUPPIER(s),
               c.SUPECC(s), static_cast<float>(c.SNODE(s)));
}

// The live-load rows of .TR2 for one support, combined with the dead-load and prestress force.
void service_rows(float V, float& VMAX, float& VMIN) {
    ftn::scan_key(kTR2, 12, "  恒载集中力");
    float A[8] = {}, B[8] = {};
    for (int32_t row = 1; row <= 7; ++row) {
        std::string label;
        ftn::read(kTR2, "(1A12,2F20.3)", label, A[row], B[row]);
        ftn::write(kJX4, "(1A12,2X,1E12.5,2X,1E12.5)", label, A[row], B[row]);
    }
    VMAX = VMIN = V;
    for (int32_t row : {1, 2}) {
        if (A[row] > 0) VMAX += A[row];
        if (B[row] < 0) VMIN += B[row];
    }
    VMAX += A[3];
    VMIN += B[3];
    VMAX += A[4] + A[7] > A[5] ? A[4] + A[7] : A[5];
    if (B[4] + B[7] < B[5] && B[4] + B[7] < 0) VMIN += B[4] + B[7];
    else if (B[4] + B[7] > B[5] && B[5] < 0) VMIN += B[5];
    if (A[6] > 0 && A[4] < A[6]) VMAX += A[6] - A[4];
    if (B[6] < 0 && B[4] > B[6]) VMIN += B[6] - B[4];
}

// The number after `label` in a .TR2 block heading ("  截面   5  偏心    1.500"), when it has one.
std::optional<double> heading_value(const std::string& heading, std::string_view label) {
    const std::size_t at = heading.find(label);
    if (at == std::string::npos) return std::nullopt;
    const char* begin = heading.c_str() + at + label.size();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    return value;
}

// The blocks of .TR2 follow the supports present, block k the k-th, and each heading names
// the bearing's section and eccentricity. A .TR2 written before the stage piers last changed
// has other bearings: the first block that names another bearing (or none) is reported in .JX4
// and in the log, with the service-load chain to run again, and the stage's table is left out.
bool tr2_matches_supports(const Common& c) {
    ftn::rewind(kTR2);
    engine::skip(kTR2);
    int32_t k = 0;
    for (int32_t s = 1; s <= c.MNS; ++s) {
        if (!present(c, c.SNODE(s))) continue;
        ++k;
        const std::string heading = ftn::scan_key(kTR2, 12, "  恒载集中力");
        const auto section = heading_value(heading, "截面"), ecc = heading_value(heading, "偏心");
        if (section && ecc && std::lround(*section) == c.SUPSEC(s) && std::fabs(*ecc - c.SUPECC(s)) < 0.001) continue;
        const char* message =
            "('计算阶段',1I4,' 是使用阶段，使用荷载计算文件 .TR2 的第',1I4,' 个支座块',/,A,/,"
            "'与本阶段支座',1I4,' (截面',1I4,' 对桥中线偏心',1F10.4,') 不符:',/,"
            "'.TR2 早于施工阶段的墩台数据，请重新进行使用荷载计算(首次计算或再次计算)之后再计算压力线')";
        for (int unit : {kJX4, kLog}) ftn::write(unit, message, c.ISTG, k, heading, k, c.SUPSEC(s), c.SUPECC(s));
        return false;
    }
    return true;
}

// The rows of .555 for one station: the solar row and three rows each of vehicle, trailer and
// crowd, each a deflection and a rotation.
void live_load_rows(bool rewritten) {
    static const char* labels[10] = {"太阳照射    ", "汽  挠度最大", "    转角最大", "    转角最小", "挂  挠度最大",
                                     "    转角最大", "    转角最小", "人  挠度最大", "    转角最大", "    转角最小"};
    const engine::SectionDeflections rows = engine::read_section_deflections(k555, rewritten);
    for (std::size_t row = 0; row < rows.size(); ++row)
        ftn::write(kJX3, "(6X,1A12,2X,F12.8,F16.8)", std::string(labels[row]), rows[row][0], rows[row][1]);
}

}  // namespace

void write_stage_heading(const Common& c, int unit) {
    if (service_stage(c))
        ftn::write(unit, "(/,'@@@@@@@@  计算阶段(使用阶段)',1I6,'  第',I6,' 天   ','@@@@@@@@@@@@@@@@@@')", c.ISTG,
                   c.DAY(c.ISTG));
    else
        ftn::write(unit, "(/,'@@@@@@@@  计算阶段(施工阶段)',1I6,'  第',I6,' 天   ','@@@@@@@@@@@@@@@@@@')", c.ISTG,
                   c.DAY(c.ISTG));
}

void write_step_heading(const Common& c, int unit) {
    ftn::write(unit, "(/,'########  施工阶段',1I6,'  第',I6,' 天   ###########','#################')", c.ISTG,
               c.DAY(c.ISTG));
}

void write_support_list(const Common& c, int unit) {
    ftn::write(unit, "(/,1I6,'  ------------------ 全部支座总数',/)", c.MNS);
    ftn::write_list(unit, " 支座所在截面  墩台号 相对桥梁中线偏心 节点号");
    for (int32_t s = 1; s <= c.MNS; ++s)
        ftn::write(unit, "(6X,2I6,10X,1F10.4,10X,I6)", c.SUPSEC(s), c.SUPPIER(s), c.SUPECC(s), c.SNODE(s));
    ftn::write(unit, "('======================================================')");
}

void write_nodal_loads(const Common& c) {
    static const char* heading[2] = {
        "(' 主梁',I3,' 恒载',/,' 节点   竖向力      绕纵轴力矩  绕横轴力矩  ','绕竖轴力矩  纵向力      横向力',/,"
        "'         (KN)         (KN*M)      (KN*M)    ','  (KN*M)     (KN)        (KN)')",
        "(' 主梁',I3,' 预加力荷载',/,' 节点   竖向力      绕纵轴力矩  绕横轴力矩  ','绕竖轴力矩  纵向力      横向力',/,"
        "'         (KN)         (KN*M)      (KN*M)    ','  (KN*M)     (KN)        (KN)')"};
    for (int32_t col = 1; col <= 2; ++col) {
        ftn::write_list(kJX5);
        for (int32_t g = 1; g <= c.NG; ++g) {
            ftn::write(kJX5, heading[col - 1], g);
            for (int32_t j = 1; j <= c.M + 1; ++j) {
                const int32_t n = c.NL(j, g);
                ftn::write(kJX5, "(I5,6E12.5)", j, c.pp.section(6 * n - 5, 6 * n, col));
            }
        }
    }
}

namespace {

// The reactions the scaffolding carries at the end of the stage, node by node, under dead load
// and under prestress: vertical, along and across the girder, in the frames of the nodes. With
// the support forces they balance the loads of the stages so far; a prop only pushes.
void write_scaffold_results(const Common& c) {
    if (c.KSCAFFOLD != 1) return;
    std::vector<int32_t> nodes;
    for (const ScaffoldNode& s : scaffold_nodes(c)) nodes.push_back(s.node);
    if (nodes.empty()) return;
    ftn::write_list(kJX5);
    ftn::write_list(kJX5, " 到本施工阶段末, 支架反力累计:");
    ftn::write_list(kJX5, static_cast<int32_t>(nodes.size()), "     ----- 本期支架上的节点数");
    ftn::write(kJX5, "('________________________________________','_____________________________________',/,"
                     "' 节点   恒载竖向力  预应力竖向力 恒载纵向力  ','预应力纵向力 恒载横向力  预应力横向力',/,"
                     "'         (KN)        (KN)        (KN)      ','  (KN)        (KN)        (KN)')");
    for (int32_t n : nodes)
        ftn::write(kJX5, "(1I5,6E12.5)", n, c.SCAFRD(n), c.SCAFRP(n), c.SCAFRHD(n, 1), c.SCAFRH(n, 1), c.SCAFRHD(n, 2),
                   c.SCAFRH(n, 2));
}

// The nodes where the girder left its scaffolding in the stage, and those where it came back
// down onto it: the report keeps them (the log goes with a good run).
void write_scaffold_changes(const Common& c) {
    const auto list = [](const char* title, const std::vector<int32_t>& nodes) {
        if (nodes.empty()) return;
        ftn::write_list(kJX5);
        ftn::write_list(kJX5, title);
        ftn::write(kJX5, "(10I6)", nodes);
    };
    list(" 本阶段主梁离开支架的节点 (支架只受压, 其支架反力已作为荷载放松):", c.lifted_off);
    list(" 本阶段主梁重新压上支架的节点 (支架自接触时起受力):", c.pressed_back);
}

}  // namespace

void write_support_results(const Common& c) {
    ftn::write_list(kJX5);
    ftn::write_list(kJX5, " 本期恒载下支座受力累计:");
    ftn::write_list(kJX5, c.NSUPL, "     ----- 本期实有支座个数:");
    ftn::write(kJX5, kForceHeading);
    const float S1 = support_rows(c, kJX5, c.SFORCED);
    ftn::write(kJX5, "(' 合计',1E12.5)", S1);
    ftn::write_list(ftn::kConsole, "  恒载下支座竖向力累计 S1=", S1);

    ftn::write_list(kJX5);
    for (int unit : {kJX5, ftn::kConsole}) ftn::write_list(unit, " 本期预应力作用下支座受力累计:");
    ftn::write(kJX5, kForceHeading);
    const float S2 = support_rows(c, kJX5, c.SFORCEP);
    for (int unit : {kJX5, ftn::kConsole}) ftn::write(unit, "(' 合计',1E12.5)", S2);

    ftn::write_list(kJX5);
    ftn::write_list(kJX5, " 到本施工阶段末, 恒载和预应力联合作用下支座受力累计:");
    ftn::write(kJX5, kForceHeading);
    support_rows(c, kJX5, c.SFORCED, &c.SFORCEP);
    ftn::write(kJX5, "(' 合计',1E12.5)", S1 + S2);

    write_scaffold_results(c);
    write_scaffold_changes(c);

    // A support pressed by little may lift off; one pulled has lifted.
    for (int32_t s = 1; s <= c.MNS; ++s) {
        const float V = c.SFORCED(s, 2) + c.SFORCEP(s, 2);
        if (V > 0 && V < 10.0f)
            ftn::write(kLog, "(/,' 注意: 本施工阶段中第',I3,' 个支座受到的全部压力','仅有',E15.6,' KN, 有可能发生脱空!',/)", s, V);
        else if (V < 0)
            ftn::write(kLog, "(/,' 注意: 本施工阶段中第',I3,' 个支座受到的上拔力',E15.6,' KN ',/)", s, V);
    }

    ftn::write_list(kFR5);
    ftn::write_list(kFR5, " 本期恒载下梁在支座上位移累计:");
    ftn::write_list(kFR5, c.NSUPL, " ---- 本期实际有支座总数");
    ftn::write(kFR5, kDisplacementHeading);
    support_rows(c, kFR5, c.SDISPD);
    ftn::write_list(kFR5);
    ftn::write_list(kFR5, " 本期预应力作用下梁在支座上位移累计:");
    ftn::write(kFR5, kDisplacementHeading);
    support_rows(c, kFR5, c.SDISPP);
    ftn::write_list(kFR5);
    ftn::write_list(kFR5, "到本阶段末, 恒载和预应力联合作用下梁在支座上位移累计:");
    ftn::write(kFR5, kDisplacementHeading);
    support_rows(c, kFR5, c.SDISPD, &c.SDISPP);
}

void write_reactions(const Common& c) {
    ftn::write_list(kJX4);
    if (!service_stage(c)) {
        ftn::write(kJX4,
                   "('####################################################',/,'计算阶段',1I4,' (施工阶段)',1I4,"
                   "' 个支座在恒载和预应力下的竖向力:',/,'____________________________________________________',/)",
                   c.ISTG, c.NSUPL);
        int32_t k = 0;
        for (int32_t s = 1; s <= c.MNS; ++s) {
            if (!present(c, c.SNODE(s))) continue;
            support_record(c, ++k, s);
            ftn::write_list(kJX4, "               竖向力(KN)");
            ftn::write(kJX4, "('  恒  载    ',2X,1E12.5)", c.SFORCED(s, 2));
            ftn::write(kJX4, "('  预应力    ',2X,1E12.5)", c.SFORCEP(s, 2));
            ftn::write(kJX4, "('  合  计    ',2X,1E12.5)", c.SFORCED(s, 2) + c.SFORCEP(s, 2));
        }
        return;
    }
    ftn::rewind(kTR2);
    int32_t first = 0, supports = 0;
    ftn::read_list(kTR2, first, supports);
    if (supports != c.NSUPL) {
        ftn::write(kJX4,
                   "('计算阶段',1I4,' 是使用阶段，该阶段的，支座总数',1I4,/,'与使用荷载计算文件 .000 中输入的支座总数',"
                   "1I4,'不相等',/,'请更正输入错误的数据，并重新计算')",
                   c.ISTG, c.NSUPL, supports);
        return;
    }
    if (!tr2_matches_supports(c)) return;
    ftn::rewind(kTR2);
    ftn::read_list(kTR2, first, supports);
    ftn::write(kJX4,
               "('####################################################',/,'计算阶段',1I4,' (使用阶段)',1I4,"
               "' 个支座的竖向力:',/,'__________________________________________________',/)",
               c.ISTG, c.NSUPL);
    int32_t k = 0;
    for (int32_t s = 1; s <= c.MNS; ++s) {
        if (!present(c, c.SNODE(s))) continue;
        support_record(c, ++k, s);
        ftn::write(kJX4, "('               竖向力最大    竖向力最小(KN)')");
        const char* row = "(1A12,2X,1E12.5,2X,1E12.5)";
        ftn::write(kJX4, row, "  恒  载    ", c.SFORCED(s, 2), c.SFORCED(s, 2));
        ftn::write(kJX4, row, "  预应力    ", c.SFORCEP(s, 2), c.SFORCEP(s, 2));
        float VMAX = 0, VMIN = 0;
        service_rows(c.SFORCED(s, 2) + c.SFORCEP(s, 2), VMAX, VMIN);
        ftn::write(kJX4, row, "  合计      ", VMAX, VMIN);
    }
}

void write_displacements(const Common& c) {
    static const char* titles[2] = {" 结构自重、施工荷载及徐变产生的累计位移(m)", "预加力及徐变产生的累计位移(m)"};
    for (int32_t table = 0; table < 2; ++table) {
        const auto& D = table == 0 ? c.DSUMD : c.DSUMP;
        ftn::write_list(kJX1);
        ftn::write_list(kJX1, titles[table]);
        for (int32_t g = 1; g <= c.NG; ++g) {
            ftn::write_list(kJX1, " 主梁", g);
            ftn::write(kJX1, "('截面    沿竖向         沿纵向        沿径向')");
            for (int32_t j = 1; j <= c.M + 1; ++j)
                if (active_section(c, j)) ftn::write(kJX1, "(I4,3E14.6)", j, D(g, j, 1), D(g, j, 2), D(g, j, 3));
        }
    }
}

void write_accumulated(const Common& c, int32_t j) {
    const int32_t base = (c.NG + 1) * (j - 1);
    ftn::write(kJX6, "(I4,'   --------截面, 各主梁的挠度(M)')", j);
    ftn::write(kJX6, "(6E13.6)", c.DEFCUM.section(base + 1, base + c.NG));
    ftn::write(kJX6, "(1E13.6,'  -----整体截面转角(弧度)')", c.DEFCUM(base + c.NG + 1));
}

// Between two girders on either side of the line the deflection is interpolated; otherwise
// (the line on a girder, one girder, every girder on one side) it is the deflection of the
// girder nearest the line.
float centre_line_deflection(const Common& c, int32_t j) {
    const int32_t t = c.KTS(j), base = (c.NG + 1) * (j - 1);
    auto offset = [&](int32_t g) { return c.SC0(t, g + 1) + c.XSC(t); };
    for (int32_t k = 1; k <= c.NG - 1; ++k)
        if (offset(k) < 0 && offset(k + 1) > 0) {
            const float W = c.SC0(t, k + 2) - c.SC0(t, k + 1), D = offset(k + 1);
            const float DA = c.DEFCUM(base + k), DB = c.DEFCUM(base + k + 1);
            return DB - (DB - DA) * D / W;
        }
    int32_t nearest = 1;
    for (int32_t g = 2; g <= c.NG; ++g)
        if (std::fabs(offset(g)) < std::fabs(offset(nearest))) nearest = g;
    return c.DEFCUM(base + nearest);
}

void position_555(const Common&, bool& rewritten) { rewritten = engine::position_deflection_table(k555); }

void write_station(const Common& c, int32_t j, bool rewritten) {
    bool station = false;
    for (int32_t q = 1; q <= 2 * c.NS_2 - 1; ++q) station = station || c.ISTAN(q) == j;
    if (!station) return;
    bool mid = false;
    for (int32_t k = 1; k <= c.NS_2 - 1; ++k) mid = mid || c.MID(k) == j;
    if (mid)
        ftn::write(kJX3, "(/,'  跨中截面',1I4,' 在桥梁设计中心线处的','恒、预、活载挠度与转角 ')", j);
    else
        ftn::write(kJX3, "(/,'  支点截面',1I4,' 在桥梁设计中心线处的','恒、预、活载挠度与转角 ')", j);
    ftn::write(kJX3, "(6X,'荷  载',10X,'  挠度(M) ',8X,'转角(弧度)')");
    ftn::write(kJX3, "(6X,1A12,2X,F12.8,F16.8)", "恒载、预应力", centre_line_deflection(c, j),
               c.DEFCUM((c.NG + 1) * j));
    if (service_stage(c)) live_load_rows(rewritten);
}

void write_solar(const Common& c) {
    for (int32_t m = 1; m <= 2; ++m) {
        if (m == 1) ftn::write(kJX7, "(/,'%%%%%%%%%%%%%%%%%% 日照模式一作用下梁的挠度: ',/,I4,' 个截面 ')", c.NSEC);
        else ftn::write(kJX7, "(/,'%%%%%%%%%%%%%%%%%% 日照模式二作用下梁的挠度: ',/,I4,' 个截面 ')", c.NSEC);
        Vec row{"ROW", c.NG};
        for (int32_t j = 1; j <= c.M + 1; ++j) {
            if (!active_section(c, j)) continue;
            for (int32_t g = 1; g <= c.NG; ++g) row(g) = c.PSUN(6 * c.NL(j, g) - 5, m);
            ftn::write(kJX7, "(I4,'   --------截面, 各主梁的挠度(M)')", j);
            ftn::write(kJX7, "(6E13.6)", row.section(1, c.NG));
        }
    }
}

}  // namespace jx
