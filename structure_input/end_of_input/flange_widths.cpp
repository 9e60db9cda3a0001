#include "structure_input/end_of_input/flange_widths.h"

#include <cmath>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

constexpr double BL_RATIO[15] = {0.00, 0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70};
constexpr double COEF_MIDSPAN[15] = {1.0, 1.0, 0.94, 0.855, 0.745, 0.635, 0.545, 0.47, 0.42, 0.375, 0.34, 0.31, 0.28, 0.27, 0.248};
constexpr double COEF_SUPPORT[15] = {1.0, 1.0, 0.72, 0.56, 0.45, 0.375, 0.325, 0.28, 0.25, 0.225, 0.205, 0.18, 0.17, 0.16, 0.15};

// b times the table coefficient at r = b / l; beyond the table `beyond` times l. A ratio below
// the table (a negative width) keeps the whole width.
double table_width(double b, double l, const double (&C)[15], double beyond) {
    const double r = b / l;
    if (r >= 0.7) return beyond * l;
    for (int n = 0; n < 14; ++n)
        if (BL_RATIO[n] <= r && r < BL_RATIO[n + 1])
            return b * (C[n] + (C[n + 1] - C[n]) / (BL_RATIO[n + 1] - BL_RATIO[n]) * (r - BL_RATIO[n]));
    return b;
}

// ---- cutting ----

class Cut {
public:
    Cut(RealArray& x, RealArray& y, const SectionBlock& node) : x_(x), y_(y), ex_(x), ey_(y), node_(node) {}

    double x(int k) const { return ex_(k); }
    double y(int k) const { return ey_(k); }
    // Y[a,b](e) on the entry outline.
    double line(int a, int b, double e) const {
        if (ex_(b) == ex_(a)) return ey_(a);
        return ey_(a) + (e - ex_(a)) / (ex_(b) - ex_(a)) * (ey_(b) - ey_(a));
    }
    // The deck height at e on the node's own deck line.
    double deck(double e) const {
        const int other = e >= 0 ? node_.OutlineCount - 1 : 2;
        return y_on_line(e, node_.OutlineX(1), node_.OutlineY(1), node_.OutlineX(other), node_.OutlineY(other));
    }
    void move(int k, double e, double h) {
        x_(k) = e;
        y_(k) = h;
    }
    void slide(int k, double e) { x_(k) = e; }
    void copy(int to, int from) {
        x_(to) = x_(from);
        y_(to) = y_(from);
    }
    double now_x(int k) const { return x_(k); }

private:
    RealArray& x_;
    RealArray& y_;
    const RealArray ex_, ey_;
    const SectionBlock& node_;
};

void box_left_bottom(Cut& c, double Bm, bool last_girder) {
    const double e = c.x(6) - Bm;
    if (e > c.x(7)) {
        const double h = c.line(7, 6, e);
        c.move(7, e, h);
        c.move(8, e, h);
        c.slide(9, e);
    } else {
        if (last_girder) c.move(8, e, c.line(8, 7, e));
        else c.slide(8, e);
        c.slide(9, e);
    }
}

void box_right_bottom(Cut& c, int r, double Bm) {
    const double e = c.x(r) + Bm;
    if (e < c.x(r - 1)) {
        const double h = c.line(r, r - 1, e);
        c.move(r - 1, e, h);
        c.move(r - 2, e, h);
        c.slide(r - 3, e);
    } else {
        c.slide(r - 2, e);
        c.slide(r - 3, e);
    }
}

