// The inputs of moyx: the structure and prestress files read at the start, the section values
// of hob (.SE3, .PDA, .SE6), the service combination .664 and the tendon report .ACT of nagi.
// Every count is checked against its table as soon as it is read: one beyond it is named in the
// log and ends the run without the stop line.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engines/moyx/moyx.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace moyx {

using engine::skip;
using prestress::check_limit;
using prestress::IST;

void read_general_data(Common& c) {
    ftn::open(kInput, c.project.file(".0AA"), ftn::Status::Old);
    ftn::read(kInput, "(2A16)", c.title1, c.title2);
    engine::read_general_values(kInput, c);
    check_limit("M", c.M, kMaxElements);
    skip(kInput);
    if (c.LD3 == 1) engine::pass_special_vehicle(kInput);
    Ints isup{"isup", kMaxElements + 1}, isup_2{"isup_2", kMaxElements + 1}, isup_1{"isup_1", kMaxElements + 1},
        KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements}, Span{"Span", kMaxElements + 1},
        Span_2{"Span_2", kMaxElements + 1};
    engine::read_node_lists(kInput, isup.section(1, c.NS), isup_2.section(1, c.NS_2), isup_1.section(1, c.NS_2),
                            KTS.section(1, c.M + 1), RR0.section(1, c.M + 1), LL.section(1, c.M),
                            Span.section(1, c.NSPAN), Span_2.section(1, c.NSPAN_2));
    engine::pass_settlements(kInput, c.NS, c.NS_2);
    c.E = engine::read_girder_concrete(kInput).E;
    ftn::close(kInput);
}

void read_sections(Common& c) {
    const std::vector<int32_t> nodes = prestress::read_computing_sections(kInput, c.project.file(".IN1"), c.M, kMaxSections);
    c.NI = static_cast<int32_t>(nodes.size());
    for (int32_t p = 1; p <= c.NI; ++p) c.ISEC(p) = nodes[static_cast<std::size_t>(p - 1)];
}

void read_construction_method(Common& c) { prestress::read_OPT4(kInput, c.project.file(".002"), c.OPT4); }

void read_tendon_steel(Common& c) {
    ftn::open(kInput, c.project.file(".0P9"), ftn::Status::Old);
    skip(kInput, 12);
    ftn::read_list(kInput, c.Ryb);
    ftn::read_list(kInput, c.Ey);
    ftn::close(kInput);
    c.Ry = 0.65f * c.Ryb;
    c.Ry_construction = 0.75f * c.Ryb;
    c.EY_E = c.Ey / c.E;
}

void read_girder_list(Common& c) {
    // The row count first, so that a list longer than the table is refused before it is read.
    check_limit("NG_TRUE", engine::represented_girders(c.project, k0A4, c.NG, false).NG_TRUE, kMaxRows);
    engine::RepresentedGirders r = engine::represented_girders(c.project, k0A4, c.NG);
    c.kind = r.kind;
    c.NG = r.NG;
    c.NG_TRUE = r.NG_TRUE;
    for (int32_t i = 1; i <= c.NG_TRUE; ++i) {
        c.G_NUMBER(i) = r.G_NUMBER(i);
        check_limit("G_NUMBER", c.G_NUMBER(i), c.NG);
    }
    c.installed.assign(static_cast<std::size_t>(std::max(c.NG, 0)), {});
}

void read_tendons(Common& c) {
    // Only the ordinates of the tendons are used; the abscissae of polyline points are not.
    const Vec XSEC{"XSEC", kMaxElements + 1};
    prestress::TendonFiles files{k0P2, c.project.file(".0P2"), kYYY};
    files.go_on_at_wrong_ordinates = true;
    c.tendons = prestress::read_all_tendons(files, c.NG, c.G_NUMBER, c.NG_TRUE, XSEC, c.MAXNT, c.MAXDD, c.M1M2,
                                            c.tendon_data);
    // The node-indexed stresses of a tendon hold the nodes of the girder only.
    for (int32_t g = 1; g <= c.NG; ++g)
        if (c.row(g) != 0)
            for (int32_t t = 1; t <= c.tendon_data.NTEN(g); ++t) check_limit("M2", c.tendons_of(g).TABLE(t, 2), c.M + 1);
}

void read_stages(Common& c) {
    c.calendar = engine::read_stages(c.project);
    check_limit("NSTAGE", c.calendar.NSTAGE, kMaxStages);
    c.stages = prestress::read_stages(k0P5, c.project.file(".0P5"), c.design, c.M, c.NG, c.MAXNT);
}

void IAVC(const Common& c, int32_t g, Vec& GIU, Vec& GAA) {
    ftn::open(kInput, c.project.file(".SE3"), ftn::Status::Old);
    std::vector<float> values(static_cast<std::size_t>(4 * c.NG));
    for (int32_t k = 1; k <= c.M + 1; ++k) {
        ftn::scan_key(kInput, 16, " (GIU(J),GID(J),");
        ftn::read_list(kInput, values);
        GIU(k) = values[static_cast<std::size_t>(4 * (g - 1))];
        GAA(k) = values[static_cast<std::size_t>(4 * (g - 1) + 2)];
    }
    ftn::close(kInput);
}

