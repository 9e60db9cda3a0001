#include "engines/sklo/readers.h"

#include <algorithm>

#include "engines/shared/read_value.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace sklo {

using engine::skip;

int32_t list_position(const engine::RepresentedGirders& girders, int32_t girder) {
    const int32_t p = prestress::represented_position(girders.G_NUMBER, girders.NG_TRUE, girder);
    if (p == 0) ftn::fail("girder " + std::to_string(girder) + " is not in the girder list");
    return p;
}

// ---- stages -------------------------------------------------------------------------------

bool StageScan::is_installed(int32_t girder, int32_t tendon) const {
    const auto& list = installed.at(static_cast<std::size_t>(girder - 1));
    return std::find(list.begin(), list.end(), tendon) != list.end();
}

StageScan scan_stages(const engine::Project& project, const prestress::DesignData& design, int32_t M, int32_t NG,
                      int32_t MAXNT) {
    const std::vector<prestress::Stage> stages =
        prestress::read_stages(kUnit0P, project.file(".0P5"), design, M, NG, std::max(MAXNT, 1));
    StageScan scan;
    scan.NSTAGE = static_cast<int32_t>(stages.size());
    scan.installed.resize(static_cast<std::size_t>(NG));
    for (int32_t s = 1; s <= scan.NSTAGE; ++s) {
        const prestress::Stage& stage = stages[static_cast<std::size_t>(s - 1)];
        for (int32_t g = 1; g <= NG; ++g) {
            auto& list = scan.installed[static_cast<std::size_t>(g - 1)];
            for (int32_t i = 1; i <= stage.data.NNEW(g); ++i) list.push_back(stage.tendons.KNEW(i, g));
        }
        for (int32_t g = 1; g <= NG; ++g) {
            auto& list = scan.installed[static_cast<std::size_t>(g - 1)];
            for (int32_t i = 1; i <= stage.data.NDEL(g); ++i) {
                const auto at = std::find(list.begin(), list.end(), stage.tendons.KDEL(i, g));
                if (at != list.end()) list.erase(at);
            }
        }
        scan.ends.push_back({stage.data.NEWSEG, stage.data.STAGETEXT});
        if (stage.data.STAGEKEY == "本阶段施加二期恒") {
            scan.NSTD2 = s;
            scan.segments_before_deck = stage.data.NEWSEG;
        }
    }
    return scan;
}

// ---- prestress of a stage (.GEL) ------------------------------------------------------------

void MXFC(const engine::Project& project, const engine::RepresentedGirders& girders, int32_t M, int32_t NSTAGE,
          int32_t girder, int32_t stage, StagePrestress& p) {
    const int32_t position = list_position(girders, girder);
    Vec ends{"ends", 2 * kMaxElements}, elements{"elements", kMaxElements};
    ftn::open(kUnitGEL, project.file(".GEL"), ftn::Status::Old);
    skip(kUnitGEL, 4);
    for (int32_t q = 1; q <= position; ++q) {
        skip(kUnitGEL, 2);
        for (int32_t s = 1; s <= NSTAGE; ++s) {
            skip(kUnitGEL, 3);
            for (int32_t block = 1; block <= 8; ++block) {
                if (block > 1) skip(kUnitGEL);
                const bool axial = block == 4 || block == 8, wanted = q == position && s == stage;
                const bool taken = wanted && block >= 7;  // the prestress moments and axial forces
                Vec& into = wanted && block == 7 ? p.moment : wanted && block == 8 ? p.axial : axial ? elements : ends;
                const engine::ReadPlace at = engine::next_read(kUnitGEL);
                ftn::read_list(kUnitGEL, into.section(1, axial ? M : 2 * M));
                if (taken) engine::check_stage_forces(at.ended(kUnitGEL), block - 1, into, axial ? M : 2 * M);
            }
            if (q == position && s == stage) {
                ftn::close(kUnitGEL);
                return;
            }
        }
    }
    ftn::close(kUnitGEL);
    ftn::fail(".GEL holds no stage " + std::to_string(stage) + " of girder " + std::to_string(girder));
}

Sides node_sides(const Vec& ends, int32_t node, int32_t M) {
    const float left = node > 1 ? ends(2 * node - 2) : ends(2 * node - 1);
    const float right = node <= M ? ends(2 * node - 1) : ends(2 * node - 2);
    return {left, right};
}

Sides element_sides(const Vec& elements, int32_t node, int32_t M) {
    const float left = node > 1 ? elements(node - 1) : elements(node);
    const float right = node <= M ? elements(node) : elements(node - 1);
    return {left, right};
}

