// The run of sklo: the code edition guard, the inputs, the loops over girders, stages and
// computing sections, and the report .SKL.
#include <algorithm>
#include <memory>
#include <string>

#include "engines/fauk/stress.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "engines/shared/stage_data.h"
#include "engines/sklo/materials.h"
#include "engines/sklo/old_edition.h"
#include "engines/sklo/sklo.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace sklo::old_edition {

namespace {

constexpr int kLog = engine::kLogUnit;
constexpr int k0AA = 5, k0A4 = 29, kIN1 = 5, kNAG = 2, kSE3 = 5;

struct Sklo {
    engine::Project project;
    engine::GeneralData general;
    std::string title1, title2;
    std::string kind;  // the first three characters of .0A4
    int32_t M = 0, NG = 0, NI = 0, MC = 0;
    float EH = 0;
    engine::RepresentedGirders girders;
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements};
    Ints INF{"INF", kMaxSections}, anchorage{"ANCHOR", kMaxElements + 1};
    std::vector<int32_t> supports;  // the support nodes of the analysis
    std::vector<int32_t> types;     // the section type of each node, from node 1
    engine::DrawnGirders drawn;     // the girders as the section drawing .002 shows them
    StageScan stages;
    SteelData steel;
    float Ra = 0, Rl = 0, Rgm = 0, Rgc = 0, Rgk = 0, Rgt = 0;
    float Eg = 0;  // modulus of the bending bars, MPa
    float a_top = 0, a_bot = 0, core = 0, a_l = 0, a_s = 0, a_t = 0;

    // The girder in hand.
    std::vector<Tendon> tendons;
    std::vector<std::vector<float>> tensions;  // kN at M1..M2 of each tendon, at the end of the stage
    StagePrestress forces;
    fauk::GirderSections properties;  // GIU (m⁴) and GAA (m²) of the girder at every node
    std::vector<SectionDesign> results;
    std::string last_kind;  // the design kind of the last section designed

    bool arc() const { return kind == "QAR"; }
};

void read_general_data(Sklo& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    ftn::read(k0AA, "(2A16)", c.title1, c.title2);
    engine::read_general_values(k0AA, c.general);
    c.M = c.general.M;
    prestress::check_limit("M", c.M, kMaxElements);
    c.girders = engine::represented_girders(c.project, k0A4, c.general.NG);
    c.kind = c.girders.kind;
    c.NG = c.girders.NG;
    prestress::check_limit("NG", c.NG, kMaxGirders);
    engine::skip(k0AA);
    if (c.general.LD3 == 1) engine::pass_special_vehicle(k0AA);
    const int32_t lists = std::max({c.general.NS, c.general.NS_2, c.general.NSPAN, c.general.NSPAN_2, c.M + 1, 1});
    Ints isup{"isup", lists}, isup_2{"isup_2", lists}, isup_1{"isup_1", lists}, KTS{"KTS", lists};
    Vec Span{"Span", lists}, Span_2{"Span_2", lists};
    engine::read_node_lists(k0AA, isup.section(1, c.general.NS), isup_2.section(1, c.general.NS_2),
                            isup_1.section(1, c.general.NS_2), KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1),
                            c.LL.section(1, c.M), Span.section(1, c.general.NSPAN),
                            Span_2.section(1, c.general.NSPAN_2));
    for (int32_t k = 1; k <= c.general.NS_2; ++k) c.supports.push_back(isup_2(k));
    for (int32_t n = 1; n <= c.M + 1; ++n) c.types.push_back(KTS(n));
    engine::pass_settlements(k0AA, c.general.NS, c.general.NS_2);
    const engine::GirderConcrete concrete = engine::read_girder_concrete(k0AA);
    c.MC = concrete.MC, c.EH = concrete.E;
    ftn::close(k0AA);
    // The modulus is given in kN/m²; the stresses of the design are in MPa.
    c.EH *= 0.001f;
    c.drawn = engine::drawn_girders_if_any(k0A4, c.project.file(".002"), c.general.NTS, c.NG);
}

// The concrete strengths of the grade. A grade above the table ends the run before the report is
// made; below grade 15 the lowest segment is extended, with the message on the console.
void concrete(Sklo& c) {
    const Concrete concrete = CONCRETE(c.MC);
    if (!concrete.message.empty()) ftn::write_list(ftn::kConsole, concrete.message);
    if (concrete.refused) engine::refuse(concrete.message + " (R=" + std::to_string(c.MC) + ")");
    c.Ra = concrete.compression;
    c.Rl = concrete.tension;
}

