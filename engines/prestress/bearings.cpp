// The bearings of the construction stages: pier blocks, support points, their grid nodes and
// the supports present stage by stage.
#include "engines/prestress/bearings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engines/prestress/prestress.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/io.h"

namespace prestress {

namespace {

std::size_t z(int32_t i) { return static_cast<std::size_t>(i); }

// A value as a field of .PM3 keeps it, so that every comparison sees what a reader of the
// file sees. A value its field cannot hold (lurko2 and jx read the field back by position) is
// refused, naming it, before anything of its pier is filed.
float as_filed(float value, const std::string& field, const std::string& what) {
    engine::check_fit(what, ".PM3", field, value, "请检查施工阶段墩台数据 *.0P5");
    float filed = 0;
    const std::string format = "(" + field + ")";
    ftn::read_text(ftn::write_text(format, value), format, filed);
    return filed;
}
constexpr const char* kE0P = "F8.3";
constexpr const char* kEY = "F9.4";
std::string pier_name(int32_t I0P) { return "截面 " + std::to_string(I0P) + " 处墩台"; }
std::string eccentricity(int32_t I0P) { return pier_name(I0P) + "对道路中心的偏心"; }
std::string support_eccentricity(int32_t I0P, std::size_t j) {
    return pier_name(I0P) + "支点 " + std::to_string(j + 1) + " 对墩中偏心";
}

// The exchange sort of the pier blocks: entry j changes places with entry i (j after i) when
// it comes first.
template <class T, class First>
void exchange_sort(std::vector<T>& v, First first) {
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (first(v[j], v[i])) std::swap(v[i], v[j]);
}

// The block of a pier that comes again: the last one at its section within 0.03 m.
PierBlock* block_again(std::vector<PierBlock>& blocks, const PierEntry& p) {
    for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
        if (b->I0P == p.I0P && std::fabs(p.E0P - b->E0P) < 0.03f) return &*b;
    return nullptr;
}

// Block layout of .PM3: block p after record 120 (p − 1) + 2: its head, its body, the count
// of its points and the points.
constexpr int32_t kBlockRecords = 120;
int32_t base(int32_t p) { return kBlockRecords * (p - 1) + 2; }

}  // namespace

PierEntry pier_entry(const StagePier& p) {
    PierEntry e{p.I0P, p.KPILE, p.NREM, p.E0P, {}};
    for (int32_t j = 1; j <= p.NSUP; ++j) e.supports.push_back({p.section(j), p.EY(j)});
    return e;
}

std::optional<std::size_t> file_stage(std::vector<PierBlock>& blocks, std::span<const PierEntry> stage,
                                      int32_t stage_number) {
    std::optional<std::size_t> unfiled;
    for (std::size_t i = 0; i < stage.size(); ++i) {
        const PierEntry& p = stage[i];
        const int32_t pier = static_cast<int32_t>(i);
        if (p.KPILE == 1) {
            PierBlock& b = blocks.emplace_back(PierBlock{p.I0P, as_filed(p.E0P, kE0P, eccentricity(p.I0P)), stage_number, pier, {}});
            for (std::size_t j = 0; j < p.supports.size(); ++j)
                b.points.push_back({{p.supports[j].section, as_filed(p.supports[j].EY, kEY, support_eccentricity(p.I0P, j))},
                                    stage_number, pier,
                                    static_cast<int32_t>(j + 1)});
            continue;
        }
        if (p.KPILE != 2) continue;
        PierBlock* b = block_again(blocks, p);
        if (!b) {
            if (!unfiled) unfiled = i;
            continue;
        }
        for (std::size_t j = 0; j < p.supports.size(); ++j) {
            const SupportPoint& s = p.supports[j];
            if (std::none_of(b->points.begin(), b->points.end(), [&](const FiledPoint& f) {
                    return f.point.section == s.section && std::fabs(s.EY - f.point.EY) < kSamePoint;
                }))
                b->points.push_back({{s.section, as_filed(s.EY, kEY, support_eccentricity(p.I0P, j))}, stage_number, pier,
                                     static_cast<int32_t>(j + 1)});
        }
    }
    exchange_sort(blocks, [](const PierBlock& a, const PierBlock& b) {
        return a.I0P < b.I0P || (a.I0P == b.I0P && a.E0P < b.E0P);
    });
    for (PierBlock& b : blocks)
        exchange_sort(b.points, [](const FiledPoint& a, const FiledPoint& b) {
            return a.point.section < b.point.section || (a.point.section == b.point.section && a.point.EY < b.point.EY);
        });
    return unfiled;
}

std::optional<PointAt> find_point(std::span<const PierBlock> blocks, int32_t I0P, float E0P, SupportPoint s) {
    std::optional<PointAt> found;
    float nearest = kSamePoint;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].I0P != I0P || std::fabs(blocks[b].E0P - E0P) >= 0.1f) continue;
        for (std::size_t j = 0; j < blocks[b].points.size(); ++j) {
            const SupportPoint& f = blocks[b].points[j].point;
            const float off = std::fabs(f.EY - s.EY);
            if (f.section == s.section && off < nearest) {
                nearest = off;
                found = PointAt{b, j};
            }
        }
    }
    return found;
}

