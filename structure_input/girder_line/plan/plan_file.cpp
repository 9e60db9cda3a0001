#include "structure_input/girder_line/plan/plan_file.h"

#include <algorithm>
#include <cmath>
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
// The radii are written with four decimals.
constexpr double kWrittenRadiusTolerance = 0.0001;

const char* const kCountTitle = "NQX:";
const char* const kKindTitle = "(QX(I),I=1,NQX):";
const char* const kSegmentTitle = "(Rsk(I),Skk(i),Lsk(i),I=1,NQX):";
const char* const kRadiusTitle = "(RR0(i),i=1,M+1):    ";

// The typed values of segment k in the order a segment record holds them: R, Ls, S.
std::vector<TypedValue> record_values(const PlanSegments& s, int k) {
    std::vector<TypedValue> values = typed_values(k == 1, k == 1 ? 0 : s.QX(k - 1), s.QX(k));
    std::sort(values.begin(), values.end(), [](const TypedValue& a, const TypedValue& b) { return a.value < b.value; });
    return values;
}

std::string number(int n) { return vb::Str(static_cast<int32_t>(n)); }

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
        const std::vector<TypedValue> values = record_values(s, k);
        for (size_t j = 0; j < values.size(); ++j) {
            const double v = (s.*segment_list(values[j].value))(k);
            if (j + 1 < values.size())
                out.print(file, {v, vb::zone});
            else
                out.print(file, {v});
        }
    }
    out.print(file, {kRadiusTitle});
    write_real_array10(static_cast<int16_t>(d.M + 1), d.RR0, file);
}

bool refuses_negative(int16_t box) { return box == 1 || box == 3 || box == 5 || box == 8; }
bool refuses_zero(int16_t box) { return box == 0 || box == 2 || box == 6 || box == 3 || box == 5; }

void read_0A2(PlanSegments& s, int file) {
    vb::RecordReader r(vb::program_files(), file, "平面线型文件");
    PlanSegments p = s;
    r.label(kCountTitle);
    p.NQX = static_cast<int16_t>(r.whole(r.values(1).front(), 1, kMaxPlanSegments, "曲线段数"));
    r.label(kKindTitle);
    const std::vector<double> kinds = r.list(p.NQX);
    for (int k = 1; k <= p.NQX; ++k) {
        const std::string kind = "第" + number(k) + " 段的曲线类型";
        p.QX(k) = static_cast<int16_t>(r.whole(kinds[static_cast<size_t>(k - 1)], kCircle, kStraight, kind));
        if (k > 1 && !kind_may_follow(p.QX(k - 1), p.QX(k)))
            throw r.fault(kind + number(p.QX(k)) + " 不能接在第" + number(k - 1) + " 段之后");
    }
    r.label(kSegmentTitle);
    for (int k = 1; k <= p.NQX; ++k) {
        const std::string segment = "第" + number(k) + " 段的";
        const std::vector<TypedValue> typed = record_values(p, k);
        const std::vector<double> values = r.values(static_cast<int>(typed.size()));
        for (size_t j = 0; j < typed.size(); ++j) {
            const double v = values[j];
            if ((refuses_negative(typed[j].box) && v < 0) || (refuses_zero(typed[j].box) && v == 0))
                throw r.fault(segment + "数据 " + vb::CStr(v) + (v < 0 ? " 小于 0" : " 等于 0"));
            (p.*segment_list(typed[j].value))(k) = v;
        }
        complete_segment(p, k);
    }
    r.label(kRadiusTitle);
    s = p;
}

std::vector<double> segment_radii(const PlanSegments& s, StructureData& d, const IntArray& elements) {
    const RealArray stations = d.XNODE, radii = d.RR0;
    d.XNODE.redim(1, d.M + 2);
    d.RR0.redim(1, d.M + 1);
    set_node_stations(d, elements);
    PlanWalk w;
    for (int k = 1; k <= s.NQX; ++k) {
        w.SegR = s.Rsk(k);
        w.SegS = s.Skk(k);
        w.SegLs = s.Lsk(k);
        apply_segment_radii(s.QX(k), w, d);
    }
    std::vector<double> out;
    for (int i = 1; i <= d.M + 1; ++i) out.push_back(d.RR0(i));
    d.XNODE = stations;
    d.RR0 = radii;
    return out;
}

void check_0A2_radii(const PlanSegments& s, const std::vector<double>& radii, StructureData& d, const IntArray& elements) {
    const std::vector<double> given = segment_radii(s, d, elements);
    for (size_t i = 0; i < given.size() && i < radii.size(); ++i)
        if (std::abs(radii[i] - given[i]) > kWrittenRadiusTolerance + 1.0e-9 * std::abs(given[i]))
            throw vb::FileError("第" + number(static_cast<int>(i + 1)) + " 个截面的平面半径 " + vb::CStr(radii[i]) +
                                " 与曲线段数据给出的 " + vb::CStr(given[i]) + " 不符");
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
