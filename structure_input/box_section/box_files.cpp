#include "structure_input/box_section/box_files.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/geometry.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_files.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// The files in the words of their messages.
constexpr const char* kParameterFileWords = "截面参数文件";
constexpr const char* kArrayFileWords = "截面类型数组文件";
constexpr const char* kHaunchAndSlopeLabel = "TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF";

// A value with one to four decimals.
std::string short_value(double v) { return vb::Format(v, "###.0###"); }

void write_list(int n, const RealArray& values, int file) { write_real_array10(static_cast<int16_t>(n), values, file); }

void write_column(const RealTable& table, int16_t k, int n, int file) {
    write_list(n, table_column(table, k, static_cast<int16_t>(n)), file);
}

// A list of n values behind its label, as write_real_array10 writes it, into column k, each
// within the bounds.
void read_column(vb::RecordReader& r, const char* label, RealTable& table, int16_t k, int n, const vb::NumberBounds& bounds,
                 const std::string& what) {
    r.label(label);
    const std::vector<double> values = r.list_within(n, bounds, what);
    for (int i = 1; i <= n; ++i) table(i, k) = values[static_cast<size_t>(i - 1)];
}

}  // namespace

void write_plate_columns(int16_t k, int ng, int file) {
    const StructureData& d = data();
    files().print(file, {"(T1(I,KS),I=1,NG-1)"});
    write_column(d.T1, k, ng - 1, file);
    files().print(file, {"(T2(I,KS),I=1,NG-1)"});
    write_column(d.T2, k, ng - 1, file);
    files().print(file, {"(TW(I,KS),I=1,NG)"});
    write_column(d.TW, k, ng, file);
    files().print(file, {"(XWW(I,KS),I=1,NG-1)"});
    write_column(d.XWW, k, ng - 1, file);
}

void read_plate_columns(int16_t k, int ng, int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, kParameterFileWords);
    read_column(r, "(T1(I,KS),I=1,NG-1)", d.T1, k, ng - 1, kSlabThickness, "顶板厚度");
    read_column(r, "(T2(I,KS),I=1,NG-1)", d.T2, k, ng - 1, kSlabThickness, "底板厚度");
    read_column(r, "(TW(I,KS),I=1,NG)", d.TW, k, ng, kSlabThickness, "腹板厚度");
    read_column(r, "(XWW(I,KS),I=1,NG-1)", d.XWW, k, ng - 1, kSectionWidth, "底板宽度");
}

void keep_plate_columns_as_written(int ng) {
    StructureData& d = data();
    for (int16_t k = 1; k <= d.NTS; ++k) {
        keep_as_written10(d.T1, k, ng - 1);
        keep_as_written10(d.T2, k, ng - 1);
        keep_as_written10(d.TW, k, ng);
        keep_as_written10(d.XWW, k, ng - 1);
    }
}

RealArray table_column(const RealTable& table, int16_t k, int16_t n) {
    RealArray values;
    values.redim(1, std::max<int>(n, 1));
    for (int i = 1; i <= n; ++i) values(i) = table(i, k);
    return values;
}

// ---- .0A4 and .04A --------------------------------------------------------------------

void write_0A4_BOX_body(const BoxLayout& box, int file) {
    const StructureData& d = data();
    write_int_array10(static_cast<int16_t>(box.ng - 1), box.KOPEN, file);
    files().print(file, {kHaunchAndSlopeLabel});
    files().print(file, {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2, d.BBJY, d.BHJY, vb::zone, d.BXF, vb::zone, d.BHXF});
    write_box_parameters(box.ng, file);
}

void write_box_parameters(int16_t ng, int file) {
    const StructureData& d = data();
    for (int16_t k = 1; k <= d.NTS; ++k) {
        write_0A4_cantilevers(k, file);
        write_plate_columns(k, ng, file);
    }
}