// The computing sections of .IN1, at most 160.
void read_sections(Sklo& c) {
    const std::vector<int32_t> nodes = prestress::read_computing_sections(kIN1, c.project.file(".IN1"), c.M, kMaxSections);
    c.NI = static_cast<int32_t>(nodes.size());
    for (int32_t k = 1; k <= c.NI; ++k) c.INF(k) = nodes[static_cast<std::size_t>(k - 1)];
}

void banner(const Sklo& c) {
    ftn::write(kReportUnit,
               "(/,/,/,15X,'      预应力混凝土曲线梁中的普通钢筋数量计算程序',/,15X,'                      SKLO.EXE',/,/,"
               "15X,'                ( 版本: 1995.02.01 )',/,/,15X,'         桥  名: ',2A16,/,"
               "15X,'   =================================================',/,/,15X,'    本程序的理论依据:',/,/,"
               "15X,'    抗弯钢筋计算  依据桥规 JTJ 023-85',/,/,15X,'    剪扭钢筋计算  依据混凝土结构设计规范 GBJ 10-89',/,/)",
               c.title1, c.title2);
}

void materials(Sklo& c) {
    c.steel = READ4(c.project);
    SteelData& s = c.steel;
    c.a_top = s.top_cover * 10;
    c.a_bot = s.bottom_cover * 10;
    c.a_l = bar_area(s.bending_diameter);
    c.a_s = bar_area(s.stirrup_diameter);
    c.a_t = bar_area(s.torsion_diameter);
    const Steel bending = STELL(s.bending_grade);
    c.Rgm = bending.FY;
    c.Rgc = bending.FYC;
    c.Eg = bending.ES;
    c.Rgk = STELL(s.stirrup_grade).FY;
    if (s.torsion_grade >= 1) c.Rgt = STELL(s.torsion_grade).FY;
    c.core = s.stirrup_cover * 10 + s.stirrup_diameter;

    ftn::write(kReportUnit,
               "(/,' 混凝土的标号 R=',I3,'   设计抗压强度 Ra=',F8.2,' (Mpa)',/,'                      设计抗拉强度 Rl=',F8.2,' (Mpa)')",
               c.MC, c.Ra, c.Rl);
    ftn::write(kReportUnit,
               "(/,' 纵向抗弯钢筋',A4,' 级钢  设计抗拉强度 Rgm =',F8.2,' (Mpa)',/,"
               "'                           设计抗压强度 Rg＇=',F8.2,' (Mpa)',/,"
               "' 预应力混凝土截面受压区高度与截面高度比 ξjy≤',F6.2,/,' II级钢筋当其直径≥28mm时, 其设计强度应取 320 MPa')",
               steel_name(s.bending_grade), c.Rgm, c.Rgc, s.xi_limit);
    ftn::write(kReportUnit, "(' 上缘纵向抗弯钢筋重心到混凝土上表面的距离=',F8.2,' (MM)')", c.a_top);
    ftn::write(kReportUnit, "(' 下缘纵向抗弯钢筋重心到混凝土下表面的距离=',F8.2,' (MM)')", c.a_bot);
    ftn::write(kReportUnit, "(/,' 箍筋的级号=     ',A4,'级   设计抗拉强度 Rgk=',F8.2,' (Mpa)')", steel_name(s.stirrup_grade), c.Rgk);
    ftn::write(kReportUnit, "(' 箍筋的直径 Φ =',1F4.0,' ( MM )')", s.stirrup_diameter);
    ftn::write(kReportUnit, "(/,' 箍筋的净保护层厚度=',F10.2,'( MM )')", s.stirrup_cover * 10);
    if (s.torsion_grade >= 1)
        ftn::write(kReportUnit, "(/,' 纵向抗扭钢筋级号=',A4,'级   设计抗压强度 Rgt=',F8.2,' (Mpa)',/,/)", steel_name(s.torsion_grade),
                   c.Rgt);
    ftn::write(kReportUnit,
               "(/,' 预应力钢筋(钢丝)的抗拉设计强度 Ry  =',F10.2,' Mpa',/,'                   抗压设计强度 Ry＇=',F10.2,' Mpa',/,"
               "'                       标准强度 Ryb =',F10.2,' Mpa',/,'                       弹性模量 Ey  =',F10.2,' Mpa')",
               s.fpd, s.fpd_c, s.fpk, s.Ep);
    ftn::write_list(kReportUnit, ftn::pad("引进了桥规的构件工作条件系数 γb = 0.95", 40));
    ftn::write_list(kReportUnit, ftn::pad("                钢筋安全系数 γs = 1.25", 40));
    ftn::write_list(kReportUnit, ftn::pad("              混凝土安全系数 γc = 1.25", 40));
    if (c.kind == "BOX" || c.kind == "HOL")
        ftn::write(kReportUnit,
                   "(/,/,' 本桥是箱形截面梁桥.',/,' 以下输出数据中, 腹板剪箍、左上剪箍、右上剪箍、左下剪箍、','右下剪箍乘以箍筋间距,',/,"
                   "' 即为各板块的一个剪力箍筋双肢截面积 (见GBJ 10-89 第 4.2.3','条关于 Asv 的定义',/,"
                   "' 或 JTJ 023-85 第 4.1.10 条关于 Ak 的定义). ',/,/)");
    else
        ftn::write(kReportUnit,
                   "(/,/,' 本桥是开口截面梁桥.',/,' 以下输出数据中: ',/,' 腹板剪箍乘以箍筋间距, 即为腹板一个抗剪箍筋双肢截面积. ',/,"
                   "' (见GBJ 10-89 第 4.2.3 条关于 Asv 的定义或 JTJ 023-85',' 第 4.1.10 条',/,' 关于 Ak 的定义).',/,"
                   "' 腹板扭箍、顶板扭箍乘以箍筋间距, 即为各板块一个抗扭箍筋的单肢','截面积. ',/,"
                   "' (见GBJ 10-89 第 4.3.3 条关于 Astl 的定义或 JTJ 023-85',' 第 4.1.23 条',/,' 关于 ak 的定义).',/)");
}