// ---- tendons ----------------------------------------------------------------------------

std::vector<Tendon> READ2(const engine::Project& project, int32_t NG, int32_t girder) {
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    prestress::M1M2READ2(kUnit0P, project.file(".0P2"), NG, kMaxElements + 1, KCMODE, MAXNT, M1M2, MAXDD);
    prestress::TendonData data;
    prestress::TendonStore store(std::max(MAXNT, 1), std::max(MAXDD, 1), std::max(M1M2, 1));
    const Vec sections{"XSEC", kMaxElements + 1};
    prestress::READ2({kUnit0P, project.file(".0P2"), 0}, NG, girder, 0, sections, data, store);
    std::vector<Tendon> tendons(static_cast<std::size_t>(data.NTEN(girder)));
    for (int32_t t = 1; t <= data.NTEN(girder); ++t) {
        Tendon& tendon = tendons[static_cast<std::size_t>(t - 1)];
        tendon.number = t;
        tendon.M1 = store.TABLE(t, 1);
        tendon.M2 = store.TABLE(t, 2);
    }
    return tendons;
}

namespace {

// M2 - M1 + 1 values of a tendon, list-directed in one read; each within ±limit (and a number).
std::vector<float> read_tendon_values(int unit, int32_t M1, int32_t M2, const std::string& name, float limit,
                                      const std::string& unit_name) {
    Vec values{"values", M2 - M1 + 1};
    const engine::ReadPlace at = engine::next_read(unit);
    ftn::read_list(unit, values.section(1, M2 - M1 + 1));
    std::vector<float> v;
    for (int32_t i = 1; i <= M2 - M1 + 1; ++i) {
        engine::refuse_beyond(at.ended(unit), name, values(i), limit, unit_name);
        v.push_back(values(i));
    }
    return v;
}

// A tendon's inclination against the horizontal, in radians, lies within a half turn.
constexpr float kHalfTurn = 3.14159265f;

}  // namespace

std::vector<Tendon> YYAYCITA(const engine::Project& project, const engine::RepresentedGirders& girders,
                             const StageScan& stages, int32_t girder, const std::vector<Tendon>& table) {
    const int32_t position = list_position(girders, girder);
    const auto count = static_cast<int32_t>(table.size());
    prestress::TendonSpans spans;
    for (const Tendon& t : table) spans.push_back({t.M1, t.M2});
    std::vector<Tendon> tendons(table.size());
    ftn::open(kUnitInput, project.file(".ACT"), ftn::Status::Old);
    for (int32_t q = 1; q <= position; ++q) ftn::scan_key(kUnitInput, 12, "  主梁号=   ");
    int32_t n = 0;
    ftn::read_list(kUnitInput, n);
    prestress::check_tendon_count(engine::last_read(kUnitInput), n, spans);
    for (int32_t number = 0; number < count;) {
        ftn::scan_key(kUnitInput, 12, "     @@@@@@@");
        ftn::read_list(kUnitInput, number);
        engine::refuse_outside(engine::last_read(kUnitInput), "钢索号", number, 1, count);
        Tendon& t = tendons[static_cast<std::size_t>(number - 1)];
        t.number = number;
        const std::string name = "钢索 " + std::to_string(number);
        ftn::read_list(kUnitInput, t.M1, t.M2);
        prestress::check_span(engine::last_read(kUnitInput), name, t.M1, t.M2, spans[static_cast<std::size_t>(number - 1)]);
        skip(kUnitInput, 2);
        ftn::read_list(kUnitInput, t.area);
        ftn::scan_key(kUnitInput, 12, " 钢索竖座标 ");
        t.Y = read_tendon_values(kUnitInput, t.M1, t.M2, name + " 的竖坐标", prestress::kTendonReach, "M");
        skip(kUnitInput);
        ftn::scan_key(kUnitInput, 24, " 钢索对水平座标轴的倾角 ");
        t.angle = read_tendon_values(kUnitInput, t.M1, t.M2, name + " 的倾角", kHalfTurn, "弧度");
        if (!stages.is_installed(girder, number)) t.area = 0.0f;
    }
    ftn::close(kUnitInput);
    return tendons;
}

// ---- steel data (.0P9) -------------------------------------------------------------------