void read_box_parameters(BoxLayout& box, int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, kParameterFileWords);
    const auto ng = static_cast<int16_t>(r.whole(r.leading(r.next()), kMinWebs, kMaxWebs, "腹板个数"));
    const std::vector<double> flags = r.list(ng - 1);
    box.ng = ng;
    for (int j = 1; j <= 48; ++j) box.KOPEN(j) = j <= ng - 1 && r.whole(flags[static_cast<size_t>(j - 1)], 0, 1, "无底板标志") == 1 ? 1 : 0;
    box.size_outline();
    r.label(kHaunchAndSlopeLabel);
    const std::vector<double> values = r.values(8);
    double* const targets[8] = {&d.TBJY1, &d.THJY1, &d.TBJY2, &d.THJY2, &d.BBJY, &d.BHJY, &d.BXF, &d.BHXF};
    for (size_t i = 0; i < 6; ++i) *targets[i] = r.within(values[i], kSlabThickness, "加腋尺寸");
    d.BXF = r.within(values[6], kWebProjection, "外露腹板水平投影");
    d.BHXF = r.within(values[7], kWebSlope, "外露腹板斜率");
    for (int16_t k = 1; k <= d.NTS; ++k) {
        read_0A4_cantilevers(k, file);
        read_plate_columns(k, ng, file);
    }
    r.end();
}

const char* section_array_name(int i) {
    static const char* const names[kSectionArrayCount] = {"HHS",  "BILS", "BIRS", "IILS", "IIRS", "XBLS",
                                                          "XBRS", "DHTS", "DHBS", "BLXS", "BRXS", "WFBS"};
    return names[i];
}

bool is_cantilever_width(int i) { return i == 5 || i == 6; }

// The cross slopes IILS and IIRS, and every other law, as the section law form takes them.
const vb::NumberBounds& section_array_bounds(int i) { return i == 3 || i == 4 ? kLawSlope : kLawDimension; }

RealArray& section_array(StructureData& d, int i) {
    RealArray* arrays[kSectionArrayCount] = {&d.HHS,  &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS,
                                             &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS, &d.BRXS, &d.WFBS};
    return *arrays[i];
}

void write_section_arrays(bool cantilever_widths, int file) {
    StructureData& d = data();
    for (int i = 0; i < kSectionArrayCount; ++i) {
        if (!cantilever_widths && is_cantilever_width(i)) continue;
        files().print(file, {section_array_name(i)});
        write_list(d.NTS, section_array(d, i), file);
    }
}

bool section_arrays_match(bool cantilever_widths, int16_t NTS, int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, kArrayFileWords);
    RealArray stored;
    stored.redim(1, std::max<int>(NTS, 1));
    bool same = NTS == d.NTS;
    for (int i = 0; i < kSectionArrayCount; ++i) {
        if (!cantilever_widths && is_cantilever_width(i)) continue;
        r.label(section_array_name(i));
        const std::vector<double> values = r.list_within(NTS, section_array_bounds(i), section_array_name(i));
        for (int t = 1; t <= NTS; ++t) stored(t) = values[static_cast<size_t>(t - 1)];
        if (same && count_different(d.NTS, stored, section_array(d, i)) > 0) same = false;
    }
    return same;
}

void write_04A(int file) {
    files().print(file, {data().NTS, vb::zone, "    --- NTS"});
    write_section_arrays(true, file);
}

bool read_04A_matches(int file) {
    vb::RecordReader r(files(), file, kArrayFileWords);
    const auto nts = static_cast<int16_t>(r.whole(r.leading(r.next()), 1, 32767, "截面类型数"));
    const bool same = section_arrays_match(true, nts, file);
    r.end();
    return same;
}

// ---- .002 ------------------------------------------------------------------------------

void write_002_head_BOX(const BoxLayout& box, int file) {
    files().print(file, {"BOX SECTION TYPE "});
    write_int_array10(static_cast<int16_t>(box.ng - 1), box.KOPEN, file);
}