// The stages of .0P5; a deck laid before the girder is complete is told in the log.
void read_stages(Sklo& c) {
    prestress::DesignData design;
    prestress::READ1(kUnit0P, c.project.file(".0P1"), design);
    c.stages = scan_stages(c.project, design, c.M, c.NG, kMaxTendons);
    const std::string deck = ftn::pad("本阶段施加二期恒载", 30);
    for (const StageScan::StageEnd& end : c.stages.ends)
        if (end.segments < c.M && end.text == deck)
            ftn::write(kLog, "(' *.PRE 文件有错, 只有在主梁浇筑或安装完毕、','钢索张拉完毕、',/,"
                             "' 支座安装和转换完毕之后, 才能施工二期恒载')");
}

// The tendons of every girder within the engine's storage; tendons that no stage installs count
// with area 0, and the log reminds of each.
void check_tendons(Sklo& c) {
    for (int32_t g = 1; g <= c.NG; ++g) {
        const std::vector<Tendon> tendons = READ2(c.project, c.NG, g);
        check_tendon_limits(tendons);
        for (int32_t t = 1; t <= static_cast<int32_t>(tendons.size()); ++t)
            if (!c.stages.is_installed(g, t))
                ftn::write(kLog, "(' 提醒: 主梁',I3,' 第',I3,' 号索未被安装, 强度验算时将不考虑该索。')", g, t);
    }
}

