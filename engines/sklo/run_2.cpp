// sklo_2: the ordinary reinforcement of a prestressed girder by "JTG D62-2004". For every girder
// of the girder list, every service stage after the deck stage and every computing section it
// designs the bending steel of the top and the bottom face with the tendons of the section, and
// the stirrups and torsion steel of the web and the flanges; the largest requirement of every
// section over the stages goes to the girder's tables in .SKL.
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/fauk/stress.h"
#include "engines/sklo/clauses.h"
#include "engines/sklo/flexure_2.h"
#include "engines/sklo/materials.h"
#include "engines/sklo/readers.h"
#include "engines/sklo/report.h"
#include "engines/shared/girder_section.h"
#include "engines/sklo/shear_2.h"
#include "engines/sklo/sklo.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"

namespace sklo::new_edition {

using engine::skip;

namespace {

constexpr int kLog = engine::kLogUnit, k0A4 = 29;

struct Engine {
    engine::Project project;
    std::string title1, title2;
    engine::GeneralData g;
    engine::RepresentedGirders girders;
    Vec RR0{"RR0", kMaxElements + 1};
    int32_t MC = 0;
    float E = 0;
    int32_t NI = 0;
    std::vector<int32_t> nodes;
    std::vector<int32_t> supports;  // the support nodes of the analysis
    std::vector<int32_t> types;     // the section type of each node, from node 1
    engine::DrawnGirders drawn;     // the girders as the section drawing .002 shows them
    int32_t second_flag = 0;
    Ints anchorage{"NAG", kMaxElements + 1};
    prestress::DesignData design;
    StageScan stages;
    SteelData steel;
    float fcd = 0, ftd = 0, fsd = 0, xib = 0, fsv = 0, fsdl = 0;
    float bar_area = 0, stirrup_area = 0, torsion_area = 0;
    float stirrup_line = 0;  // distance of the stirrup line from the face, mm
    PlaneSection plane;      // of the layers' strains in the flexural strength
};

void edition_guard(const engine::Project& project) {
    ftn::open(kUnitInput, project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(kUnitInput, 8, "依据规范");
    int32_t flag = 0;
    ftn::read_list(kUnitInput, flag);
    ftn::close(kUnitInput);
    engine::checked_code_edition(project, flag);
    if (flag == 0) {
        ftn::write_list(ftn::kConsole, " 依据老规范进行强度验算，本程序不运行");
        ftn::write_list(engine::kLogUnit, "依据老规范进行强度验算，本程序不运行");
        engine::write_stop_line();
        ftn::stop();
    }
}

void read_general_data(Engine& e) {
    const int u = kUnitInput;
    ftn::open(u, e.project.file(".0AA"), ftn::Status::Old);
    ftn::read(u, "(2A16)", e.title1, e.title2);
    engine::read_general_values(u, e.g);
    e.girders = engine::represented_girders(e.project, k0A4, e.g.NG);
    if (e.girders.NG > kMaxGirders)
        engine::refuse("主梁数 NG=" + std::to_string(e.girders.NG) + " 超过本程序的上限 " + std::to_string(kMaxGirders));
    if (e.g.M > kMaxElements)
        engine::refuse("单元数 M=" + std::to_string(e.g.M) + " 超过本程序的上限 " + std::to_string(kMaxElements));
    skip(u);
    if (e.g.LD3 == 1) engine::pass_special_vehicle(u);
    Ints isup{"isup", 251}, isup_2{"isup_2", 251}, isup_1{"isup_1", 251}, KTS{"KTS", kMaxElements + 1};
    Vec LL{"LL", kMaxElements}, span{"span", 251}, span_2{"span_2", 251};
    engine::read_node_lists(u, isup.section(1, e.g.NS), isup_2.section(1, e.g.NS_2), isup_1.section(1, e.g.NS_2),
                            KTS.section(1, e.g.M + 1), e.RR0.section(1, e.g.M + 1), LL.section(1, e.g.M),
                            span.section(1, e.g.NSPAN), span_2.section(1, e.g.NSPAN_2));
    for (int32_t k = 1; k <= e.g.NS_2; ++k) e.supports.push_back(isup_2(k));
    for (int32_t n = 1; n <= e.g.M + 1; ++n) e.types.push_back(KTS(n));
    engine::pass_settlements(u, e.g.NS, e.g.NS_2);
    const engine::GirderConcrete concrete = engine::read_girder_concrete(u);
    e.MC = concrete.MC, e.E = concrete.E;
    ftn::close(u);
    e.drawn = engine::drawn_girders_if_any(k0A4, e.project.file(".002"), e.g.NTS, e.girders.NG);
}

void read_sections(Engine& e) {
    e.nodes = prestress::read_computing_sections(kUnitInput, e.project.file(".IN1"), e.g.M, kMaxSections);
    e.NI = static_cast<int32_t>(e.nodes.size());
}

void read_second_flag(Engine& e) {
    ftn::open(k0A4, e.project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(k0A4, 10, "依据规范: ");
    ftn::read_list(k0A4, e.second_flag);
    ftn::close(k0A4);
    engine::checked_code_edition(e.project, e.second_flag);
}

// The concrete strengths of the grade; a grade outside the table ends the run before the
// report is created.
void concrete_strengths(Engine& e) {
    const Concrete c = CONCRETE(e.MC);
    if (!c.message.empty()) ftn::write_list(ftn::kConsole, c.message);
    if (c.refused) engine::refuse(c.message.substr(1) + " (混凝土标号 C" + std::to_string(e.MC) + ")");
    e.fcd = c.compression;
    e.ftd = c.tension;
}

void materials(Engine& e) {
    e.steel = READ4(e.project);
    e.steel.top_cover *= 10.0f;
    e.steel.bottom_cover *= 10.0f;
    e.steel.stirrup_cover *= 10.0f;
    e.bar_area = bar_area(e.steel.bending_diameter);
    e.stirrup_area = bar_area(e.steel.stirrup_diameter);
    e.torsion_area = bar_area(e.steel.torsion_diameter);
    const Steel bending = STELL(e.steel.bending_grade, e.MC);
    e.fsd = bending.fsd;
    e.xib = bending.XIB;
    e.plane = new_edition_plane_section(e.MC, e.steel.Ep, bending.ES);
    e.fsv = STELL(e.steel.stirrup_grade, e.MC).fsd;
    // The report shows the torsion bars of open sections only; their strength serves every
    // slab or T-beam section, also one of a box bridge, which would otherwise divide by 0.
    e.fsdl = STELL(e.steel.torsion_grade, e.MC).fsd;
    e.stirrup_line = e.steel.stirrup_cover + e.steel.stirrup_diameter;
}

void write_head(const Engine& e, bool open_section) {
    const int u = kReportUnit;
    ftn::write(u,
               "(/,/,/,15X,'      预应力混凝土曲线梁中的普通钢筋数量计算程序',/,15X,'                      SKLO.EXE',/,/,"
               "15X,'                ( 版本: 1995.02.01 )',/,/,15X,'         桥  名: ',2A16,/,"
               "15X,'   =================================================',/,/,15X,'    本程序的理论依据:',/,/,"
               "15X,'    公路钢筋混凝土及预应力混凝土桥涵设计规范 JTG D62-2004')",
               e.title1, e.title2);
    ftn::write(u, "(/,' 混凝土的标号 C=',I2,'   抗压强度设计值 fcd=',F8.2,' (Mpa)',/,"
                  "'                      抗拉强度设计值 ftd=',F8.2,' (Mpa)')",
               e.MC, e.fcd, e.ftd);
    ftn::write(u, "(/,' 纵向抗弯钢筋的钢种=',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)',/,"
                  "' 混凝土截面受压区高度与截面高度比 ξ≤',F6.2)",
               steel_name(e.steel.bending_grade), e.fsd, e.xib);
    ftn::write(u, "(' 纵向抗弯钢筋的直径 Φ =',1F4.0,' ( MM )')", e.steel.bending_diameter);
    ftn::write(u, "(' 上缘纵向抗弯钢筋重心到混凝土上表面的距离=',F8.2,' (MM)')", e.steel.top_cover);
    ftn::write(u, "(' 下缘纵向抗弯钢筋重心到混凝土下表面的距离=',F8.2,' (MM)')", e.steel.bottom_cover);
    ftn::write(u, "(/,' 箍筋的钢种=        ',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)')",
               steel_name(e.steel.stirrup_grade), e.fsv);
    ftn::write(u, "(' 箍筋的直径 Φ =',1F4.0,' ( MM )')", e.steel.stirrup_diameter);
    ftn::write(u, "(' 箍筋的净保护层厚度=',F10.2,'( MM )')", e.steel.stirrup_cover);
    if (open_section) {
        ftn::write(u, "(/,' 纵向抗扭钢筋的钢种=',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)')",
                   steel_name(e.steel.torsion_grade), e.fsdl);
        ftn::write(u, "(' 纵向抗扭钢筋的直径 Φ =',1F4.0,' ( MM )',/)", e.steel.torsion_diameter);
    }
    ftn::write(u, "(/,' 预应力钢筋(钢丝)的抗拉设计强度 Ry  =',F10.2,' Mpa',/,"
                  "'                   抗压设计强度 Ry＇=',F10.2,' Mpa',/,"
                  "'                       标准强度 Ryb =',F10.2,' Mpa',/,"
                  "'                       弹性模量 Ey  =',F10.2,' Mpa')",
               e.steel.fpd, e.steel.fpd_c, e.steel.fpk, e.steel.Ep);
    if (e.girders.kind == "BOX")
        ftn::write(u, "(/,/,' 本桥是箱形截面梁桥.',/,' 以下输出数据中, 腹板剪箍、左上剪箍、右上剪箍、左下剪箍、',"
                      "'右下剪箍乘以箍筋间距,',/,' 即为各板块的一个剪力箍筋双肢截面积',/,/)");
    else
        ftn::write(u, "(/,/,' 本桥是开口截面梁桥.',/,' 以下输出数据中: ',/,"
                      "' 腹板剪箍乘以箍筋间距, 即为腹板一个抗剪箍筋双肢截面积. ',/,"
                      "' 腹板扭箍、顶板扭箍乘以箍筋间距, 即为各板块一个抗扭箍筋的单肢','截面积. ',/,/)");
}

// The section's tendons: the left group (tendons that reach the node from the left), the right
// group, and the bent-tendon sum of the tendons passing the node.
struct Groups {
    std::vector<GroupTendon> left, right;
    float APBSIN = 0;
};
Groups tendon_groups(const std::vector<Tendon>& tendons, const std::vector<std::vector<float>>& tensions,
                     int32_t node) {
    Groups g;
    for (std::size_t i = 0; i < tendons.size(); ++i) {
        const Tendon& t = tendons[i];
        if (t.area == 0.0f || !t.reaches(node)) continue;
        const float P = i < tensions.size() && static_cast<std::size_t>(node - t.M1) < tensions[i].size()
                            ? tensions[i][static_cast<std::size_t>(node - t.M1)] * 1000.0f
                            : 0.0f;
        const GroupTendon entry{t.ordinate(node) * 1000.0f, t.area * 100.0f, P};
        if (t.M1 < node && node < t.M2) {
            g.left.push_back(entry);
            g.right.push_back(entry);
            g.APBSIN += entry.area * std::sin(t.inclination(node));
        } else if (t.M1 == node) {
            g.right.push_back(entry);
        } else {
            g.left.push_back(entry);
        }
    }
    return g;
}

// The rows of a section's block divided by the importance factor they carry.
CombinationRows without_importance(CombinationRows r, float gamma0) {
    for (float* values : {r.moment, r.shear, r.torque, r.left_flow, r.right_flow})
        for (int k = 0; k < 8; ++k) values[k] /= gamma0 > 0.0f ? gamma0 : 1.0f;
    return r;
}

// One side's design of one face under one row: the balance, γ0·Md, and the area (kFailed where
// the zone is deeper than ξb·h0, 0 where the row does not load the face).
struct FaceDesign {
    Balance balance;
    float M = 0, As = 0;
    bool failed = false;
};

// The distance of the bottom bars' resultant from the bottom face: an arc-bottom box's outer
// girder lays them along its arc slab.
float bottom_bar_cover(const Engine& e, const ISection& s, const engine::GirderPlace& place) {
    const float cover = e.steel.bottom_cover;
    return place.arc_bottom ? engine::arc_bar_cover(s, place.first, place.last, cover) : cover;
}

// The bending steel of moment rows 1 and 2 into `left` and `right` (the larger row), each side
// with its own secondary moment, its own tendons at an anchorage and its own prestress. Each row
// designs every face its design moment loads: the secondary moment taken at 1.2 on the face it
// loads and at 1.0 on the face it relieves (JTG D60-2004 4.1.6), so that a row whose secondary
// moment turns it over designs the face it turns to.
void flexure(Engine& e, const ISection& s, const engine::Geometry& geo, const engine::GirderPlace& place,
             const CombinationRows& rows, const SecondaryForces& P, const Groups& groups, bool anchored,
             const PrestressedSection& ps_left, const PrestressedSection& ps_right, SideDesign& left,
             SideDesign& right) {
    for (int k = 0; k < 2; ++k) {
        for (const bool hogging : {false, true}) {
            const CompressionZone z = engine::compression_zone(s, hogging, place);
            const float cover = hogging ? e.steel.top_cover : bottom_bar_cover(e, s, place);
            const auto side = [&](float Pm, const std::vector<GroupTendon>& group, const PrestressedSection& ps) {
                FaceDesign d;
                const FaceMoments faces = face_moments(rows.moment[k], Pm, 1.0f);
                const float Md = hogging ? faces.hogging : faces.sagging;
                // A face the row's design moment does not load has no bars from it.
                if (!(Md > 0.0f)) return d;
                d.balance = MM5(hogging ? 2 : 1, e.g.IMPORTANCE, Md, z, geo.h, cover, e.fcd, e.fsd, e.steel.fpd,
                                e.steel.fpd_c, group, ps, e.plane);
                d.M = e.g.IMPORTANCE * Md;
                // The clause admits a zone no deeper than ξb·h0 (JTG D62-2004 5.2.2), the depth of
                // the force balance with the bars designed and every tendon of the side: beyond it
                // the section fails, whatever carries the moment, and the area is marked as failing.
                d.failed = d.balance.x > e.xib * d.balance.h0 || !std::isfinite(d.balance.As);
                d.As = d.failed ? kFailed : d.balance.As;
                return d;
            };
            const FaceDesign l = side(P.left.moment, groups.left, ps_left);
            const FaceDesign r = side(P.right.moment, anchored ? groups.right : groups.left, ps_right);
            const auto tell = [&](const char* name, const FaceDesign& d) {
                for (int unit : {kReportUnit, kLog}) write_zone_too_deep(unit, true, k + 1, name, d.balance, e.xib, d.M);
            };
            // At an anchorage each side is named apart, elsewhere the face of the node once.
            if (anchored) {
                if (l.failed) tell(hogging ? "左侧上缘" : "左侧下缘", l);
                if (r.failed) tell(hogging ? "右侧上缘" : "右侧下缘", r);
            } else if (l.failed || r.failed) {
                tell(hogging ? "上缘" : "下缘", l.failed ? l : r);
            }
            float& held_left = hogging ? left.top : left.bottom;
            float& held_right = hogging ? right.top : right.bottom;
            held_left = std::max(held_left, l.As);
            held_right = std::max(held_right, r.As);
        }
    }
}

// What one side of the section brings to the shear and torsion design: the secondary forces of
// the prestress there, the tendons that reach it and the bending bars this stage gives its faces.
struct ShearSide {
    EndForces secondary;
    const std::vector<GroupTendon>* group = nullptr;
    float top_bars = 0, bottom_bars = 0;
};

// The stirrups and torsion steel of rows 5 to 8, by the kind of the section; `rows` hold the
// combined forces without γ0 (the clauses apply it).
SideDesign shear_torsion(const Engine& e, const ISection& s, const engine::Geometry& geo, const std::string& kind,
                         const std::string& code, int32_t girder, const CombinationRows& rows,
                         float APBSIN, int32_t IALPHA, const ShearSide& side) {
    SideDesign d;
    const float cb = bottom_bar_cover(e, s, engine::girder_place(code, girder, e.girders.NG)), ct = e.steel.top_cover,
                c = e.stirrup_line, g0 = e.g.IMPORTANCE;
    const auto panel = [&](int32_t k, int32_t K, float T, float V, float b, float h0, float h, float WT, float relief,
                           float P) {
        return TVACT(k, K, T, V, g0, b, h0, h, WT, e.MC, c, e.fcd, e.ftd, e.steel.fpd, relief, e.fsv, e.fsdl, IALPHA,
                     P);
    };
    const float* T = s.T;
    for (int32_t k = 5; k <= 8; ++k) {
        const RowShear row_v = row_shear(rows.shear[k - 1], rows.moment[k - 1], side.secondary, APBSIN);
        const float V = row_v.V, relief = row_v.relief;
        const float Td = with_secondary(rows.torque[k - 1], side.secondary.torque);
        // The tension face of the row's concurrent moment gives h0 and the steel ratio.
        const bool hogging = row_v.hogging;
        const TensionSteel steel =
            tension_steel(hogging, geo.h, geo.yc, *side.group, hogging ? side.top_bars : side.bottom_bars,
                          hogging ? ct : cb, e.steel.fpd, e.fsd);
        if (kind == "PLAT") {
            const float h = (T[0] + T[1]) / 2, b = s.Bm[0] + s.Bm[1];
            const float WT = (3 * b - h) * h * h / 6;
            const float P = zonx::new_edition::steel_percentage(steel.area, b, steel.h0);
            const PanelSteel p = panel(k, 5, std::fabs(Td), V, b, steel.h0, h, WT, relief, P);
            d.raise({0, 0, p.AVS, p.ATS, p.ATL, {}});
        } else if (kind == "TTTT") {
            // The torque is designed wherever it exceeds the clauses' threshold, straight girders too.
            const float torque = Td;
            const float h = geo.h;
            const zonx::TBeamModuli Wm = zonx::t_beam_moduli(h, T[4], T[0], T[1], s.Bm[0], s.Bm[1]);
            const float Ww = Wm.web, W1 = Wm.flange1, W2 = Wm.flange2, W = Wm.total(), bw1 = Wm.b1, bw2 = Wm.b2;
            const float P = zonx::new_edition::steel_percentage(steel.area, T[4], steel.h0);
            const PanelSteel web = panel(k, 5, std::fabs(torque * Ww / W), V, T[4], steel.h0, h, Ww, relief, P);
            const PanelSteel f1 = panel(k, 1, std::fabs(torque * W1 / W), 0, T[0], bw1, bw1, W1, 0, 0);
            const PanelSteel f2 = panel(k, 2, std::fabs(torque * W2 / W), 0, T[1], bw2, bw2, W2, 0, 0);
            const PanelSteel flanges = zonx::flange_halves(f1, f2);
            d.raise({0, 0, web.AVS, web.ATS, web.ATL, {flanges.ATS, flanges.ATL, 0, 0}});
        } else {
            const float h0 = steel.h0;
            float b = geo.b;
            if (code == "QAR") b = engine::arc_outer_web(s, girder == 1, girder == e.girders.NG, b);
            const float P = zonx::new_edition::steel_percentage(steel.area, b, h0);
            SideDesign row;
            const float limit = V529(e.MC, b, h0, g0);
            if (V <= 1.05f * limit) {
                if (V > limit) SECT10(k, 5, g0, V, b, h0, e.MC);
                row.web_shear = VV5271(V, e.MC, b, h0, g0, e.steel.fpd, relief, e.fsv, IALPHA, P);
            } else {
                row.web_shear = kFailed;
                SECT10(k, 5, g0, V, b, h0, e.MC);
            }
            const float Q = with_secondary(rows.shear[k - 1], side.secondary.shear), QL = rows.left_flow[k - 1], QR = rows.right_flow[k - 1];
            const float r2 = s.V[1] / s.Iu, r5 = s.V[4] / s.Iu;
            const float plate_shear[4] = {r2 * Q * s.Bm[0] * s.Bm[0] * T[0] / 2 + QL * s.B[0],
                                          -r2 * Q * s.Bm[1] * s.Bm[1] * T[1] / 2 + QR * s.B[1],
                                          -r5 * Q * s.Bm[2] * s.Bm[2] * T[2] / 2 + QL * s.B[2],
                                          r5 * Q * s.Bm[3] * s.Bm[3] * T[3] / 2 + QR * s.B[3]};
            for (int32_t j = 1; j <= 4; ++j) {
                const float t = T[j - 1], w = s.B[j - 1], Vj = std::fabs(plate_shear[j - 1]);
                if (t < 1.0e-5f || w < 1.0e-5f) continue;
                const float plate_limit = V529(e.MC, t, w, g0);
                if (Vj <= plate_limit) continue;
                SECT10(k, j, g0, Vj, t, w, e.MC);
                // A flange plate has no longitudinal tension steel of its own to count: no bent
                // tendon and the ratio 0.
                row.flange[j - 1] =
                    Vj <= 1.05f * plate_limit ? VV5271(Vj, e.MC, t, w, g0, e.steel.fpd, 0, e.fsv, IALPHA, 0) : kFailed;
            }
            d.raise(row);
        }
    }
    return d;
}

struct Girder {
    int32_t number = 0, position = 0;
    std::vector<Tendon> tendons;
    std::vector<std::vector<float>> tensions;  // of the stage in hand, kN, per tendon at M1..M2
    fauk::GirderSections properties;           // GIU (m⁴), GAA (m²) at every node
    StagePrestress prestress;                  // of the stage in hand
    std::vector<SectionDesign> design;
    std::string held_kind;  // the kind of the last section checked
};

void check_section(Engine& e, Girder& gd, int32_t stage, int32_t i, int32_t IALPHA) {
    const int32_t node = e.nodes[static_cast<std::size_t>(i - 1)];
    const ISection s = UVSBTG(gd.number, i);
    const std::string kind = section_kind(s);
    gd.held_kind = kind;
    zonx::write_supports_left_out(kReportUnit, gd.number, e.supports, i > 1 ? e.nodes[static_cast<std::size_t>(i - 2)] : 0,
                                  node);
    for (int unit : {kReportUnit, kLog})
        ftn::write(unit, "(10X,'主  梁  号  =',I2,5X,'截   面  号  =',I4)", gd.number, node);
    const bool box = kind != "PLAT" && kind != "TTTT";
    const int32_t base = block_base(stage, e.stages.NSTD2, e.girders.NG_TRUE, e.NI, gd.position, i);
    // The basic combination of .666 carries γ0; the design values here are without it, and the
    // clauses apply it once, to the secondary effects of the prestress as well.
    const CombinationRows rows = without_importance(read_rows(base, box), e.g.IMPORTANCE);
    const SecondaryForces P = e.second_flag == 1 ? PFORCE_2(stage, e.stages.NSTD2, gd.number, node, e.g.M)
                                                 : SecondaryForces{};
    const engine::DrawnGirder* drawn = engine::drawn_girder(e.drawn, e.types[static_cast<std::size_t>(node - 1)], gd.number);
    const engine::Geometry geo = engine::section_geometry(s, kind, e.girders.kind, gd.number, e.girders.NG, drawn);
    const Groups groups = tendon_groups(gd.tendons, gd.tensions, node);
    const bool anchored = e.anchorage(node) != 0;
    // The section the compression-zone tendons act in, with the stage's prestress of each side.
    const Sides Mp = node_sides(gd.prestress.moment, node, e.g.M), Np = element_sides(gd.prestress.axial, node, e.g.M);
    PrestressedSection ps{gd.properties.GAA(node) * 1.0e6f, gd.properties.GIU(node) * 1.0e12f, geo.yc,
                          (Np.left + Np.right) / 2 * 1000.0f, Mp.left * 1.0e6f,
                          e.E > 0.0f ? e.steel.Ep / (e.E / 1000.0f) : 0.0f};
    PrestressedSection ps_right = ps;
    ps_right.Mp = Mp.right * 1.0e6f;
    SectionDesign now;
    engine::GirderPlace place = engine::girder_place(e.girders.kind, gd.number, e.girders.NG);
    place.drawn = drawn;
    flexure(e, s, geo, place, rows, P, groups, anchored, ps, ps_right, now.left, now.right);
    // Left and right of the node the secondary forces and the tendons may differ (at a support,
    // at an anchorage); each side gets its own stirrups.
    // A face whose bending design failed counts no bars.
    const auto bars = [](float area) { return area >= kFailed ? 0.0f : area; };
    const ShearSide left{P.left, &groups.left, bars(now.left.top), bars(now.left.bottom)};
    const ShearSide right{P.right, anchored ? &groups.right : &groups.left, bars(now.right.top),
                          bars(now.right.bottom)};
    for (auto [side, from] : {std::pair{&now.left, &left}, std::pair{&now.right, &right}}) {
        const float top = side->top, bottom = side->bottom;
        *side = shear_torsion(e, s, geo, kind, e.girders.kind, gd.number, rows, groups.APBSIN, IALPHA, *from);
        side->top = top, side->bottom = bottom;
    }
    SectionDesign& held = gd.design[static_cast<std::size_t>(i - 1)];
    held.left.raise(now.left);
    held.right.raise(now.right);
}

void girder_tables(const Engine& e, const Girder& gd) {
    GirderTables t;
    t.girder = gd.number;
    // Without a checked stage the kind is that of the girder's last section.
    t.held_kind = gd.held_kind.empty() ? section_kind(UVSBTG(gd.number, e.NI)) : gd.held_kind;
    t.nodes = e.nodes;
    t.design = gd.design;
    t.bar_area = e.bar_area, t.stirrup_area = e.stirrup_area, t.torsion_area = e.torsion_area;
    t.bar_diameter = e.steel.bending_diameter;
    t.stirrup_diameter = e.steel.stirrup_diameter;
    for (int32_t i = 1; i <= e.NI; ++i) {
        t.anchored.push_back(e.anchorage(e.nodes[static_cast<std::size_t>(i - 1)]) != 0);
        t.sections.push_back(UVSBTG(gd.number, i));
        t.first_girder.push_back(gd.number == 1 ? t.sections.back() : UVSBTG(1, i));
    }
    write_girder_tables(t);
}

}  // namespace

void run() {
    Engine e;
    e.project = engine::start("SKLO");
    edition_guard(e.project);
    read_general_data(e);
    read_sections(e);
    read_second_flag(e);
    engine::read_anchorage(e.project, 2, e.g.M, e.anchorage);
    concrete_strengths(e);
    const bool open_section = e.girders.kind == "TTT" || e.girders.kind == "PLA";

    prestress::READ1(kUnit0P, e.project.file(".0P1"), e.design);
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    prestress::M1M2READ2(kUnit0P, e.project.file(".0P2"), e.girders.NG, e.g.M + 1, KCMODE, MAXNT, M1M2, MAXDD);
    e.stages = scan_stages(e.project, e.design, e.g.M, e.girders.NG, MAXNT);
    for (int32_t g = 1; g <= e.girders.NG; ++g) {
        const std::vector<Tendon> spans = READ2(e.project, e.girders.NG, g);
        for (const Tendon& t : spans)
            if (!e.stages.is_installed(g, t.number))
                ftn::write(kLog, "(' 提醒: 主梁',I3,' 第',I3,' 号索未被安装, 强度验算时将不考虑该索。')", g, t.number);
    }
    materials(e);

    ftn::open(kReportUnit, e.project.file(".SKL"), ftn::Status::Replace);
    write_head(e, open_section);
    ftn::open(kUnit111, e.project.file(".111"), ftn::Status::Old);
    ftn::open(kUnit666, e.project.file(".666"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    // The tendon stresses of moyx, which this engine follows in its chain: the stresses of the
    // tendons in the compression zone enter no design value, so only the file is asked for.
    ftn::open(kUnitMO1, e.project.file(".MO1"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    if (e.second_flag == 1) ftn::open(kUnitJX2, e.project.file(".JX2"), ftn::Status::Old);

    for (int32_t number = 1; number <= e.girders.NG; ++number) {
        const int32_t position = prestress::represented_position(e.girders.G_NUMBER, e.girders.NG_TRUE, number);
        if (position == 0) continue;
        ftn::write_list(kLog);
        Girder gd;
        gd.number = number, gd.position = position;
        gd.tendons = YYAYCITA(e.project, e.girders, e.stages, number, READ2(e.project, e.girders.NG, number));
        gd.design.resize(static_cast<std::size_t>(e.NI));
        fauk::IAVC(e.project, kUnitInput, e.g.M, e.girders.NG, number, gd.properties);
        for (int32_t stage = e.stages.NSTD2 + 1; stage <= e.stages.NSTAGE; ++stage) {
            MXFC(e.project, e.girders, e.g.M, e.stages.NSTAGE, number, stage, gd.prestress);
            gd.tensions = FLFL(e.project, e.girders, number, stage, gd.tendons);
            const std::string rule(63, '#');
            ftn::write(kLog, "(A)", rule);
            ftn::write(kLog, "('     对主梁',I3,' 在计算阶段=',I3,' 的强度进行验算')", number, stage);
            ftn::write(kLog, "(A)", rule);
            ftn::write_list(kLog);
            std::vector<int32_t> IALPHA;
            for (int32_t i = 1; i <= e.NI; ++i)
                IALPHA.push_back(row2_moment(block_base(stage, e.stages.NSTD2, e.girders.NG_TRUE, e.NI, position, i)) < 0
                                     ? -1
                                     : 1);
            for (int32_t i = 1; i <= e.NI; ++i) check_section(e, gd, stage, i, IALPHA[static_cast<std::size_t>(i - 1)]);
            zonx::write_supports_left_out(kReportUnit, number, e.supports, e.nodes.empty() ? 0 : e.nodes.back(),
                                          e.g.M + 1, true);
        }
        girder_tables(e, gd);
    }
    ftn::write(kLog, "(/,/,/,' 配筋计算结束.',/,/,' 请打印文件  ',1A4,'.SKL',/,/)", e.project.entry.main_name);
    engine::write_stop_line();
}

}  // namespace sklo::new_edition
