#include "engines/shared/general_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/frame.h"

namespace engine {

void skip(int unit, int n) {
    for (int i = 0; i < n; ++i) ftn::read_list(unit);
}

void pass_over(int unit, int n) {
    std::vector<float> values(static_cast<std::size_t>(std::max(n, 0)));
    ftn::read_list(unit, values);
}

void read_transverse_points(int unit, int NTS, int NG, ftn::Array<float, 2>& SC0) {
    ftn::scan_key(unit, 16, " ((SC0(K,J),J=1,");
    ftn::ItemList points;  // ((SC0(K,J),J=1,NG+2),K=1,NTS)
    for (int K = 1; K <= NTS; ++K)
        for (int j = 1; j <= NG + 2; ++j) points.add(SC0(K, j));
    const ReadPlace at = next_read(unit);
    ftn::read_list(unit, points);
    const ReadPlace read = at.ended(unit);
    for (int K = 1; K <= NTS; ++K)
        for (int j = 1; j <= NG + 2; ++j)
            refuse_beyond(read,
                          [&] { return "截面类型" + std::to_string(K) + " 的横向座标 SC0(" + std::to_string(j) + ")"; },
                          SC0(K, j), kSectionReach, "M");
}

namespace {

// A count read on its own record, refused outside lo..hi (the arrays every engine sizes by it);
// the record is returned.
ReadPlace read_count(int unit, int32_t& n, const char* name, int32_t lo, int32_t hi) {
    ftn::read_list(unit, n);
    const ReadPlace at = last_read(unit);
    refuse_outside(at, name, n, lo, hi);
    return at;
}

}  // namespace

void check_section_shares(const ReadPlace& at, int32_t section, std::span<const float> shares, int first) {
    for (std::size_t k = 0; k < shares.size(); ++k)
        refuse_beyond(
            at,
            [&] {
                return "计算截面" + std::to_string(section) + " 的分配系数(" +
                       std::to_string(first + static_cast<int>(k)) + ")";
            },
            shares[k], kLargestShare);
}

void check_girder_node(const ReadPlace& at, const std::string& name, float node, int32_t M) {
    if (!(node >= 1 && node <= static_cast<float>(M + 1) && node == std::trunc(node)))
        refuse_value(at, name, value_text(node), "不是主梁的节点 (1-" + std::to_string(M + 1) + ")");
}

void check_support_table(const ReadPlace& at, const ftn::Array<int32_t, 2>& INS, int32_t NS_2, int32_t M) {
    for (int32_t j = 1; j <= NS_2; ++j) {
        const std::string name = "INS(" + std::to_string(j) + ",";
        refuse_outside(at, name + "2)", INS(j, 2), 1, NS_2);
        const bool inner = INS(j, 2) != 1 && INS(j, 2) != NS_2;
        refuse_outside(at, name + "1)", INS(j, 1), inner ? 2 : 1, inner ? M : M + 1);
    }
}

std::vector<DeckForce> read_deck_forces(int unit, int32_t M, int32_t most) {
    ftn::scan_key(unit, 16, " NFL************");
    int32_t n = 0;
    read_count(unit, n, "桥面集中力个数 NFL", 0, most);
    std::vector<float> values(static_cast<std::size_t>(3 * n));
    const ReadPlace at = titled(unit, values);
    std::vector<DeckForce> forces;
    for (std::size_t i = 0; i < values.size(); i += 3) {
        const std::string name = "FLOAD(" + std::to_string(i / 3 + 1) + ",";
        const float node = values[i];
        check_girder_node(at, name + "1)", node, M);
        refuse_beyond(at, name + "2)", values[i + 1], kSectionReach, "M");
        refuse_beyond(at, name + "3)", values[i + 2], kLargestAction, "KN");
        forces.push_back({static_cast<int32_t>(node), values[i + 1], values[i + 2]});
    }
    return forces;
}

void read_general_values(int unit, GeneralData& g) {
    // The spans lie between the supports, and a cantilever at either end counts as one more.
    g.at.M = read_count(unit, g.M, "M", 1, kMaxGirderElements);
    g.at.NS = read_count(unit, g.NS, "NS", 1, kMaxGirderSupports);
    g.at.NSPAN = read_count(unit, g.NSPAN, "NSPAN", std::max(g.NS - 1, 1), std::min(g.NS + 1, kMaxGirderSupports - 1));
    g.at.NS_2 = read_count(unit, g.NS_2, "NS_2", 1, kMaxGirderSupports);
    g.at.NSPAN_2 =
        read_count(unit, g.NSPAN_2, "NSPAN_2", std::max(g.NS_2 - 1, 1), std::min(g.NS_2 + 1, kMaxGirderSupports - 1));
    g.at.NTS = read_count(unit, g.NTS, "NTS", 1, g.M + 1);
    g.at.NG = read_count(unit, g.NG, "NG", 1, kGirderTable);
    skip(unit);
    ftn::read_list(unit, g.LD1);
    ftn::read_list(unit, g.IMPORTANCE);
    ftn::read_list(unit, g.LD2);
    ftn::read_list(unit, g.KQI);
    ftn::read_list(unit, g.QREN);
    ftn::read_list(unit, g.LD3);
    ftn::read_list(unit, g.LD1_zd);
    skip(unit);
    for (float* v : {&g.VEL, &g.TCON, &g.THIGH, &g.TLOW, &g.ALPHAT, &g.WIND, &g.AH, &g.FC}) ftn::read_list(unit, *v);
}

void echo_general_values(int log, const GeneralData& g) {
    ftn::write_list(log, "M,NS,NSPAN=", g.M, g.NS, g.NSPAN);
    ftn::write_list(log, "NS_2,NSPAN_2=", g.NS_2, g.NSPAN_2);
    ftn::write_list(log, "NTS,NG=", g.NTS, g.NG);
    ftn::write_list(log, "LD1,IMPORTANCE,LD2=", g.LD1, g.IMPORTANCE, g.LD2);
    ftn::write_list(log, "KQI,QREN,LD3,LD1_zd=", g.KQI, g.QREN, g.LD3, g.LD1_zd);
    ftn::write_list(log, "VEL,TCON,THIGH,TLOW=", g.VEL, g.TCON, g.THIGH, g.TLOW);
    ftn::write_list(log, "ALPHAT,WIND,AH,FC=", g.ALPHAT, g.WIND, g.AH, g.FC);
}

SpecialVehicle read_special_vehicle_block(int unit) {
    SpecialVehicle s;
    skip(unit);
    ftn::read_list(unit, s.axles);
    s.spacing.resize(static_cast<std::size_t>(std::max(s.axles - 1, 0)));
    s.load.resize(static_cast<std::size_t>(std::max(s.axles, 0)));
    skip(unit);
    ftn::read_list(unit, s.spacing);
    skip(unit);
    ftn::read_list(unit, s.load);
    skip(unit);
    ftn::read_list(unit, s.wheels);
    s.wheel_spacing.resize(static_cast<std::size_t>(std::max(s.wheels - 1, 0)));
    skip(unit);
    ftn::read_list(unit, s.wheel_spacing);
    return s;
}

SpecialVehicle read_special_vehicle(int unit) {
    SpecialVehicle s = read_special_vehicle_block(unit);
    skip(unit);
    return s;
}

void pass_special_vehicle(int unit) { read_special_vehicle(unit); }

namespace {

const char* const kNodeListNames[] = {"isup", "isup_2", "isup_1", "KTS", "RR0", "LL", "Span", "Span_2"};

}  // namespace

void check_section_constants(const ReadPlace& at, int type, const SectionConstants& k) {
    const std::string name = "截面类型" + std::to_string(type) + " 的";
    const double span = 2.0 * kSectionReach;
    const struct {
        const char* name;
        float value;
        double power;
        bool zero;  // 0 taken
    } constants[] = {{"IDD", k.IDD, 4, false}, {"IWW", k.IWW, 6, true}, {"IAA", k.IAA, 2, false}, {"IVV", k.IVV, 4, false}};
    for (const auto& c : constants) {
        const double most = std::pow(span, c.power);
        if ((c.zero ? c.value >= 0 : c.value > 0) && c.value <= most) continue;
        refuse_value(at, name + c.name, value_text(c.value),
                     std::string(c.zero ? "不在 0 至 " : "应大于 0 且不超过 ") + value_text(static_cast<float>(most)) +
                         (c.zero ? " 之间" : ""));
    }
    refuse_beyond(at, name + "剪力中心横座标 XSC", k.XSC, kSectionReach, "M");
}

void check_section_widths(const ReadPlace& at, int type, float BL, float BR, float XCC) {
    const std::string name = "截面类型" + std::to_string(type) + " 的";
    refuse_beyond(at, name + "左侧宽 BL", BL, kSectionReach, "M");
    refuse_beyond(at, name + "右侧宽 BR", BR, kSectionReach, "M");
    refuse_beyond(at, name + "形心横座标 XCC", XCC, kSectionReach, "M");
}

void check_box_number(const ReadPlace& at, int type, float BO, int32_t NG) {
    if (!(BO >= 0 && BO <= static_cast<float>(NG) && BO == std::trunc(BO)))
        refuse_value(at, "截面类型" + std::to_string(type) + " 的箱室数 BO", value_text(BO),
                     "不是 0-" + std::to_string(NG) + " 之间的整数");
}

void NodeLists::check() const {
    // The nodes: M+1 entries of KTS, or one more than the elements of LL.
    const std::size_t nodes = lists_.size() > kKTS   ? lists_[kKTS].values.size()
                              : lists_.size() > kLL ? lists_[kLL].values.size() + 1
                                                    : 0;
    const double supports = lists_.empty() ? 0 : static_cast<double>(lists_[kIsup].values.size());
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        const Read& list = lists_[l];
        for (std::size_t i = 0; i < list.values.size(); ++i) {
            const double v = list.values[i];
            auto refuse_entry = [&](const std::string& why) {
                const std::string name = std::string(kNodeListNames[l]) + "(" + std::to_string(i + 1) + ")";
                // The lengths as the engines read them, in single precision.
                refuse_value(list.place, name,
                             l <= kKTS  ? value_text(static_cast<int32_t>(v))
                             : l >= kLL ? value_text(static_cast<float>(v))
                                        : value_text(v),
                             why);
            };
            const double before = i > 0 ? list.values[i - 1] : 0;
            switch (l) {
                case kIsup:
                case kIsup2:
                    if (v < 1 || (nodes > 0 && v > static_cast<double>(nodes)))
                        refuse_entry("不是主梁的节点 (1-" + std::to_string(nodes) + ")");
                    if (v <= before) refuse_entry("不大于前一个墩台的节点号 " + value_text(static_cast<int32_t>(before)));
                    break;
                case kIsup1:
                    if (v < 1 || v > supports)
                        refuse_entry("不是输入的墩台 (1-" + value_text(static_cast<int32_t>(supports)) + ")");
                    if (v < before) refuse_entry("小于前一个墩台所属的输入墩台 " + value_text(static_cast<int32_t>(before)));
                    break;
                case kKTS:
                    if (v < 1) refuse_entry("不是截面类型号");
                    break;
                case kRR0:
                    if (v == 0) refuse_entry("不是半径");
                    break;
                default:  // LL, Span, Span_2: lengths that are divided by
                    if (!(v >= kShortestElement))
                        refuse_entry("M 短于最短单元长度 " + value_text(kShortestElement) + " M");
                    break;
            }
        }
    }
    // The program's spans: those between its supports, and a cantilever before the first
    // support or after the last. The span boundary nodes are taken from the supports by it.
    if (lists_.size() > kSpan2 && nodes > 0 && !lists_[kIsup2].values.empty()) {
        const std::vector<double>& at = lists_[kIsup2].values;
        const std::size_t spans = at.size() - 1 + (at.front() > 1 ? 1 : 0) + (at.back() < static_cast<double>(nodes) ? 1 : 0);
        const std::size_t given = lists_[kSpan2].values.size();
        if (given != spans)
            refuse_value(lists_[kSpan2].place, "NSPAN_2", value_text(static_cast<int32_t>(given)),
                         "与墩台节点 isup_2 不符 (应为 " + std::to_string(spans) + ")");
    }
}

