// The tendon examination: the girder heights along the bridge, the order in which the stages
// tension the tendons and the stage in which each is removed (logged), the arc records of the
// polyline tendons filed in .ATL, and the two drawings of every girder with tendon data.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/shared/girder_section.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

using engine::skip;

TendonExamination::TendonExamination(const Common& c)
    : HHG("HHG", c.M + 1, std::max(c.NG, 1)),
      store(c.MAXNT, c.MAXDD, c.M1M2),
      stage(c.MAXNT, c.NG),
      deCABLE("deCABLE", std::max(c.MAXNT, 1), std::max(c.NG, 1)),
      KORDER("KORDER", std::max(c.MAXNT, 1), std::max(c.NG, 1)),
      IATL("IATL", std::max(c.MAXNT, 1), std::max({c.NG, c.NG_TRUE, 1})),
      LANE("LANE", std::max(c.MAXNT, 1)) {}

namespace {

std::string two_digits(int32_t p) { return std::string(1, static_cast<char>('0' + p / 10)) + static_cast<char>('0' + p % 10); }

}  // namespace

std::string FIGSTEM(int32_t p) {
    if (p <= 9) return "Fig" + std::to_string(p);
    return (p <= 16 ? "Fi" : "FI") + two_digits(p);
}

std::string CABSTEM(int32_t p) { return p <= 9 ? "CAB" + std::to_string(p) : "CA" + two_digits(p); }

namespace {

// The segments the stages add: each element once. A segment added twice would be cast twice by
// the stage analysis, whose results the stage accumulation then cannot read; it goes to the log
// with both stages, and the run ends naming the records of .0P5 that add it.
struct Added {
    int32_t stage = 0;     // 0: not added yet
    engine::ReadPlace at;  // the records of .0P5 that add it
};
void check_segments(const Common& c, int32_t s, std::vector<Added>& added_in) {
    for (int32_t i = 1; i <= c.NSEG; ++i) {
        const int32_t e = c.SEG(i);
        if (e < 1 || e > c.M) continue;
        Added& first = added_in[static_cast<std::size_t>(e)];
        if (first.stage == 0) {
            first = {s, c.SEG_at};
            continue;
        }
        ftn::write(kLog, "(' 主梁节段',I4,' 在第',I3,' 和第',I3,' 计算阶段被重复安装')", e, first.stage, s);
        engine::refuse_value(c.SEG_at, "阶段 " + std::to_string(s) + " 新增的主梁节段号", engine::value_text(e),
                             "已由阶段 " + std::to_string(first.stage) + " 新增 (" + first.at.records() + ")");
    }
}

// The tensioning order per girder and the stage in which every tendon is removed.
void tensioning_order(Common& c, TendonExamination& t) {
    std::vector<int32_t> filled(static_cast<std::size_t>(c.NG) + 1, 0);
    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t k = 1; k <= c.MAXNT; ++k) {
            t.KORDER(k, g) = 0;
            t.deCABLE(k, g) = c.NSTAGE + 1;
        }
    std::vector<Added> added_in(static_cast<std::size_t>(c.M) + 1);
    for (int32_t s = 1; s <= c.NSTAGE; ++s) {
        READ3(c, s, c.NSTAGE, t.stage);
        check_segments(c, s, added_in);
        for (int32_t g = 1; g <= c.NG; ++g) {
            for (int32_t i = 1; i <= c.NNEW(g); ++i) t.KORDER(++filled[static_cast<std::size_t>(g)], g) = t.stage.KNEW(i, g);
            for (int32_t i = 1; i <= c.NDEL(g); ++i) t.deCABLE(t.stage.KDEL(i, g), g) = s;
        }
    }
    ftn::write_list(kLog, "deCABLE");
    for (int32_t J = 1; J <= c.NG; ++J) {
        ftn::write_list(kLog, " J=", J);
        ftn::write_list(kLog, "(deCABLE(I,J),I=1,MAXNT)");
        std::vector<int32_t> row;
        for (int32_t I = 1; I <= c.MAXNT; ++I) row.push_back(t.deCABLE(I, J));
        ftn::write(kLog, "(10I6)", row);
    }
}

