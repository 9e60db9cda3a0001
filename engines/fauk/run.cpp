// The run of fauk: the edition guard, the inputs, the allowable stresses, then the construction
// stages (dead load and prestress of .GEL on the working elements of .JX6) and the service
// stages (the prestress of the stage with the combinations of .664) girder by girder.
#include <algorithm>
#include <memory>
#include <string>

#include "engines/fauk/fauk.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"

namespace fauk {

using engine::skip;

namespace {

// The general data of .0AA, the girder list of .0A4, the concrete grade.
void read_general_data(Fauk& f) {
    ftn::open(k0AA, f.project.file(".0AA"), ftn::Status::Old);
    ftn::read(k0AA, "(1A16)", f.title);
    engine::read_general_values(k0AA, f.general);
    f.girders = engine::represented_girders(f.project, k0A4, f.general.NG);
    if (f.general.M > kMaxElements || f.girders.NG > kMaxGirders || f.general.NS_2 > 26)
        engine::refuse("M=" + std::to_string(f.general.M) + " NG=" + std::to_string(f.girders.NG) +
                       " NS_2=" + std::to_string(f.general.NS_2) + " 超过程序的限值 250, 48, 26，计算终止");
    check_girder_list(f.girders);
    skip(k0AA);
    if (f.general.LD3 == 1) engine::pass_special_vehicle(k0AA);
    const int32_t M = f.general.M;
    Ints isup{"isup", 26}, isup_1{"isup_1", 26}, KTS{"KTS", kMaxNodes};
    Vec RR0{"RR0", kMaxNodes}, LL{"LL", kMaxElements}, Span{"Span", kMaxNodes}, Span_2{"Span_2", kMaxNodes};
    engine::read_node_lists(k0AA, isup.section(1, f.general.NS), f.isup_2.section(1, f.general.NS_2),
                            isup_1.section(1, f.general.NS_2), KTS.section(1, M + 1), RR0.section(1, M + 1),
                            LL.section(1, M), Span.section(1, f.general.NSPAN), Span_2.section(1, f.general.NSPAN_2));
    engine::pass_settlements(k0AA, f.general.NS, f.general.NS_2);
    f.MC = engine::read_girder_concrete(k0AA).MC;
    ftn::close(k0AA);
}

// The computing sections of .IN1 and, for a T-beam, the construction method of .002.
void read_sections(Fauk& f) {
    f.sections = fauk::read_sections(f.project, kReader, f.M());
    read_construction_method(f.project, kReader, f.OPT4);
}

// The anchorage flags of .NAG, with every support node added.
void read_flags(Fauk& f) {
    engine::read_anchorage(f.project, kReader, f.M(), f.flags);
    for (int32_t k = 1; k <= f.general.NS_2; ++k) f.flags(f.isup_2(k)) = f.isup_2(k);
}

// The forces on one side of node P: the left side takes element P-1 and its right end, the right
// side element P and its left end; the mean side half the sum of both.
enum class Side { Left, Right, Mean };

struct Forces {
    float N = 0, Q = 0, M = 0;
};

Forces side_forces(const Vec& F, const Vec& Q, const Vec& Mx, int32_t P, Side side) {
    const Forces left{F(std::max(P - 1, 1)), Q(std::max(2 * P - 2, 1)), Mx(std::max(2 * P - 2, 1))};
    if (side == Side::Left) return left;
    const Forces right{F(P), Q(2 * P - 1), Mx(2 * P - 1)};
    if (side == Side::Right) return right;
    return {(left.N + right.N) / 2, (left.Q + right.Q) / 2, (left.M + right.M) / 2};
}

// The sides of node P to examine: an end node has only the side of its one element; an inner
// node at an anchorage or a support both sides apart, any other inner node their mean.
std::vector<Side> node_sides(const Fauk& f, int32_t P, bool left_active, bool right_active) {
    if (P == 1) return right_active ? std::vector<Side>{Side::Right} : std::vector<Side>{};
    if (P == f.M() + 1) return left_active ? std::vector<Side>{Side::Left} : std::vector<Side>{};
    if (left_active && right_active) {
        if (f.flags(P) != 0) return {Side::Left, Side::Right};
        return {Side::Mean};
    }
    if (right_active) return {Side::Right};
    if (left_active) return {Side::Left};
    return {};
}

SectionValues section_values(const Fauk& f, const GirderSections& g, int32_t P) {
    return {g.Y1(P), g.Y2(P), g.GAA(P), g.GIU(P), f.bars.Fy, ZDD(f.bars, P)};
}

constexpr int32_t kPoints[3] = {1, 3, 5};

// The section data of the girder at list position IG.
void load_girder(const Fauk& f, int32_t IG, GirderSections& g) {
    IAVC(f.project, kSection, f.M(), f.NG(), f.girder(IG), g);
    Y1Y2(f.project, kSection, f.girders.kind, f.M(), f.NG(), f.girder(IG), g);
}

void construction_stage(const Fauk& f, int32_t s) {
    write_stage_heading(kLog, s, true);
    write_stage_heading(kAUK, s, true);
    const int32_t M = f.M();
    Ints working{"working", kMaxElements};
    read_working_elements(kJX6, M, working);
    const bool precast = f.girders.kind == "TTT" && f.OPT4 == 0 && s == 1;
    if (precast) ftn::open(kSE6, f.project.file(".SE6"), ftn::Status::Old);
    for (int32_t IG = 1; IG <= f.girders.NG_TRUE; ++IG) {
        ftn::rewind(kSE4);
        auto forces = std::make_unique<StageForces>();
        MXMX(f.project, kGEL, {M, f.girders.NG_TRUE, f.stages.NSTAGE}, s, IG, f.flags, *forces);
        auto g = std::make_unique<GirderSections>();
        load_girder(f, IG, *g);
        if (precast) precast_areas(kSE6, M, f.NG(), IG, *g);
        ftn::write_list(kAUK);
        write_girder_heading(f.girder(IG), true);
        std::vector<int32_t> compression, tension;
        CheckPoints points;
        for (int32_t P = 1; P <= M + 1; ++P) {
            SBII(kSE4, f.NG(), f.girder(IG), points);
            const bool left = P > 1 && working(P - 1) > 0, right = P <= M && working(P) > 0;
            const SectionValues section = section_values(f, *g, P);
            for (Side side : node_sides(f, P, left, right)) {
                const Forces d = side_forces(forces->Fxd, forces->Qyd, forces->Mxd, P, side);
                const Forces p = side_forces(forces->Fxp, forces->Qyp, forces->Mxp, P, side);
                const SideForces sum{d.N + p.N, d.Q + p.Q, d.M + p.M};
                write_table_heading(true);
                for (int32_t K : kPoints) {
                    const PointStress stress = SZLSZA(K, section, points, sum, no_self_stress(), no_self_stress());
                    if (!(f.allowable.Ra >= stress.SZA)) compression.push_back(P);
                    if (f.allowable.Rl > stress.SZL) tension.push_back(P);
                    write_construction_row(K, P, YHY1Y2(K, section.Y1, section.Y2), stress);
                }
                ftn::write_list(kAUK);
            }
        }
        ftn::write_list(kAUK);
        write_exceedances(f.girder(IG), compression, tension);
    }
    if (precast) ftn::close(kSE6);
}

// The extremes of one side of a service section over the six case rows of .664.
Extremes service_extremes(const SectionValues& section, const CheckPoints& points, const Forces& prestress,
                          const CombinationRows& rows) {
    Extremes x;
    x.reset();
    for (int32_t r = 1; r <= 6; ++r) {
        const float M = prestress.M + rows.M(r), Q = prestress.Q + rows.Q(r);
        const bool temperature = rows.combination(r) == 2;
        for (float axial : temperature ? std::vector<float>{rows.Fmax, rows.Fmin} : std::vector<float>{rows.Fmin}) {
            const SideForces forces{prestress.N + axial, Q, M};
            for (int32_t K : kPoints) {
                const PointStress p = temperature ? SZLSZA(K, section, points, forces, points.STR1, points.STR2)
                                                  : SZLSZA(K, section, points, forces, no_self_stress(), no_self_stress());
                ZLZA(x, K, forces.N, p, r);
            }
        }
    }
    return x;
}

void service_stage(const Fauk& f, int32_t s) {
    write_stage_heading(kAUK, s, false);
    const int32_t M = f.M();
    const CombinationLayout layout{f.stages.NSTD2, f.girders.NG_TRUE, f.NI()};
    for (int32_t IG = 1; IG <= f.girders.NG_TRUE; ++IG) {
        ftn::rewind(kSE4);
        auto forces = std::make_unique<StageForces>();
        MXMX(f.project, kGEL, {M, f.girders.NG_TRUE, f.stages.NSTAGE}, s, IG, f.flags, *forces);
        // The lists hold a section at the row number of its table, and close up at the end.
        std::vector<int32_t> compression, tension;
        auto g = std::make_unique<GirderSections>();
        load_girder(f, IG, *g);
        write_girder_heading(f.girder(IG), false);
        CheckPoints points;
        for (int32_t P = 1; P <= M + 1; ++P) {
            SBII(kSE4, f.NG(), f.girder(IG), points);
            const auto at = std::find(f.sections.begin(), f.sections.end(), P);
            if (at == f.sections.end()) continue;
            const int32_t J = static_cast<int32_t>(at - f.sections.begin()) + 1;
            const CombinationRows rows = MAXMIN(k664, layout, s, IG, J);
            const SectionValues section = section_values(f, *g, P);
            for (Side side : node_sides(f, P, true, true)) {
                compression.push_back(0);
                tension.push_back(0);
                const Forces prestress = side_forces(forces->Fxp, forces->Qyp, forces->Mxp, P, side);
                const Extremes x = service_extremes(section, points, prestress, rows);
                write_table_heading(false);
                for (int32_t K : kPoints) {
                    write_service_row(K, P, YHY1Y2(K, section.Y1, section.Y2), x);
                    if (!(x.SZL(K) >= f.allowable.Rl)) tension.back() = P;
                    if (x.SZA(K) > f.allowable.Ra) compression.back() = P;
                }
                ftn::write_list(kAUK);
            }
        }
        std::erase(compression, 0);
        std::erase(tension, 0);
        write_exceedances(f.girder(IG), compression, tension);
    }
}

}  // namespace

void run() {
    auto f = std::make_unique<Fauk>();
    f->project = engine::start("FAUK");
    if (code_edition(f->project, kReader) == 1) {
        ftn::write_list(ftn::kConsole, "依据新规范进行应力验算，本程序不运行");
        ftn::write_list(kLog, "依据新规范进行应力验算，本程序不运行");
        engine::write_stop_line();
        return;
    }
    read_general_data(*f);
    read_sections(*f);
    ftn::open(kAUK, f->project.file(".AUK"), ftn::Status::Replace);
    write_header(*f);
    read_flags(*f);

    ftn::open(kJX6, f->project.file(".JX6"), ftn::Status::Old);
    ftn::open(kSE4, f->project.file(".SE4"), ftn::Status::Old);
    const PrestressClass prestress = READ1(f->project, k0P);
    f->allowable = allowable_stresses(f->MC, prestress.Partial_p, prestress.SIGTA, prestress.SIGTA_stated);
    write_allowable(f->allowable);
    f->stages = READ3_NSTAGE(f->project, k0P);
    write_stage_split(f->stages);
    write_construction_rules();
    f->bars = READ5(f->project, k0P);

    for (int32_t s = 1; s <= f->stages.NSTD2; ++s) construction_stage(*f, s);
    ftn::close(kJX6);

    ftn::open(k664, f->project.file(".664"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    write_service_rules();
    for (int32_t s = f->stages.NSTD2 + 1; s <= f->stages.NSTAGE; ++s) service_stage(*f, s);
    ftn::close(k664);
    ftn::close(kSE4);
    ftn::close(kAUK);

    ftn::write_list(kLog);
    ftn::write(kLog, "(/,/,'  主应力验算结果列于文件  ',1A4,'.AUK',/,/)", f->project.entry.main_name);
    engine::write_stop_line();
}

}  // namespace fauk
