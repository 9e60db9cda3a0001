// Unit-load influence lines by the reciprocal theorem: the horizontal lines of every support
// (.TUZ), the support-reaction lines with the 1 m settlement of every support (.IN1, .331,
// .332), and the section-force, deflection and twist lines of a vertical unit force and a unit
// torque moving over the nodes, kept in the scratch file .IN2 and then written to .IN1.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace tuz {

double loaded_scale(double force, double displacement, int support, int node, int degree) {
    if (displacement == 0) {
        ftn::write(kLog, "(' 墩台',I3,' (结点',I4,') 在单位荷载下第',I2,' 个自由度的位移为零, 无法求其影响线')",
                   support, node, degree);
        ftn::write_list(kLog, " 请检查该墩台及支座的约束条件");
        ftn::stop(1);
    }
    return force / displacement;
}

namespace {

void clear_loads(Common& c) {
    for (int j = 1; j <= c.NDOF; ++j) c.R(j, 1) = c.R(j, 2) = 0;
}

void write_line(int unit, Vec& line, int count) { ftn::write(unit, "(6E13.6)", line.section(1, count)); }

// The flexure-torsion freedoms of the element from node n to n+1 in column K of R.
void element_freedoms(const Common& c, int n, int K, double D[8]) {
    for (int j = 1; j <= 4; ++j) {
        D[j - 1] = c.R(7 * (n - 1) + j, K);
        D[j + 3] = c.R(7 * n + j, K);
    }
}

// The displacements of every node (all seven freedoms) under a unit load on each restrained
// freedom of a support node, in the restraint order (vertical, the rotations about the
// transverse and the longitudinal axis, transverse, the rotation about the vertical axis,
// longitudinal), read on the shear centre (ECQM), solved in pairs, two load columns of R at a
// time.
using Responses = ftn::Array<double, 3>;  // (node, freedom, restrained freedom)

void restraint_responses(Common& c, int I0, Responses& moved) {
    static const int restrained[6] = {1, 2, 3, 5, 6, 7};
    for (int pair = 0; pair < 3; ++pair) {
        clear_loads(c);
        for (int col = 1; col <= 2; ++col) c.R(I0 + restrained[2 * pair + col - 1], col) = 1.0;
        SOLVE(c.SK, c.R, c.ID, c.NDOF);
        ECQM(c);
        for (int col = 1; col <= 2; ++col)
            for (int w = 1; w <= c.M + 1; ++w)
                for (int d = 1; d <= 7; ++d) moved(w, d, 2 * pair + col) = c.R(7 * (w - 1) + d, col);
    }
}

// R as the solution of one pair left it: its two columns from the responses to restrained
// freedoms `first` and `first` + 1.
void restore_pair(Common& c, const Responses& moved, int first) {
    for (int col = 1; col <= 2; ++col)
        for (int w = 1; w <= c.M + 1; ++w)
            for (int d = 1; d <= 7; ++d) c.R(7 * (w - 1) + d, col) = moved(w, d, first + col - 1);
}

// The influence line of restraint component i of a support for a unit load on freedom d of
// the node it moves over. The load displaces the support node as a unit load on each of the
// support's freedoms moves that node (the reciprocal theorem), and the pier answers those
// displacements with its whole restraint matrix: the ordinate at node w is the sum over j of
// A11(i, j) times freedom d of node w under the unit load on restrained freedom j, so that a
// restraint that couples its freedoms (a pier fixed to the girder) is taken whole.
void reaction_line(const Common& c, const DMat& A, const Responses& moved, int i, int d, double sign, Vec& line) {
    for (int w = 1; w <= c.M + 1; ++w) {
        double sum = 0;
        for (int j = 1; j <= 6; ++j) sum += A(i, j) * moved(w, d, j);
        line(w) = static_cast<float>(sign * sum);
    }
}

Responses responses_store() { return Responses{"moved", kMaxElements + 1, 7, 6}; }

}  // namespace

