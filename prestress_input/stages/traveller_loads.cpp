#include "prestress_input/stages/traveller_loads.h"

#include <algorithm>

#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn::stages {

WebRadius::WebRadius(std::optional<std::vector<std::string>> records, std::string path, int16_t ng)
    : found_(records.has_value()), path_(std::move(path)) {
    if (!records) return;
    const int wanted = std::min<int>(ng, kMaxWebGirders);
    for (size_t r = 0; r < records->size(); ++r) {
        if (vb::Trim((*records)[r]) != kWebOffsetCaption) continue;
        std::vector<double> offsets;
        for (size_t at = r + 1; at < records->size() && static_cast<int>(offsets.size()) < wanted; ++at)
            for (std::string_view item : project::items_of((*records)[at]))
                if (static_cast<int>(offsets.size()) < wanted) offsets.push_back(vb::Val(item));
        XL1_.push_back(std::move(offsets));
    }
}

void WebRadius::report(const std::string& text) {
    if (reported_.insert(text).second) reports.push_back(text);
}

double WebRadius::read_RRj(const PrestressData& d, int16_t jg, int16_t node) {
    if (!found_) {
        report(" 文件 " + path_ + " 不存在，挂篮荷载的位置未按各主梁腹板的半径修正！");
        return RRj;
    }
    const int type = d.KTS(node);
    if (type < 1 || type > static_cast<int>(XL1_.size()) || jg > static_cast<int>(XL1_[type - 1].size())) {
        report(" 文件 " + path_ + " 中没有第" + vb::Str(int32_t{type}) + " 截面类型主梁" + vb::Str(int32_t{jg}) + " 的 " +
               kWebOffsetCaption + " 数据，\r\n挂篮荷载的位置沿用上次读到的主梁腹板半径！");
        return RRj;
    }
    RRj = d.RR0(node) - XL1_[type - 1][jg - 1];
    return RRj;
}

namespace {

// One direction of travellers: their first stages and positions, and where the cantilever end
// of a traveller standing on segment s lies (node s to the left, s + 1 to the right).
struct Direction {
    int16_t count;
    const vb::Array<int16_t>& first;
    const vb::Array<int16_t, 2>& at;
    int16_t node_offset;
    double sign;   // the supports stand behind the end: + for the left, - for the right
};

void append_rows(std::vector<LoadRow>& rows, int16_t node, double force_sign, const Direction& dir,
                 const PrestressData& d, WebRadius& web) {
    const double P1n = d.design.GL_P1 / d.NG, P2n = d.design.GL_P2 / d.NG;
    for (int16_t jg = 1; jg <= d.NG; ++jg) {
        const double r = web.read_RRj(d, jg, node) / d.RR0(node);
        const double z1 = d.design.GL_Z1 * r, z2 = d.design.GL_Z2 * r;
        rows.push_back({d.XNODE(node) + dir.sign * z1, double(jg), force_sign * P1n});
        rows.push_back({d.XNODE(node) + dir.sign * (z1 + z2), double(jg), force_sign * P2n});
    }
}

}  // namespace

std::vector<LoadRow> gualan_load(int16_t k, const PrestressData& d, const StageData& s, WebRadius& web) {
    std::vector<LoadRow> rows;
    const Direction directions[] = {{d.design.NLbsk, s.LBsk_first, s.LBSK, 0, 1.0},
                                    {d.design.NRbsk, s.RBsk_first, s.RBSK, 1, -1.0}};
    for (const Direction& dir : directions) {
        for (int16_t t = 1; t <= dir.count; ++t) {
            const int16_t f = dir.first(t);
            if (f == 0 || f > k) continue;
            const int16_t seg = dir.at(k, t);
            const int16_t prev = k > f ? dir.at(k - 1, t) : int16_t{0};
            if ((k == f && seg >= 1) || (k > f && seg >= 1 && seg != prev))
                append_rows(rows, static_cast<int16_t>(seg + dir.node_offset), 1, dir, d, web);
            if (k > f && seg >= 0 && seg != prev && prev >= 1)
                append_rows(rows, static_cast<int16_t>(prev + dir.node_offset), -1, dir, d, web);
        }
    }
    return rows;
}

}  // namespace dalmetorn::stages
