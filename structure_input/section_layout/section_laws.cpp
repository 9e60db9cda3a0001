#include "structure_input/section_layout/section_laws.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/section_layout/page_texts.h"

namespace qorvi {
namespace {

using enum NodeArray;

constexpr std::string_view kLeftWidth = "截面左宽度沿桥长变化情况";
constexpr std::string_view kRightWidth = "截面右宽度沿桥长变化情况";
constexpr std::string_view kLeftSlope = "截面左横坡沿桥长变化情况";
constexpr std::string_view kRightSlope = "截面右横坡沿桥长变化情况";
constexpr std::string_view kLeftCantilever = "左悬臂净宽沿桥长变化情况";
constexpr std::string_view kRightCantilever = "右悬臂净宽沿桥长变化情况";
constexpr std::string_view kTopSlab = "顶板厚沿桥长变化情况";
constexpr std::string_view kWeb = "腹板厚沿桥长变化情况";
constexpr std::string_view kLeftLane = "行车道左宽度沿桥长变化情况";
constexpr std::string_view kRightLane = "行车道右宽度沿桥长变化情况";

const SectionKind kKinds[kKindCount] = {
    {"BOX ", 11, "普通箱形截面",
     {kLeftWidth, kRightWidth, kLeftSlope, kRightSlope, kLeftCantilever, kRightCantilever, kTopSlab,
      "底板厚沿桥长变化情况", kWeb, kLeftLane, kRightLane, ""},
     {BILS, BIRS, IILS, IIRS, XBLS, XBRS, DHTS, DHBS, WFBS, BLXS, BRXS, none}},
    {"TTTT", 12, "T 形截面",
     {kLeftWidth, kRightWidth, kLeftSlope, kRightSlope, "左悬臂端至腹板中心宽度沿桥长变化情况",
      "右悬臂端至腹板中心宽度沿桥长变化情况", kTopSlab, "腹板厚度沿桥长变化情况", " T 型梁马蹄高度沿桥长变化情况",
      " T 型梁马蹄宽度沿桥长变化情况", kLeftLane, kRightLane},
     {BILS, BIRS, IILS, IIRS, XBLS, XBRS, DHTS, WFBS, HMTS, BMTS, BLXS, BRXS}},
    {"PLAT", 8, "实心板形截面",
     {kLeftWidth, kRightWidth, kLeftSlope, kRightSlope, kLeftCantilever, kRightCantilever, kLeftLane, kRightLane,
      "", "", "", ""},
     {BILS, BIRS, IILS, IIRS, XBLS, XBRS, BLXS, BRXS, none, none, none, none}},
    {"HOLE", 6, "预制空心板形截面",
     {kLeftWidth, kRightWidth, kLeftCantilever, kRightCantilever, kLeftLane, kRightLane, "", "", "", "", "", ""},
     {BILS, BIRS, XBLS, XBRS, BLXS, BRXS, none, none, none, none, none, none}},
    {"QARC", 11, "下圆弧箱形截面",
     {kLeftWidth, kRightWidth, kLeftSlope, kRightSlope, kLeftCantilever, kRightCantilever, kTopSlab, "底板厚度",
      kWeb, kLeftLane, kRightLane, ""},
     {BILS, BIRS, IILS, IIRS, XBLS, XBRS, DHTS, DHBS, WFBS, BLXS, BRXS, none}},
};

// The fourteen per-section-type arrays in the order of .0A3, with their labels.
struct TypeBlock {
    const char* label;
    RealArray StructureData::*array;
};
const TypeBlock kTypeBlocks[14] = {
    {"HHS:", &StructureData::HHS},   {"BILS:", &StructureData::BILS}, {"BIRS:", &StructureData::BIRS},
    {"IILS:", &StructureData::IILS}, {"IIRS:", &StructureData::IIRS}, {"XBLS:", &StructureData::XBLS},
    {"XBRS:", &StructureData::XBRS}, {"DHTS:", &StructureData::DHTS}, {"DHBS:", &StructureData::DHBS},
    {"BLXS:", &StructureData::BLXS}, {"BRXS:", &StructureData::BRXS}, {"WFBS:", &StructureData::WFBS},
    {"XBLS:", &StructureData::HMTS}, {"XBRS:", &StructureData::BMTS},
};

// The node value array behind each per-section-type array but HHS, and its tolerance.
struct Likeness {
    RealArray StructureData::*array;
    NodeArray node;
    double tolerance;
};
const Likeness kLikeness[kNodeArrayCount] = {
    {&StructureData::BILS, BILS, 0.001},   {&StructureData::BIRS, BIRS, 0.001},
    {&StructureData::IILS, IILS, 0.0001},  {&StructureData::IIRS, IIRS, 0.0001},
    {&StructureData::DHTS, DHTS, 0.001},   {&StructureData::DHBS, DHBS, 0.001},
    {&StructureData::WFBS, WFBS, 0.001},   {&StructureData::XBLS, XBLS, 0.001},
    {&StructureData::XBRS, XBRS, 0.001},   {&StructureData::BLXS, BLXS, 0.001},
    {&StructureData::BRXS, BRXS, 0.001},   {&StructureData::HMTS, HMTS, 0.001},
    {&StructureData::BMTS, BMTS, 0.001},
};
constexpr double kDepthTolerance = 0.001;
constexpr double kEndTolerance = 0.001;

void write_head(const SectionLaws& laws, int16_t M, int file) {
    vb::TextFiles& f = vb::program_files();
    const SectionKind& kind = section_kind_of(laws.KindIndex);
    f.print(file, {laws.KindIndex, "  ", kind.code});
    f.print(file, {laws.MethodIndex, vb::zone, laws.MethodIndex != 0 ? "      整体现浇" : "      单片预制、拼装"});
    f.print(file, {M, "      单元数"});
    f.print(file, {laws.NSUBJECT, "       NSUBJECT"});
}

void write_law_part(const SectionLaws& laws, int file) {
    vb::TextFiles& f = vb::program_files();
    const SectionKind& kind = section_kind_of(laws.KindIndex);
    for (int q = 1; q <= laws.kmax; ++q) {
        f.print(file, {kind.titles[static_cast<size_t>(q - 1)]});
        f.print(file, {laws.VaryFlag(q)});
        if (laws.VaryFlag(q) != 1) {
            f.print(file, {laws.ConstValue(q)});
            continue;
        }
        const int16_t n = laws.PointCount(q);
        f.print(file, {n});
        RealArray row;
        row.redim(1, kMaxLawPoints);
        for (int k = 1; k < n; ++k) row(k) = laws.PointSpacing(q, k);
        write_real_array10(static_cast<int16_t>(n - 1), row, file);
        for (int k = 1; k <= n; ++k) row(k) = laws.PointValue(q, k);
        write_real_array10(n, row, file);
    }
}

// Whether nodes i and j are alike: every difference below its tolerance.
bool alike(const StructureData& d, const NodeValues& nodes, int i, int j) {
    if (!(std::abs(d.HH(i) - d.HH(j)) < kDepthTolerance)) return false;
    for (const Likeness& l : kLikeness)
        if (!(std::abs(nodes[l.node](i) - nodes[l.node](j)) < l.tolerance)) return false;
    return true;
}

// Entry t of every per-section-type array from node j; a cantilever width of exactly 0 is
// kept as 0.01 m.
void fill_type(StructureData& d, const NodeValues& nodes, int t, int j) {
    d.HHS(t) = d.HH(j);
    for (const Likeness& l : kLikeness) (d.*l.array)(t) = nodes[l.node](j);
    d.XBLS(t) = stored_cantilever_width(d.XBLS(t));
    d.XBRS(t) = stored_cantilever_width(d.XBRS(t));
}

}  // namespace

const SectionKind& section_kind_of(int16_t KindIndex) {
    return kKinds[static_cast<size_t>(std::clamp<int16_t>(KindIndex, 0, kKindCount - 1))];
}

SectionLaws::SectionLaws() {
    VaryFlag.redim(1, kQuantitySlots);
    PointCount.redim(1, kQuantitySlots);
    ConstValue.redim(1, kQuantitySlots);
    PointSpacing.redim(1, kQuantitySlots, 1, kMaxLawPoints);
    PointValue.redim(1, kQuantitySlots, 1, kMaxLawPoints);
}

WorkingLaw::WorkingLaw() {
    spacing.redim(1, kMaxLawPoints);
    value.redim(1, kMaxLawPoints);
}

void NodeValues::reset(int nodes) {
    for (RealArray& a : arrays) a.redim(1, nodes);
}

void write_03A(const SectionLaws& laws, int16_t M, int file) {
    write_head(laws, M, file);
    vb::program_files().print(file, {laws.kmax, "        kmax"});
    write_law_part(laws, file);
}

namespace {

// The head of .03A and .0A3: the kind with its code, the construction method (0 or 1; the form
// has no third), the element count (that of a girder of M elements when M is known) and the
// kind's NSUBJECT. Returns the kind index and the element count.
std::pair<int16_t, int> read_law_head(vb::RecordReader& r, int16_t M, SectionLaws& laws) {
    const std::string head = r.next();
    const int kind_index = r.whole(r.leading(head), 0, kKindCount - 1, "截面类型");
    const SectionKind& kind = section_kind_of(static_cast<int16_t>(kind_index));
    if (vb::Trim(head.substr(head.find(' ') == std::string::npos ? head.size() : head.find(' '))) != vb::Trim(kind.code))
        throw r.fault("截面类型代码");
    laws.KindIndex = static_cast<int16_t>(kind_index);
    laws.MethodIndex = static_cast<int16_t>(r.whole(r.leading(r.next()), 0, 1, "施工方法"));
    const int elements = r.whole(r.leading(r.next()), 1, 32767, "单元数");
    if (M > 0 && elements != M)
        throw r.fault("单元数" + vb::Str(static_cast<int32_t>(elements)) + " 不是桥梁现有的" + vb::Str(static_cast<int32_t>(M)));
    laws.NSUBJECT = static_cast<int16_t>(r.whole(r.leading(r.next()), kind.NSUBJECT, kind.NSUBJECT, "NSUBJECT"));
    return {laws.KindIndex, elements};
}

// Law q of the laws' kind, record by record, with the ranges the form's page holds it to: a
// constant, or the count of its variation points, their spacings and their values.
void read_law(vb::RecordReader& r, SectionLaws& laws, int16_t q) {
    auto one = [&] { return r.values(1).front(); };
    const vb::NumberBounds bounds = page_bounds(laws.KindIndex, q);
    r.label(section_kind_of(laws.KindIndex).titles[static_cast<size_t>(q - 1)]);
    laws.VaryFlag(q) = static_cast<int16_t>(r.whole(one(), 0, 1, "变化标志"));
    if (laws.VaryFlag(q) != 1) {
        laws.ConstValue(q) = r.within(one(), bounds.low, bounds.high, "数值");
        return;
    }
    const int n = r.whole(one(), 2, kMaxLawPoints, "变化点数");
    laws.PointCount(q) = static_cast<int16_t>(n);
    const std::vector<double> spacings = r.list_within(n - 1, kLawSpacingBounds.low, kLawSpacingBounds.high, "变化点间距");
    for (int k = 1; k < n; ++k) laws.PointSpacing(q, k) = spacings[static_cast<size_t>(k - 1)];
    const std::vector<double> values = r.list_within(n, bounds.low, bounds.high, "变化点数值");
    for (int k = 1; k <= n; ++k) laws.PointValue(q, k) = values[static_cast<size_t>(k - 1)];
}

}  // namespace

void read_03A(SectionLaws& laws, std::string& SECTION, int file) {
    vb::RecordReader r(vb::program_files(), file, "截面变化规律文件");
    SectionLaws read = laws;   // the laws above kmax keep what they held
    read_law_head(r, 0, read);
    read.kmax = static_cast<int16_t>(r.whole(r.leading(r.next()), 0, read.NSUBJECT, "kmax"));
    for (int16_t q = 1; q <= read.kmax; ++q) read_law(r, read, q);
    r.end();
    laws = read;
    SECTION = std::string(section_kind_of(laws.KindIndex).code);
}

void check_0A3(int file, int16_t M) {
    vb::RecordReader r(vb::program_files(), file, "截面变化规律文件");
    // One number on a record of its own.
    auto one = [&] { return r.values(1).front(); };
    SectionLaws laws;
    const int elements = read_law_head(r, M, laws).second;
    for (int16_t q = 1; q <= laws.NSUBJECT; ++q) read_law(r, laws, q);
    r.label("NTS:");
    const int NTS = r.whole(one(), 1, 32767, "截面类型数");
    r.label("KTS:");
    for (double type : r.list(elements + 1)) r.whole(type, 1, NTS, "截面类型号");
    for (const TypeBlock& b : kTypeBlocks) {
        r.label(b.label);
        r.list(NTS);
    }
    if (!r.next().starts_with("DKMAX")) throw r.fault("不是 DKMAX");
    one();
    r.end();
}

void write_0A3(const SectionLaws& laws, const StructureData& d, int file) {
    vb::TextFiles& f = vb::program_files();
    write_head(laws, d.M, file);
    write_law_part(laws, file);
    f.print(file, {"NTS:"});
    f.print(file, {d.NTS});
    f.print(file, {"KTS:"});
    write_int_array10(static_cast<int16_t>(d.M + 1), d.KTS, file);
    for (const TypeBlock& block : kTypeBlocks) {
        f.print(file, {block.label});
        write_real_array10(d.NTS, d.*block.array, file);
    }
    f.print(file, {"DKMAX   ---  最大桥宽 :"});
    f.print(file, {d.DKMAX});
}

void Insert(int16_t n, WorkingLaw& law, const RealArray& XNODE, int16_t M, RealArray& target) {
    if (law.vary != 1) {
        for (int j = 1; j <= M + 1; ++j) target(j) = law.value(1);
        return;
    }
    // The spacings become the positions of the points along the girder.
    RealArray& x = law.spacing;
    const RealArray& v = law.value;
    double position = 0;
    for (int k = 1; k <= n; ++k) {
        const double spacing = k < n ? x(k) : 0;
        x(k) = position;
        position += spacing;
    }
    target(1) = v(1);
    for (int j = 2; j <= M + 1; ++j) {
        const double X = XNODE(j);
        for (int k = 1; k < n; ++k) {
            if (x(k) < X && (X <= x(k + 1) || X - x(k + 1) < kEndTolerance)) {
                target(j) = v(k) + (X - x(k)) * (v(k + 1) - v(k)) / (x(k + 1) - x(k));
                break;
            }
        }
    }
}

void evaluate_laws(const SectionLaws& laws, StructureData& d, NodeValues& nodes) {
    const SectionKind& kind = section_kind_of(laws.KindIndex);
    WorkingLaw law;
    for (int q = 1; q <= laws.NSUBJECT; ++q) {
        const NodeArray target = kind.fills[static_cast<size_t>(q - 1)];
        if (target == NodeArray::none) continue;
        law.vary = laws.VaryFlag(q);
        int16_t n = 1;
        if (law.vary == 1) {
            n = laws.PointCount(q);
            for (int k = 1; k < n; ++k) law.spacing(k) = laws.PointSpacing(q, k);
            for (int k = 1; k <= n; ++k) law.value(k) = laws.PointValue(q, k);
        } else {
            law.value(1) = laws.ConstValue(q);
        }
        Insert(n, law, d.XNODE, d.M, nodes[target]);
    }
    d.DKMAX = 0;
    for (int j = 1; j <= d.M + 1; ++j) d.DKMAX = std::max(d.DKMAX, nodes[BILS](j) + nodes[BIRS](j));
}

void form_section_types(StructureData& d, const NodeValues& nodes) {
    const int last = d.M + 1;
    int16_t count = 1;
    for (int j = 2; j <= last; ++j) {
        bool found = false;
        for (int i = 1; i < j && !found; ++i) found = alike(d, nodes, i, j);
        if (!found) ++count;
    }
    for (const TypeBlock& block : kTypeBlocks) (d.*block.array).redim(1, count);
    d.KTS.redim(1, last);
    d.NTS = 1;
    fill_type(d, nodes, 1, 1);
    d.KTS(1) = 1;
    for (int j = 2; j <= last; ++j) {
        int i = 1;
        while (i < j && !alike(d, nodes, i, j)) ++i;
        if (i < j) {
            d.KTS(j) = d.KTS(i);
            continue;
        }
        ++d.NTS;
        d.KTS(j) = d.NTS;
        fill_type(d, nodes, d.NTS, j);
    }
}

}  // namespace qorvi