void cut_box(Cut& c, int j, int16_t NG, const Widths& Bm, const IntArray& OpenCell) {
    // Left top flange: the segment is chosen from the tip inward.
    auto left_top = [&](int root) {
        const double e = c.x(root) - Bm[0];
        c.move(1, e, c.deck(e));
        int k = 0;
        if (root == 4) k = e < c.x(3) ? 2 : 3;
        else if (e < c.x(3)) k = 2;
        else if (e < c.x(4)) k = 3;
        else if (e < c.x(5) || j != NG) k = 4;
        if (k == 0) return;  // beyond the root of the last girder: only the top point moves
        const double h = c.line(k, k + 1, e);
        for (int p = 2; p <= k; ++p) c.move(p, e, h);
    };
    // Right top flange with the root r, tip, top point and its segments from the tip inward.
    auto right_top = [&](int root, int tip, int top, std::initializer_list<int> segments) {
        const double e = c.x(root) + Bm[1];
        c.move(top, e, c.deck(e));
        const int* s = segments.begin();
        int k = s[segments.size() - 1];
        for (size_t t = 0; t + 1 < segments.size(); ++t)
            if (e > c.x(s[t])) {
                k = s[t];
                break;
            }
        const double h = c.line(k, k + 1, e);
        for (int p = k + 1; p <= tip; ++p) c.move(p, e, h);
    };
    if (j == 1) {
        left_top(4);
        right_top(11, 14, 15, {13, 12, 11});
        box_right_bottom(c, 10, Bm[3]);
        return;
    }
    if (j == NG) {
        left_top(5);
        right_top(12, 14, 15, {13, 12});
        box_left_bottom(c, Bm[2], true);
        return;
    }
    const int L = OpenCell(j - 1), R = OpenCell(j);
    left_top(5);
    if (L == 0 && R == 0) {
        right_top(14, 17, 18, {16, 15, 14});
        box_left_bottom(c, Bm[2], false);
        box_right_bottom(c, 13, Bm[3]);
        return;
    }
    right_top(11, 14, 15, {13, 12, 11});
    if (L == 0 && R == 1) box_left_bottom(c, Bm[2], false);
    else if (L == 1 && R == 0) box_right_bottom(c, 10, Bm[3]);
}

// Top flanges of arc-bottom and T girders, found by a search.
struct SearchRow {
    int left_root, left_last;                 // k = 2..left_last
    int right_root, right_first, right_last;  // k = right_first..right_last
    int tip, top;
    int copies[2][2];                         // {to, from}, 0 when none
    double left_guard, right_guard;           // 0: none
};

void cut_by_search(Cut& c, const SearchRow& r, const Widths& Bm, bool follow_deck) {
    double h = 0.0;
    // Where a guard is given, a segment no wider than it gives the height of its first point.
    auto height = [&](int k, double e, double guard) {
        if (guard > 0 && !(std::abs(c.x(k) - c.x(k + 1)) > guard)) return c.y(k);
        return c.line(k, k + 1, e);
    };
    double e = c.x(r.left_root) - Bm[0];
    for (int k = 2; k <= r.left_root - 1; ++k)
        if (c.x(k) <= e && e < c.x(k + 1)) h = height(k, e, r.left_guard);
    if (follow_deck) c.move(1, e, c.deck(e));
    else c.slide(1, e);
    c.move(2, e, h);
    for (int m = 3; m <= (r.left_root == 5 ? 4 : 3); ++m)
        if (c.now_x(m) < c.now_x(2)) c.copy(m, 2);
    e = c.x(r.right_root) + Bm[1];
    for (int k = r.right_first; k <= r.right_last; ++k)
        if (c.x(k) < e && e <= c.x(k + 1)) h = height(k, e, r.right_guard);
    if (follow_deck) c.move(r.top, e, c.deck(e));
    else c.slide(r.top, e);
    c.move(r.tip, e, h);
    for (const auto& copy : r.copies)
        if (copy[0] > 0 && c.now_x(copy[0]) > c.now_x(copy[1])) c.copy(copy[0], copy[1]);
}

void cut_arc_bottom(Cut& c, int j, int16_t NG, const Widths& Bm) {
    // Both heights on lines through entry-outline points, then both tips move.
    auto flange = [&](double e, int upper, int ua, int ub, int lower, int la, int lb) {
        const double hu = y_on_line(e, c.x(ua), c.y(ua), c.x(ub), c.y(ub));
        const double hl = y_on_line(e, c.x(la), c.y(la), c.x(lb), c.y(lb));
        c.move(upper, e, hu);
        c.move(lower, e, hl);
    };
    if (j == 1) {
        flange(c.x(9) + Bm[3], 8, 8, 9, 7, 6, 7);
    } else if (j == NG) {
        flange(c.x(8) - Bm[2], 9, 9, 8, 10, 10, 11);
    } else {
        flange(c.x(6) - Bm[2], 8, 8, 7, 9, 9, 10);
        flange(c.x(14) + Bm[3], 12, 13, 12, 11, 10, 11);
    }
}