BoxBlock::BoxBlock() {
    for (RealArray* a : {&XL1, &YL1, &XL2, &YL2, &h}) a->redim(1, 20);
    t.redim(1, 21);
    s.redim(1, 21);
    tb.redim(1, 19);
}

namespace {

// What stands beside web w: an edge web of a box is placed from the outer face of its box.
enum class WebKind { first, last, left_of_gap, right_of_gap, interior };

class BlockBuilder {
public:
    BlockBuilder(int16_t k, const BoxLayout& box, BoxBlock& b) : k_(k), box_(box), b_(b), d_(data()) {}

    bool run() {
        const int ng = box_.ng;
        d_.XT.redim(1, ng + 2);
        d_.YT.redim(1, ng + 2);
        d_.XB.redim(1, ng);
        d_.YB.redim(1, ng);
        top_thicknesses();
        bottom_thicknesses();
        for (int w = 1; w <= ng; ++w) {
            if (!web(w)) return false;
            if (w == 2 && ng >= 3 &&
                !intersect_lines(P(2).x, P(2).y, 100000, d_.XT(2), d_.YT(2), d_.XT(3), d_.YT(3), d_.XT(1), d_.YT(1)))
                return false;
        }
        if (!intersect_lines(P(box_.NOUT).x, P(box_.NOUT).y, 100000, d_.XT(ng), d_.YT(ng), d_.XT(ng + 1),
                             d_.YT(ng + 1), d_.XT(ng + 2), d_.YT(ng + 2)))
            return false;
        for (int i = 1; i <= ng + 1; ++i) b_.s(i) = distance_2d(d_.XT(i), d_.YT(i), d_.XT(i + 1), d_.YT(i + 1));
        width_table();
        return true;
    }

private:
    struct Point {
        double x, y;
    };
    Point P(int i) const { return {box_.XOUT(i), box_.YOUT(i)}; }
    // Index of the bottom-right corner of the box left of open gap j.
    int R(int j) const {
        int o = 0;
        for (int i = 1; i < j; ++i) o += box_.KOPEN(i);
        return 7 + 8 * o;
    }
    // The cell of closed gap j.
    int cell(int j) const {
        int c = 0;
        for (int i = 1; i <= j; ++i) c += box_.KOPEN(i) == 0 ? 1 : 0;
        return c;
    }
    double clear_top(int j) const {
        if (box_.KOPEN(j) == 1) return box_.XOUT(R(j) + 6) - box_.XOUT(R(j) + 1);
        return box_.XIN(8, cell(j)) - box_.XIN(3, cell(j));
    }
    double clear_bottom(int j) const { return box_.XIN(9, cell(j)) - box_.XIN(2, cell(j)); }

    void top_thicknesses() {
        const int ng = box_.ng;
        b_.t(1) = mean_cantilever_thickness(d_.LXH, d_.LXB, k_);
        b_.t(ng + 1) = mean_cantilever_thickness(d_.RXH, d_.RXB, k_);
        for (int j = 1; j <= ng - 1; ++j) {
            const double q = clear_top(j);
            double A = 2 * (d_.TBJY1 * d_.THJY1 / 2 + d_.TBJY2 * d_.THJY1 + d_.TBJY2 * d_.THJY2 / 2);
            if (2 * (d_.TBJY1 + d_.TBJY2) > q) {
                const double e = d_.TBJY1 + d_.TBJY2 - q / 2;
                if (e <= d_.TBJY1) {
                    A -= e * (e * d_.THJY1 / d_.TBJY1);
                } else {
                    const double e2 = d_.TBJY2 - q / 2;
                    A -= d_.TBJY1 * d_.THJY1 + 2 * e2 * d_.THJY1 + e2 * (e2 * d_.THJY2 / d_.TBJY2);
                }
            }
            b_.t(j + 1) = A / q + d_.T1(j, k_);
        }
    }