void Y1Y2(const Common& c, int32_t g, Vec& VCI) {
    ftn::open(kInput, c.project.file(".PDA"), ftn::Status::Old);
    const auto n = static_cast<std::size_t>(c.NG);
    std::vector<float> YCI(n), ALPHA(n), HVI(n), V(n), T1T2(2 * n);
    for (int32_t k = 1; k <= c.M + 1; ++k) {
        ftn::scan_key(kInput, 16, " THETA--主座标轴");
        float THETA = 0, USC = 0, VSC = 0;
        ftn::read_list(kInput, THETA);
        engine::titled(kInput, YCI);
        engine::titled(kInput, ALPHA);
        engine::titled(kInput, HVI);
        engine::titled(kInput, V);
        engine::titled(kInput, T1T2);
        engine::titled(kInput, USC, VSC);
        VCI(k) = V[static_cast<std::size_t>(g - 1)];
    }
    ftn::close(kInput);
}

std::vector<int32_t> section_positions(const Ints& ISEC, int32_t NI, int32_t M, int32_t k) {
    int32_t before = 0, after = 0;  // the positions of the nearest listed nodes below and above k
    for (int32_t p = 1; p <= NI; ++p) {
        const int32_t node = ISEC(p);
        if (node == k) return {p};
        if (node < k && (before == 0 || node > ISEC(before))) before = p;
        if (node > k && (after == 0 || node < ISEC(after))) after = p;
    }
    if (k == 1) return {1};
    if (k == M + 1) return {NI};
    // A node between two listed sections takes their mean. Two adjacent supports leave a node
    // without a listed neighbour; it takes the nearest listed sections on either side.
    std::vector<int32_t> positions;
    if (before != 0) positions.push_back(before);
    if (after != 0) positions.push_back(after);
    return positions;
}

ServiceValues MAXMIN(const Common& c, int32_t NST, int32_t JJG, int32_t k) {
    const std::vector<int32_t> positions = section_positions(c.ISEC, c.NI, c.M, k);
    ServiceValues mean;
    for (int32_t p : positions) {
        const int32_t BREC = 27 * ((NST - c.NSTD2() - 1) * c.NG_TRUE * c.NI + (JJG - 1) * c.NI + p - 1) + 18;
        ServiceValues v;
        int32_t i1 = 0, i2 = 0;
        ftn::read_rec(k664, BREC + 6, "(10X,1E13.6)", v.M0);
        ftn::read_rec(k664, BREC + 16, "(9X,F12.4)", v.FMIN);
        ftn::read_rec(k664, BREC + 19, "(I4,I4,2X,1E14.6)", i1, i2, v.MMAX);
        ftn::read_rec(k664, BREC + 20, "(I4,I4,2X,1E14.6)", i1, i2, v.MMIN);
        // A force or moment beyond the largest section force overflows the stresses of .MOY:
        // refused by name where it is read.
        for (const auto& [offset, name, value] : {std::tuple{6, "恒载集中力弯矩", v.M0}, {16, "Fmin", v.FMIN},
                                                   {19, "情况 1 弯矩", v.MMAX}, {20, "情况 2 弯矩", v.MMIN}})
            engine::refuse_beyond(engine::record_read(k664, BREC + offset), name, value, engine::kLargestSectionForce);
        if (positions.size() == 1) return v;
        mean.FMIN += 0.5f * v.FMIN, mean.MMAX += 0.5f * v.MMAX, mean.MMIN += 0.5f * v.MMIN, mean.M0 += 0.5f * v.M0;
    }
    return mean;
}

float service_stress(float Y, float VCI, float GIU, float GAA, const ServiceValues& v) {
    const float e = Y - VCI;  // positive below the centroid
    const float SN = v.FMIN < 0 ? -v.FMIN / GAA : 0.0f;
    float SM = 0;
    if (Y < VCI) {
        if (v.MMIN - v.M0 <= 0) SM = e / GIU * (v.MMIN - v.M0);
    } else if (v.MMAX - v.M0 >= 0) {
        SM = e / GIU * (v.MMAX - v.M0);
    }
    return SN + SM;
}

void FTENDON(const Common& c, int32_t JJG, const prestress::Table& TABLE, int32_t NT, Vec& T0) {
    ftn::open(kACT, c.project.file(".ACT"), ftn::Status::Old);
    const std::vector<prestress::InitialTension> tensions =
        prestress::read_initial_tensions(kACT, JJG, prestress::tendon_spans(TABLE, NT));
    ftn::close(kACT);
    for (std::size_t j = 0; j < tensions.size(); ++j) {
        const prestress::InitialTension& t = tensions[j];
        for (int32_t m = t.M1; m <= t.M2; ++m)
            T0(IST(TABLE, static_cast<int32_t>(j + 1), m)) = t.values[static_cast<std::size_t>(m - t.M1)];
    }
}

void FLOSS(const Common& c, int32_t NST, int32_t JJG, const prestress::Table& TABLE, int32_t NT, Vec& DT) {
    DT.fill(0);
    ftn::open(kACT, c.project.file(".ACT"), ftn::Status::Old);
    prestress::read_stage_changes(kACT, NST, c.NG_TRUE, JJG, prestress::tendon_spans(TABLE, NT),
                                  [&](int32_t tendon, int32_t node, float change) { DT(IST(TABLE, tendon, node)) += change; });
    ftn::close(kACT);
}

}  // namespace moyx
