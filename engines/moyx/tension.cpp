// The two passes of moyx. Pass 1 works out, for every service stage, the concrete stress of the
// service actions at every installed tendon at every node and leaves it in .STR, and counts the
// records of .MO1. Pass 2 works out the effective tension and stress of every installed tendon in
// every stage, adds the tendon stress of the service actions read back from .STR, checks the sum
// against the permissible stress of the stage and writes .MOY and .MO1.
#include <algorithm>
#include <string>
#include <vector>

#include "engines/moyx/moyx.h"
#include "runtime/fortran/io.h"

namespace moyx {

using prestress::check_limit;
using prestress::IST;

namespace {

constexpr const char* kStageHeading = "(' 计算时段:',I6,'   本时段末天数: 第',I6,' 天')";
constexpr const char* kGirderHeading = "(' 主梁',I3,'      @@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@@@@')";

// The tendon numbers of a stage list: KNEW or KDEL of girder g, n entries.
std::vector<int32_t> stage_list(const prestress::Table& table, int32_t n, int32_t g) {
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= n; ++i) list.push_back(table(i, g));
    return list;
}

// Writes the values with the format and then empty records until they have taken `records`.
template <class T>
void write_padded(int unit, const char* format, const std::vector<T>& values, int32_t per_record, int32_t records) {
    ftn::write(unit, format, values);
    const int32_t used = values.empty() ? 1 : (static_cast<int32_t>(values.size()) - 1) / per_record + 1;
    for (int32_t r = used; r < records; ++r) ftn::write(unit, "()");
}

// The first and last node of tendon t.
int32_t first_node(const prestress::TendonStore& s, int32_t t) { return s.TABLE(t, 1); }
int32_t last_node(const prestress::TendonStore& s, int32_t t) { return s.TABLE(t, 2); }

// LMAX: the most nodes of an installed tendon of the girder (0 when it has none).
int32_t longest(const prestress::TendonStore& s, const std::vector<int32_t>& installed) {
    int32_t LMAX = 0;
    for (int32_t t : installed) LMAX = std::max(LMAX, last_node(s, t) - first_node(s, t) + 1);
    return LMAX;
}

bool precast_t_beam(const Common& c) { return c.kind == "TTT" && c.OPT4 == 0; }

// The concrete stresses of the service actions at the tendons of girder g (row JJG) in stage
// NST, node by node into .STR.
void service_stresses(const Common& c, int32_t NST, int32_t g, int32_t JJG) {
    ftn::rewind(kGEL);
    ftn::write_list(kSTR, "JJG=G_NUMBER(JJ) ------");
    ftn::write_list(kSTR, g);
    Vec GIU{"GIU", c.M + 1}, GAA{"GAA", c.M + 1}, VCI{"VCI", c.M + 1};
    IAVC(c, g, GIU, GAA);
    Y1Y2(c, g, VCI);
    if (precast_t_beam(c) && NST == 1) {
        // The precast girder carries the service actions of the first stage alone.
        check_limit("NG", c.NG, kMaxPrecastGirders);
        ftn::rewind(kSE6);
        std::vector<float> areas(static_cast<std::size_t>(c.NG));
        for (int32_t k = 1; k <= c.M + 1; ++k) {
            engine::skip(kSE6);
            ftn::read_list(kSE6, areas);
            GAA(k) = areas[static_cast<std::size_t>(g - 1)];
        }
    }
    const prestress::TendonStore& s = c.tendons_of(g);
    for (int32_t k = 1; k <= c.M + 1; ++k) {
        ftn::write_list(kSTR, "SECTION ------");
        ftn::write_list(kSTR, k);
        const ServiceValues v = MAXMIN(c, NST, JJG, k);
        std::vector<int32_t> through;
        for (int32_t t : c.installed_of(g))
            if (first_node(s, t) <= k && k <= last_node(s, t)) through.push_back(t);
        check_limit("NT_JJG", static_cast<int32_t>(through.size()), kMaxThrough);
        ftn::write(kSTR, "(1I4,'   ------ 本截面钢索数,下为钢索号')", static_cast<int32_t>(through.size()));
        write_padded(kSTR, "(20I4)", through, 20, c.nsn1);
        std::vector<float> S;
        for (int32_t t : through) S.push_back(service_stress(s.Y(IST(s.TABLE, t, k)), VCI(k), GIU(k), GAA(k), v));
        write_padded(kSTR, "(6E13.6)", S, 6, c.nsn2);
    }
}

// The check message of girder g in stage NST with its over-stressed tendons.
void write_check(const Common& c, int32_t NST, int32_t g, const std::vector<int32_t>& over) {
    if (over.empty()) {
        ftn::write(kMOY,
                   "(/,' 在第',I3,' 计算阶段，主梁',I3,' 内所有钢索的','最大应力都不超过许可拉应力 Ry=',1F10.4,' Mpa',/)",
                   NST, g, c.permissible(NST));
        return;
    }
    ftn::write(kMOY,
               "(/,' 在第',I3,' 计算阶段，主梁',I3,' 内共有',I3,' 根','钢索的最大应力超过了许可拉应力 Ry=',1F10.4,' Mpa',/,"
               "' 应力超限钢索编号为：')",
               NST, g, static_cast<int32_t>(over.size()), c.permissible(NST));
    ftn::write(kMOY, "(20I4)", over);
    ftn::write_list(kMOY);
}

// The effective tensions and stresses of girder g (row JJG) in stage NST, with its check, into
// .MOY and into the girder block of .MO1 that begins at record `at`. Returns the block's last
// record.
int32_t girder_tendons(Common& c, int32_t NST, int32_t g, int32_t JJG, int32_t at) {
    ftn::rewind(kGEL);
    ftn::write(kMOY, kGirderHeading, g);
    ftn::write_rec(kMO1, at, kGirderHeading, g);
    const prestress::TendonStore& s = c.tendons_of(g);
    Vec T0{"T0", std::max(c.M1M2, 1)}, DT{"DT", std::max(c.M1M2, 1)};
    FTENDON(c, JJG, s.TABLE, c.tendon_data.NTEN(g), T0);
    FLOSS(c, NST, JJG, s.TABLE, c.tendon_data.NTEN(g), DT);

    const std::vector<int32_t>& list = c.installed_of(g);
    const auto NT = static_cast<int32_t>(list.size());
    const int32_t RPT = tendon_block_records(longest(s, list));
    ftn::write_list(kMOY, "至本时段末, 本主梁已安装钢索根数:", NT);
    ftn::write_list(kMOY, "已安装钢索序号: ");
    ftn::write(kMOY, "(10I5)", list);
    ftn::write_list(kMOY);
    ftn::write_rec(kMO1, at + 1, "(20I4)", NT, RPT);
    ftn::write_rec(kMO1, at + 2, "(20I4)", list);
    ftn::write(kMOY, "(' 每根钢索在各节点截面的有效张力(KN)')");

    // Node-indexed stresses of one tendon, nodes 1..M+1.
    Vec TE{"TE", c.M + 1}, SPE{"SPE", c.M + 1}, DS{"DS", c.M + 1}, SUM{"SUM", c.M + 1};
    std::vector<int32_t> over;
    for (int32_t j = 1; j <= NT; ++j) {
        const int32_t t = list[static_cast<std::size_t>(j - 1)];
        const int32_t M1 = first_node(s, t), M2 = last_node(s, t);
        for (int32_t m = M1; m <= M2; ++m) TE(m) = T0(IST(s.TABLE, t, m)) + DT(IST(s.TABLE, t, m));
        ftn::write(kMOY,
                   "('--------钢索号',I3,' 在节点',I5,' 至',I3,' 的有效张力(KN)',/,"
                   "'(仅考虑摩擦、回缩、松弛、分批张拉混凝土弹性压缩、混凝土收缩徐变及','恒载、预加力下结构变形所生损失):')",
                   t, M1, M2);
        const int32_t block = at + 13 + (j - 1) * RPT;
        ftn::write_rec(kMO1, block, "('钢索号',I3,' 在节点',I5,' 至',I3)", t, M1, M2);
        ftn::write(kMOY, "(6F12.4)", TE.section(M1, M2));
        for (int32_t m = M1; m <= M2; ++m) {
            SPE(m) = effective_stress(TE(m), s.AREA(t));
            DS(m) = c.EY_E * READSTRESS(c, NST, JJG, t, m);
        }
        ftn::write(kMOY, "('        应力(Mpa)(上述有效张力除以钢索面积:')");
        ftn::write(kMOY, "(6F12.4)", SPE.section(M1, M2));
        ftn::write_rec(kMO1, block + 1, "(8F10.3)", SPE.section(M1, M2));
        ftn::write(kMOY, "('        由活载、温度、沉降产生的','最大拉应力(Mpa):')");
        ftn::write(kMOY, "(6F12.4)", DS.section(M1, M2));
        for (int32_t m = M1; m <= M2; ++m) {
            SUM(m) = SPE(m) + DS(m);
            if (SUM(m) > c.permissible(NST) && std::find(over.begin(), over.end(), t) == over.end()) over.push_back(t);
        }
        ftn::write(kMOY, "('        前两项应力之和(Mpa):')");
        ftn::write(kMOY, "(6F12.4)", SUM.section(M1, M2));
    }
    write_check(c, NST, g, over);
    return at + 12 + NT * RPT;
}

}  // namespace

