// The inputs of hirtel read before the stage loop: the structure (.0AA, .0A4, .NAG), the
// prestress input (.0P1, .0P2, .0P5), the section geometry (.PDA, .002, .SE3), the supports and
// computing sections (.LD1) and the support restraints (.333). Counts beyond the tables are
// refused here, with the count and its limit in the log.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/hirtel/hirtel.h"
#include "engines/shared/read_value.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace hirtel {

using engine::skip;
using prestress::check_limit;

void read_structure(Hirtel& h) {
    ftn::open(k0AA, h.project.file(".0AA"), ftn::Status::Old);
    skip(k0AA);
    engine::read_general_values(k0AA, h.general);
    h.M = h.general.M;
    h.NS_2 = h.general.NS_2;
    h.NTS = h.general.NTS;
    check_limit("M", h.M, kMaxElements);
    check_limit("NS_2", h.NS_2, kMaxSupports);
    check_limit("NS", h.general.NS, kMaxSupports);
    check_limit("NTS", h.NTS, kMaxTypes);
    check_limit("NG", h.general.NG, kMaxGirders);
    h.girders = engine::represented_girders(h.project, k0A4, h.general.NG);
    h.NG = h.girders.NG;
    check_limit("NG", h.NG, kMaxGirders);
    skip(k0AA);
    if (h.general.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Vec RR0{"RR0", kMaxElements + 1};
    engine::read_node_lists(k0AA, isup.section(1, h.general.NS), h.isup_2.section(1, h.NS_2),
                            isup_1.section(1, h.NS_2), h.KTS.section(1, h.M + 1), RR0.section(1, h.M + 1),
                            h.LL.section(1, h.M));
    ftn::close(k0AA);
    h.XN(1) = 0;
    for (int32_t i = 1; i <= h.M; ++i) h.XN(i + 1) = h.XN(i) + h.LL(i);
    engine::read_anchorage(h.project, kNAG, h.M, h.anchorage);
}

void READ1(Hirtel& h) {
    prestress::READ1(k0P1, h.project.file(".0P1"), h.design);
    // The allowable tension of the member's class, as the stress checks take it: a fully
    // prestressed member allows none, whatever .0P1 states; a partially prestressed one the
    // allowable tension of .0P1.
    h.SIGT = h.design.Partial_p == 0 ? 0.0f : h.design.SIGTA * 1000;
}

void CMEMBER(Hirtel& h) {
    const std::string file = h.project.file(".0P2");
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    prestress::M1M2READ2(k0P2, file, h.NG, h.M + 1, KCMODE, MAXNT, M1M2, MAXDD);
    check_limit("NT", MAXNT, kMaxTendons);
    prestress::TendonData d;
    prestress::TendonStore t(MAXNT, MAXDD, M1M2);
    const prestress::TendonFiles files{.unit0P2 = k0P2, .file0P2 = file, .unitYYY = 0};
    for (int32_t p = 1; p <= h.girders.NG_TRUE; ++p) {
        const int32_t g = h.girders.G_NUMBER(p);
        prestress::READ2(files, h.NG, g, 0, h.XN, d, t);
        for (int32_t e = 1; e <= h.M; ++e) h.CMEM(e, p) = 0;
        for (int32_t k = 1; k <= d.NTEN(g); ++k)
            for (int32_t e = t.TABLE(k, 1); e <= t.TABLE(k, 2) - 1; ++e) ++h.CMEM(e, p);
    }
}

void READ3(Hirtel& h) {
    const std::string file = h.project.file(".0P5");
    ftn::open(k0P5, file, ftn::Status::Old);
    skip(k0P5);
    ftn::read_list(k0P5, h.NSTAGE);
    ftn::close(k0P5);
    check_limit("NSTAGE", h.NSTAGE, kMaxStages);

    const std::vector<prestress::Stage> stages =
        prestress::read_stages(k0P5, file, h.design, h.M, h.NG, kMaxTendons);
    h.DAYS(0) = 0;
    for (int32_t k = 1; k <= h.NSTAGE; ++k) {
        const prestress::StageData& s = stages[static_cast<std::size_t>(k - 1)].data;
        h.DAYS(k) = s.DAY(k);
        if (ftn::bytes(s.STAGEKEY, 1, 16) == "本阶段施加二期恒") h.NSTD2 = k;
    }
}

void read_geometry(Hirtel& h) {
    Geometry& x = h.geometry;
    const int32_t NG = h.NG;
    Vec values{"values", 4 * kMaxGirders};

    ftn::open(kPDA, h.project.file(".PDA"), ftn::Status::Old);
    for (int32_t n = 1; n <= h.M + 1; ++n) {
        ftn::scan_key(kPDA, 16, " THETA--主座标轴");
        ftn::read_list(kPDA, x.THETA(n));
        engine::titled(kPDA, values.section(1, NG));
        for (int32_t j = 1; j <= NG; ++j) x.YCI(n, j) = values(j);
    }
    ftn::close(kPDA);

    // The bottom fibre of every girder, as the stress checks take it.
    Vec Y1{"Y1", kMaxElements + 1}, Y2{"Y2", kMaxElements + 1};
    for (int32_t j = 1; j <= NG; ++j) {
        prestress::fibres(h.project, kPDA, h.girders.kind, h.M, NG, j, Y1, Y2);
        for (int32_t n = 1; n <= h.M + 1; ++n) x.YB(n, j) = Y2(n);
    }

    ftn::open(kSE3, h.project.file(".SE3"), ftn::Status::Old);
    for (int32_t n = 1; n <= h.M + 1; ++n) {
        ftn::scan_key(kSE3, 16, " (GIU(J),GID(J),");
        ftn::read_list(kSE3, values.section(1, 4 * NG));
        for (int32_t j = 1; j <= NG; ++j) x.GIU(n, j) = values(4 * j - 3), x.GAA(n, j) = values(4 * j - 1);
    }
    ftn::close(kSE3);

    // The limit lines of the listed girders divide by these.
    for (int32_t p = 1; p <= h.girders.NG_TRUE; ++p)
        for (int32_t n = 1, j = h.girders.G_NUMBER(p); n <= h.M + 1; ++n)
            if (!(x.GIU(n, j) > 0 && x.GAA(n, j) > 0 && x.YCI(n, j) > 0 && x.YB(n, j) > 0))
                engine::refuse("主梁" + std::to_string(j) + " 节点" + std::to_string(n) +
                               " 的截面惯性矩、面积 (*.SE3) 或形心至顶面、底面的距离 (*.PDA) 不大于 0, 无法计算压力线限制区");

    h.HMAX = 0;
    for (int32_t n = 1; n <= h.M + 1; ++n)
        for (int32_t j = 1; j <= NG; ++j) h.HMAX = std::max(h.HMAX, x.YCI(n, j) + x.YB(n, j));
}

void read_supports(Hirtel& h) {
    Supports& s = h.supports;
    ftn::open(kLD1, h.project.file(".LD1"), ftn::Status::Old);
    skip(kLD1, 2);
    int32_t counts[3] = {};
    ftn::read_list(kLD1, counts[0], counts[1], counts[2], s.NI);
    check_limit("NI", s.NI, kMaxSections);
    ftn::scan_key(kLD1, 16, " ((INS(I,J),J=1,");
    ftn::ItemList supports;
    for (int32_t j = 1; j <= h.NS_2; ++j) supports.add(s.INS(j, 1)), supports.add(s.INS(j, 2));
    const engine::ReadPlace at = engine::next_read(kLD1);
    ftn::read_list(kLD1, supports);
    engine::check_support_table(at.ended(kLD1), s.INS, h.NS_2, h.M);
    skip(kLD1);
    Ints span{"span", kMaxSections};
    ftn::ItemList sections;
    for (int32_t i = 1; i <= s.NI; ++i) sections.add(s.ISEC(i)), sections.add(span(i));
    ftn::read_list(kLD1, sections);
    ftn::scan_key(kLD1, 16, " (VSH(I),MSH(I),");
    Vec MSH{"MSH", kMaxSupports}, TSH{"TSH", kMaxSupports};
    ftn::ItemList values;
    for (int32_t j = 1; j <= h.NS_2; ++j) values.add(s.VSH(j)), values.add(MSH(j)), values.add(TSH(j));
    ftn::read_list(kLD1, values);
    ftn::close(kLD1);

    ftn::open(k333, h.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(k333, 16, " 截面号       竖");
    Vec section{"section", kMaxSupports}, vertical{"vertical", kMaxSupports}, longitudinal{"longitudinal", kMaxSupports};
    ftn::ItemList rows;
    for (int32_t j = 1; j <= h.NS_2; ++j) rows.add(section(j)), rows.add(vertical(j)), rows.add(s.ROT(j)), rows.add(longitudinal(j));
    ftn::read_list(k333, rows);
    ftn::close(k333);
}

}  // namespace hirtel
