#include "structure_input/girder_line/elevation/element_division.h"

#include <cmath>

#include "runtime/text/numbers.h"

namespace qorvi {

void default_element_lengths(ElevationData& e, int k) {
    const StructureData& d = data();
    const int n = e.mk(k);
    if (n < 1) return;
    if (n <= 4) {
        for (int j = 1; j <= n; ++j) e.LLSPAN(j, k) = std::round(d.Span(k) / n * 10000) / 10000;
    } else {
        e.LLSPAN(1, k) = e.HSUP(k) / 2;
        e.LLSPAN(n, k) = e.HSUP(k + 1) / 2;
        const double middle = (d.Span(k) - e.HSUP(k) / 2 - e.HSUP(k + 1) / 2) / (n - 2);
        for (int j = 2; j < n; ++j) e.LLSPAN(j, k) = middle;
    }
    double sum = 0;
    for (int j = 1; j <= n; ++j) sum += e.LLSPAN(j, k);
    e.LLSPAN(1, k) += d.Span(k) - sum;
}

std::string element_lengths_refusal(const RealArray& values, int n, double span, double& sum) {
    sum = 0;
    for (int j = 1; j <= n; ++j) {
        if (values(j) < 0)
            return "本跨第 " + vb::Str(static_cast<int32_t>(j)) + " 个单元长度< 0！请在跨长不变前提下，调整各单元长度，然后再按[确定]";
        if (values(j) < 0.2)
            return "本跨第 " + vb::Str(static_cast<int32_t>(j)) +
                   " 个单元长度< 0.2 ！\r\n为避免较大误差，各单元长短之比不宜大于10，请在跨长不变前提下，调整各单元长度，然后再按[确定]";
        sum += values(j);
    }
    if (span - sum > 0.001)
        return "输入的本跨单元长度之和为" + vb::Format(sum, "###.0###") + "\r\n小于本跨跨长" +
               vb::Format(span, "###.0###") + "\r\n请修改单元长度，使其和不小于本跨跨长";
    if (std::fabs(span - sum) > 0.01)
        return "输入的本跨单元长度之和为" + vb::Format(sum, "###.0###") + "\r\n与本跨跨长" +
               vb::Format(span, "###.0###") + "相比有较大误差，请修改数据，然后按按[确定]";
    return {};
}

std::string element_count_refusal(const ElevationData& e, int k, int count) {
    if (count > kMaxSpanElements)
        return "本程序规定：一跨内划分的单元数不得超过 " + std::to_string(kMaxSpanElements) + " ！\r\n请重新输入";
    int before = 0;
    for (int s = 1; s < k; ++s) before += e.mk(s);
    if (before + count > kMaxElements)
        return "本程序规定：全桥单元总数不得超过 " + std::to_string(kMaxElements) + " ！\r\n前面各跨已划分 " + std::to_string(before) +
               " 个单元，本跨最多可划分 " + std::to_string(kMaxElements - before) + " 个单元，请重新输入";
    return {};
}

std::string stranded_diaphragm_refusal(const ElevationData& e, int k, int count) {
    if (count >= 2) return {};
    for (int i = 1; i <= data().nmhg(k); ++i)
        if (e.StoredDiaphragm(k, i))
            return "本跨有跨间横隔板，一跨内划分的单元数至少是 2 ！\r\n请重新输入，或先把本跨的跨间横隔板个数改为 0";
    return {};
}

double position_fraction(int option) {
    static const double fractions[21] = {1.0 / 8, 1.0 / 4, 3.0 / 8, 1.0 / 2, 5.0 / 8, 3.0 / 4, 7.0 / 8,
                                         1.0 / 6, 1.0 / 3, 1.0 / 2, 2.0 / 3, 5.0 / 6,
                                         1.0 / 5, 2.0 / 5, 3.0 / 5, 4.0 / 5,
                                         1.0 / 4, 1.0 / 2, 3.0 / 4,
                                         1.0 / 3, 2.0 / 3};
    return option >= 0 && option <= 20 ? fractions[option] : 0;
}

int16_t diaphragm_node(const ElevationData& e, int span, double fraction) {
    const int n = e.mk(span);
    if (n < 2) return 0;
    RealArray X;
    X.redim(1, n + 1);
    for (int k = 1; k <= n; ++k) X(k + 1) = X(k) + e.LLSPAN(k, span);
    const double g = X(n + 1) * fraction;
    int nearest = 2;
    for (int o = 2; o <= n; ++o) {
        if (X(o) - e.LLSPAN(o - 1, span) / 2 <= g && g <= X(o) + e.LLSPAN(o, span) / 2) return static_cast<int16_t>(o);
        if (std::fabs(X(o) - g) < std::fabs(X(nearest) - g)) nearest = o;
    }
    return static_cast<int16_t>(nearest);
}

int nodes_before(const ElevationData& e, int j) {
    int n = 0;
    for (int k = 1; k < j; ++k) n += e.mk(k);
    return n;
}

std::string span_diaphragm_count_refusal(const ElevationData& e, int j, int n) {
    const StructureData& d = data();
    if (n > kMaxSpanDiaphragms)
        return "本程序规定：一跨内的跨间横隔板不得超过 " + std::to_string(kMaxSpanDiaphragms) + " 个！请重新输入";
    if (n > 0 && e.mk(j) < 2) return "本跨只划分了 1 个单元，没有可布置跨间横隔板的截面！";
    int entries = d.NSPAN + 1 + n;
    for (int s = 1; s <= d.NSPAN; ++s)
        if (s != j) entries += d.nmhg(s);
    if (entries > kMaxDiaphragmEntries)
        return "全桥横隔板（含墩台处横隔板）总数不得超过 " + std::to_string(kMaxDiaphragmEntries) + " 个！\r\n本跨最多可输入 " +
               std::to_string(n - (entries - kMaxDiaphragmEntries)) + " 个跨间横隔板，请重新输入";
    return {};
}

void bridge_totals(ElevationData& e) {
    StructureData& d = data();
    d.M = 0;
    for (int k = 1; k <= d.NSPAN; ++k) d.M = static_cast<int16_t>(d.M + e.mk(k));
    d.HH(1) = e.HHSPAN(1, 1);
    int o = 0;
    for (int k = 1; k <= d.NSPAN; ++k) {
        for (int j = 1; j <= e.mk(k); ++j) {
            d.LL(o + j) = e.LLSPAN(j, k);
            d.HH(o + j + 1) = e.HHSPAN(j + 1, k);
        }
        o += e.mk(k);
    }
    rebuild_diaphragm_list(e);
}

void rebuild_diaphragm_list(ElevationData& e) {
    StructureData& d = data();
    d.NHG = static_cast<int16_t>(d.NSPAN + 1);
    d.BHG(1) = e.TransPlatWidth(1);
    d.NODEHG(1) = 1;
    for (int k = 1; k <= d.NSPAN; ++k) {
        d.NODEHG(k + 1) = static_cast<int16_t>(d.NODEHG(k) + e.mk(k));
        d.BHG(k + 1) = e.TransPlatWidth(k + 1);
    }
    for (int j = 1; j <= d.NSPAN; ++j) {
        for (int i = 1; i <= d.nmhg(j); ++i) {
            if (!e.StoredDiaphragm(j, i)) continue;
            const int16_t o = diaphragm_node(e, j, position_fraction(d.smhg(j, i)));
            d.nodemhg(j, i) = static_cast<int16_t>(nodes_before(e, j) + o);
            d.NHG = static_cast<int16_t>(d.NHG + 1);
            d.BHG(d.NHG) = d.bmhg(j, i);
            d.NODEHG(d.NHG) = d.nodemhg(j, i);
        }
    }
}

}  // namespace qorvi
