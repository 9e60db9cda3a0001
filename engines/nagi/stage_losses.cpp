// The stage losses of the tendons from the stage analysis: the curvature and axial strain
// increments that jx leaves in .JX0 for every stage, girder and element, read once per run,
// turned into the tension losses of the tendons active in the stage (elastic shortening,
// shrinkage and creep of the concrete, and the stage's curvature) and into their actions.
// And the loss of the tendons tensioned one after another in a stage, which the stage analysis
// cannot give: each tendon is shortened by the concrete under the tendons tensioned after it.
#include <algorithm>
#include <string>

#include "engines/nagi/nagi.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace nagi {

namespace {

// The block titles of .JX0 as far as they are compared (48 bytes each).
constexpr const char* kCurvatureTitle = "本阶段作用力对以前安装梁段造成的曲率增量 (1/M)";
constexpr const char* kStrainTitle = "本阶段轴向预压力增量对以前安装梁段造成的弹性压缩";

// Runs `read`; a read that runs past the end of .JX0 or finds no number there ends the run
// with `missing` and what to do about it.
template <class F>
void read_or_refuse(const Common& c, F read, const std::string& missing) {
    try {
        read();
    } catch (const ftn::RuntimeError&) {
        ftn::close(kJX0);
        const std::string name = ftn::trim(c.project.entry.main_name);
        engine::refuse(" " + name + ".JX0 " + missing + ", 请重新运行 JX, 或删除 " + name + ".JX0 和 " + name +
                       ".JX6 后重新运行 NAGI");
    }
}

// moyx and sklo read a tendon's losses of .ACT by splitting at blanks: a loss that would fill its
// field is refused, naming it, before the tendon's losses are written.
void check_losses(int32_t g, int32_t k, const char* what, const ftn::Array<float, 1>& DPLOSS, int32_t M1,
                  int32_t M2) {
    for (int32_t i = M1; i <= M2 - 1; ++i)
        engine::check_field("主梁 " + std::to_string(g) + " 钢索 " + std::to_string(k) + " 在单元 " + std::to_string(i) +
                                " 的" + what,
                            ".ACT", "F15.4", DPLOSS(i),
                            "请检查总体数据 *.0AA、预应力设计数据 *.0P1、钢索数据 *.0P2 和施工阶段数据 *.0P5");
}

// The section of element i of the member of girder g, made of the values of .SE3 at its two
// nodes, has an area and an inertia the concrete stress divides by: either not above 0 is
// refused, naming the records of those nodes.
[[noreturn]] void refuse_section(const Common& c, int32_t g, int32_t i, float A, float I) {
    const auto node = [&](int32_t n) { return c.SE3_at[static_cast<std::size_t>(n - 1)]; };
    const engine::ReadPlace at = node(i).through(node(i + 1));
    const std::string element = "主梁 " + std::to_string(g) + " 单元 " + std::to_string(i);
    if (!(A > 0)) engine::refuse_value(at, element + " 的截面积", engine::value_text(A), "应大于 0");
    engine::refuse_value(at, element + " 的抗弯惯性矩", engine::value_text(I), "应大于 0");
}

}  // namespace

void read_stage_strains(Common& c) {
    const int32_t M = c.M, NG = c.NG;
    c.strains.clear();
    ftn::open(kJX0, c.project.file(".JX0"), ftn::Status::Old);
    for (int32_t s = 1; s <= c.NSTAGE; ++s) {
        const std::string stage = "中施工阶段 " + std::to_string(s);
        read_or_refuse(c, [] { ftn::scan_key(kJX0, 10, "########  "); }, "中找不到施工阶段 " + std::to_string(s));
        StageStrains strains(M, NG);
        for (const auto& block : {std::pair{kCurvatureTitle, &strains.EPS2}, {kStrainTitle, &strains.EPS1}}) {
            const auto title = block.first;  // named apart: lambdas take no structured binding in clang 14
            const auto values = block.second;
            read_or_refuse(c, [&] { ftn::scan_key(kJX0, 48, title); }, stage + " 缺少 \"" + title + "\"");
            for (int32_t g = 1; g <= NG; ++g)
                read_or_refuse(c, [&] { ftn::read_list(kJX0, values->section(1, M, g)); },
                               stage + " \"" + title + "\" 缺少主梁 " + std::to_string(g) + " 的 " + std::to_string(M) +
                                   " 个单元的数值");
        }
        c.strains.push_back(std::move(strains));
    }
    ftn::close(kJX0);
}