float effective_stress(float TE, float AP) { return TE / AP * 10.0f; }

void update_installed(std::vector<int32_t>& list, const std::vector<int32_t>& tensioned,
                      const std::vector<int32_t>& removed, int32_t NST, int32_t g, bool log) {
    for (int32_t t : tensioned) {
        std::size_t at = list.size();
        for (std::size_t k = 1; k < list.size(); ++k)
            if (list[k - 1] < t && t < list[k]) {
                at = k;
                break;
            }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), t);
        check_limit("NTIN", static_cast<int32_t>(list.size()), kMaxInstalled);
    }
    for (int32_t r : removed) {
        const auto it = std::find(list.begin(), list.end(), r);
        if (it != list.end()) {
            list.erase(it);
        } else if (log) {
            ftn::write(kLog, "(' 计算时段',I4,' 主梁',I4,' 拆除的钢索',I4,' 尚未安装, 不予考虑')", NST, g, r);
        }
    }
}

void update_installed(Common& c, int32_t NST, bool log) {
    const prestress::Stage& stage = c.stages[static_cast<std::size_t>(NST - 1)];
    for (int32_t JJ = 1; JJ <= c.NG_TRUE; ++JJ) {
        const int32_t g = c.G_NUMBER(JJ);
        if (c.row(g) != JJ) continue;  // a girder listed twice is updated once
        const std::vector<int32_t> tensioned = stage_list(stage.tendons.KNEW, stage.data.NNEW(g), g);
        const std::vector<int32_t> removed = stage_list(stage.tendons.KDEL, stage.data.NDEL(g), g);
        for (int32_t t : tensioned) check_limit("KNEW", t, c.tendon_data.NTEN(g));
        update_installed(c.installed_of(g), tensioned, removed, NST, g, log);
    }
}