namespace {

// A bar's area squares its diameter and the strengths multiply the area on: no bar is made
// thicker than this, and a diameter far beyond it carries them past single precision.
constexpr float kMaxBarDiameter = 100;  // mm

void read_diameter(int u, const char* name, float& diameter) {
    ftn::read_list(u, diameter);
    if (!(diameter <= kMaxBarDiameter))
        engine::refuse_value(u, name, diameter, "应不大于 " + engine::value_text(kMaxBarDiameter) + " MM");
}

}  // namespace

void read_steel(int u, SteelData& s) {
    ftn::read_list(u, s.bending_grade);
    read_diameter(u, "纵向抗弯钢筋直径", s.bending_diameter);
    ftn::read_list(u, s.top_cover);
    ftn::read_list(u, s.bottom_cover);
    ftn::read_list(u, s.stirrup_grade);
    read_diameter(u, "箍筋直径", s.stirrup_diameter);
    ftn::read_list(u, s.stirrup_cover);
    ftn::read_list(u, s.torsion_grade);
    read_diameter(u, "抗扭钢筋直径", s.torsion_diameter);
    ftn::read_list(u, s.fpd);
    ftn::read_list(u, s.fpd_c);
    ftn::read_list(u, s.fpk);
    ftn::read_list(u, s.Ep);
    ftn::read_list(u, s.xi_limit);
}

namespace new_edition {

SteelData READ4(const engine::Project& project) {
    SteelData s;
    const int u = kUnit0P;
    ftn::open(u, project.file(".0P9"), ftn::Status::Old);
    skip(u);
    read_steel(u, s);
    skip(u, 2);
    float bar_force = 0;
    int32_t zones = 0;
    ftn::read_list(u, bar_force);
    ftn::read_list(u, zones);
    skip(u, std::max(zones, 0));
    ftn::read_list(u, s.tendon_kind);
    ftn::close(u);
    return s;
}

}  // namespace new_edition

std::vector<std::vector<float>> FLFL(const engine::Project& project, const engine::RepresentedGirders& girders,
                                     int32_t girder, int32_t stage, const std::vector<Tendon>& tendons) {
    const int u = kUnitInput;
    const int32_t position = list_position(girders, girder);
    const auto NT = static_cast<int32_t>(tendons.size());
    std::vector<std::vector<float>> P(tendons.size());
    prestress::TendonSpans spans;
    for (const Tendon& t : tendons) spans.push_back({t.M1, t.M2});
    ftn::open(u, project.file(".ACT"), ftn::Status::Old);
    const std::vector<prestress::InitialTension> initial = prestress::read_initial_tensions(u, position, spans);
    for (int32_t t = 1; t <= NT; ++t) {
        const Tendon& tendon = tendons[static_cast<std::size_t>(t - 1)];
        std::vector<float>& values = P[static_cast<std::size_t>(t - 1)];
        values.assign(static_cast<std::size_t>(std::max(tendon.M2 - tendon.M1 + 1, 0)), 0.0f);
        if (t <= static_cast<int32_t>(initial.size()))
            std::copy_n(initial[static_cast<std::size_t>(t - 1)].values.begin(),
                        std::min(values.size(), initial[static_cast<std::size_t>(t - 1)].values.size()), values.begin());
    }
    prestress::read_stage_changes(u, stage, girders.NG_TRUE, position, spans, [&](int32_t number, int32_t n, float change) {
        const Tendon& tendon = tendons[static_cast<std::size_t>(number - 1)];
        if (n < tendon.M1 || n > tendon.M2) return;
        P[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(n - tendon.M1)] += change;
    });
    ftn::close(u);
    return P;
}

// ---- secondary forces (.JX2) ----------------------------------------------------------------

namespace {

// The forces of one end of element e read at `at` (kN, kN·m as .JX2 has them): a force beyond
// the largest action (or no number at all) is refused by name, before it is made N and N·mm.
void check_end_forces(const engine::ReadPlace& at, int32_t e, const char* end, const EndForces& f) {
    const std::pair<const char*, float> forces[] = {{"剪力", f.shear}, {"扭矩", f.torque}, {"弯矩", f.moment}, {"轴力", f.axial}};
    for (const auto& force : forces)
        engine::refuse_beyond(at, [&] { return "单元 " + std::to_string(e) + " 的" + end + force.first; }, force.second,
                              engine::kLargestAction);
}

}  // namespace