void ACT46(Common& c, int32_t g, int32_t s, ftn::Array<float, 1>& TACT) {
    const int32_t M = c.M;
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) TACT(n) = 0;
    if (c.JXRUN == 0) {
        ftn::write_list(kNAG, "未找到文件 *.JX0");
        ftn::write_list(kNAG, "不考虑轴向弹性压缩、收缩和徐变应变影响");
        ftn::write_list(kNAG, "不考虑恒载和预加力作用下绕横轴曲率增量影响");
        return;
    }
    const StageStrains& strains = c.strains[static_cast<std::size_t>(s - 1)];
    ftn::write_list(kNAG, "本阶段末恒载和预加力作用下绕横轴曲率增量 EPS2:");
    ftn::write(kNAG, "(5E15.6)", strains.EPS2.section(1, M, g));
    ftn::write_list(kNAG, "本阶段末轴向弹性压缩及收缩和徐变应变之和 EPS1:");
    ftn::write(kNAG, "(5E15.6)", strains.EPS1.section(1, M, g));

    const bool IPRINT = prestress::represented_position(c.G_NUMBER, c.NG_TRUE, g) != 0;
    if (IPRINT) {
        ftn::write(kACT, "(I4,' ----主梁',I3,' 中老钢索根数, 下为老钢索的索号')", c.GTEN(g), g);
        if (c.GTEN(g) >= 1) ftn::write(kACT, "(20I4)", c.AGTEN.section(1, c.GTEN(g), g));
    }
    const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
    const float Ey = c.loss.Ey;
    ftn::Array<float, 1> DPLOSS{"DPLOSS", 251};
    for (int32_t p = 1; p <= c.GTEN(g); ++p) {
        const int32_t k = c.AGTEN(p, g);
        if (k < 1 || k > static_cast<int32_t>(tendons.size())) continue;  // no tendon of this girder
        const Tendon& t = tendons[static_cast<std::size_t>(k - 1)];
        for (int32_t i = t.M1; i <= t.M2; ++i) DPLOSS(i) = 0;
        for (int32_t i = t.M1; i <= t.M2 - 1; ++i) {
            const int32_t ni = (g - 1) * (M + 1) + i, nj = ni + 1;
            // The shortening of the concrete at the tendon: the axial strain and the curvature
            // times the tendon's mean height above the centroid.
            const float rise = (c.girder.VCI(ni) - t.YTEN(i)) + (c.girder.VCI(nj) - t.YTEN(i + 1));
            DPLOSS(i) = -0.1f * Ey * t.AREA * strains.EPS1(i, g) - 0.05f * Ey * t.AREA * strains.EPS2(i, g) * rise;
            add_element_actions(g, c.girder, t, i, DPLOSS(i), TACT);
            hold_loss(c, g, k, i, DPLOSS(i));
        }
        if (!IPRINT) continue;
        check_losses(g, k, "张力损失", DPLOSS, t.M1, t.M2);
        ftn::write(kACT, "(2I4,' ----老钢索',I3,' 的起点、终点, 下为张力损失 (KN):')", t.M1, t.M2, k);
        ftn::write(kACT, "(5F15.4)", DPLOSS.section(t.M1, t.M2 - 1));
    }
}

