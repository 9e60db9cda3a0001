// The start of nagi's run: the general data of .0AA and .0A4, the section-type values of .SE1,
// the node blocks and plan coordinates of .PDA, the steel modulus of .0P9, the tendons of every
// girder (.0P2 and .YYY, read once) and the installation bookkeeping of the stages.
#include <algorithm>
#include <array>
#include <string>

#include "engines/nagi/actions.h"
#include "engines/nagi/nagi.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace nagi {

using engine::pass_over;
using engine::skip;
using prestress::check_limit;

namespace {

// .0AA with the represented girders of .0A4.
void read_general_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    skip(k0AA);
    engine::read_general_values(k0AA, c);
    check_limit(c.at.M, "M", c.M, prestress::kMaxElements);
    check_limit(c.at.NTS, "NTS", c.NTS, 50);
    const engine::RepresentedGirders r = engine::represented_girders(c.project, k0A4, c.NG);
    c.NG = r.NG;
    c.at.NG = r.girders_place(c.at.NG);
    check_limit(c.at.NG, "NG", c.NG, 48);
    c.NG_TRUE = r.NG_TRUE;
    for (int32_t p = 1; p <= c.NG_TRUE; ++p) c.G_NUMBER(p) = r.G_NUMBER(p);
    c.G_NUMBER_at = r.numbers;
    ftn::write_list(ftn::kConsole, " 001  (G_NUMBER(i),i=1,NG_TRUE)");
    ftn::write_list(ftn::kConsole, c.G_NUMBER.section(1, c.NG_TRUE));
    ftn::write_list(ftn::kConsole);

    GirderLine& g = c.girder;
    g.M = c.M, g.NG = c.NG, g.kind = r.kind;
    skip(k0AA);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", 26}, isup_2{"isup_2", 26}, isup_1{"isup_1", 26};
    Vec span{"Span", 26};
    const engine::NodeLists lists =
        engine::read_node_lists(k0AA, isup.section(1, c.NS), isup_2.section(1, c.NS_2), isup_1.section(1, c.NS_2),
                                g.KTS.section(1, c.M + 1), g.RR0.section(1, c.M + 1), g.LL.section(1, c.M),
                                span.section(1, c.NSPAN), span.section(1, c.NSPAN_2));
    g.RR0_at = lists.place(engine::NodeLists::kRR0);
    g.LL_at = lists.place(engine::NodeLists::kLL);
    // The modulus of the girder concrete, after the settlements.
    engine::pass_settlements(k0AA, c.NS, c.NS_2);
    c.E = engine::read_girder_concrete(k0AA).E;
    ftn::close(k0AA);

    // A straight centre line carries a radius of 1.0E15 of either sign. The grid of the stage
    // analysis bends its lines with the radius as given, however large.
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        c.ANCHOR(i) = 0;
        c.RPLAN(i) = g.RR0(i);
        if (g.RR0(i) > 999950) g.RR0(i) = 1.0E15f;
        if (g.RR0(i) < -999950) g.RR0(i) = -1.0E15f;
    }
    c.Z(1) = 0;
    for (int32_t i = 1; i <= c.M; ++i) c.Z(i + 1) = c.Z(i) + g.LL(i);
}

// .SE1: the shear centre XSC and the centroid XCC of every section type and the web-line
// distances SC0 of every section type and girder.
void read_section_values(Common& c) {
    const int32_t NTS = c.NTS, NG = c.NG, M = c.M;
    check_limit(c.at.NG, "NG+2", NG + 2, 50);
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    std::vector<float> six(static_cast<std::size_t>(6 * NTS));
    skip(kSE1);
    ftn::read_list(kSE1, six);
    for (int32_t k = 1; k <= NTS; ++k) c.girder.XSC(k) = six[static_cast<std::size_t>(6 * (k - 1) + 2)];
    for (int32_t values : {4 * NTS, 2, M + 1, M + 1, M + 1}) {
        skip(kSE1);
        pass_over(kSE1, values);
    }
    skip(kSE1);
    ftn::read_list(kSE1, six);
    for (int32_t k = 1; k <= NTS; ++k) c.XCC(k) = six[static_cast<std::size_t>(6 * (k - 1) + 3)];
    skip(kSE1);
    pass_over(kSE1, NTS * NG);
    skip(kSE1);
    pass_over(kSE1, (M + 1) * 10 * 2);
    std::string title;
    ftn::read(kSE1, "(1a16)", title);
    pass_over(kSE1, NTS * (NG + 1) * 3);
    skip(kSE1);
    std::vector<float> sc0(static_cast<std::size_t>(NTS * (NG + 2)));
    ftn::read_list(kSE1, sc0);
    for (int32_t k = 1; k <= NTS; ++k)
        for (int32_t j = 1; j <= NG + 2; ++j) c.girder.SC0(k, j) = sc0[static_cast<std::size_t>((k - 1) * (NG + 2) + j - 1)];
    ftn::close(kSE1);
}