SecondaryForces PFORCE_2(int32_t stage, int32_t NSTD2, int32_t girder, int32_t node, int32_t M) {
    const int u = kUnitJX2;
    ftn::rewind(u);
    for (int32_t s = NSTD2; s < stage; ++s) ftn::scan_key(u, 10, "@@@@@@@@  ");
    for (int32_t g = 1; g <= girder; ++g) ftn::scan_key(u, 5, " 主梁");
    skip(u, 2);
    SecondaryForces f;
    bool left = false, right = false;
    for (int32_t e = 1; e <= M; ++e) {
        int32_t number = 0;
        EndForces a, b;
        ftn::read_list(u, number, a.shear, a.torque, a.moment, a.axial);
        check_end_forces(engine::last_read(u), e, "左端", a);
        ftn::read_list(u, b.shear, b.torque, b.moment, b.axial);
        check_end_forces(engine::last_read(u), e, "右端", b);
        if (node == e + 1) f.left = b, left = true;
        if (node == e) f.right = a, right = true;
    }
    if (!left) f.left = f.right;
    if (!right) f.right = f.left;
    for (EndForces* end : {&f.left, &f.right}) {
        end->shear *= 1000.0f;
        end->axial *= 1000.0f;
        end->torque *= 1.0e6f;
        end->moment *= 1.0e6f;
    }
    return f;
}

float with_secondary(float S, float P, float unfavourable, float favourable) {
    return S + (P * S > 0.0f ? unfavourable : favourable) * P;
}

FaceMoments face_moments(float M, float P, float favourable) {
    // The secondary moment loads the bottom face where it sags, the top face where it hogs.
    return {M + (P > 0.0f ? 1.2f : favourable) * P, -(M + (P < 0.0f ? 1.2f : favourable) * P)};
}

// ---- I-section (.111) ---------------------------------------------------------------------

ISection UVSBTG(int32_t girder, int32_t section) {
    const int u = kUnit111;
    ISection s;
    ftn::rewind(u);
    for (int32_t i = 1; i <= section; ++i) ftn::scan_key(u, 10, "  截面号 =");
    for (int32_t g = 1; g <= girder; ++g) ftn::scan_key(u, 8, "    主梁");
    engine::read_girder_plates(u, girder, s);
    ftn::scan_key(u, 10, "    考虑有");
    skip(u);
    for (int32_t g = 1; g <= girder; ++g) ftn::read(u, "(3X,F10.5)", s.Iu);
    s.Iu *= 1.0e12f;
    return s;
}

std::string table_kind(const ISection& s) {
    if (s.T[4] == 0.0f) return "PLAT";
    const bool left = s.T[2] != 0.0f, right = s.T[3] != 0.0f;
    if (!left && !right) return "TTTT";
    if (left && right) return "BOX0";
    return left ? "BOX2" : "BOX1";
}

// ---- combination rows (.666) ----------------------------------------------------------------

int32_t block_base(int32_t s, int32_t NSTD2, int32_t NG_TRUE, int32_t NI, int32_t p, int32_t i) {
    return 27 * ((s - NSTD2 - 1) * NG_TRUE * NI + (p - 1) * NI + (i - 1)) + 18;
}

CombinationRows read_rows(int32_t base, bool box) {
    CombinationRows rows;
    for (int k = 0; k < 8; ++k) {
        int32_t i1 = 0, i2 = 0;
        const int32_t rec = base + 19 + k;
        // A value beyond the largest section force is refused by name before it is made N and N·mm.
        const auto check = [&](const char* name, float value) {
            engine::refuse_beyond(engine::record_read(kUnit666, rec),
                                  [&] { return "情况 " + std::to_string(k + 1) + " " + name; }, value,
                                  engine::kLargestSectionForce);
        };
        if (box)
            ftn::read_rec(kUnit666, rec, "(I4,I4,2X,4E14.6)", i1, i2, rows.moment[k], rows.shear[k], rows.left_flow[k],
                          rows.right_flow[k]);
        else
            ftn::read_rec(kUnit666, rec, "(I4,I4,2X,3E14.6)", i1, i2, rows.moment[k], rows.shear[k], rows.torque[k]);
        check("弯矩", rows.moment[k]), check("剪力", rows.shear[k]);
        if (box) {
            check("左剪力流", rows.left_flow[k]), check("右剪力流", rows.right_flow[k]);
        } else {
            check("扭矩", rows.torque[k]);
            rows.torque[k] *= 1.0e6f;
        }
        rows.moment[k] *= 1.0e6f;
        rows.shear[k] *= 1000.0f;
    }
    return rows;
}

float row2_moment(int32_t base) {
    int32_t i1 = 0, i2 = 0;
    float value = 0;
    ftn::read_rec(kUnit666, base + 20, "(I4,I4,2X,1E14.6)", i1, i2, value);
    return value;
}

}  // namespace sklo