void batch_losses(Common& c, int32_t g, const std::vector<std::vector<int32_t>>& tensioned,
                  ftn::Array<float, 1>& TACT) {
    const int32_t M = c.M;
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) TACT(n) = 0;
    // Each tendon of a line once, in increasing order.
    const auto batch_of = [&](int32_t line) {
        const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(line - 1)];
        const std::vector<int32_t>& listed = tensioned[static_cast<std::size_t>(line - 1)];
        std::vector<int32_t> batch;
        for (int32_t k = 1; k <= static_cast<int32_t>(tendons.size()); ++k)
            if (std::find(listed.begin(), listed.end(), k) != listed.end()) batch.push_back(k);
        return batch;
    };
    const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
    const std::vector<int32_t> batch = batch_of(g);

    // Per element of the member: how many of the tendons pass through it, their horizontal
    // force at anchoring and its moment about the centroid of their line (below the centroid
    // positive), and the section the member has there.
    Ints m{"m", 250};
    Vec N{"N", 250}, Ne{"Ne", 250}, A{"A", 250}, I{"I", 250};
    for (int32_t line = 1; line <= c.NG; ++line) {
        if (line != g && !c.one_member) continue;
        for (int32_t i = 1; i <= M; ++i) {
            A(i) += 0.5f * (c.GAA(i, line) + c.GAA(i + 1, line));
            I(i) += 0.5f * (c.GIU(i, line) + c.GIU(i + 1, line));
        }
        const std::vector<Tendon>& own = c.tendons[static_cast<std::size_t>(line - 1)];
        for (int32_t k : batch_of(line)) {
            const Tendon& t = own[static_cast<std::size_t>(k - 1)];
            Friction f;
            FRIC(line, k, c.girder, c.loss, t, f);
            for (int32_t i = t.M1; i <= t.M2 - 1; ++i) {
                const int32_t ni = (line - 1) * (M + 1) + i, nj = ni + 1;
                const float TH = horizontal_tension(line, c.girder, t, i, f.TANCH(i), f.TANCH(i + 1));
                const float e = 0.5f * ((t.YTEN(i) - c.girder.VCI(ni)) + (t.YTEN(i + 1) - c.girder.VCI(nj)));
                m(i) += 1;
                N(i) += TH;
                Ne(i) += TH * e;
            }
        }
    }

    const bool IPRINT = prestress::represented_position(c.G_NUMBER, c.NG_TRUE, g) != 0;
    if (IPRINT) {
        ftn::write(kACT, "(I4,' ----主梁',I3,' 中本阶段分批张拉的钢索根数, 下为其索号')", static_cast<int32_t>(batch.size()),
                   g);
        if (!batch.empty()) ftn::write(kACT, "(20I4)", batch);
    }
    Vec DPLOSS{"DPLOSS", 251};
    for (std::size_t b = 0; b < batch.size(); ++b) {
        const Tendon& t = tendons[static_cast<std::size_t>(batch[b] - 1)];
        for (int32_t i = t.M1; i <= t.M2 - 1; ++i) {
            DPLOSS(i) = 0;
            if (m(i) < 2 || !(N(i) > 0)) continue;  // a tendon alone, or tendons without tension
            if (!(A(i) > 0 && I(i) > 0)) refuse_section(c, g, i, A(i), I(i));
            // The concrete stress at the centroid of the tendons (kN/m², compression positive),
            // over the modulus of the concrete: the strain that the steel there follows.
            const float sigma = N(i) / A(i) + Ne(i) * (Ne(i) / N(i)) / I(i);
            const float share = static_cast<float>(m(i) - 1) / static_cast<float>(2 * m(i));
            DPLOSS(i) = -0.1f * share * c.loss.Ey * (sigma / c.E) * t.AREA;
            add_element_actions(g, c.girder, t, i, DPLOSS(i), TACT);
            hold_loss(c, g, batch[b], i, DPLOSS(i));
        }
        if (IPRINT) {
            check_losses(g, batch[b], "分批张拉混凝土弹性压缩损失", DPLOSS, t.M1, t.M2);
            ftn::write(kACT, "(2I4,' ----本阶段钢索',I3,' 的起点、终点, 下为分批张拉混凝土弹性压缩损失 (KN):')", t.M1, t.M2,
                       batch[b]);
            ftn::write(kACT, "(5F15.4)", DPLOSS.section(t.M1, t.M2 - 1));
        }
    }
}

void hold_loss(Common& c, int32_t g, int32_t k, int32_t i, float loss) {
    if (c.held.size() < static_cast<std::size_t>(g)) c.held.resize(static_cast<std::size_t>(g));
    std::vector<std::vector<float>>& tendons = c.held[static_cast<std::size_t>(g - 1)];
    if (tendons.size() < static_cast<std::size_t>(k)) tendons.resize(static_cast<std::size_t>(k));
    std::vector<float>& elements = tendons[static_cast<std::size_t>(k - 1)];
    if (elements.size() <= static_cast<std::size_t>(i)) elements.resize(static_cast<std::size_t>(i) + 1, 0.0f);
    elements[static_cast<std::size_t>(i)] += loss;
}

void release_held(Common& c, int32_t g, const std::vector<int32_t>& removed, ftn::Array<float, 1>& TACT) {
    for (int32_t n = 1; n <= 5 * (c.M + 1); ++n) TACT(n) = 0;
    if (c.held.size() < static_cast<std::size_t>(g)) return;
    std::vector<std::vector<float>>& held = c.held[static_cast<std::size_t>(g - 1)];
    const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
    for (int32_t k : removed) {
        if (k < 1 || k > static_cast<int32_t>(std::min(held.size(), tendons.size()))) continue;
        std::vector<float>& losses = held[static_cast<std::size_t>(k - 1)];
        const Tendon& t = tendons[static_cast<std::size_t>(k - 1)];
        for (int32_t i = t.M1; i <= t.M2 - 1 && static_cast<std::size_t>(i) < losses.size(); ++i)
            add_element_actions(g, c.girder, t, i, losses[static_cast<std::size_t>(i)], TACT);
        losses.clear();
    }
}

}  // namespace nagi
