#include "project/traveller_loads.h"

#include <algorithm>

#include "project/file_values.h"
#include "project/naming.h"
#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {

WebRadius::WebRadius(std::optional<std::vector<std::string>> records, std::string path, int16_t ng)
    : found_(records.has_value()), path_(std::move(path)) {
    if (!records) return;
    const int wanted = std::min<int>(ng, kMaxWebGirders);
    for (size_t r = 0; r < records->size(); ++r) {
        if (vb::Trim((*records)[r]) != kWebOffsetCaption) continue;
        std::vector<double> offsets;
        for (size_t at = r + 1; at < records->size() && static_cast<int>(offsets.size()) < wanted; ++at)
            for (std::string_view item : items_of((*records)[at]))
                if (static_cast<int>(offsets.size()) < wanted) offsets.push_back(vb::Val(item));
        XL1_.push_back(std::move(offsets));
    }
}

void WebRadius::report(const std::string& text) {
    if (reported_.insert(text).second) reports.push_back(text);
}

double WebRadius::read_RRj(int16_t jg, int16_t type, double RR0) {
    if (!found_) {
        report(" 文件 " + path_ + " 不存在，挂篮荷载的位置未按各主梁腹板的半径修正！");
        return RRj;
    }
    if (type < 1 || type > static_cast<int>(XL1_.size()) || jg > static_cast<int>(XL1_[type - 1].size())) {
        report(" 文件 " + path_ + " 中没有第" + vb::Str(int32_t{type}) + " 截面类型主梁" + vb::Str(int32_t{jg}) + " 的 " +
               kWebOffsetCaption + " 数据，\r\n挂篮荷载的位置沿用上次读到的主梁腹板半径！");
        return RRj;
    }
    RRj = RR0 - XL1_[type - 1][jg - 1];
    return RRj;
}

namespace {

// One direction of travellers, and where the cantilever end of a traveller standing on
// segment s lies (node s to the left, s + 1 to the right).
struct Direction {
    const TravellerSide& side;
    int16_t node_offset;
    double sign;   // the supports stand behind the end: + for the left, - for the right
};

void append_rows(std::vector<LoadRow>& rows, int16_t node, double force_sign, const Direction& dir,
                 const TravellerGirder& g, const Traveller& t, WebRadius& web) {
    const double P1n = t.P1 / g.NG, P2n = t.P2 / g.NG;
    for (int16_t jg = 1; jg <= g.NG; ++jg) {
        const double r = web.read_RRj(jg, g.KTS(node), g.RR0(node)) / g.RR0(node);
        const double z1 = t.Z1 * r, z2 = t.Z2 * r;
        rows.push_back({g.XNODE(node) + dir.sign * z1, double(jg), force_sign * P1n});
        rows.push_back({g.XNODE(node) + dir.sign * (z1 + z2), double(jg), force_sign * P2n});
    }
}

// `count` numbers from the items of the records after the first record that begins with
// `caption`, taken across records; nothing when there is no such record or too few numbers.
std::optional<std::vector<double>> numbers_after(const std::vector<std::string>& records, const std::string& caption,
                                                 int count) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const std::string& r) { return vb::Left(r, vb::Len(caption)) == caption; });
    if (found == records.end()) return std::nullopt;
    std::vector<double> values;
    for (auto r = found + 1; r != records.end() && static_cast<int>(values.size()) < count; ++r)
        for (std::string_view item : items_of(*r))
            if (static_cast<int>(values.size()) < count) values.push_back(vb::Val(item));
    if (static_cast<int>(values.size()) < count) return std::nullopt;
    return values;
}

}  // namespace

std::vector<LoadRow> traveller_loads(int16_t k, const TravellerGirder& girder, const Traveller& traveller,
                                     const TravellerSide& left, const TravellerSide& right, WebRadius& web) {
    std::vector<LoadRow> rows;
    const Direction directions[] = {{left, 0, 1.0}, {right, 1, -1.0}};
    for (const Direction& dir : directions) {
        for (int16_t t = 1; t <= dir.side.count; ++t) {
            const int16_t f = dir.side.first(t);
            if (f == 0 || f > k) continue;
            const int16_t seg = dir.side.at(k, t);
            const int16_t prev = k > f ? dir.side.at(k - 1, t) : int16_t{0};
            if ((k == f && seg >= 1) || (k > f && seg >= 1 && seg != prev))
                append_rows(rows, static_cast<int16_t>(seg + dir.node_offset), 1, dir, girder, traveller, web);
            if (k > f && seg >= 0 && seg != prev && prev >= 1)
                append_rows(rows, static_cast<int16_t>(prev + dir.node_offset), -1, dir, girder, traveller, web);
        }
    }
    return rows;
}

namespace {

std::optional<GirderNodes> girder_nodes(const std::string& folder, const std::string& main_name) {
    const TextFile general = read_text_file(project_file(folder, main_name, ".0AA"));
    if (!general.found || !general.fault.empty() || general.records.size() < 8) return std::nullopt;
    // The counts stand on records 2 (elements) and 8 (girders), each a number and its label.
    const int M = vb::CInt(first_number(general.records[1]));
    GirderNodes g;
    g.NG = vb::CInt(first_number(general.records[7]));
    if (M < 1 || g.NG < 1) return std::nullopt;
    const std::optional<std::vector<double>> types = numbers_after(general.records, "各节点截面类型 (KTS(I", M + 1),
                                                     radii = numbers_after(general.records, "各节点处道路中心线的半径", M + 1),
                                                     lengths = numbers_after(general.records, "各单元弧长", M);
    if (!types || !radii || !lengths) return std::nullopt;
    g.KTS.redim(1, M + 1);
    g.RR0.redim(1, M + 1);
    g.XNODE.redim(1, M + 1);
    for (int i = 1; i <= M + 1; ++i) g.KTS(i) = vb::CInt((*types)[static_cast<size_t>(i - 1)]), g.RR0(i) = (*radii)[static_cast<size_t>(i - 1)];
    for (int i = 1; i <= M; ++i) g.XNODE(i + 1) = g.XNODE(i) + (*lengths)[static_cast<size_t>(i - 1)];
    if (const size_t per = detail::hollow_slab_girders(folder, main_name); per > 0)
        g.NG = vb::CInt(static_cast<double>(g.NG) * static_cast<double>(per));
    return g;
}

}  // namespace

std::optional<GirderNodes> read_girder_nodes(const std::string& folder, const std::string& main_name) {
    try {
        return girder_nodes(folder, main_name);
    } catch (const vb::OverflowError&) {
        return std::nullopt;   // a count beyond any structure's
    }
}

}  // namespace project