// ---- the file ----

struct EdgeSource {
    int x, y;  // outline point, 0 the web point
};
struct EdgeRow {
    EdgeSource upper[3], lower[3];
};

enum class Place { first, last, both_closed, right_open, left_open, other };

Place place_of(const SectionFile& f, int j) {
    if (j == 1) return Place::first;
    if (j == f.NG) return Place::last;
    if (f.kind != "BOX") return Place::other;
    const int L = f.OpenCell(j - 1), R = f.OpenCell(j);
    if (L == 0 && R == 0) return Place::both_closed;
    if (L == 0 && R == 1) return Place::right_open;
    return Place::left_open;  // both open is refused before the file is written
}

Widths net_widths(const std::string& kind, Place place, const RealArray& X) {
    auto d = [&](int a, int b) { return X(a) - X(b); };
    if (kind == "BOX") switch (place) {
            case Place::first: return {d(4, 2), d(14, 11), 0, d(8, 10)};
            case Place::last: return {d(5, 2), d(14, 12), d(6, 8), 0};
            case Place::both_closed: return {d(5, 2), d(17, 14), d(6, 8), d(11, 13)};
            case Place::right_open: return {d(5, 2), d(14, 11), d(6, 8), 0};
            default: return {d(5, 2), d(14, 11), 0, d(8, 10)};
        }
    if (kind == "QAR") switch (place) {
            case Place::first: return {d(4, 2), d(15, 12), 0, d(8, 9)};
            case Place::last: return {d(5, 2), d(15, 13), d(8, 9), 0};
            default: return {d(5, 2), d(18, 15), d(6, 8), d(12, 14)};
        }
    if (kind == "TTT") switch (place) {
            case Place::first: return {d(4, 2), d(14, 11), 0, 0};
            case Place::last: return {d(5, 2), d(14, 12), 0, 0};
            default: return {d(5, 2), d(15, 12), 0, 0};
        }
    switch (place) {  // solid slab
        case Place::first: return {(X(5) + X(6)) / 2 - X(2), X(6) - (X(5) + X(6)) / 2, 0, 0};
        case Place::last: return {(X(2) + X(3)) / 2 - X(2), X(6) - (X(2) + X(3)) / 2, 0, 0};
        default: {
            const double b = (X(2) + X(3)) / 2 - X(2);
            return {b, b, 0, 0};
        }
    }
}

EdgeRow edge_row(const std::string& kind, Place place) {
    auto row = [](int u3, int l1, int l3) {
        return EdgeRow{{{1, 1}, {0, 0}, {u3, u3}}, {{l1, l1}, {0, 0}, {l3, l3}}};
    };
    if (kind == "BOX") switch (place) {
            case Place::first: return row(15, 6, 7);
            case Place::last: return row(15, 9, 10);
            case Place::both_closed: return row(18, 9, 10);
            case Place::right_open: return row(15, 9, 10);
            default: return row(15, 6, 7);
        }
    if (kind == "QAR") switch (place) {
            case Place::first: return {{{1, 1}, {0, 0}, {15, 16}}, {{0, 0}, {6, 6}, {7, 7}}};
            case Place::last: return {{{1, 1}, {0, 0}, {16, 16}}, {{10, 10}, {11, 11}, {0, 0}}};
            default: return row(19, 9, 11);
        }
    if (kind == "TTT") switch (place) {
            case Place::first: return row(15, 7, 8);
            case Place::last: return row(15, 8, 9);
            default: return row(16, 8, 9);
        }
    switch (place) {
        case Place::first: return row(7, 5, 6);
        case Place::last: return row(7, 2, 3);
        default: return row(4, 2, 3);
    }
}

void print_edge(const EdgeSource (&s)[3], double web_x, double web_y, const RealArray& X, const RealArray& Y,
                const char* label, int file) {
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = s[i].x == 0 ? web_x : X(s[i].x);
        y[i] = s[i].y == 0 ? web_y : Y(s[i].y);
    }
    print_3points(x[0], x[1], x[2], y[0], y[1], y[2], label, file);
}