    void bottom_thicknesses() {
        for (int j = 1; j <= box_.ng - 1; ++j) {
            if (box_.KOPEN(j) == 1) {
                b_.tb(j) = 0;
                continue;
            }
            const double qb = clear_bottom(j);
            double Ab = d_.BBJY * d_.BHJY;
            if (2 * d_.BBJY > qb) {
                const double e = d_.BBJY - qb / 2;
                Ab -= e * (e * d_.BHJY / d_.BBJY);
            }
            b_.tb(j) = Ab / qb + d_.T2(j, k_);
        }
    }

    WebKind kind_of(int w) const {
        if (w == 1) return WebKind::first;
        if (w == box_.ng) return WebKind::last;
        if (box_.KOPEN(w - 1) == 1) return WebKind::right_of_gap;
        if (box_.KOPEN(w) == 1) return WebKind::left_of_gap;
        return WebKind::interior;
    }

    bool on_top_line(bool left, double x0, double y0, double m, double& x, double& y) const {
        const Point edge = left ? P(2) : P(box_.NOUT);
        return intersect_lines(x0, y0, m, P(1).x, P(1).y, edge.x, edge.y, x, y);
    }

    bool web(int w) {
        const int ng = box_.ng;
        const int N = box_.NOUT;
        const WebKind kind = kind_of(w);
        if (kind == WebKind::interior) {
            const int c = cell(w - 1);
            b_.XL1(w) = (box_.XIN(8, c) + box_.XIN(3, c + 1)) / 2;
            const Point edge = b_.XL1(w) <= 0 ? P(2) : P(N);
            if (!y_at_x_on_segment(b_.XL1(w), P(1).x, P(1).y, edge.x, edge.y, b_.YL1(w))) return false;
            b_.XL2(w) = b_.XL1(w);
            b_.YL2(w) = box_.YOUT(6);
        } else {
            Point A{}, B{};
            bool outer_is_left = false;
            double e = 0;
            switch (kind) {
                case WebKind::first: A = P(5), B = P(6), outer_is_left = true; break;
                case WebKind::last: A = P(N - 3), B = P(N - 4); break;
                case WebKind::left_of_gap: A = P(R(w) + 1), B = P(R(w)); break;
                default: A = P(R(w - 1) + 6), B = P(R(w - 1) + 7), outer_is_left = true; break;
            }
            if (kind == WebKind::first || kind == WebKind::last)
                e = d_.TW(w, k_) / 2 * std::sqrt(1 + d_.BHXF * d_.BHXF);
            else
                e = d_.TW(w, k_) / 2 * distance_2d(A.x, A.y, B.x, B.y) / (B.y - A.y);
            b_.XL2(w) = outer_is_left ? B.x + e : B.x - e;
            b_.YL2(w) = B.y;
            const double m = std::abs(B.x - A.x) >= 0.00001 ? (B.y - A.y) / (B.x - A.x) : 100000;
            const bool first_left = kind != WebKind::last;
            if (!on_top_line(first_left, b_.XL2(w), b_.YL2(w), m, b_.XL1(w), b_.YL1(w))) return false;
            if (kind == WebKind::last && b_.XL1(w) < 0 &&
                !on_top_line(true, b_.XL2(w), b_.YL2(w), m, b_.XL1(w), b_.YL1(w)))
                return false;
            if ((kind == WebKind::left_of_gap || kind == WebKind::right_of_gap) && b_.XL1(w) > 0 &&
                !on_top_line(false, b_.XL2(w), b_.YL2(w), m, b_.XL1(w), b_.YL1(w)))
                return false;
        }
        b_.h(w) = b_.YL2(w) - b_.YL1(w);

        // The top slab centre point on the web.
        const bool left = kind == WebKind::first || b_.XL1(w) <= 0;
        const Point edge = left ? P(2) : P(N);
        const double len = distance_2d(P(1).x, P(1).y, edge.x, edge.y);
        const double cx = left ? (P(1).x - P(2).x) / len : (P(N).x - P(1).x) / len;
        const double cy = left ? (P(1).y - P(2).y) / len : (P(N).y - P(1).y) / len;
        double tau = 0, tau_b = 0;
        switch (kind) {
            case WebKind::first: tau = b_.t(2) / 2, tau_b = b_.tb(1) / 2; break;
            case WebKind::last: tau = b_.t(ng) / 2, tau_b = b_.tb(ng - 1) / 2; break;
            case WebKind::interior:
                tau = (b_.t(w) + b_.t(w + 1)) / 4, tau_b = (b_.tb(w - 1) + b_.tb(w)) / 4;
                break;
            case WebKind::left_of_gap: tau = b_.t(w) / 2, tau_b = b_.tb(w - 1) / 2; break;
            case WebKind::right_of_gap: tau = b_.t(w + 1) / 2, tau_b = b_.tb(w) / 2; break;
        }
        const Point C{b_.XL1(w) - tau * cy, b_.YL1(w) + tau * cx};
        const double slope = b_.XL1(w) <= 0 ? d_.IILS(k_) : d_.IIRS(k_);
        if (!intersect_lines(C.x, C.y, slope, b_.XL1(w), b_.YL1(w), b_.XL2(w), b_.YL2(w), d_.XT(w + 1), d_.YT(w + 1)))
            return false;
        // The bottom slab centre point.
        d_.YB(w) = b_.YL2(w) - tau_b;
        if (!x_at_y_on_segment(d_.YB(w), b_.XL1(w), b_.YL1(w), b_.XL2(w), b_.YL2(w), d_.XB(w))) return false;
        // The left end of the top slab centre line, on the left deck edge.
        if (w == 1 && !intersect_lines(C.x, C.y, d_.IILS(k_), P(2).x, P(2).y, P(3).x, P(3).y, d_.XT(1), d_.YT(1)))
            return false;
        return true;
    }