void pass1(Common& c) {
    for (std::vector<int32_t>& list : c.installed) list.clear();
    c.L_ALL = c.NSTAGE() * 6;
    for (int32_t NST = 1; NST <= c.NSTAGE(); ++NST) {
        c.L_ALL += 1;
        update_installed(c, NST, true);
        if (precast_t_beam(c) && NST == 1) ftn::open(kSE6, c.project.file(".SE6"), ftn::Status::Old);
        if (NST > c.NSTD2()) {
            ftn::write_list(kSTR, "STAGE ------");
            ftn::write_list(kSTR, NST);
            // One block per row of the girder list, in row order: READSTRESS finds a girder's
            // block by its row, whatever the order of the girder numbers in the rows.
            for (int32_t JJG = 1; JJG <= c.NG_TRUE; ++JJG) service_stresses(c, NST, c.G_NUMBER(JJG), JJG);
        }
        for (int32_t g = 1; g <= c.NG; ++g) {
            if (c.row(g) == 0) continue;
            const std::vector<int32_t>& list = c.installed_of(g);
            c.L_ALL += static_cast<int32_t>(list.size()) * tendon_block_records(longest(c.tendons_of(g), list)) + 13;
        }
    }
    if (ftn::is_open(kSE6)) ftn::close(kSE6);
}

void pass2(Common& c) {
    for (std::vector<int32_t>& list : c.installed) list.clear();
    int32_t rec = c.NSTAGE() * 6;
    for (int32_t NST = 1; NST <= c.NSTAGE(); ++NST) {
        const int32_t days = c.calendar.days(NST);
        ftn::write(kMOY,
                   "('==================================================','==============================',/,"
                   "'##################################################','##############################')");
        ftn::write(kMOY, kStageHeading, NST, days);
        ftn::write_rec(kMO1, ++rec, kStageHeading, NST);
        ftn::write_list(kLog);
        ftn::write(kLog, "(/,' 计算时段:',I6,'   本时段末天数: 第',I6,' 天')", NST, days);
        ftn::write_list(kLog, "         各主梁钢索的有效预拉力");
        update_installed(c, NST, false);
        // The record of each row's girder heading; the table is written once every girder of
        // the stage has its block, whatever the order of the rows.
        std::vector<int32_t> heading(static_cast<std::size_t>(c.NG_TRUE), 0);
        for (int32_t g = 1; g <= c.NG; ++g) {
            const int32_t JJG = c.row(g);
            if (JJG == 0) continue;
            heading[static_cast<std::size_t>(JJG - 1)] = rec + 1;
            rec = girder_tendons(c, NST, g, JJG, rec + 1);
        }
        ftn::write_rec(kMO1, (NST - 1) * 6 + 1, "('阶段 ',1I4,' 各主梁行号:')", NST);
        ftn::write_rec(kMO1, (NST - 1) * 6 + 2, "(10I8)", heading);
    }
}

}  // namespace moyx
