#include "structure_input/core/elevation_records.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"

namespace qorvi {
namespace {

// The sum of the element lengths of a span may differ from the span by rounding only.
constexpr double kSpanTolerance = 0.01;
// The girder length as the spans add up, read back from their records, may differ from the sum
// the form added by the last bits of a double.
constexpr double kLengthRounding = 1e-6;

// The whole-metre points of a girder line of the length: 0, 1, ... below it, and its end.
int whole_metre_points(double length) { return static_cast<int>(std::min(std::ceil(length), 40000.0)) + 1; }

double positive(const vb::RecordReader& r, double value, const std::string& what) {
    if (!(value > 0)) throw r.fault(what + " " + vb::CStr(value) + " 不大于 0");
    return value;
}

// The smallest depths of the spans of a parabola, and behind them the power (a file of an
// older version has none), up to the label that follows them.
void check_parabola_depths(vb::RecordReader& r, int N) {
    std::vector<double> numbers;
    for (std::string record = r.next(); record != "width of trans_plat"; record = r.next()) {
        const vb::NumberList items = vb::parse_number_list(record, {.empty_first_item = false});
        if (!items.error.empty() || items.values.empty()) throw r.fault(items.error.empty() ? "不是数据" : items.error);
        numbers.insert(numbers.end(), items.values.begin(), items.values.end());
    }
    if (numbers.size() != static_cast<size_t>(N) && numbers.size() != static_cast<size_t>(N + 1))
        throw r.fault("跨间最小梁高的个数不对");
    for (int k = 0; k < N; ++k) r.within(numbers[static_cast<size_t>(k)], kDepthBounds, "跨间最小梁高");
    if (numbers.size() == static_cast<size_t>(N + 1)) r.within(numbers.back(), kPowerBounds, "抛物线次数");
}

}  // namespace

double check_0A1(int file) {
    vb::RecordReader r(vb::program_files(), file, "立面数据文件");
    auto one = [&] { return r.values(1).front(); };
    r.label("nspan,M,NHG:");
    const std::vector<double> counts = r.values(3);
    const int N = r.whole(counts[0], 1, kMaxSpans, "跨数");
    const int M = r.whole(counts[1], 1, kMaxElements, "单元数");
    r.whole(counts[2], 0, kMaxDiaphragmEntries, "横隔板数");
    r.label("(span(i),i=1,nspan):");
    const std::vector<double> spans = r.list(N);
    for (double span : spans) positive(r, span, "跨长");
    r.label("shape of the girder botton");
    const int shape = r.whole(one(), 0, 2, "梁底形状");
    if (shape == 0) {
        r.within(one(), kDepthBounds, "梁高");
    } else if (shape == 1) {
        const int turns = r.whole(one(), 2, kMaxTurningPoints, "变化点数");
        for (double spacing : r.values(turns - 1)) r.within(spacing, {0, 1.0e300}, "变化点间距");
        r.list_within(turns, kDepthBounds, "变化点梁高");
    } else {
        r.list_within(N + 1, kFlatBounds, "梁底水平段长度");
        r.list_within(N + 1, kDepthBounds, "墩台处梁高");
        check_parabola_depths(r, N);
    }
    if (shape != 2) r.label("width of trans_plat");
    r.list_within(N + 1, kFlatBounds, "墩台处横隔板厚度");
    r.label("(mk(j),j=1,nspan):");
    std::vector<int> elements;
    int total = 0;
    for (double count : r.list(N)) total += elements.emplace_back(r.whole(count, 1, kMaxSpanElements, "本跨单元数"));
    if (total != M) throw r.fault("各跨单元数之和" + vb::Str(static_cast<int32_t>(total)) + " 不等于单元数" + vb::Str(static_cast<int32_t>(M)));
    r.label("(ll(i),i=1,m):");
    const std::vector<double> lengths = r.list(M);
    size_t at = 0;
    for (int k = 0; k < N; ++k) {
        double sum = 0;
        for (int j = 0; j < elements[static_cast<size_t>(k)]; ++j) sum += positive(r, lengths[at++], "单元长度");
        if (std::abs(sum - spans[static_cast<size_t>(k)]) > kSpanTolerance)
            throw r.fault("第" + vb::Str(static_cast<int32_t>(k + 1)) + " 跨单元长度之和不等于跨长");
    }
    r.label("(nmhg(j),(bmhg(j,i),smhg(j,i),nodemhg(j,i),i=1,nmhg(j)),j=1,nspan)");
    int entries = N + 1;
    for (int k = 0; k < N; ++k) {
        const int diaphragms = r.whole(one(), 0, kMaxSpanDiaphragms, "跨间横隔板个数");
        entries += diaphragms;
        for (int i = 0; i < diaphragms; ++i) {
            const std::vector<double> d = r.values(3);
            r.within(d[0], kFlatBounds, "横隔板厚度");
            r.whole(d[1], 0, 20, "横隔板位置");
            r.whole(d[2], 1, M + 1, "横隔板所在节点");
        }
    }
    if (entries > kMaxDiaphragmEntries) throw r.fault("横隔板总数超过 " + vb::Str(static_cast<int32_t>(kMaxDiaphragmEntries)));
    r.label("(HH(i),i=1,m+1)");
    r.list_within(M + 1, kDepthBounds, "节点梁高");
    if (!r.next().starts_with("IHH_M")) throw r.fault("不是 IHH_M");
    const int whole_metres = r.whole(one(), 0, 32767, "整米点加密点数");
    double length = 0;
    for (double span : spans) length += span;
    // Every whole metre of the girder line from its start, and its end: the girder depth file
    // .HA4 has a row for each, so a count of another girder line would leave rows out.
    if (whole_metres != whole_metre_points(length - kLengthRounding) && whole_metres != whole_metre_points(length + kLengthRounding))
        throw r.fault("整米点加密点数" + vb::Str(static_cast<int32_t>(whole_metres)) + " 不等于桥长" + vb::Str(length) + " 米的整米点数" +
                      vb::Str(static_cast<int32_t>(whole_metre_points(length))));
    r.label("(HH_M(i),i=1,IHH_M)");
    r.list(whole_metres);
    r.label("END0A1");
    r.end();
    return length;
}

}  // namespace qorvi