void horizontal_lines(Common& c) {
    ftn::open(kPILread, c.project.file(".PIL"), ftn::Status::Old);
    DMat A{"A11", 6, 6};
    DVec F1{"F1", 6};
    Vec HX1{"HX1", kMaxElements + 1}, HX2{"HX2", kMaxElements + 1};
    Vec HZ1{"HZ1", kMaxElements + 1}, HZ2{"HZ2", kMaxElements + 1};
    const int nodes = c.M + 1;
    c.restraint_moves.clear();
    for (int k = 1; k <= c.NS_2; ++k) {
        const int n = c.INS(k, 1), I0 = 7 * (n - 1);
        ftn::write(kLog, "(' 计算墩台',I3,'  的纵向水平力和横向水平力影响线')", k);
        PILE11(kPILread, A, F1);
        Responses& moved = c.restraint_moves.emplace_back(responses_store());
        restraint_responses(c, I0, moved);
        // The radial force under a radial force and under a torque moving over the girder; the
        // longitudinal force under a longitudinal force and under a moment about the
        // transverse axis.
        reaction_line(c, A, moved, 4, 5, 1, HX1);
        reaction_line(c, A, moved, 4, 3, 1, HX2);
        reaction_line(c, A, moved, 6, 7, 1, HZ1);
        reaction_line(c, A, moved, 6, 2, -1, HZ2);
        ftn::write(kTUZ, "(/,/,/,'  墩台 ',I4,' 的纵向影响线',/,'==============================================',/)", k);
        ftn::write_list(kTUZ);
        ftn::write_list(kTUZ, "  单位径向力 Px=1 引起的顶轴径向力影响线  (KN/KN)");
        write_line(kTUZ, HX1, nodes);
        ftn::write_list(kTUZ, "  单位径向力 Px=1 引起的墩顶绕Z轴力矩影响线(KNM/KN)");
        write_line(kTUZ, HX2, nodes);
        ftn::write_list(kTUZ);
        ftn::write_list(kTUZ, "  单位轴向力 Pz=1 引起的墩顶轴向力影响线  (KN/KN)");
        write_line(kTUZ, HZ1, nodes);
        ftn::write_list(kTUZ, "  单位轴向力 Pz=1 引起的墩顶绕X轴力矩影响线(KNM/KN)");
        write_line(kTUZ, HZ2, nodes);
    }
    ftn::close(kPILread);
    ftn::close(kTUZ);
}

namespace {

// The reactions of every input support when program support k has settled by 1 m (column 1
// of R), one row each in .331.
void settlement_reactions(Common& c, int k) {
    ftn::write(k331, "(/,/,'   墩台',I4,'  沉降 1 M 产生的各墩台受力:')", k);
    ftn::write(k331, "(A)", " 墩台号            竖向力        绕水平横轴力矩      绕水平纵轴力矩");
    ftn::write(k331, "(A)", " \t   " + std::string("             (KN) ") + "\t\t\t" + " (KN*M)" + "\t\t\t\t" + " (KN*M)");
    const double none[8] = {};
    auto absent = [](float v) { return std::fabs(v) < 0.00001f; };
    for (int u = 1; u <= c.NS; ++u) {
        const int cn = c.isup(u);
        const int L1 = c.NPROG(u) == 2 ? cn - 1 : cn, L2 = c.NPROG(u) == 2 ? cn + 1 : cn;
        float ML = 0, TL = 0, QL = 0, MR = 0, TR = 0, QR = 0;
        double D[8];
        if (L1 >= 2) {
            element_freedoms(c, L1 - 1, 1, D);
            MQTB1(c, L1, D, none);
            ML = c.SFL(1), TL = c.SFL(3), QL = c.SFL(5);
        }
        if (L2 <= c.M) {
            element_freedoms(c, L2, 1, D);
            MQTB2(c, L2, D, none);
            MR = c.SFR(1), TR = c.SFR(3), QR = c.SFR(5);
        }
        float V, Mm, T;
        if (cn == c.M + 1) V = -QL, Mm = -ML, T = -TL;
        else if (cn == 1) V = QR, Mm = MR, T = TR;
        else V = QR - QL, Mm = MR - ML, T = TR - TL;
        int p1 = 0, p2 = 0;
        for (int p = 1; p <= c.NS_2; ++p) {
            if (c.isup_1(p) != u) continue;
            if (p1 == 0) p1 = p;
            else if (p2 == 0) p2 = p;
        }
        if (c.NPROG(u) == 1) {
            if (absent(c.RF(p1, 2))) V = 0;
            if (absent(c.RF(p1, 3))) Mm = 0;
            if (absent(c.RF(p1, 4))) T = 0;
        } else {
            if (absent(c.RF(p1, 2)) && absent(c.RF(p2, 2))) V = 0;
            if (absent(c.RF(p1, 2)) || absent(c.RF(p2, 2))) Mm = 0;
            if (absent(c.RF(p1, 4)) && absent(c.RF(p2, 4))) T = 0;
        }
        ftn::write(k331, "(1I6,3F20.4)", u, V, Mm, T);
    }
}

}  // namespace