    void width_table() {
        const int ng = box_.ng;
        double tT = 0, tB = 0, top = 0, bottom = 0, webs = 0, plates = 0;
        int closed = 0;
        for (int j = 1; j <= ng - 1; ++j) {
            tT += d_.T1(j, k_);
            top += std::min(clear_top(j), 2 * (d_.TBJY1 + d_.TBJY2));
            if (box_.KOPEN(j) == 1) continue;
            ++closed;
            tB += d_.T2(j, k_);
            bottom += std::min(clear_bottom(j), 2 * d_.BBJY);
            plates += d_.XWW(j, k_);
        }
        for (int w = 1; w <= ng; ++w) webs += d_.TW(w, k_);
        tT /= ng - 1;
        if (closed > 0) tB /= closed;
        const double deck = d_.BILS(k_) + d_.BIRS(k_);
        const double HHS = d_.HHS(k_);
        const double depth[8] = {0, tT, tT, tT + d_.THJY1 + d_.THJY2, HHS - tB - d_.BHJY, HHS - tB, HHS - tB, HHS};
        const double width[8] = {deck, deck, d_.XBLS(k_) + d_.XBRS(k_) + top, webs, webs, webs + bottom, plates, plates};
        std::copy(depth, depth + 8, b_.depth);
        std::copy(width, width + 8, b_.width);
    }

    int16_t k_;
    const BoxLayout& box_;
    BoxBlock& b_;
    StructureData& d_;
};

}  // namespace

bool box_block(int16_t k, const BoxLayout& box, BoxBlock& block) { return BlockBuilder(k, box, block).run(); }

void write_outline_head(int16_t k, int points, const RealArray& x, const RealArray& y, int cells, int file) {
    write_002_contour(k, points, x, y, file);
    files().print(file, {count_text(cells) + "       ---- 截面内轮廓个数"});
}

void write_web_lines(int ng, const RealArray& XL1, const RealArray& YL1, const RealArray& XL2, const RealArray& YL2,
                     int file) {
    const auto labelled = [&](const char* label, const RealArray& values) {
        files().print(file, {label});
        write_list(ng, values, file);
    };
    labelled("腹板中心线与顶面线交点XL1:", XL1);
    labelled("腹板中心线与顶面线交点YL1:", YL1);
    labelled("腹板中心线与底面线交点XL2:", XL2);
    labelled("腹板中心线与底面线交点YL2:", YL2);
}