void print_widths(const Widths& w, const char* label, int file) {
    auto f = [](double v) { return vb::Format(v, "#.0###  "); };
    files().print(file, {f(w[0]), f(w[1]), f(w[2]), f(w[3]), label});
}

const char* const kBiLabel = "   -- 左上、右上、左下、右下翼板  净悬出宽度 Bi";
const char* const kBmLabel = "   -- 左上、右上、左下、右下翼板  有效净悬出宽度 Bm";
const char* const kUpperEdgeLabel = "  --- 有效宽上沿3点";
const char* const kLowerEdgeLabel = "  --- 有效宽下沿3点";

void print_node_line(int file, int i) { files().print(file, {"截面号 =", static_cast<int16_t>(i), "   -------------------------"}); }
void print_girder_line(int file, int j) {
    files().print(file, {"      主梁号 =", static_cast<int16_t>(j), "   -------------------------"});
}

// The next girder record of .GRD: its two three-point lines passed over, its outline read.
int16_t read_GRD(RealArray& X, RealArray& Y, int file) {
    files().line_input(file);
    files().line_input(file);
    double n = 0;
    files().read(file, n);
    if (!(n >= 0 && n <= kMaxShapePoints)) throw vb::FileError("主梁外轮廓点数不在 0 至 " + std::to_string(kMaxShapePoints) + " 之间");
    const auto count = static_cast<int16_t>(n);
    read_double10(count, X, file);
    read_double10(count, Y, file);
    return count;
}

// The deck crown point that follows the last top point of a girder outline (last_top) stays in
// the effective-width outline only while it lies between the cut flange tips; the point count
// of the outline to print.
int16_t crown_within_flange(int16_t n, int last_top, const RealArray& X) {
    if (n <= last_top) return n;
    return X(1) < X(n) && X(n) < X(last_top) ? n : static_cast<int16_t>(last_top);
}

RealArray outline_buffer() {
    RealArray a;
    a.redim(0, kMaxShapePoints);
    return a;
}

}  // namespace

RealTable girder_abscissae(const StructureData& d, const SectionFile& f) {
    RealTable X;
    X.redim(1, d.M + 1, 1, f.NG);
    for (int j = 1; j <= f.NG; ++j)
        for (int i = 1; i <= d.M; ++i) {
            const double r = d.RR0(i) + d.RR0(i + 1);
            X(i + 1, j) = X(i, j) + d.LL(i) * (r - f.type(d.KTS(i)).XL1(j) - f.type(d.KTS(i + 1)).XL1(j)) / r;
        }
    return X;
}

Widths WidthRules::widths(int i, int j, const Widths& Bi) const {
    if (solid_slab_) return Bi;
    int support = 0, span = 0;
    for (int k = 1; k <= s_.NS_2 && !support; ++k)
        if (i == s_.isup_2(k)) support = k;
    for (int k = 1; k <= s_.NS_2 - 1 && !support && !span; ++k)
        if (s_.isup_2(k) < i && i < s_.isup_2(k + 1)) {
            if (s_.isup_1(k) == s_.isup_1(k + 1)) support = k;
            else span = k;
        }
    if (!support && !span) support = s_.NS_2;  // after the last program support
    Widths Bm{};
    if (support) {
        const double l = l_equiv_support(j, support);
        for (int f = 0; f < 4; ++f) Bm[static_cast<size_t>(f)] = Bm_support(Bi[static_cast<size_t>(f)], l);
        return Bm;
    }
    const int k = span;
    const double ls = l_equiv_span(j, k);
    for (size_t f = 0; f < 4; ++f) {
        double aL = 0, aR = 0, L = 0;
        transition_lengths(j, k, Bi[f], aL, aR, L);
        const double Bmid = Bm_midspan(Bi[f], ls);
        const double Bs1 = Bm_support(Bi[f], l_equiv_support(j, k));
        const double Bs2 = Bm_support(Bi[f], l_equiv_support(j, k + 1));
        Bm[f] = Bm_along_span(i, j, k, Bs1, Bmid, Bs2, aL, aR, L);
    }
    return Bm;
}