// .PDA: per node the angle of the principal axes and the web angle and centroid depth of every
// girder.
void read_node_blocks(Common& c) {
    const int32_t M = c.M, NG = c.NG;
    GirderLine& g = c.girder;
    ftn::open(kPDA, c.project.file(".PDA"), ftn::Status::Old);
    std::vector<float> values(static_cast<std::size_t>(NG));
    for (int32_t j = 1; j <= M + 1;) {
        std::string head;
        ftn::read(kPDA, "(1A16)", head);
        if (head != " THETA--主座标轴") continue;
        ftn::read_list(kPDA, g.THETA(j));
        skip(kPDA);
        pass_over(kPDA, NG);
        skip(kPDA);
        ftn::read_list(kPDA, values);
        for (int32_t i = 1; i <= NG; ++i) g.ALPHA(j + (i - 1) * (M + 1)) = values[static_cast<std::size_t>(i - 1)];
        skip(kPDA);
        pass_over(kPDA, NG);
        skip(kPDA);
        ftn::read_list(kPDA, values);
        for (int32_t i = 1; i <= NG; ++i) g.VCI(j + (i - 1) * (M + 1)) = values[static_cast<std::size_t>(i - 1)];
        skip(kPDA);
        pass_over(kPDA, 2 * NG);
        skip(kPDA);
        pass_over(kPDA, 2);  // the shear centre
        ++j;
    }
    ftn::close(kPDA);
}

// .SE3: the girders' inertia for vertical bending and area at every node.
void read_girder_sections(Common& c) {
    const int32_t M = c.M, NG = c.NG;
    c.GIU = ftn::Array<float, 2>{"GIU", M + 1, NG};
    c.GAA = ftn::Array<float, 2>{"GAA", M + 1, NG};
    std::vector<float> values(static_cast<std::size_t>(4 * NG));  // GIU, GID, GAA, GIV of every girder
    ftn::open(kSE3, c.project.file(".SE3"), ftn::Status::Old);
    c.SE3_at.clear();
    for (int32_t i = 1; i <= M + 1; ++i) {
        ftn::scan_key(kSE3, 16, " (GIU(J),GID(J),");
        const engine::ReadPlace at = engine::next_read(kSE3);
        ftn::read_list(kSE3, values);
        c.SE3_at.push_back(at.ended(kSE3));
        for (int32_t j = 1; j <= NG; ++j) {
            c.GIU(i, j) = values[static_cast<std::size_t>(4 * (j - 1))];
            c.GAA(i, j) = values[static_cast<std::size_t>(4 * (j - 1) + 2)];
        }
    }
    ftn::close(kSE3);
}

// The number of stages, record 2 of .0P5.
int32_t stage_count(const engine::Project& project) {
    ftn::open(k0P5, project.file(".0P5"), ftn::Status::Old);
    skip(k0P5);
    int32_t NSTAGE = 0;
    ftn::read_list(k0P5, NSTAGE);
    ftn::close(k0P5);
    return NSTAGE;
}

}  // namespace

void read_structure(Common& c) {
    read_general_data(c);
    read_section_values(c);
    read_node_blocks(c);
    read_girder_sections(c);
    c.edition = engine::code_edition(c.project, k0A7);
    int32_t OPT4 = 1;
    prestress::read_OPT4(kSE1, c.project.file(".002"), OPT4);
    c.one_member = !(c.girder.kind == "HOL" || (c.girder.kind == "TTT" && OPT4 == 0));
    int32_t KCMODE = 0;
    prestress::M1M2READ2(k0P2, c.project.file(".0P2"), c.NG, c.M + 1, KCMODE, c.MAXNT, c.M1M2, c.MAXDD);
    ftn::write_list(ftn::kConsole, " M1M2=", c.M1M2);
    c.NSTAGE = stage_count(c.project);
    c.loss.Ey = READ4(c.project);
    XYXY(c);
}