void write_slab_lines(int ng, const RealArray& XT, const RealArray& YT, const RealArray& XB, const RealArray& YB,
                      const SlabLineLabels& labels, double XBBL, int16_t k, int file) {
    const StructureData& d = data();
    const auto labelled = [&](const char* label, int n, const RealArray& values) {
        files().print(file, {label});
        write_list(n, values, file);
    };
    labelled(labels.XT, ng + 2, XT);
    labelled(labels.YT, ng + 2, YT);
    labelled(labels.XB, ng, XB);
    labelled(labels.YB, ng, YB);
    files().print(file, {"*================*"});
    files().print(file, {short_value(XBBL) + "                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)"});
    files().print(file, {short_value(d.BLXS(k)) + "                BL-------左路缘与道路中心之间的宽度"});
    files().print(file, {short_value(d.BRXS(k)) + "                " + labels.BR});
}

void write_plate_lists(int ng, const RealArray& widths, const RealArray& top, const RealArray& bottom,
                       const RealArray& web_height, const RealArray& web_projection, const RealArray& heights,
                       int16_t k, int file) {
    write_plate_lists(ng, widths, top, bottom, web_height, web_projection,
                      table_column(data().TW, k, static_cast<int16_t>(ng)), heights, file);
}

void write_plate_lists(int ng, const RealArray& widths, const RealArray& top, const RealArray& bottom,
                       const RealArray& web_height, const RealArray& web_projection, const RealArray& web_thickness,
                       const RealArray& heights, int file) {
    const auto counted = [&](int n, const char* label, const RealArray& values) {
        files().print(file, {count_text(n) + label});
        write_list(n, values, file);
    };
    counted(ng + 1, " 个顶板宽：", widths);
    counted(ng + 1, " 个顶板厚：", top);
    counted(ng - 1, " 个底板厚：", bottom);
    counted(ng, " 个腹板竖直高：", web_height);
    counted(ng, " 个腹板水平投影：", web_projection);
    counted(ng, " 个腹板厚：", web_thickness);
    counted(ng, " 个梁全高：", heights);
}

void write_002_BOX(int16_t k, const BoxLayout& box, const BoxBlock& b, int file) {
    const StructureData& d = data();
    const int ng = box.ng;
    const int points = box.NOUT + 1;
    write_outline_head(k, points, box.XOUT, box.YOUT, box.cells(), file);
    for (int16_t c = 1; c <= box.cells(); ++c) {
        files().print(file, {"截面内轮廓" + count_text(c) + " 节点的 X 坐标："});
        write_column(box.XIN, c, 10, file);
        files().print(file, {"截面内轮廓" + count_text(c) + " 节点的 Y 坐标："});
        write_column(box.YIN, c, 10, file);
    }
    write_web_lines(ng, b.XL1, b.YL1, b.XL2, b.YL2, file);
    write_slab_lines(ng, d.XT, d.YT, d.XB, d.YB,
                     {"底板中心线 ng 个点 XB()", "底板中心线 ng 个点 YB()", "BR-------右路缘与道路中心之间的宽度"},
                     box.XOUT(2), k, file);
    RealArray web_height, web_projection;
    web_height.redim(1, ng);
    web_projection.redim(1, ng);
    for (int w = 1; w <= ng; ++w) {
        web_height(w) = d.YB(w) - d.YT(w + 1);
        web_projection(w) = d.XB(w) - d.XT(w + 1);
    }
    write_plate_lists(ng, b.s, b.t, b.tb, web_height, web_projection, b.h, k, file);
    files().print(file, {"  8     ------ 沿高度方向，梁宽变化点数 "});
    for (int r = 0; r < 8; ++r) files().print(file, {short_value(b.depth[r]), vb::zone, short_value(b.width[r])});
}

}  // namespace qorvi