void support_lines(Common& c) {
    ftn::open(kPILread, c.project.file(".PIL"), ftn::Status::Old);
    ftn::write_list(k331);
    ftn::write_list(k331, " 说明:");
    ftn::write_list(k331, " 墩台沉降效应计算的前提是: 沉降, 但是不发生支座脱空");
    static const char* const titles[8] = {
        "(I3,' #墩 VSP(P=1) 竖向力产生的、墩顶竖向作用力影响线')",
        "(I3,' #墩 VST(T=1) 扭矩产生的、  墩顶竖向作用力影响线')",
        "(I3,' #墩 MSP(P=1) 竖向力产生的、墩顶绕径向轴力矩影响线')",
        "(I3,' #墩 MST(T=1) 扭矩产生的、  墩顶绕径向轴力矩影响线')",
        "(I3,' #墩 TSP(P=1) 竖向力产生的、墩顶绕纵向轴力矩影响线')",
        "(I3,' #墩 TST(T=1) 扭矩产生的、  墩顶绕纵向轴力矩影响线')",
        "(I3,' #墩 FSP(P=1) 竖向力产生的、墩顶纵向水平作用力影响线')",
        "(I3,' #墩 FST(T=1) 扭矩产生的、  墩顶纵向水平作用力影响线')",
    };
    DMat A{"A11", 6, 6};
    DVec F1{"F1", 6};
    const int nodes = c.M + 1;
    Vec lines[8] = {{"VSP", kMaxElements + 1}, {"VST", kMaxElements + 1}, {"MSP", kMaxElements + 1},
                    {"MST", kMaxElements + 1}, {"TSP", kMaxElements + 1}, {"TST", kMaxElements + 1},
                    {"FSP", kMaxElements + 1}, {"FST", kMaxElements + 1}};
    for (int k = 1; k <= c.NS_2; ++k) {
        const int n = c.INS(k, 1), I0 = 7 * (n - 1);
        ftn::write(kLog, "(' 墩台',I3,' 的影响线计算开始')", k);
        PILE11(kPILread, A, F1);
        // The responses horizontal_lines solved; R as the solution of the first pair left it,
        // the vertical load in column 1.
        const Responses& moved = c.restraint_moves.at(static_cast<std::size_t>(k - 1));
        restore_pair(c, moved, 1);
        // The settlement of the support: its node displaced by 1 m.
        const double S = loaded_scale(1.0, c.R(I0 + 1, 1), k, n, 1);
        for (int j = 1; j <= c.NDOF; ++j) c.R(j, 1) *= S;
        ftn::write(k332, "(/,'   墩台',I4,'  沉降 1 M 产生的水平弯矩和轴向力')", k);
        XYFORCE(c, k332);
        ftn::write(k332, "('   墩台',I4,'  沉降 1 M 产生的挠曲扭转内力:')", k);
        YZFORCE(c, k332, 1);
        for (int I = 1; I <= c.NI; ++I) c.TVSET(I, k) = st_venant_torque(c, c.INF(I, 1), 1);
        settlement_reactions(c, k);
        // The vertical force, the moment about the transverse axis (counted as the pier-top
        // forces print it, with the opposite sign), the torque and the longitudinal force, each
        // under a vertical force (the deflection of the node it stands on) and under a torque
        // (the twist).
        static const int components[4] = {1, 2, 3, 6};
        for (int l = 0; l < 4; ++l) {
            const double sign = components[l] == 2 ? -1 : 1;
            reaction_line(c, A, moved, components[l], 1, sign, lines[2 * l]);
            reaction_line(c, A, moved, components[l], 3, sign, lines[2 * l + 1]);
        }
        for (int l = 0; l < 8; ++l) {
            ftn::write(kIN1, titles[l], k);
            write_line(kIN1, lines[l], nodes);
        }
    }
    // R as the last solution left it.
    if (!c.restraint_moves.empty()) restore_pair(c, c.restraint_moves.back(), 5);
}