float READ4(const engine::Project& project) {
    ftn::open(k0P9, project.file(".0P9"), ftn::Status::Old);
    ftn::scan_key(k0P9, 12, "&&&&&&&&&&&&");
    skip(k0P9, 12);
    float Ey = 0;
    const engine::ReadPlace at = engine::next_read(k0P9);
    ftn::read_list(k0P9, Ey);
    // The losses divide by the modulus: a damaged steel file must not end the run in a trap.
    if (!(Ey > 0)) engine::refuse_value(at.ended(k0P9), "预应力钢筋(钢丝)的弹性模量 Ey", engine::value_text(Ey), "应大于 0");
    ftn::close(k0P9);
    return Ey;
}

void XYXY(Common& c) {
    GirderLine& g = c.girder;
    const prestress::CentreLine line{c.M, c.NG, g.RR0, g.LL, g.KTS, c.XCC};
    prestress::girder_line_points(kPDA, c.project.file(".PDA"), line,
                                  [&](int32_t i, float X, float Y, float A, int32_t j, float D) {
                                      const int32_t n = i + (j - 1) * (c.M + 1);
                                      prestress::XJYJ(X, Y, A, D, g.XG(n), g.YG(n));
                                      // The radius of the girder line, as the grid takes it.
                                      g.RG(n) = c.RPLAN(i) - D;
                                      if (g.RG(n) == 0)
                                          engine::refuse_value(g.RR0_at, "RR0(" + std::to_string(i) + ")",
                                                               engine::value_text(c.RPLAN(i)),
                                                               "使主梁" + std::to_string(j) + " (偏离中线 " +
                                                                   engine::value_text(D) +
                                                                   " M) 位于平面曲线圆心, 其平面半径为零, 请检查平面线型");
                                  });
    // Every element must lie on the arc of its girder line's radii.
    for (int32_t j = 1; j <= c.NG; ++j)
        for (int32_t i = 1; i <= c.M; ++i) {
            const int32_t n = i + (j - 1) * (c.M + 1);
            if (!prestress::arc_holds(CL(g, i, j), g.RG(n), g.RG(n + 1)))
                engine::refuse_value(g.RR0_at.through(g.LL_at),
                                     "RR0(" + std::to_string(i) + "),RR0(" + std::to_string(i + 1) + "),LL(" +
                                         std::to_string(i) + ")",
                                     engine::values_text(std::array{c.RPLAN(i), c.RPLAN(i + 1), g.LL(i)}),
                                     "使主梁" + std::to_string(j) + " 单元" + std::to_string(i) + " 的平面半径 " +
                                         engine::values_text(std::array{g.RG(n), g.RG(n + 1)}) +
                                         " 放不下其长度 " + engine::value_text(CL(g, i, j)) +
                                         " M, 单元无法布置, 请检查平面线型");
        }
}

