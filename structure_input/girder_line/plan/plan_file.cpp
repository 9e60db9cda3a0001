#include "structure_input/girder_line/plan/plan_file.h"

#include <algorithm>
#include <string>

#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/girder_line/plan/plan_curve.h"

namespace qorvi {
namespace {

constexpr int kValueEntries = 30;

const char* const kCountTitle = "NQX:";
const char* const kKindTitle = "(QX(I),I=1,NQX):";
const char* const kSegmentTitle = "(Rsk(I),Skk(i),Lsk(i),I=1,NQX):";
const char* const kRadiusTitle = "(RR0(i),i=1,M+1):    ";
// What a reader looks for to find the radius block.
const char* const kRadiusKey = "(RR0(i),i=";

// The values of segment k as a segment record holds them: R, Ls, S, each when typed.
std::vector<SegmentValue> record_values(const PlanSegments& s, int k) {
    std::vector<SegmentValue> values;
    for (const TypedValue& t : typed_values(k == 1, k == 1 ? 0 : s.QX(k - 1), s.QX(k)))
        values.push_back(t.value);
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

PlanSegments::PlanSegments() {
    QX.redim(1, kMaxPlanSegments);
    Rsk.redim(1, kValueEntries);
    Lsk.redim(1, kValueEntries);
    Skk.redim(1, kValueEntries);
}

bool kind_may_follow(int16_t previous, int16_t kind) {
    switch (previous) {
        case kCircle: return kind == kCircle || kind == kCircleToStraight || kind == kStraight;
        case kCircleToStraight: return kind == kStraightToCircle || kind == kStraight;
        case kStraightToCircle: return kind == kCircle || kind == kCircleToStraight;
        case kStraight: return kind == kCircle || kind == kStraightToCircle || kind == kStraight;
        default: return false;
    }
}

std::vector<TypedValue> typed_values(bool first, int16_t previous, int16_t kind) {
    using V = SegmentValue;
    if (first) {
        switch (kind) {
            case kCircle: return {{0, V::R}, {1, V::S}};
            case kCircleToStraight: return {{2, V::R}, {3, V::Ls}, {4, V::S}};
            case kStraightToCircle: return {{5, V::Ls}, {6, V::R}, {7, V::S}};
            case kStraight: return {{8, V::S}};
            default: return {};
        }
    }
    if (!kind_may_follow(previous, kind)) return {};
    switch (kind) {
        case kCircle:
            if (previous == kStraightToCircle) return {{1, V::S}};
            return {{0, V::R}, {1, V::S}};
        case kCircleToStraight: return {{3, V::Ls}};
        case kStraightToCircle: return {{5, V::Ls}, {6, V::R}};
        case kStraight: return {{8, V::S}};
        default: return {};
    }
}

RealArray PlanSegments::*segment_list(SegmentValue v) {
    switch (v) {
        case SegmentValue::R: return &PlanSegments::Rsk;
        case SegmentValue::Ls: return &PlanSegments::Lsk;
        case SegmentValue::S: break;
    }
    return &PlanSegments::Skk;
}

void complete_segment(PlanSegments& s, int k) {
    if (k < 2 || !kind_may_follow(s.QX(k - 1), s.QX(k))) return;
    switch (s.QX(k)) {
        case kCircleToStraight:
            s.Rsk(k) = s.Rsk(k - 1);
            s.Skk(k) = s.Lsk(k);
            break;
        case kStraightToCircle: s.Skk(k) = 0; break;
        case kCircle:
            if (s.QX(k - 1) == kStraightToCircle) s.Rsk(k) = s.Rsk(k - 1);
            break;
        default: break;
    }
}

double plan_length(const PlanSegments& s) {
    double end = 0;
    for (int k = 1; k <= s.NQX; ++k) end = segment_end(s.QX(k), end, s.Skk(k), s.Lsk(k));
    return end;
}

void write_0A2(const PlanSegments& s, const StructureData& d, int file) {
    vb::TextFiles& out = vb::program_files();
    out.print(file, {kCountTitle});
    out.print(file, {s.NQX});
    out.print(file, {kKindTitle});
    write_int_array10(s.NQX, s.QX, file);
    out.print(file, {kSegmentTitle});
    for (int k = 1; k <= s.NQX; ++k) {
        const std::vector<SegmentValue> values = record_values(s, k);
        for (size_t j = 0; j < values.size(); ++j) {
            const double v = (s.*segment_list(values[j]))(k);
            if (j + 1 < values.size())
                out.print(file, {v, vb::zone});
            else
                out.print(file, {v});
        }
    }
    out.print(file, {kRadiusTitle});
    write_real_array10(static_cast<int16_t>(d.M + 1), d.RR0, file);
}

void read_0A2(PlanSegments& s, int file) {
    vb::TextFiles& in = vb::program_files();
    PlanSegments r = s;
    in.line_input(file);
    in.read(file, r.NQX);
    if (r.NQX < 1 || r.NQX > kMaxPlanSegments)
        throw vb::FileError("曲线段数" + vb::Str(static_cast<int32_t>(r.NQX)) + " 不在 1 至 10 之间");
    in.line_input(file);
    read_int10(r.NQX, r.QX, file);
    in.line_input(file);
    for (int k = 1; k <= r.NQX; ++k) {
        const int16_t kind = r.QX(k);
        if (kind < kCircle || kind > kStraight || (k > 1 && !kind_may_follow(r.QX(k - 1), kind)))
            throw vb::FileError("第" + vb::Str(static_cast<int32_t>(k)) + " 段的曲线类型" +
                                vb::Str(static_cast<int32_t>(kind)) + " 不合法");
        for (SegmentValue v : record_values(r, k)) in.read(file, (r.*segment_list(v))(k));
        complete_segment(r, k);
    }
    if (in.eof(file) || vb::Left(in.line_input(file), 10) != kRadiusKey)
        throw vb::FileError("曲线段数据之后没有平面半径标题");
    s = r;
}

std::vector<double> read_0A2_radii(int file, const std::string& path) {
    vb::TextFiles& in = vb::program_files();
    vb::RecordReader r(in, file, "平面线型文件");
    std::vector<double> radii;
    bool last = false;  // a record of fewer than ten values, or an empty one, ends the list
    while (!in.eof(file)) {
        const std::string record = r.next();
        if (record.empty()) {
            last = true;
            continue;
        }
        const vb::NumberList items = vb::parse_number_list(record, {.empty_first_item = false});
        if (!items.error.empty()) throw r.fault(items.error);
        if (last || items.values.size() > 10) throw r.fault("平面半径的个数不对");
        last = items.values.size() < 10;
        radii.insert(radii.end(), items.values.begin(), items.values.end());
    }
    const std::string bytes = files::read_file(path);
    if (bytes.empty() || bytes.back() != '\n') throw vb::FileError("平面线型文件的最后一个记录中断");
    return radii;
}

}  // namespace qorvi