void section(Sklo& c, int32_t g, int32_t P, int32_t s, int32_t k) {
    const int32_t n = c.INF(k);
    const ISection sec = UVSBTG(g, k);
    const std::string kind = section_kind(sec);
    c.last_kind = kind;
    zonx::write_supports_left_out(kReportUnit, g, c.supports, k > 1 ? c.INF(k - 1) : 0, n);
    ftn::write(kReportUnit, "(10X,'主  梁  号  =',I2,5X,'截   面  号  =',I4)", g, n);

    const bool box = kind == "BOX1" || kind == "BOX2";
    const CombinationRows rows = read_rows(block_base(s, c.stages.NSTD2, c.girders.NG_TRUE, c.NI, P, k), box);
    // The secondary forces of the prestress in a statically indeterminate girder enter the
    // strength combination as a permanent action: factor 1.2 where they go with the combined
    // force, 0.9 where they act against it; in bending, by the face the secondary moment loads
    // (face_moments).
    const SecondaryForces secondary = PFORCE_2(s, c.stages.NSTD2, g, n, c.M);
    const auto with = [](float S, float Ps) { return with_secondary(S, Ps, 1.2f, 0.9f); };
    // The prestress on the two sides of the node; at the first and the last node the side that
    // exists stands for both.
    const Sides Mp = node_sides(c.forces.moment, n, c.M), N = element_sides(c.forces.axial, n, c.M);
    const bool first = g == 1, last = g == c.NG;
    FlexureInput f;
    f.section = sec;
    f.drawn = engine::drawn_girder(c.drawn, c.types[static_cast<std::size_t>(n - 1)], g);
    f.arc = c.arc();
    f.hollow = c.kind == "HOL";
    f.first = first;
    f.last = last;
    f.moment[0] = rows.moment[0];
    f.moment[1] = rows.moment[1];
    f.secondary_left = secondary.left.moment;
    f.secondary_right = secondary.right.moment;
    f.groups = tendon_groups(c.tendons, c.tensions, c.stages, g, n);
    f.groups.left.Mp = Mp.left * 1.0E6f;
    f.groups.right.Mp = Mp.right * 1.0E6f;
    const float N_before = N.left * 1000, N_after = N.right * 1000;
    f.prestressed = {c.properties.GAA(n) * 1.0E6f, c.properties.GIU(n) * 1.0E12f, (N_before + N_after) / 2,
                     c.steel.fpd_c, c.steel.Ep, c.EH, c.Eg};
    f.anchored = c.anchorage(n) != 0;
    f.xi = c.steel.xi_limit;
    f.Ra = c.Ra;
    f.Rg = c.Rgm;
    f.Ry = c.steel.fpd;
    f.a_top = c.a_top;
    // An arc-bottom box's outer girder lays its bottom bars along its arc slab.
    const float a_bot = f.arc ? engine::arc_bar_cover(sec, first, last, c.a_bot) : c.a_bot;
    f.a_bot = a_bot;
    // The limit ξjy of .0P9 on the zone's depth: a group whose force balance gives a deeper zone
    // fails, and the report says so.
    std::vector<ZoneTooDeep> too_deep;
    const LongitudinalSteel steel = flexure(f, &too_deep);
    for (const ZoneTooDeep& t : too_deep) write_zone_too_deep(kReportUnit, false, t.row, t.side, t.balance, f.xi, t.M);

    ShearInput in;
    in.section = sec;
    in.drawn = f.drawn;
    in.kind = kind;
    in.arc = c.arc();
    in.first = first;
    in.last = last;
    std::copy(rows.shear, rows.shear + 8, in.V);
    std::copy(rows.torque, rows.torque + 8, in.T);
    std::copy(rows.left_flow, rows.left_flow + 8, in.q3);
    std::copy(rows.right_flow, rows.right_flow + 8, in.q4);
    in.A = c.properties.GAA(n) * 1.0E6f;
    in.radius = c.RR0(n);
    in.anchored = c.anchorage(n) != 0;
    in.N_before = N_before;
    in.N_after = N_after;
    in.N_mean = (N_before + N_after) / 2;
    in.m = {c.Ra, c.Rl, c.Rgk, c.Rgt, c.core};
    const Depth depth = section_depth(sec, c.arc(), first, last, f.drawn);
    // A face whose bending design failed counts no bars.
    const auto bars = [](float area) { return area >= kFailed ? 0.0f : area; };
    const TensionFaces left_bars{bars(steel.top_left), bars(steel.bottom_left), c.a_top, a_bot};
    const TensionFaces right_bars{bars(steel.top_right), bars(steel.bottom_right), c.a_top, a_bot};

    // Each side of the node with its own secondary shear and torque (they differ at a support).
    // The web's effective depth runs to the side's tension tendons and bars under each row's
    // moment.
    const auto side = [&](const EndForces& p, const TendonGroup& group, const TensionFaces& faces) {
        ShearInput at = in;
        for (int r = 0; r < 8; ++r) {
            at.V[r] = with(in.V[r], p.shear);
            if (!box) at.T[r] = with(in.T[r], p.torque);
            at.h0[r] = web_depth(with(rows.moment[r], p.moment), depth, group, faces, c.steel.fpd, c.Rgm);
        }
        return shear_torsion(at);
    };
    // Away from an anchorage the right side is designed as the left one is, with the mean axial
    // force, but with its own secondary forces.
    SectionDesign design = side(secondary.left, f.groups.left, left_bars);
    const SectionDesign right = side(secondary.right, f.groups.right, right_bars);
    design.right = f.anchored ? right.right : right.left;
    design.left.top = steel.top_left;
    design.left.bottom = steel.bottom_left;
    design.right.top = steel.top_right;
    design.right.bottom = steel.bottom_right;
    SectionDesign& kept = c.results[static_cast<std::size_t>(k - 1)];
    kept.left.raise(design.left);
    kept.right.raise(design.right);
}