// ---- section and deflection lines

namespace {

constexpr int32_t kDeflectionMark = 6666, kSectionMark = 2468;

// .IN2 holds the groups of every load node: for every listed node and then every computing
// section its node, its mark and up to eight values, a fixed number of groups to a record.
// The records of a load node are written once and read back once, directly by their numbers.
constexpr int kGroupsPerRecord = 32;

struct Group {
    int32_t node = 0, mark = 0;
    float v[10] = {};
};

ftn::ItemList group_items(std::vector<Group>& groups, std::size_t first) {
    ftn::ItemList items;
    for (std::size_t k = first; k < std::min(groups.size(), first + kGroupsPerRecord); ++k) {
        Group& g = groups[k];
        items.add(g.node), items.add(g.mark);
        for (float& x : g.v) items.add(x);
    }
    return items;
}

void check_group(const Group& g, int load_node, int32_t node, int32_t mark) {
    if (g.node == node && g.mark == mark) return;
    ftn::fail(".IN2: load node " + std::to_string(load_node) + " holds node " + std::to_string(g.node) + " mark " +
              std::to_string(g.mark) + " in place of node " + std::to_string(node) + " mark " + std::to_string(mark));
}

// The section values of load node N at node s: MXP, MXT, QYP, QYT, TZP, TZT, each the mean of
// the element ends left and right of s (the one element at a girder end); at s itself the
// shear under P and the torque under T on both sides of the unit load. Then, in v[8] and v[9],
// the St Venant part of the torque under P and under T, which has no jump under a torque.
void section_values(Common& c, int N, int s, float v[10]) {
    double D1[8], D2[8];
    if (s <= c.M) {
        element_freedoms(c, s, 1, D1);
        element_freedoms(c, s, 2, D2);
        MQTB2(c, s, D1, D2);
    }
    if (s >= 2) {
        element_freedoms(c, s - 1, 1, D1);
        element_freedoms(c, s - 1, 2, D2);
        MQTB1(c, s, D1, D2);
    }
    float mean[6];  // MXP, MXT, TZP, TZT, QYP, QYT in the order of SFL and SFR
    for (int f = 1; f <= 6; ++f) {
        const float right = s <= c.M ? c.SFR(f) : c.SFL(f), left = s >= 2 ? c.SFL(f) : c.SFR(f);
        mean[f - 1] = 0.5f * right + 0.5f * left;
    }
    const float MXP = mean[0], MXT = mean[1], TZP = mean[2], TZT = mean[3], QYP = mean[4], QYT = mean[5];
    if (N != s) {
        const float w[8] = {MXP, MXT, QYP, QYT, TZP, TZT, 0, 0};
        for (int i = 0; i < 8; ++i) v[i] = w[i];
    } else {
        const float w[8] = {MXP, MXT, QYP - 0.5f, QYP + 0.5f, QYT, TZP, TZT - 0.5f, TZT + 0.5f};
        for (int i = 0; i < 8; ++i) v[i] = w[i];
    }
    v[8] = st_venant_torque(c, s, 1);
    v[9] = st_venant_torque(c, s, 2);
}

// The six lines of computing section I: MXP, MXT, QYP, QYT, TZP, TZT (QYP and TZT carry both
// sides of the section, so one ordinate more).
using Lines = ftn::Array<float, 3>;

void keep_section_values(Common& c, int i, int I, const float v[10], Lines& lines) {
    const int sn = c.INF(I, 1);
    c.TVL(i, 1, I) = v[8], c.TVL(i, 2, I) = v[9];
    if (i != sn) {
        const int at = i < sn ? i : i + 1;  // the place in the two long lines
        lines(i, 1, I) = v[0], lines(i, 2, I) = v[1], lines(at, 3, I) = v[2];
        lines(i, 4, I) = v[3], lines(i, 5, I) = v[4], lines(at, 6, I) = v[5];
    } else {
        lines(i, 1, I) = v[0], lines(i, 2, I) = v[1], lines(i, 4, I) = v[4], lines(i, 5, I) = v[5];
        lines(sn, 3, I) = v[2], lines(sn + 1, 3, I) = v[3];
        lines(sn, 6, I) = v[6], lines(sn + 1, 6, I) = v[7];
    }
}

void write_section_lines(const Common& c, int I, Lines& lines) {
    static const char* const titles[6] = {
        "(I3,' #截面 MXP(P=1) 竖向力产生的、截面弯矩影响线')", "(I3,' #截面 MXT(T=1) 扭矩产生的、  截面弯矩影响线')",
        "(I3,' #截面 QYP(P=1) 竖向力产生的、截面剪力影响线')", "(I3,' #截面 QYT(T=1) 扭矩产生的、  截面剪力影响线')",
        "(I3,' #截面 TZP(P=1) 竖向力产生的、截面扭矩影响线')", "(I3,' #截面 TZT(T=1) 扭矩产生的、  截面扭矩影响线')",
    };
    const int nodes = c.M + 1;
    for (int l = 1; l <= 6; ++l) {
        ftn::write(kIN1, titles[l - 1], c.INF(I, 1));
        const int count = l == 3 || l == 6 ? nodes + 1 : nodes;
        ftn::write(kIN1, "(6E13.6)", lines.section(1, count, l, I));
    }
}

// The four lines of listed node i (DEFP, DEFT, ROTP, ROTT) and the deflection and twist that
// the nodal dead load and deck forces cause there.
void write_deflection_lines(Common& c, int i, Lines& lines) {
    static const char* const titles[4] = {
        "(I3,' #截面 DEFP(P=1) 竖向力产生的、截面挠度影响线')", "(I3,' #截面 MDEF(T=1) 扭矩产生的、  截面挠度影响线')",
        "(I3,' #截面 ROTP(P=1) 竖向力产生的、截面扭转角影响线')", "(I3,' #截面 ROTT(T=1) 扭矩产生的、  截面扭转角影响线')",
    };
    const int nodes = c.M + 1;
    for (int l = 1; l <= 4; ++l) {
        ftn::write(kIN1, titles[l - 1], c.MIDISUP_2(i));
        ftn::write(kIN1, "(6E13.6)", lines.section(1, nodes, l, i));
    }
    float a = 0, b = 0;
    MUL(1, nodes, 1, &lines(1, 1, i), &c.PH(1), &a);
    MUL(1, nodes, 1, &lines(1, 2, i), &c.MT(1), &b);
    c.DEFH(i) = a + b;
    MUL(1, nodes, 1, &lines(1, 3, i), &c.PH(1), &a);
    MUL(1, nodes, 1, &lines(1, 4, i), &c.MT(1), &b);
    c.ROTH(i) = a + b;
}

}  // namespace