std::vector<PierBlock> read_pier_blocks(int unit, std::span<const int32_t> support_nodes) {
    int32_t count = 0;
    ftn::read_rec(unit, 2, "(10I4)", count);
    const auto held = static_cast<int32_t>(std::max(ftn::records_held(unit) - 2, 0L) / kBlockRecords);
    engine::refuse_outside(engine::record_read(unit, 2), "墩台块数", count, 0, held);
    std::vector<PierBlock> blocks(z(count));
    for (int32_t p = 1; p <= count; ++p) {
        PierBlock& b = blocks[z(p - 1)];
        const std::string block = "墩台块 " + std::to_string(p);
        int32_t points = 0;
        ftn::read_rec(unit, base(p) + 1, "(1I4,1F8.3)", b.I0P, b.E0P);
        ftn::read_rec(unit, base(p) + 15, "(10I4)", points);
        engine::refuse_outside(engine::record_read(unit, base(p) + 15), block + " 的支点数", points, 0, kBlockRecords - 15);
        b.points.resize(z(points));
        for (int32_t j = 1; j <= points; ++j) {
            FiledPoint& f = b.points[z(j - 1)];
            const int32_t rec = base(p) + 15 + j;
            ftn::read_rec(unit, rec, "(1I4,1F9.4,1I6)", f.point.section, f.point.EY, f.node);
            if (!support_nodes.empty() && std::find(support_nodes.begin(), support_nodes.end(), f.node) == support_nodes.end())
                engine::refuse_value(engine::record_read(unit, rec), block + " 支点 " + std::to_string(j) + " 的节点号",
                                     engine::value_text(f.node), "不是平面网格 .PMG 的支座节点");
        }
    }
    return blocks;
}

Place place_support(std::span<const float> lines, float E) {
    const int32_t NG = static_cast<int32_t>(lines.size());
    auto D = [&](int32_t l) { return lines[z(l - 1)]; };
    if (E <= D(1)) return {1, 1, 0};
    if (E >= D(NG)) return {NG, NG, 0};
    int32_t nearest = 1;
    for (int32_t l = 2; l <= NG; ++l)
        if (std::fabs(E - D(l)) < std::fabs(E - D(nearest))) nearest = l;
    if (std::fabs(E - D(nearest)) < kOnLine) return {nearest, nearest, 0};
    for (int32_t j = 2; j <= NG; ++j)
        if (D(j - 1) < E && E < D(j)) return {j - 1, j, E - D(j - 1)};
    return {};
}

std::vector<Place> place_supports(std::span<const SupportAt> supports) {
    std::vector<Place> places;
    for (const SupportAt& s : supports) places.push_back(place_support(s.lines, s.E));
    return places;
}

float support_arm(float support, float node) {
    const float arm = support - node;
    return std::fabs(arm) < kOnLine ? 0.0f : arm;
}

void carry_to_nodes(double S[6][6], float row, float column) {
    // The columns: the point of `column` follows its node's rotations about the longitudinal
    // axis (vertically) and about the vertical axis (longitudinally).
    for (int i = 0; i < 6; ++i) {
        S[i][1] += column * S[i][0];
        S[i][3] -= column * S[i][4];
    }
    for (int j = 0; j < 6; ++j) {
        S[1][j] += row * S[0][j];
        S[3][j] -= row * S[4][j];
    }
}

GridNodes number_nodes(std::span<const PlacedSupport> supports, int32_t sections, int32_t NG) {
    GridNodes g;
    g.NTN.assign(z(sections), NG);
    g.NL.assign(z(sections), std::vector<int32_t>(z(NG), 0));
    g.node.assign(supports.size(), 0);
    for (const PlacedSupport& s : supports)
        if (s.place.GL != s.place.GR) ++g.NTN[z(s.section - 1)];
    int32_t first = 1;
    for (int32_t i = 1; i <= sections; ++i) {
        std::vector<int32_t>& NL = g.NL[z(i - 1)];
        NL[0] = first;
        for (int32_t m = 2; m <= NG; ++m) {
            int32_t between = 0;
            for (const PlacedSupport& s : supports)
                between += s.section == i && s.place.GL == m - 1 && s.place.GR == m;
            NL[z(m - 1)] = NL[z(m - 2)] + between + 1;
        }
        first += g.NTN[z(i - 1)];
        for (std::size_t k = 0; k < supports.size(); ++k) {
            const PlacedSupport& s = supports[k];
            if (s.section != i) continue;
            if (s.place.GL == s.place.GR) {
                g.node[k] = NL[z(s.place.GL - 1)];
                continue;
            }
            // After the line on its left and the supports between the same lines nearer it
            // (those at the same distance in table order).
            int32_t before = 0;
            for (std::size_t j = 0; j < supports.size(); ++j) {
                const PlacedSupport& o = supports[j];
                before += o.section == i && o.place.GL == s.place.GL && o.place.GR == s.place.GR &&
                          (o.place.distance < s.place.distance || (o.place.distance == s.place.distance && j < k));
            }
            g.node[k] = NL[z(s.place.GL - 1)] + before + 1;
        }
    }
    return g;
}

void install_and_remove(std::vector<int32_t>& present, std::span<const int32_t> installed,
                        std::span<const int32_t> removed) {
    for (int32_t n : removed)
        if (auto at = std::find(present.begin(), present.end(), n); at != present.end()) present.erase(at);
    for (int32_t n : installed)
        if (std::find(present.begin(), present.end(), n) == present.end()) present.push_back(n);
    std::sort(present.begin(), present.end());
}

}  // namespace prestress