double WidthRules::l_equiv_span(int j, int k) const {
    const double Lk = along(s_.isup_2(k + 1), j) - along(s_.isup_2(k), j);
    if (NSPAN_ == 1) return Lk;
    const int t = s_.isup_1(k);
    return t == 1 || t == NSPAN_ ? 0.8 * Lk : 0.6 * Lk;
}

void WidthRules::i1i2(int idun, int& I1, int& I2) const {
    I1 = I2 = 0;
    for (int k = 1; k <= s_.NS_2; ++k)
        if (s_.isup_1(k) == idun) I1 = s_.isup_2(k);
    for (int k = 1; k <= s_.NS_2; ++k)
        if (s_.isup_1(k) == idun + 1) {
            I2 = s_.isup_2(k);
            break;
        }
}

double WidthRules::l_equiv_support(int j, int k) const {
    auto D = [&](int span) {
        int I1 = 0, I2 = 0;
        i1i2(span, I1, I2);
        return along(I2, j) - along(I1, j);
    };
    const int t = s_.isup_1(k);
    if (NSPAN_ == 1) return D(1);
    if (t == 1) return 0.8 * D(1);
    if (t == NSPAN_ + 1) return 0.8 * D(NSPAN_);
    return 0.2 * (D(t - 1) + D(t));
}

double WidthRules::Bm_midspan(double b, double l) { return table_width(b, l, COEF_MIDSPAN, 0.173); }
double WidthRules::Bm_support(double b, double l) { return table_width(b, l, COEF_SUPPORT, 0.104); }

void WidthRules::transition_lengths(int j, int k, double b, double& aL, double& aR, double& L) const {
    L = along(s_.isup_2(k + 1), j) - along(s_.isup_2(k), j);
    const double end = std::min(b, 0.25 * L);
    if (s_.NSPAN_2() == 1) aL = aR = end;
    else if (s_.isup_1(k) == s_.isup_1(k + 1)) aL = aR = 0;
    else if (k == 1) aL = end, aR = 0.1 * L;
    else if (k == s_.NSPAN_2()) aL = 0.1 * L, aR = end;
    else aL = aR = 0.1 * L;
}

double WidthRules::Bm_along_span(int i, int j, int k, double Bs1, double Bmid, double Bs2, double aL, double aR,
                                 double L) const {
    const double d = along(i, j) - along(s_.isup_2(k), j);
    if (0 < d && d < aL) return Bs1 + d * (Bmid - Bs1) / aL;
    if (L - aR < d && d < L) return Bmid + (d - L + aR) * (Bs2 - Bmid) / aR;
    return Bmid;
}

void cut_outline(const std::string& kind, int j, int16_t NG, const Widths& Bm, RealArray& x, RealArray& y,
                 const SectionBlock& node, const IntArray& OpenCell) {
    Cut c(x, y, node);
    if (kind == "BOX") {
        cut_box(c, j, NG, Bm, OpenCell);
    } else if (kind == "TTT") {
        static const SearchRow first{4, 3, 11, 11, 13, 14, 15, {{12, 14}, {13, 14}}, 0, 0};
        static const SearchRow last{5, 4, 12, 12, 13, 14, 15, {{13, 14}, {0, 0}}, 0, 0.001};
        static const SearchRow inner{5, 4, 12, 12, 14, 15, 16, {{14, 15}, {13, 14}}, 0.0001, 0.0001};
        cut_by_search(c, j == 1 ? first : j == NG ? last : inner, Bm, true);
    } else if (kind == "QAR") {
        static const SearchRow first{4, 3, 12, 10, 14, 15, 16, {{14, 15}, {13, 15}}, 0, 0};
        static const SearchRow last{5, 4, 13, 13, 14, 15, 16, {{14, 15}, {0, 0}}, 0, 0};
        static const SearchRow inner{5, 4, 15, 15, 17, 18, 19, {{17, 18}, {16, 18}}, 0, 0};
        cut_by_search(c, j == 1 ? first : j == NG ? last : inner, Bm, false);
        cut_arc_bottom(c, j, NG, Bm);
    }
}