void section_lines(Common& c) {
    ftn::write_list(kIN1, "各截面内力,  跨中位移影响线");
    const int listed = c.NS_2 + c.NSPAN_2, nodes = c.M + 1;
    std::vector<Group> groups(static_cast<std::size_t>(listed + c.NI));
    ftn::OpenOptions direct;
    direct.access = ftn::Access::Direct;
    direct.form = ftn::Form::Unformatted;
    direct.recl = static_cast<int>(kGroupsPerRecord * sizeof(Group));
    const int records = (static_cast<int>(groups.size()) + kGroupsPerRecord - 1) / kGroupsPerRecord;
    auto record = [records](int N, int r) { return (N - 1) * records + r + 1; };
    ftn::open(kIN2, c.project.file(".IN2"), ftn::Status::Replace, direct);
    for (int N = 1; N <= nodes; ++N) {
        ftn::write(kLog, "(' 单位力布置在结点',I4)", N);
        clear_loads(c);
        c.R(7 * (N - 1) + 1, 1) = 1.0;
        c.R(7 * (N - 1) + 3, 2) = 1.0;
        loads_on_shear_centre(c);
        SOLVE(c.SK, c.R, c.ID, c.NDOF);
        ECQM(c);
        for (int i = 1; i <= listed; ++i) {
            Group& g = groups[static_cast<std::size_t>(i - 1)];
            const int at = 7 * (c.MIDISUP_2(i) - 1);
            g.node = c.MIDISUP_2(i), g.mark = kDeflectionMark;
            const float v[10] = {static_cast<float>(c.R(at + 1, 1)), static_cast<float>(c.R(at + 1, 2)),
                                 static_cast<float>(c.R(at + 3, 1)), static_cast<float>(c.R(at + 3, 2)), 0, 0, 0, 0, 0, 0};
            std::copy(v, v + 10, g.v);
        }
        for (int I = 1; I <= c.NI; ++I) {
            Group& g = groups[static_cast<std::size_t>(listed + I - 1)];
            g.node = c.INF(I, 1), g.mark = kSectionMark;
            section_values(c, N, c.INF(I, 1), g.v);
        }
        for (int r = 0; r < records; ++r)
            ftn::write_raw(kIN2, record(N, r), group_items(groups, static_cast<std::size_t>(r) * kGroupsPerRecord));
    }

    Lines sections{"MXP", nodes + 1, 6, std::max(c.NI, 1)}, deflections{"DEFP", nodes, 4, listed};
    std::vector<ftn::ItemList> items;
    for (int r = 0; r < records; ++r) items.push_back(group_items(groups, static_cast<std::size_t>(r) * kGroupsPerRecord));
    for (int N = 1; N <= nodes; ++N) {
        for (int r = 0; r < records; ++r) ftn::read_raw(kIN2, record(N, r), items[static_cast<std::size_t>(r)]);
        for (int i = 1; i <= listed; ++i) {
            const Group& g = groups[static_cast<std::size_t>(i - 1)];
            check_group(g, N, c.MIDISUP_2(i), kDeflectionMark);
            for (int l = 1; l <= 4; ++l) deflections(N, l, i) = g.v[l - 1];
        }
        for (int I = 1; I <= c.NI; ++I) {
            const Group& g = groups[static_cast<std::size_t>(listed + I - 1)];
            check_group(g, N, c.INF(I, 1), kSectionMark);
            keep_section_values(c, N, I, g.v, sections);
        }
    }
    for (int I = 1; I <= c.NI; ++I) write_section_lines(c, I, sections);
    for (int i = 1; i <= listed; ++i) write_deflection_lines(c, i, deflections);
}

}  // namespace tuz