void NodeLists::check_section_types(int32_t NTS) const {
    if (lists_.size() <= kKTS) return;
    const Read& list = lists_[kKTS];
    for (std::size_t i = 0; i < list.values.size(); ++i)
        if (list.values[i] > NTS)
            refuse_value(list.place, "KTS(" + std::to_string(i + 1) + ")", value_text(static_cast<int32_t>(list.values[i])),
                         "超过截面类型数 NTS=" + std::to_string(NTS));
}

void NodeLists::check_girder_length() const {
    if (lists_.size() <= kLL) return;
    float length = 0;  // as the engines add up the node positions
    for (const double v : lists_[kLL].values) length += static_cast<float>(v);
    if (!(length <= kLongestGirder))
        refuse_value(lists_[kLL].place, "主梁全长 (各单元弧长 LL 之和)", value_text(length),
                     "M 超过 " + value_text(static_cast<int32_t>(kLongestGirder)) + " M");
}

CombinedGirders read_combined_girders(int unit, ftn::Array<int32_t, 1>& G_NUMBER) {
    CombinedGirders g;
    skip(unit);
    ftn::read_list(unit, g.NG_TRUE, g.BOX_NUMBER);
    const int32_t most = G_NUMBER.dim(1).hi;
    if (g.NG_TRUE < 1 || g.NG_TRUE > most)
        refuse_value(unit, "组合的主梁数 NG_TRUE", g.NG_TRUE, "不在 1-" + std::to_string(most) + " 之间");
    skip(unit);
    const ReadPlace at = next_read(unit);
    ftn::read_list(unit, G_NUMBER.section(1, g.NG_TRUE));
    g.numbers = at.ended(unit);
    return g;
}