void write_Bm4(int grd_file, int bm4_file, const SectionFile& f, const WidthRules& rules) {
    const StructureData& d = data();
    RealArray X = outline_buffer(), Y = outline_buffer();
    for (int i = 1; i <= d.M + 1; ++i) {
        const int16_t W = d.KTS(i);
        const SectionBlock& node = f.type(W);
        print_node_line(bm4_file, i);
        files().line_input(grd_file);
        files().line_input(grd_file);
        for (int j = 1; j <= f.NG; ++j) {
            print_girder_line(bm4_file, j);
            int16_t ni = read_GRD(X, Y, grd_file);
            const Place place = place_of(f, j);
            const Widths Bi = net_widths(f.kind, place, X);
            const Widths Bm = rules.widths(i, j, Bi);
            print_widths(Bi, kBiLabel, bm4_file);
            print_widths(Bm, kBmLabel, bm4_file);
            cut_outline(f.kind, j, f.NG, Bm, X, Y, node, f.OpenCell);
            const EdgeRow edges = edge_row(f.kind, place);
            ni = crown_within_flange(ni, edges.upper[2].y, X);
            print_edge(edges.upper, node.XL1(j), node.YL1(j), X, Y, kUpperEdgeLabel, bm4_file);
            print_edge(edges.lower, node.XL2(j), node.YL2(j), X, Y, kLowerEdgeLabel, bm4_file);
            RealArray xs = X, ys = Y;
            print_outline(bm4_file, ni, xs, ys);
        }
    }
}

void write_hollow_files(int grd_file, int bm4_file, const SectionFile& f) {
    const StructureData& d = data();
    const int NG = f.NG;
    for (int i = 1; i <= d.M + 1; ++i) {
        const int16_t t = d.KTS(i);
        const SectionBlock& b = f.type(t);
        print_node_line(bm4_file, i);
        print_GRD_node_header(grd_file, static_cast<int16_t>(i), t);
        for (int j = 1; j <= NG; ++j) {
            const int16_t ni = b.hollow.N(j);
            RealArray X = outline_buffer(), Y = outline_buffer();
            for (int p = 1; p <= ni; ++p) X(p) = b.hollow.X(p, j), Y(p) = b.hollow.Y(p, j);
            const int left = j == 1 ? -1 : f.OpenCell(j - 1), right = j == NG ? -1 : f.OpenCell(j);
            int a = 16, c = 8;
            Widths Bi{};
            if (j == 1) a = 12, c = 4, Bi = {X(3) - X(2), X(11) - X(9), 0, X(6) - X(8)};
            else if (j == NG) a = 12, c = 8, Bi = {X(4) - X(2), X(11) - X(10), X(5) - X(7), 0};
            else if (left == 0 && right == 1) a = 14, c = 8, Bi = {X(4) - X(2), X(13) - X(12), X(5) - X(7), 0};
            else if (left == 1 && right == 0) a = 14, c = 6, Bi = {X(3) - X(2), X(13) - X(11), 0, X(8) - X(10)};
            else Bi = {X(4) - X(2), X(15) - X(13), X(5) - X(7), X(10) - X(12)};
            const double top[3] = {X(1), b.XL1(j), X(a)}, bottom[3] = {X(c), b.XL2(j), X(c + 1)};
            print_3points(top[0], top[1], top[2], b.YT(j), b.YT(j), b.YT(j), "  --- 顶板中线 3 点", grd_file);
            print_3points(bottom[0], bottom[1], bottom[2], b.YB(j), b.YB(j), b.YB(j), "  --- 底板中线 3 点", grd_file);
            print_outline(grd_file, ni, X, Y);
            print_girder_line(bm4_file, j);
            print_widths(Bi, kBiLabel, bm4_file);
            print_widths(Bi, kBmLabel, bm4_file);
            print_3points(top[0], top[1], top[2], b.YL1(j), b.YL1(j), b.YL1(j), kUpperEdgeLabel, bm4_file);
            print_3points(bottom[0], bottom[1], bottom[2], b.YL2(j), b.YL2(j), b.YL2(j), kLowerEdgeLabel, bm4_file);
            print_outline(bm4_file, ni, X, Y);
        }
    }
}

}  // namespace qorvi
