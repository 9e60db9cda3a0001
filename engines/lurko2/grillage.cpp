// The plane grillage pass: the piers of every stage filed as blocks of .PM3, the support
// table and the grillage nodes, the model file .PMG and the drawing PMGG.SCR.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/prestress/bearings.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace lurko2 {

namespace {

constexpr const char* kStageKey = "#########  计算时段  ";
constexpr const char* kSupportRow = "(1I4,1F9.4,1I6,3E13.6,3F4.0)";
constexpr const char* kStageList = "(' 计算时段号=',I6,'   ###########################',/,I6,'   --- 本时段墩台数, 下为墩台所在截面')";

// ---- The pier blocks of .PM3: block p after record K0 = 120 (p - 1) + 2.

int32_t base(int32_t p) { return 120 * (p - 1) + 2; }

// The record of point s of block p (both from 1).
int32_t point_record(std::size_t p, std::size_t s) {
    return base(static_cast<int32_t>(p)) + 15 + static_cast<int32_t>(s);
}

// Records are edited as text, so that a row read back keeps every field as it was written.
std::string record(int32_t rec) {
    std::string text;
    ftn::read_rec(kPM3, rec, "(A80)", text);
    return ftn::pad(text, 80);
}
void put(int32_t rec, const std::string& text) { ftn::write_rec(kPM3, rec, "(A80)", text); }

// lurko2 itself and jx read a block of .PM3 back by position: the values of the pier's body fit
// their fields, or the run is refused before the block is written (its eccentricities are held
// to theirs where the blocks are filed).
void check_body(const StagePier& pier) {
    const char* const kValues[6] = {"高度", "截面积", "单柱剪切面积", "绕纵轴单柱抗弯惯矩", "绕横轴单柱抗弯惯矩",
                                    "单柱抗扭惯矩"};
    for (int32_t m = 1; m <= pier.MDT; ++m)
        for (int32_t v = 1; v <= 6; ++v)
            engine::check_fit("截面 " + std::to_string(pier.I0P) + " 处墩台墩身单元 " + std::to_string(m) + " 的" +
                                  kValues[v - 1],
                              ".PM3", "F8.3", pier.body(m, v), "请检查施工阶段墩台数据 *.0P5");
}

// Block p: the pier as first entered, with its body, and every support point it has had.
void write_block(int32_t p, const prestress::PierBlock& b, const std::vector<std::vector<StagePier>>& stages) {
    const StagePier& pier = stages[static_cast<std::size_t>(b.stage)][static_cast<std::size_t>(b.pier)];
    check_limit(pier.body_count, "MDT", pier.MDT, 6);
    const int32_t count = static_cast<int32_t>(b.points.size());
    check_limit(pier.support_count, "NSUP", count, kMaxPierSupports);
    check_body(pier);
    // No reader takes a support's rotational springs from .PM3, but a field of asterisks is no
    // result: one its four columns cannot hold is refused alike.
    for (const prestress::FiledPoint& f : b.points) {
        const StagePier& from = stages[static_cast<std::size_t>(f.stage)][static_cast<std::size_t>(f.pier)];
        for (int32_t axis = 4; axis <= 6; ++axis)
            engine::check_fit("截面 " + std::to_string(from.section(f.j)) + " 处墩台支点 " + std::to_string(f.j) +
                                  " 的转动弹簧刚度",
                              ".PM3", "F4.0", from.spring(f.j, axis), "请检查施工阶段墩台数据 *.0P5");
    }
    const int32_t K0 = base(p);
    for (int32_t r = 1; r <= 120; ++r) ftn::write_rec(kPM3, K0 + r, "(A45)", std::string(45, ' '));
    ftn::write_rec(kPM3, K0 + 1, "(1I4,1F8.3,2I4)", pier.I0P, pier.E0P, pier.INDEPEN, pier.KPILE);
    ftn::write_rec(kPM3, K0 + 2, "(10I4)", pier.MDT);
    for (int32_t m = 1; m <= pier.MDT; ++m)
        ftn::write_rec(kPM3, K0 + 2 + m, "(10F8.3)", pier.body(m, 1), pier.body(m, 2), pier.body(m, 3), pier.body(m, 4),
                       pier.body(m, 5), pier.body(m, 6));
    ftn::write_rec(kPM3, K0 + 15, "(10I4)", count, pier.KTYPE);
    for (int32_t s = 1; s <= count; ++s) {
        const prestress::FiledPoint& f = b.points[static_cast<std::size_t>(s - 1)];
        const StagePier& from = stages[static_cast<std::size_t>(f.stage)][static_cast<std::size_t>(f.pier)];
        const int32_t j = f.j;
        ftn::write_rec(kPM3, K0 + 15 + s, kSupportRow, from.section(j), from.EY(j), 0, from.spring(j, 1),
                       from.spring(j, 2), from.spring(j, 3), from.spring(j, 4), from.spring(j, 5), from.spring(j, 6));
    }
}

// ---- The model file.

void read_centroids(Common& c) {
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    for (int32_t values : {6 * c.NTS, 4 * c.NTS, 2, c.M + 1, c.M + 1, c.M + 1}) {
        engine::skip(kSE1);
        engine::pass_over(kSE1, values);
    }
    engine::skip(kSE1);
    Vec six{"SE1", 6 * kMaxTypes};
    ftn::read_list(kSE1, six.section(1, 6 * c.NTS));
    for (int32_t t = 1; t <= c.NTS; ++t) c.XCC(t) = six(6 * (t - 1) + 4);
    ftn::close(kSE1);
}

// The piers of every stage filed into the blocks of .PM3; record 1 holds the last stage.
void file_piers(Common& c) {
    ftn::open(kPM3, c.project.file(".PM3"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    ftn::open(k0P5, c.project.file(".0P5"), ftn::Status::Old);
    engine::skip(k0P5);
    ftn::read_list(k0P5, c.NSTAGE);
    check_limit(engine::last_read(k0P5), "NSTAGE", c.NSTAGE, kMaxStages);
    std::vector<std::vector<StagePier>> stages;
    std::vector<prestress::PierBlock> blocks;
    for (int32_t s = 1; s <= c.NSTAGE; ++s) {
        ftn::scan_key(k0P5, 21, kStageKey);
        engine::skip(k0P5);
        int32_t piers = 0;
        ftn::read_list(k0P5, piers);
        std::vector<StagePier>& stage = stages.emplace_back(static_cast<std::size_t>(std::max(piers, 0)));
        std::vector<prestress::PierEntry> entries;
        for (StagePier& pier : stage) {
            read_stage_pier(k0P5, c.M + 1, pier);
            entries.push_back(prestress::pier_entry(pier));
        }
        if (const auto unfiled = prestress::file_stage(blocks, entries, s - 1)) {
            const StagePier& pier = stage[*unfiled];
            ftn::write_list(kLog, " 墩台中心截面", pier.I0P, " 偏心", pier.E0P, " 标为再次出现, 此前各阶段却没有该墩台");
            engine::refuse_at(pier.heading, "请检查施工阶段墩台数据");
        }
    }
    ftn::close(k0P5);
    ftn::write_rec(kPM3, 1, "(10I4)", c.NSTAGE);
    ftn::write_rec(kPM3, 2, "(10I4)", static_cast<int32_t>(blocks.size()));
    for (std::size_t p = 0; p < blocks.size(); ++p) write_block(static_cast<int32_t>(p + 1), blocks[p], stages);
}

// The support table: the points of every block in order, their eccentricities from the design
// centre line.
void support_table(Common& c) {
    const std::vector<prestress::PierBlock> blocks = prestress::read_pier_blocks(kPM3);
    c.SUP_at.clear();
    for (std::size_t p = 1; p <= blocks.size(); ++p)
        for (std::size_t s = 1; s <= blocks[p - 1].points.size(); ++s)
            c.SUP_at.push_back(engine::record_read(kPM3, point_record(p, s)));
    c.MNS = static_cast<int32_t>(c.SUP_at.size());
    ftn::write_rec(kPM3, 2, "(10I4)", static_cast<int32_t>(blocks.size()), c.MNS);
    if (c.MNS > 0) check_limit(c.SUP_at.front().through(c.SUP_at.back()), "全部支点数 MNS", c.MNS, kMaxTable);
    int32_t k = 0;
    for (const prestress::PierBlock& b : blocks)
        for (const prestress::FiledPoint& f : b.points) {
            c.SUPSEC(++k) = f.point.section;
            c.SUPECC(k) = b.E0P + f.point.EY;
        }
}

// The grillage node of every support row into its node field (columns 14 to 19).
void number_supports(const Common& c) {
    int32_t k = 0;
    const std::vector<prestress::PierBlock> blocks = prestress::read_pier_blocks(kPM3);
    for (std::size_t p = 1; p <= blocks.size(); ++p)
        for (std::size_t s = 1; s <= blocks[p - 1].points.size(); ++s) {
            const int32_t rec = point_record(p, s);
            std::string row = record(rec);
            row.replace(13, 6, ftn::write_text("(I6)", c.SNODE(++k)));
            put(rec, row);
        }
}

void write_reals(const Vec& v, const Ints* at, int32_t from, int32_t to) {
    std::vector<float> values;
    for (int32_t i = from; i <= to; ++i) values.push_back(at ? v((*at)(i)) : v(i));
    ftn::write(kPMG, "(6E13.6)", values);
}

void write_model(const Common& c) {
    ftn::write(kPMG, "(I6,'       全部支座总数 MNS')", c.MNS);
    ftn::write(kPMG, "(' 全部支座的截面号、左右主梁号、对道路中线偏心、','在平面网格中节点号')");
    for (int32_t k = 1; k <= c.MNS; ++k)
        ftn::write(kPMG, "(3I6,1F12.4,I6)", c.SUPSEC(k), c.SUPGL(k), c.SUPGR(k), c.SUPECC(k), c.SNODE(k));
}

void write_nodes(const Common& c) {
    ftn::write_list(kPMG, "各横梁上节点数: (NTN(I),I=1,M+1)");
    std::vector<int32_t> counts;
    for (int32_t i = 1; i <= c.M + 1; ++i) counts.push_back(c.NTN(i));
    ftn::write(kPMG, "(10I6)", counts);
    ftn::write_list(kPMG);
    for (int32_t j = 1; j <= c.NG; ++j) {
        ftn::write(kPMG, "(' 主梁',I4,' 上节点号(NL(I,J),I=1,M+1):')", j);
        std::vector<int32_t> nodes;
        for (int32_t i = 1; i <= c.M + 1; ++i) nodes.push_back(c.NL(i, j));
        ftn::write(kPMG, "(10I6)", nodes);
    }
    ftn::write_list(kPMG);
    ftn::write(kPMG, "(I6,'      ---  平面网格的节点总数')", c.NNODE);
    ftn::write_list(kPMG);
    ftn::write_list(kPMG);
}

void write_coordinates(const Common& c) {
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        ftn::write_list(kPMG, " 截面", i, "   各节点坐标 X,Y,R,对中线偏心 XSS:");
        const int32_t first = c.NL(i, 1), last = first + c.NTN(i) - 1;
        for (const Vec* v : {&c.X, &c.Y, &c.R, &c.XSS}) write_reals(*v, nullptr, first, last);
    }
    ftn::write_list(kPMG, "各支座坐标 X(沿纵向), Y(沿径向):");
    write_reals(c.X, &c.SNODE, 1, c.MNS);
    write_reals(c.Y, &c.SNODE, 1, c.MNS);
    ftn::write_list(kPMG, "桥梁设计中心线坐标 X0(沿纵向), Y0(沿径向):");
    write_reals(c.X0, nullptr, 1, c.M + 1);
    write_reals(c.Y0, nullptr, 1, c.M + 1);
    ftn::write_list(kPMG, "各计算时段的墩台位置:  ");  // 24 bytes with the blank before it, as jx reads it
}

// The piers standing in each stage: a pier joins the list when its bearings carry vertically
// and leaves it when they no longer do.
void STAGEPOS(Common& c) {
    ftn::open(k0P5, c.project.file(".0P5"), ftn::Status::Old);
    engine::skip(k0P5);
    int32_t NSTAGE = 0;
    ftn::read_list(k0P5, NSTAGE);
    std::vector<int32_t> list;
    StagePier pier;
    for (int32_t s = 1; s <= NSTAGE; ++s) {
        ftn::scan_key(k0P5, 10, "######### ");
        engine::skip(k0P5);
        int32_t piers = 0;
        ftn::read_list(k0P5, piers);
        std::vector<bool> leaving(list.size(), false);
        for (int32_t i = 1; i <= piers; ++i) {
            read_stage_pier(k0P5, c.M + 1, pier);
            float S = 0;
            for (int32_t j = 1; j <= pier.NSUP; ++j) S += pier.spring(j, 3);
            const auto at = std::find(list.begin(), list.end(), pier.I0P);
            if (pier.KPILE == 2 && at != list.end()) {
                const auto index = static_cast<std::size_t>(at - list.begin());
                if (index < leaving.size() && std::fabs(S) < 0.1f) leaving[index] = true;
            } else if ((pier.KPILE == 1 || pier.KPILE == 2) && std::fabs(S) >= 1.0f) {
                list.push_back(pier.I0P);
                check_limit(pier.heading, "本时段墩台数", static_cast<int32_t>(list.size()), kMaxStagePiers);
            }
        }
        std::vector<int32_t> kept;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (i >= leaving.size() || !leaving[i]) kept.push_back(list[i]);
        list = kept;
        std::sort(list.begin(), list.end());
        ftn::write(kPMG, kStageList, s, static_cast<int32_t>(list.size()));
        ftn::write(kPMG, "(10I6)", list);
    }
    ftn::close(k0P5);
}

// ---- The drawing.

// The angle of a direction as the drawing takes it: arctan(dY/dX), a right angle at dX = 0.
float direction(float dx, float dy) {
    if (dx == 0) return dy < 0 ? -1.5707963f : 1.5707963f;
    return std::atan(dy / dx);
}

void draw(const Common& c) {
    const int32_t M1 = c.M + 1;
    const float phi = direction(c.X(c.NL(M1, 1)) - c.X(c.NL(1, 1)), c.Y(c.NL(M1, 1)) - c.Y(c.NL(1, 1)));
    const float cs = std::cos(phi), sn = std::sin(phi);
    std::vector<float> x(static_cast<std::size_t>(c.NNODE) + 1), y(x.size()), x0(static_cast<std::size_t>(M1) + 1),
        y0(x0.size());
    for (int32_t n = 1; n <= c.NNODE; ++n) {
        x[n] = c.X(n) * cs + c.Y(n) * sn;
        y[n] = c.X(n) * sn - c.Y(n) * cs;
    }
    for (int32_t i = 1; i <= M1; ++i) {
        x0[i] = c.X0(i) * cs + c.Y0(i) * sn;
        y0[i] = c.X0(i) * sn - c.Y0(i) * cs;
    }
    auto extent = [&](const std::vector<float>& v, float& lo, float& hi) {
        lo = *std::min_element(v.begin() + 1, v.end());
        hi = *std::max_element(v.begin() + 1, v.end());
    };
    float xlo, xhi, ylo, yhi;
    extent(x, xlo, xhi);
    extent(y, ylo, yhi);
    // A drawing without width (one girder line of a straight bridge) or length scales by the
    // extent it has.
    float scale = 1;
    if (xhi > xlo && yhi > ylo) scale = std::min(86 / (xhi - xlo), 50 / (yhi - ylo));
    else if (xhi > xlo) scale = 86 / (xhi - xlo);
    else if (yhi > ylo) scale = 50 / (yhi - ylo);
    for (auto* v : {&x, &y, &x0, &y0})
        for (float& value : *v) value *= scale;
    extent(x, xlo, xhi);
    extent(y, ylo, yhi);
    const float dx = 5 - xlo, dy = 28 - ylo - (yhi - ylo) / 2;
    for (auto* v : {&x, &x0})
        for (float& value : *v) value += dx;
    for (auto* v : {&y, &y0})
        for (float& value : *v) value += dy;
    auto XG = [&](int32_t i, int32_t j) { return x[static_cast<std::size_t>(c.NL(i, j))]; };
    auto YG = [&](int32_t i, int32_t j) { return y[static_cast<std::size_t>(c.NL(i, j))]; };

    SETLAYER(kSCR, 7, 7);
    const float fx[5] = {0, 0, 96, 96, 0}, fy[5] = {0, 60, 60, 0, 0};
    POLYLINE(kSCR, fx, fy, 5);
    TEXTLINE(kSCR, 8, 57, 1, "PLANE GRILLAGE MODEL", 0, 20);
    TEXTLINE(kSCR, 40, 57, 1, "     BRIDGE NAME: ", 0, 18);
    TEXTLINE(kSCR, 60, 57, 1, ftn::pad(c.project.entry.main_name, 4), 0, 4);
    for (int32_t j = 1; j <= c.NG; ++j) {
        std::vector<float> xs, ys;
        for (int32_t i = 1; i <= M1; ++i) xs.push_back(XG(i, j)), ys.push_back(YG(i, j));
        POLYLINE(kSCR, xs.data(), ys.data(), M1);
    }
    for (int32_t i = 1; i <= M1; ++i) SEGLINE(kSCR, XG(i, 1), YG(i, 1), XG(i, c.NG), YG(i, c.NG));
    SETLAYER(kSCR, 4, 4);
    for (int32_t m = 1; m <= c.M; ++m) SEGLINE(kSCR, x0[m], y0[m], x0[m + 1], y0[m + 1]);

    const float H = 1;
    for (int32_t i = 1; i <= M1; i += 2) {
        const float ddx = XG(i, c.NG) - XG(i, 1), ddy = YG(i, c.NG) - YG(i, 1);
        float theta = std::fabs(ddx) < 1.0e-10f ? -1.5708f : std::atan(ddy / ddx);
        if (theta > 0) theta -= 3.14159f;
        const float ct = std::cos(theta), st = std::sin(theta);
        const float p1x = XG(i, c.NG) + 0.5f * H * ct, p1y = YG(i, c.NG) + 0.5f * H * st;
        const float p2x = p1x + 0.5f * H * ct, p2y = p1y + 0.5f * H * st;
        SETLAYER(kSCR, 2, 2);
        SEGLINE(kSCR, p1x, p1y, p2x, p2y);
        SETLAYER(kSCR, 3, 3);
        const float cn = std::cos(theta - 1.5708f), sn2 = std::sin(theta - 1.5708f);
        NNUMBER(kSCR, p2x + 0.5f * H * cn, p2y + 0.5f * H * sn2, H, static_cast<float>(i), theta * 57.2958f, -3);
        if (i != 1) continue;
        const float cb = std::cos(theta - 3.14159f), sb = std::sin(theta - 3.14159f);
        for (int32_t g = 1; g <= c.NG; ++g) {
            if (prestress::represented_position(c.G_NUMBER, c.NG_TRUE, g) == 0) continue;
            NNUMBER(kSCR, XG(1, g) + 2 * H * cn + 0.5f * H * cb, YG(1, g) + 2 * H * sn2 + 0.5f * H * sb, H,
                            static_cast<float>(g), theta * 57.2958f, -1);
        }
    }
    SETLAYER(kSCR, 1, 1);
    for (int32_t k = 1; k <= c.MNS; ++k)
        TRIAN(kSCR, x[static_cast<std::size_t>(c.SNODE(k))], y[static_cast<std::size_t>(c.SNODE(k))], 0, 1);
}

}  // namespace

void PLANEGRID(Common& c) {
    ftn::open(kPMG, c.project.file(".PMG"), ftn::Status::Replace);
    read_centroids(c);
    file_piers(c);
    support_table(c);
    FORPPSUP(c);
    number_nodes(c);
    c.NNODE = 0;
    for (int32_t i = 1; i <= c.M + 1; ++i) c.NNODE += c.NTN(i);
    write_model(c);
    number_supports(c);
    write_nodes(c);
    XYXYXY(c);
    write_coordinates(c);
    STAGEPOS(c);

    std::string name;
    engine::FNAME(c.project.path, c.project.LEN, "PMGG", name);
    engine::FNAME(name, c.project.LEN + 4, ".SCR", name);
    ftn::open(kSCR, name, ftn::Status::Replace);
    draw(c);
    ftn::close(kSCR);

    ftn::write_list(kLog);
    ftn::write(kLog, "(2X,1A4,' 桥的平面网格图指令文件 *PMGG.SCR 已完成')", c.project.entry.main_name);
    ftn::write_list(kLog);
    ftn::write_list(kLog);
    ftn::close(kPMG);
}

}  // namespace lurko2