// The arcs of every turning point of every polyline tendon, copied from .ATR to .ATL three
// records a turning point, for the girders of the girder list in their order of the file.
// .ATR holds one block per girder of the bridge in bridge order (the middle slabs of a hollow
// slab bridge repeat the data of the middle slab): the block of girder G_NUMBER(p) is the one
// of position p.
void file_arcs(const Common& c, TendonExamination& t) {
    ftn::open(kATR, c.project.file(".ATR"), ftn::Status::Old);
    ftn::open(kATL, c.project.file(".ATL"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    int32_t r = 0;
    for (int32_t girder = 1; girder <= c.NG; ++girder) {
        const int32_t p = prestress::represented_position(c.G_NUMBER, c.NG_TRUE, girder);
        int32_t n = 0;
        skip(kATR);
        ftn::read_list(kATR, n);
        for (int32_t k = 1; k <= n; ++k) {
            int32_t data = 0, tendon = 0, NNT = 0;
            skip(kATR);
            ftn::read_list(kATR, data, tendon, NNT);
            if (p != 0) t.IATL(k, p) = r;
            for (int32_t i = 1; i <= NNT; ++i) {
                std::vector<float> head(6), zarc(9), yarc(9);
                skip(kATR, 2);
                ftn::read_list(kATR, head);
                skip(kATR);
                ftn::read_list(kATR, zarc);
                skip(kATR);
                ftn::read_list(kATR, yarc);
                if (p == 0) continue;
                ftn::write_rec(kATL, r + 3 * (i - 1) + 1, "(10F8.3)", head);
                ftn::write_rec(kATL, r + 3 * (i - 1) + 2, "(10F8.3)", zarc);
                ftn::write_rec(kATL, r + 3 * (i - 1) + 3, "(10F8.3)", yarc);
            }
            if (p != 0) r += 3 * NNT;
        }
    }
    ftn::close(kATR);
}

// The depth of every girder at every computing section in the section the strength engines
// design with: the girders' I-sections of .111, where the service-load chain has written it, one
// block for each computing section (every node that is no support). A hollow slab's strips are
// numbered otherwise there and are left out.
void read_modelled_depths(const Common& c, const engine::DrawnGirders& drawn, TendonExamination& t) {
    const std::string sections = c.project.file(".111");
    if (c.kind == "HOL" || !ftn::exists(sections)) return;
    int32_t NI = 0;
    for (int32_t n = 1; n <= c.M + 1; ++n) {
        bool support = false;
        for (int32_t k = 1; k <= c.NS_2; ++k) support = support || c.ISUP_2(k) == n;
        if (!support) ++NI;
    }
    ftn::open(k111, sections, ftn::Status::Old);
    for (int32_t i = 1; i <= NI; ++i) {
        const std::string head = ftn::scan_key(k111, 10, "  截面号 =");
        const int32_t node = std::atoi(head.c_str() + head.find('=') + 1);
        const int32_t type = engine::head_section_type(head);
        std::vector<float>& depths = t.modelled_depth[node];
        for (int32_t g = 1; g <= c.NG; ++g) {
            ftn::scan_key(k111, 8, "    主梁");
            engine::ISection s;
            engine::read_girder_plates(k111, g, s);
            const engine::DrawnGirder* own = engine::drawn_girder(drawn, type, g);
            depths.push_back(engine::section_geometry(s, engine::section_kind(s), c.kind, g, c.NG, own).h / 1000.0f);
        }
    }
    ftn::close(k111);
}

}  // namespace

void CABLEDATA(Common& c) {
    read_project_data(c);
    check_limit(c.at.NTS, "NTS", c.NTS, kMaxTypes);
    const engine::DrawnGirders drawn = engine::read_drawn_girders(k002, c.project.file(".002"), c.NTS, c.NG);
    section_abscissae(c);

    READ1(c);
    M1M2READ2(c, c.KCMODE, c.MAXNT, c.M1M2, c.MAXDD);
    TendonExamination t(c);
    for (int32_t n = 1; n <= c.M + 1; ++n)
        for (int32_t g = 1; g <= c.NG; ++g) {
            t.HHG(n, g) = engine::drawn_girder(drawn, c.KTS(n), g)->full / 1000.0f;
            if (t.HHG(n, g) > t.HMAX) t.HMAX = t.HHG(n, g);
        }

    read_modelled_depths(c, drawn, t);
    READ3(c, 0, c.NSTAGE, t.stage);
    check_limit(c.NSTAGE_at, "NSTAGE", c.NSTAGE, kMaxStages);
    tensioning_order(c, t);

    ftn::open(kYYY, c.project.file(".YYY"), ftn::Status::Old);
    ftn::open(kSUO, c.project.file(".SUO"), ftn::Status::Old);
    if (c.KCMODE == 3) {
        require_prestress_files(c, {".ATR"});
        file_arcs(c, t);
    }

    for (int32_t g = 1; g <= c.NG; ++g) {
        int32_t p = 0;
        for (int32_t q = 1; q <= c.NG_TRUE && p == 0; ++q)
            if (c.G_NUMBER(q) == g) p = q;
        if (p == 0) continue;
        prestress::position_ordinates(kYYY, g);
        READ2(c, g, t.store);
        std::string stage_name, detail_name;
        engine::FNAME(c.project.path, c.project.LEN, FIGSTEM(p), stage_name);
        engine::FNAME(stage_name, c.project.LEN + 4, ".SCR", stage_name);
        engine::FNAME(c.project.path, c.project.LEN, CABSTEM(p), detail_name);
        engine::FNAME(detail_name, c.project.LEN + 4, ".SCR", detail_name);
        ftn::open(kFIG, stage_name, ftn::Status::Replace);
        ftn::open(kCAB, detail_name, ftn::Status::Replace);
        CABLEPLOT(c, t, kFIG, stage_name, kCAB, detail_name, p, g);
        ftn::write(kLog,
                   "(/,' 主梁',I3,' 分阶段施工图文件 *FIG',1I1,'.SCR',/,'         及钢索大样图文件 *CAB',1I1,'.SCR 已完成')",
                   g, p, p);
        ftn::close(kFIG);
        ftn::close(kCAB);
    }
    ftn::close(kSUO);
    ftn::write_list(kLog);
    ftn::write_list(kLog);
}

}  // namespace lurko2