void check_combined_girders(const CombinedGirders& girders, const ftn::Array<int32_t, 1>& G_NUMBER, int32_t NG) {
    for (int32_t i = 1; i <= girders.NG_TRUE; ++i)
        if (G_NUMBER(i) < 1 || G_NUMBER(i) > NG)
            refuse_value(girders.numbers, "组合的主梁号 G_NUMBER(" + std::to_string(i) + ")", value_text(G_NUMBER(i)),
                         "不是本桥的主梁 (1-" + std::to_string(NG) + ")");
}

namespace {

// The whole numbers of a record of days as yelmat writes them (I6 fields); none when one is not.
std::optional<std::vector<int32_t>> whole_numbers(const std::string& text) {
    std::vector<int32_t> values;
    std::istringstream fields(text);
    for (std::string field; fields >> field;) {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::vector<int32_t> read_combined_stages(int unit, int32_t& first, int32_t& last) {
    ftn::read_list(unit, first, last);
    const ReadPlace stages = last_read(unit);
    const std::string counts = value_text(first) + "," + value_text(last);
    if (first < 1 || last < first || last > kMaxCombinedStages)
        refuse_value(stages, "NSTD2+1,NSTAGE", counts, "应满足 1 ≤ NSTD2+1 ≤ NSTAGE ≤ " + std::to_string(kMaxCombinedStages));
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    std::vector<int32_t> days;
    while (days.size() < count) {
        const ReadPlace at = next_read(unit);
        std::string text;
        ftn::read(unit, "(A)", text);
        const auto record = whole_numbers(text);
        if (!record || record->size() != std::min<std::size_t>(5, count - days.size()))
            refuse_value(stages, "NSTD2+1,NSTAGE", counts, "与其后" + at.ended(unit).records() + "的阶段天数不符");
        days.insert(days.end(), record->begin(), record->end());
    }
    return days;
}

void read_settlements(int unit, int NS, int NS_2, int32_t& count, ftn::Array<float, 2>* SUB, int32_t* input_count) {
    int32_t K = 0;
    ftn::read_list(unit, K);
    if (input_count) *input_count = K;
    for (int k = 1; k <= K; ++k) {
        skip(unit);
        pass_over(unit, NS);
    }
    skip(unit, 2);
    ftn::read_list(unit, count);
    for (int c = 1; c <= count; ++c) {
        skip(unit);
        if (SUB) ftn::read_list(unit, SUB->section(1, NS_2, c));
        else pass_over(unit, NS_2);
    }
}

void pass_settlements(int unit, int NS, int NS_2) {
    int32_t count = 0;
    read_settlements(unit, NS, NS_2, count, nullptr);
}

void check_concrete(const ReadPlace& at, const std::string& whose, float E, float G) {
    const std::string name = whose + "混凝土的";
    if (!(E >= kSoftestConcrete && E <= kStiffestConcrete))
        refuse_value(at, name + "弹性模量 E", value_text(E),
                     "不在 " + value_text(kSoftestConcrete) + " 至 " + value_text(kStiffestConcrete) + " KN/M**2 之间");
    const float least = E / 3, most = E / 2;
    if (!(G >= least && G <= most))
        refuse_value(at, name + "剪切模量 G", value_text(G),
                     "不在 E/3=" + value_text(least) + " 至 E/2=" + value_text(most) + " KN/M**2 之间");
}

GirderConcrete read_concrete(int unit, const std::string& whose) {
    GirderConcrete concrete;
    const ReadPlace at = next_read(unit);
    ftn::read_list(unit, concrete.MC, concrete.E, concrete.G);
    check_concrete(at.ended(unit), whose, concrete.E, concrete.G);
    return concrete;
}

GirderConcrete read_girder_concrete(int unit) {
    skip(unit);
    return read_concrete(unit, "主梁");
}

int32_t code_edition(const Project& project, int unit) {
    ftn::open(unit, project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(unit, 8, "依据规范");
    int32_t flag = 0;
    ftn::read_list(unit, flag);
    ftn::close(unit);
    return checked_code_edition(project, flag);
}

int32_t checked_code_edition(const Project& project, int32_t flag) {
    if (flag == 0 || flag == 1) return flag;
    refuse("可变荷载数据文件 " + project.file(".0A7") + " 中的规范标志为 " + std::to_string(flag) +
           "，应是 0 或 1，请在结构数据输入中重新选择内力计算依据的规范");
}

void scan_st_venant(int unit, const char* title) { ftn::scan_key(unit, kStVenantKeyWidth, std::string(" ") + title); }

bool open_deck(const Project& project, int unit) {
    return open_deck(represented_girders(project, unit, 0, false).kind);
}

int32_t girder_count(const Project& project, int unit, int32_t NG) {
    return represented_girders(project, unit, NG, false).NG;
}

RepresentedGirders represented_girders(const Project& project, int unit, int32_t NG, bool with_numbers) {
    RepresentedGirders r;
    ftn::open(unit, project.file(".0A4"), ftn::Status::Old);
    ftn::read(unit, "(1A3)", r.kind);
    r.NG = NG;
    if (r.kind == "HOL") {
        int32_t slabs = 0;
        skip(unit);
        ftn::read_list(unit, slabs, r.nhol);
        r.holes = last_read(unit);
        r.NG = NG * (r.nhol + 1);
        r.NG_TRUE = 3 * (r.nhol + 1);
        r.G_NUMBER = ftn::Array<int32_t, 1>{"G_NUMBER", std::max(kGirderTable, r.NG_TRUE)};
        if (with_numbers) {
            skip(unit);
            const ReadPlace at = next_read(unit);
            ftn::read_list(unit, r.G_NUMBER.section(1, r.NG_TRUE));
            r.numbers = at.ended(unit);
        }
    } else {
        r.NG_TRUE = NG;
        r.G_NUMBER = ftn::Array<int32_t, 1>{"G_NUMBER", std::max(kGirderTable, NG)};
        for (int32_t i = 1; i <= NG; ++i) r.G_NUMBER(i) = i;
    }
    ftn::close(unit);
    return r;
}

}  // namespace engine