// The tables of the girder. Its bar ranges start from girder 1's left cantilever tip: for girder
// 1 at each of its sections, for a later girder at girder 1's last computing section.
void tables(Sklo& c, int32_t g) {
    GirderTables t;
    t.girder = g;
    t.held_kind = c.last_kind;
    for (int32_t k = 1; k <= c.NI; ++k) {
        const int32_t n = c.INF(k);
        const ISection s = UVSBTG(g, k);
        if (k == 5) {
            ftn::write_list(kLog, "(UUG(i,jj),i=1,7)");
            ftn::write(kLog, "(1i4,7f10.3)", g, s.U[0] / 1000, s.U[1] / 1000, s.U[2] / 1000, s.U[3] / 1000,
                       s.U[4] / 1000, s.U[5] / 1000, s.U[6] / 1000);
        }
        t.nodes.push_back(n);
        t.anchored.push_back(c.anchorage(n) != 0);
        t.design.push_back(c.results[static_cast<std::size_t>(k - 1)]);
        t.sections.push_back(s);
        t.first_girder.push_back(g == 1 ? s : UVSBTG(1, k));
    }
    t.bar_area = c.a_l;
    t.bar_diameter = c.steel.bending_diameter;
    t.stirrup_diameter = c.steel.stirrup_diameter;
    t.stirrup_area = c.a_s;
    t.torsion_area = c.a_t;
    write_girder_tables(t);
}

void girder(Sklo& c, int32_t g, int32_t P) {
    c.tendons = YYAYCITA(c.project, c.girders, c.stages, g, READ2(c.project, c.NG, g));
    fauk::IAVC(c.project, kSE3, c.M, c.NG, g, c.properties);
    c.results.assign(static_cast<std::size_t>(c.NI), SectionDesign{});
    for (int32_t s = c.stages.NSTD2 + 1; s <= c.stages.NSTAGE; ++s) {
        MXFC(c.project, c.girders, c.M, c.stages.NSTAGE, g, s, c.forces);
        c.tensions = FLFL(c.project, c.girders, g, s, c.tendons);
        for (int32_t k = 1; k <= c.NI; ++k) section(c, g, P, s, k);
        zonx::write_supports_left_out(kReportUnit, g, c.supports, c.NI > 0 ? c.INF(c.NI) : 0, c.M + 1, true);
    }
    tables(c, g);
}

}  // namespace

void run() {
    auto c = std::make_unique<Sklo>();
    c->project = engine::start("SKLO");
    if (engine::code_edition(c->project, kUnitInput) == 1) {
        ftn::write_list(ftn::kConsole, "依据新规范进行强度验算，本程序不运行");
        ftn::write_list(ftn::kConsole, "依据新规范，本程序不运行");
        ftn::write_list(kLog, "依据新规范进行强度验算，本程序不运行");
        engine::write_stop_line();
        return;
    }
    read_general_data(*c);
    concrete(*c);
    read_sections(*c);
    engine::read_anchorage(c->project, kNAG, c->M, c->anchorage);
    read_stages(*c);
    check_tendons(*c);

    ftn::open(kReportUnit, c->project.file(".SKL"), ftn::Status::Replace);
    banner(*c);
    materials(*c);
    ftn::open(kUnit111, c->project.file(".111"), ftn::Status::Old);
    ftn::open(kUnit666, c->project.file(".666"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    ftn::open(kUnitJX2, c->project.file(".JX2"), ftn::Status::Old);
    for (int32_t g = 1; g <= c->NG; ++g) {
        const int32_t P = prestress::represented_position(c->girders.G_NUMBER, c->girders.NG_TRUE, g);
        if (P != 0) girder(*c, g, P);
    }
    ftn::close(kUnitJX2);
    ftn::close(kUnit666);
    ftn::close(kUnit111);
    ftn::close(kReportUnit);
    ftn::write(kLog, "(/,/,/,' 配筋计算结束.',/,/,' 请打印文件  ',1A4,'.SKL',/,/)", c->project.entry.main_name);
    engine::write_stop_line();
}

}  // namespace sklo::old_edition
