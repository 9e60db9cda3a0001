// The run of fauk_2: start-up, the construction stages, the service stages, the end.
#include <algorithm>
#include <string>
#include <vector>

#include "engines/fauk/new_edition.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"

namespace fauk::new_edition {

using engine::skip;
using prestress::check_limit;

namespace {

constexpr int kPoints[3] = {1, 3, 5};

void console(const std::string& line) { ftn::write_list(ftn::kConsole, line); }

// The edition guard: the new edition only; under the old one an orderly end with the stop line.
void edition_guard(const Fauk2& f) {
    if (code_edition(f.project, kInput) != 0) return;
    console("依据老规范进行应力验算，本程序不运行");
    ftn::write_list(engine::kLogUnit, "依据老规范进行应力验算，本程序不运行");
    engine::write_stop_line();
    ftn::stop();
}

void read_general_data(Fauk2& f) {
    ftn::open(kInput, f.project.file(".0AA"), ftn::Status::Old);
    ftn::read(kInput, "(1A16)", f.title16);
    engine::GeneralData g;
    engine::read_general_values(kInput, g);
    ftn::close(kInput);
    f.M = g.M;
    check_limit("M", f.M, kMaxElements);
    f.girders = engine::represented_girders(f.project, k0A4, g.NG);
    f.NG = f.girders.NG;
    check_limit("NG", f.NG, kMaxGirders);
    check_girder_list(f.girders);
}

// The concrete grade of .0A6 and its strengths. A grade outside the code's table ends the run:
// stresses checked against zero strengths would pass or fail for no reason.
void read_concrete(Fauk2& f) {
    const int32_t nodes = f.M + 1;
    std::vector<float> values(static_cast<std::size_t>(nodes));
    ftn::open(kInput, f.project.file(".0A6"), ftn::Status::Old);
    skip(kInput, 5);
    ftn::read_list(kInput, values);
    skip(kInput);
    ftn::read_list(kInput, values);
    skip(kInput);
    for (int i = 0; i < 3; ++i) ftn::read_list(kInput, values);
    skip(kInput);
    float DP = 0, DG = 0, FC = 0;
    int32_t other = 0;
    ftn::read_list(kInput, DP, DG, f.MC, other, FC);
    ftn::close(kInput);
    f.concrete = CONCRETE(f.MC);
    if (!f.concrete.known) {
        console(f.concrete.message);
        engine::refuse("混凝土标号 MC=" + std::to_string(f.MC) + " 超出桥规表列范围(15~80), " + f.concrete.message);
    }
}

// The first computing section at node k (from 1), 0 when k is none.
int32_t section_at(const Fauk2& f, int32_t k) {
    const auto at = std::find(f.sections.begin(), f.sections.end(), k);
    return at == f.sections.end() ? 0 : static_cast<int32_t>(at - f.sections.begin()) + 1;
}

// The check-point data of every node of the girder at position IG, .SE4 rewound first.
std::vector<CheckPoints> read_check_points(const Fauk2& f, int32_t IG) {
    ftn::rewind(kSE4);
    std::vector<CheckPoints> points(static_cast<std::size_t>(f.M + 2));
    for (int32_t k = 1; k <= f.M + 1; ++k) SBII(kSE4, f.NG, f.girder(IG), points[static_cast<std::size_t>(k)]);
    return points;
}

// What a stage needs of the girder at position IG: its check-point data, its stage forces at
// the end of stage n, its section values at every node.
struct GirderData {
    std::vector<CheckPoints> points;
    StageForces forces;
    GirderSections sections;
    GirderData(const Fauk2& f, int32_t n, int32_t IG) : points(read_check_points(f, IG)) {
        const int32_t g = f.girder(IG);
        MXMX(f.project, kGEL, {f.M, f.girders.NG_TRUE, f.stages.NSTAGE}, n, IG, f.anchorage, forces);
        IAVC(f.project, kInput, f.M, f.NG, g, sections);
        Y1Y2(f.project, kInput, f.girders.kind, f.M, f.NG, g, sections);
    }
};

// The mean of the forces of the two sides of a section.
SideForces mean(const SideForces& a, const SideForces& b) {
    return {(a.N + b.N) / 2, (a.Q + b.Q) / 2, (a.M + b.M) / 2};
}

// The dead load and prestress of element e at element end `end`.
SideForces total_at(const StageForces& s, int32_t e, int32_t end) {
    return {s.Fxd(e) + s.Fxp(e), s.Qyd(end) + s.Qyp(end), s.Mxd(end) + s.Mxp(end)};
}
// The prestress alone.
SideForces prestress_at(const StageForces& s, int32_t e, int32_t end) { return {s.Fxp(e), s.Qyp(end), s.Mxp(end)}; }

// The girder's section values and check-point data at node k.
struct NodeValues {
    SectionValues s;
    const CheckPoints* points = nullptr;
};
NodeValues node_values(const Fauk2& f, const GirderSections& g, const std::vector<CheckPoints>& points, int32_t k) {
    return {{g.Y1(k), g.Y2(k), g.GAA(k), g.GIU(k), f.vertical.Fy, ZDD(f.vertical, k)},
            &points[static_cast<std::size_t>(k)]};
}

PointStress stresses(const NodeValues& n, int32_t K, const SideForces& side, const Vec& T1, const Vec& T2) {
    return SZLSZA(K, n.s, *n.points, side, T1, T2);
}

// ---- construction stages ----------------------------------------------------------------------

void construction_block(const Fauk2& f, const NodeValues& n, int32_t k, const SideForces& side,
                        std::vector<int32_t>& compression, std::vector<int32_t>& tension) {
    write_table_heading(true);
    for (const int32_t K : kPoints) {
        const PointStress p = stresses(n, K, side, no_self_stress(), no_self_stress());
        if (p.largest > 0.7f * f.concrete.fck) compression.push_back(k);
        if (p.smallest < 1.15f * f.concrete.ftk) tension.push_back(k);
        write_construction_row(K, k, YHY1Y2(K, n.s.Y1, n.s.Y2), p);
    }
    ftn::write_list(kAU2);
}

}  // namespace

void construction_stage(Fauk2& f, int32_t n) {
    construction_stage_heading(engine::kLogUnit, n);
    construction_stage_heading(kAU2, n);
    const int32_t M = f.M;
    Ints active{"active", kMaxElements};
    read_working_elements(kJX6, M, active);
    const bool precast = f.girders.kind == "TTT" && f.OPT4 == 0 && n == 1;
    if (precast) ftn::open(kSE6, f.project.file(".SE6"), ftn::Status::Old);

    for (int32_t IG = 1; IG <= f.girders.NG_TRUE; ++IG) {
        GirderData data(f, n, IG);
        const std::vector<CheckPoints>& points = data.points;
        const StageForces& forces = data.forces;
        GirderSections& g = data.sections;
        if (precast) precast_areas(kSE6, M, f.NG, IG, g);
        ftn::write_list(kAU2);
        construction_girder_heading(f.girder(IG));
        std::vector<int32_t> compression, tension;
        for (const int32_t k : f.sections) {
            if (k == 1 || k == M + 1) continue;
            const bool left = active(k - 1) >= 1, right = active(k) >= 1;
            if (!left && !right) continue;
            const NodeValues values = node_values(f, g, points, k);
            const SideForces left_end = total_at(forces, k - 1, 2 * k - 2), right_end = total_at(forces, k, 2 * k - 1);
            if (!left) {
                construction_block(f, values, k, right_end, compression, tension);
            } else if (!right) {
                construction_block(f, values, k, left_end, compression, tension);
            } else if (f.anchorage(k) != 0) {
                construction_block(f, values, k, left_end, compression, tension);
                construction_block(f, values, k, right_end, compression, tension);
            } else {
                construction_block(f, values, k, mean(left_end, right_end), compression, tension);
            }
        }
        write_construction_lists(f.girder(IG), f.concrete.fck, f.concrete.ftk, compression, tension);
    }
    if (precast) ftn::close(kSE6);
}

// ---- service stages --------------------------------------------------------------------------

namespace {

// One slot of a girder in a service stage.
struct Slot {
    int32_t node = 0;  // IIII
    SlotEnvelopes envelopes{};
    SlotExtremes extremes;
    std::array<int32_t, kItems + 1> marks{};
};

// The prestress of the sides of node k: one side, or the left and the right of an anchored node.
std::vector<SideForces> prestress_sides(const Fauk2& f, const StageForces& s, int32_t k) {
    const int32_t M = f.M;
    const SideForces first = prestress_at(s, 1, 1), last = prestress_at(s, M, 2 * M);
    if (f.anchorage(k) != 0) {
        const SideForces left = k > 1 ? prestress_at(s, k - 1, 2 * k - 2) : first;
        const SideForces right = k < M + 1 ? prestress_at(s, k, 2 * k - 1) : last;
        return {left, right};
    }
    if (k == 1) return {first};
    if (k == M + 1) return {last};
    return {mean(prestress_at(s, k - 1, 2 * k - 2), prestress_at(s, k, 2 * k - 1))};
}

// The axial force that goes with case row r (from 1): Fmin with the rows 2 and 4, else Fmax.
float row_axial(const CombinationRows& c, int32_t r) { return (r == 2 || r == 4) ? c.Fmin : c.Fmax; }

// STSZSB: the extremes of the slot under the standard combination of row r plus the prestress
// of the side, no self-stress. The axial force is the prestress's and the combination's of the
// row: a moment extreme meets each axial extreme once, as in the envelopes of the combinations.
void STSZSB(const NodeValues& n, int32_t K, const CombinationRows& standard, int32_t r,
            const SideForces& prestress, SlotExtremes& x) {
    const SideForces side{prestress.N + row_axial(standard, r), standard.Q(r) + prestress.Q,
                          standard.M(r) + prestress.M};
    const PointStress p = stresses(n, K, side, no_self_stress(), no_self_stress());
    if (K == 1) {
        x.STMIN = std::min(x.STMIN, p.smallest);
        x.STMAX = std::max(x.STMAX, p.largest);
    } else if (K == 3) {
        x.SZMIN = std::min(x.SZMIN, p.SZL);
        x.SZMAX = std::max(x.SZMAX, p.SZA);
    } else {
        x.SBMIN = std::min(x.SBMIN, p.smallest);
        x.SBMAX = std::max(x.SBMAX, p.largest);
    }
}

// The combination values of section j: short-term .663, standard .664, long-term .665.
struct Combinations {
    CombinationRows short_term, standard, long_term;
};

// The envelopes of the combinations alone at the three points of a slot.
void combination_envelopes(const NodeValues& n, const Combinations& c, SlotEnvelopes& e) {
    const CheckPoints& cp = *n.points;
    for (int p = 0; p < 3; ++p) {
        for (int32_t r = 1; r <= 6; ++r) {
            const auto alone = [&](const CombinationRows& comb) {
                return stresses(n, kPoints[p], {row_axial(comb, r), comb.Q(r), comb.M(r)}, cp.STR1,
                                cp.STR2);
            };
            e[p].sst = std::min(e[p].sst, alone(c.short_term).smallest);
            e[p].skc = std::max(e[p].skc, alone(c.standard).largest);
            e[p].slt = std::min(e[p].slt, alone(c.long_term).smallest);
        }
    }
}

// The prestress-dependent envelopes of a slot with the prestress of its side.
void prestress_envelopes(const NodeValues& n, const Combinations& c, const SideForces& prestress,
                         SlotEnvelopes& e) {
    const CheckPoints& cp = *n.points;
    for (int p = 0; p < 3; ++p) {
        const int32_t K = kPoints[p];
        // σpc and σpt are the stresses of the prestress alone: the sunshine self-stresses belong
        // to the combinations (σst, σlt, σkc take them), and counted here as well they would
        // precompress the checks of the crack resistance and enter the compression check in
        // the other temperature mode than σkc.
        const PointStress alone = stresses(n, K, prestress, no_self_stress(), no_self_stress());
        e[p].spc = alone.largest;
        e[p].spt = alone.smallest;
        // The axial force of the combination (the least for the principal tension, the largest
        // for the principal compression) joins the prestress in the normal stress before the
        // principal stresses are formed: added to a principal stress afterwards it would count
        // in full where, beside a shear stress, it changes the principal stress by a part only.
        for (int32_t r = 1; r <= 6; ++r) {
            const auto with = [&](const CombinationRows& comb, float axial) {
                return stresses(n, K, {prestress.N + axial, comb.Q(r) + prestress.Q, comb.M(r) + prestress.M},
                                cp.STR1, cp.STR2);
            };
            e[p].stps = std::min(e[p].stps, with(c.short_term, c.short_term.Fmin).SZL);
            e[p].scps = std::max(e[p].scps, with(c.short_term, c.short_term.Fmax).SZA);
            e[p].scpk = std::max(e[p].scpk, with(c.standard, c.standard.Fmax).SZA);
        }
    }
}

// Finishes a slot: its prestress envelopes, its table in .AU1, its checks in .AU2.
void finish_slot(const Fauk2& f, const NodeValues& n, int32_t k, const Combinations& c, const SideForces& prestress,
                 Slot& slot) {
    prestress_envelopes(n, c, prestress, slot.envelopes);
    std::array<float, 3> depths{};
    for (int p = 0; p < 3; ++p) depths[p] = YHY1Y2(kPoints[p], n.s.Y1, n.s.Y2);
    write_slot_table(k, depths, slot.envelopes);
    write_slot_limits(k, f.items, f.limits);
    for (int p = 0; p < 3; ++p) {
        const Verdict v = STRESS_EXA(slot.envelopes[p], f.member, f.concrete.fck, f.concrete.ftk);
        write_point_verdict(p, f.items, v);
        for (int32_t item = 1; item <= kItems; ++item)
            if (v.fails[item]) slot.marks[item] = k;
    }
}

}  // namespace

int32_t slot_count(const Fauk2& f) {
    int32_t used = 0;
    for (int32_t k = 1; k <= f.M + 1; ++k)
        if (section_at(f, k) != 0) used += f.anchorage(k) != 0 ? 2 : 1;
    return std::max(f.IANN, used);
}

void service_stage(Fauk2& f, int32_t n) {
    service_stage_heading(engine::kLogUnit, n);
    for (int unit : {kAU3, kAU2, kAU1}) service_stage_heading(unit, n);
    for (int32_t IG = 1; IG <= f.girders.NG_TRUE; ++IG) {
        std::vector<Slot> slots(static_cast<std::size_t>(f.slots));
        const GirderData data(f, n, IG);
        const std::vector<CheckPoints>& points = data.points;
        const StageForces& forces = data.forces;
        const GirderSections& g = data.sections;
        for (int unit : {kAU1, kAU2, kAU3}) service_girder_heading(unit, f.girder(IG));
        std::size_t s = 0;
        for (int32_t k = 1; k <= f.M + 1; ++k) {
            const int32_t j = section_at(f, k);
            if (j == 0) continue;
            const NodeValues values = node_values(f, g, points, k);
            const CombinationLayout layout{f.stages.NSTD2, f.girders.NG_TRUE, f.NI()};
            const Combinations c{MAXMIN(k663, layout, n, IG, j), MAXMIN(k664, layout, n, IG, j),
                                 MAXMIN(k665, layout, n, IG, j)};
            const std::vector<SideForces> sides = prestress_sides(f, forces, k);
            combination_envelopes(values, c, slots[s].envelopes);
            for (std::size_t side = 0; side < sides.size(); ++side) {
                Slot& slot = slots[s + side];
                slot.node = k;
                for (int p = 0; p < 3; ++p)
                    for (int32_t r = 1; r <= 6; ++r)
                        STSZSB(values, kPoints[p], c.standard, r, sides[side], slot.extremes);
            }
            for (std::size_t side = 0; side < sides.size(); ++side) {
                if (side > 0) {
                    // The right side of an anchored section: the same combination envelopes.
                    for (int p = 0; p < 3; ++p) {
                        Envelope& e = slots[s + side].envelopes[p];
                        const Envelope& left = slots[s].envelopes[p];
                        e.sst = left.sst, e.slt = left.slt, e.skc = left.skc;
                    }
                }
                finish_slot(f, values, k, c, sides[side], slots[s + side]);
            }
            s += sides.size();
        }
        std::vector<std::array<int32_t, kItems + 1>> marks;
        std::vector<int32_t> nodes;
        std::vector<SlotExtremes> extremes;
        for (const Slot& slot : slots) {
            marks.push_back(slot.marks);
            nodes.push_back(slot.node);
            extremes.push_back(slot.extremes);
        }
        std::vector<std::vector<int32_t>> failing;
        for (int32_t item : f.items) failing.push_back(BAD(marks, item));
        write_girder_results(f.girder(IG), f.items, failing);
        write_slot_extremes(f.IANN, nodes, extremes);
    }
}

void start(Fauk2& f) {
    f.project = engine::start("FAUK");
    edition_guard(f);
    read_general_data(f);
    read_concrete(f);
    f.sections = read_sections(f.project, kInput, f.M);
    read_construction_method(f.project, kInput, f.OPT4);

    for (const auto& [unit, extension] : {std::pair{kAU3, ".AU3"}, {kAU2, ".AU2"}, {kAU1, ".AU1"}})
        ftn::open(unit, f.project.file(extension), ftn::Status::Replace);
    write_title(f.title16, f.project.entry.main_name);

    engine::read_anchorage(f.project, kNAG, f.M, f.anchorage);
    f.IANN = f.NI();
    for (int32_t k = 2; k <= f.M; ++k)
        if (f.anchorage(k) != 0) ++f.IANN;
    f.slots = slot_count(f);
    ftn::write_list(ftn::kConsole, "NI=", f.NI(), "  IANN=", f.IANN);

    ftn::open(kJX6, f.project.file(".JX6"), ftn::Status::Old);
    ftn::open(kSE4, f.project.file(".SE4"), ftn::Status::Old);
    const PrestressClass member = READ1(f.project, k0P);
    f.member = {member.Partial_p, member.PreCast};
    ftn::write_list(ftn::kConsole, "Partial_p=", member.Partial_p);
    ftn::write_list(ftn::kConsole, "PreCast=", member.PreCast);
    write_strengths(f.concrete.fck, f.concrete.ftk);

    f.stages = READ3_NSTAGE(f.project, k0P);
    f.limits = STANDARD(f.concrete.fck, f.concrete.ftk);
    f.items = ITEM_EXA(f.member);
    write_stage_split(f.stages);
    write_construction_rules();
    f.vertical = READ5(f.project, k0P);
}

void run() {
    Fauk2 f;
    start(f);
    for (int32_t n = 1; n <= f.stages.NSTD2; ++n) construction_stage(f, n);
    ftn::close(kJX6);
    const ftn::OpenOptions direct{ftn::Access::Direct, ftn::Form::Formatted, 80};
    for (const auto& [unit, extension] : {std::pair{k663, ".663"}, {k664, ".664"}, {k665, ".665"}})
        ftn::open(unit, f.project.file(extension), ftn::Status::Old, direct);
    write_service_headings(f.items, f.limits);
    for (int32_t n = f.stages.NSTD2 + 1; n <= f.stages.NSTAGE; ++n) service_stage(f, n);
    write_log_end(f.project.entry.main_name);
    engine::write_stop_line();
}

}  // namespace fauk::new_edition