namespace {

std::string girder_name(int32_t g) { return "主梁" + std::to_string(g); }

// The points of tendon k of a store that lay_tendon could not lay out, read at the tendon's
// records of .0P2: abscissae not ascending, or (a polyline's) bends of the turning points whose
// tangents overlap, named with the abscissae and radii.
[[noreturn]] void refuse_layout(int32_t g, int32_t k, const prestress::TendonStore& s,
                                const prestress::TendonCurve& curve) {
    std::vector<float> x, R;
    for (int32_t j = 1; j <= s.NPT(k); ++j) {
        const int32_t q = prestress::IDD(s.NPT, k, j);
        x.push_back(s.XP(q));
        if (j > 1 && j < s.NPT(k)) R.push_back(s.RP(q));
    }
    const engine::ReadPlace& at = s.at[static_cast<std::size_t>(k - 1)];
    const std::string tendon = girder_name(g) + " 钢索" + std::to_string(k);
    if (curve.arcs_overlap())
        engine::refuse_value(at, tendon + " 的转点横座标", engine::values_text(x),
                             "及半径 " + engine::values_text(R) + " 使相邻转点的弯曲段互相重叠 (切线长度之和大于其间导线的长度), 钢索无法布置");
    engine::refuse_value(at, tendon + " 的控制点横座标", engine::values_text(x), "不是由小到大排列, 无法确定钢索曲线");
}

// A girder's tendon table as a refusal names it: its records of .0P2 and the sections
// M1--M2 of each tendon.
std::string tendon_table(int32_t g, const std::vector<Tendon>& list) {
    std::string text = girder_name(g) + " 的 " + std::to_string(list.size()) + " 根钢索";
    if (list.empty()) return text;
    text += " (" + list.front().at.through(list.back().at).text() + ":";
    for (const Tendon& t : list) text += " " + std::to_string(t.M1) + "--" + std::to_string(t.M2);
    return text + ")";
}

// A hollow slab's girder g missing from G_NUMBER (`numbers` as read) takes the ordinates of
// the represented girder `last` before it, which must have the same tendons: without one, or
// with other tendons, it is refused naming the list and the tendon tables.
void check_borrowed(const Common& c, int32_t g, int32_t last, const std::string& numbers) {
    const std::string missing = "不含" + girder_name(g);
    if (last == 0)
        engine::refuse_value(c.G_NUMBER_at, "G_NUMBER", numbers, missing + ", 其前又没有代表主梁, 无法取得钢索竖座标");
    const std::vector<Tendon>& from = c.tendons[static_cast<std::size_t>(last - 1)];
    const std::vector<Tendon>& list = c.tendons[static_cast<std::size_t>(g - 1)];
    bool same = from.size() == list.size();
    for (std::size_t k = 0; same && k < list.size(); ++k) same = from[k].M1 == list[k].M1 && from[k].M2 == list[k].M2;
    if (!same)
        engine::refuse_value(c.G_NUMBER_at, "G_NUMBER", numbers,
                             missing + ", 其钢索表与" + girder_name(last) + " 不同, 无法借用其钢索竖座标: " +
                                 tendon_table(g, list) + ", " + tendon_table(last, from));
}

}  // namespace

void read_tendons(Common& c) {
    const int32_t NG = c.NG, NG_TRUE = c.NG_TRUE;
    ftn::open(kYYY, c.project.file(".YYY"), ftn::Status::Old);
    const std::vector<prestress::TendonStore> stores =
        prestress::read_all_tendons({k0P2, c.project.file(".0P2"), kYYY}, NG, c.G_NUMBER, NG_TRUE, c.Z, c.MAXNT,
                                    c.MAXDD, c.M1M2, c.tendon_data);
    ftn::close(kYYY);

    c.tendons.assign(static_cast<std::size_t>(NG), {});
    int32_t last = 0;  // the represented girder read last
    for (int32_t g = 1; g <= NG; ++g) {
        const prestress::TendonStore& s = stores[static_cast<std::size_t>(g - 1)];
        const bool represented = prestress::represented_position(c.G_NUMBER, NG_TRUE, g) != 0;
        std::vector<Tendon>& list = c.tendons[static_cast<std::size_t>(g - 1)];
        for (int32_t k = 1; k <= c.tendon_data.NTEN(g); ++k) {
            Tendon t;
            t.M1 = s.TABLE(k, 1), t.M2 = s.TABLE(k, 2), t.left = s.TABLE(k, 3), t.right = s.TABLE(k, 4);
            t.PJACK[0] = s.PJACK(k, 1), t.PJACK[1] = s.PJACK(k, 2), t.AREA = s.AREA(k);
            t.at = s.at[static_cast<std::size_t>(k - 1)];
            if (represented)
                for (int32_t n = t.M1; n <= t.M2; ++n) t.YTEN(n) = s.Y(prestress::IST(s.TABLE, k, n));
            if (!prestress::lay_tendon(s, c.tendon_data.KCMODE, k, t.curve)) refuse_layout(g, k, s, t.curve);
            list.push_back(t);
        }
        if (represented) {
            last = g;
            continue;
        }
        // A hollow slab's girder without ordinates of its own carries those of the represented
        // girder before it.
        check_borrowed(c, g, last, engine::values_text(c.G_NUMBER.section(1, NG_TRUE)));
        const std::vector<Tendon>& from = c.tendons[static_cast<std::size_t>(last - 1)];
        for (std::size_t k = 0; k < list.size(); ++k) list[k].YTEN = from[k].YTEN;
    }
}

void NMAM(Common& c, const prestress::StageData& stage) {
    for (int32_t i = 1; i <= stage.NSEG; ++i) {
        const int32_t k = stage.SEG(i);
        c.INSTAL(k) = c.INSTAL(k) + k;
    }
    c.NINSTAL = c.NINSTAL + stage.NSEG;
}

}  // namespace nagi
