#include "structure_input/end_of_input/girder_shapes.h"

#include <array>
#include <cmath>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/arc_box/arc_files.h"
#include "structure_input/arc_box/arc_geometry.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/geometry.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_inputs.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// Values 1..n of a list into values(first..), column `column` of a table when one is given.
void take(const std::vector<double>& list, RealArray& values) {
    for (size_t i = 0; i < list.size(); ++i) values(static_cast<int>(i) + 1) = list[i];
}
void take(const std::vector<double>& list, RealTable& table, int column) {
    for (size_t i = 0; i < list.size(); ++i) table(static_cast<int>(i) + 1, column) = list[i];
}

// A count at the start of its record (the record goes on in words), within [low, high].
int record_count(vb::RecordReader& r, int low, int high, const std::string& what) {
    return r.whole(r.leading(r.next()), low, high, what);
}

// Every number of the outline file is a coordinate or a length of the section.
constexpr const char* kWhat = "截面尺寸";
std::vector<double> lengths(vb::RecordReader& r, int count) { return r.list_within(count, kOutlineReach, kWhat); }

// The block of section type k, every record as the section form of the kind writes it.
void read_block(vb::RecordReader& r, const std::string& kind, int16_t NG, int16_t k, SectionBlock& b) {
    if (kind == "TTT" && !r.next().empty()) throw r.fault("截面类型之间应是空记录");
    r.label(std::string(60, '#'));
    record_count(r, k, k, "截面类型号");
    b.OutlineCount = static_cast<int16_t>(record_count(r, 1, kMaxOutlinePoints, "截面外轮廓点数"));
    for (RealArray* a : {&b.OutlineX, &b.OutlineY}) {
        r.text();
        take(lengths(r, b.OutlineCount), *a);
    }
    if (kind == "QAR" || kind == "BOX" || kind == "HOL") {
        b.InnerCount = static_cast<int16_t>(record_count(r, 0, NG, "截面内轮廓个数"));
        const int points = kind == "QAR" ? 12 : 10;
        for (int c = 1; c <= b.InnerCount; ++c)
            for (RealTable* t : {&b.InnerX, &b.InnerY}) {
                r.text();
                take(r.values_within(points, kOutlineReach, kWhat), *t, c);
            }
    }
    for (RealArray* a : {&b.XL1, &b.YL1, &b.XL2, &b.YL2, &b.XT, &b.YT, &b.XB, &b.YB}) {
        r.text();
        take(lengths(r, a == &b.XT || a == &b.YT ? NG + 2 : NG), *a);
    }
    // The deck edge, the kerbs, the plate lists and the widths along the height, which the
    // engines read by position.
    r.label("*================*");
    for (int i = 0; i < 3; ++i) r.within(r.leading(r.next()), kOutlineReach, kWhat);
    for (int i = 0; i < 7; ++i) lengths(r, record_count(r, 0, 2 * kMaxOutlinePoints, "板件个数"));
    const int rows = record_count(r, 1, kMaxOutlinePoints, "梁宽变化点数");
    for (int i = 0; i < rows; ++i) r.values_within(2, kOutlineReach, kWhat);
    if (kind == "QAR") {
        r.text();
        for (int web = 0; web < 2; ++web) {
            const int n = record_count(r, 1, kMaxOutlinePoints, "腹板中心线点数");
            lengths(r, n);
            lengths(r, n);
        }
    }
    if (kind != "HOL") return;
    r.label("***============***");
    record_count(r, NG, NG, "工型主梁数");
    for (int g = 1; g <= NG; ++g) {
        record_count(r, g, g, "工型主梁号");
        b.hollow.N(g) = static_cast<int16_t>(record_count(r, 1, kMaxShapePoints, "工型主梁外轮廓点数"));
        take(lengths(r, b.hollow.N(g)), b.hollow.X, g);
        take(lengths(r, b.hollow.N(g)), b.hollow.Y, g);
    }
}

// After the last block of T girders: the construction method and, for precast girders, the
// outline of every girder of every section type.
void read_T_trailer(vb::RecordReader& r, int16_t NG, int16_t NTS) {
    r.label("OPT4");
    if (record_count(r, 0, 1, "施工方法") != 0) return;
    r.text();
    for (int k = 1; k <= NTS; ++k) {
        r.text();
        for (int g = 1; g <= NG; ++g) {
            r.text();
            lengths(r, 16);
            lengths(r, 16);
        }
    }
}

// Split lines of one node: split i between girders i and i+1 (the bottom splits of a box by
// cell).
struct Splits {
    explicit Splits(int16_t NG) {
        for (RealArray* a : {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4}) a->redim(1, NG);
    }
    RealArray X1, Y1, X2, Y2, X3, Y3, X4, Y4;
};

// The deck ordinate at x: on the line from outline point 1 to point 2 left of the centre line,
// to point OutlineCount - 1 from it on.
double deck_y(const SectionBlock& s, double x) {
    const int other = x < 0 ? 2 : s.OutlineCount - 1;
    return y_on_line(x, s.OutlineX(1), s.OutlineY(1), s.OutlineX(other), s.OutlineY(other));
}

// Fills girder shapes point by point.
class ShapeBuilder {
public:
    ShapeBuilder(GirderShapes& shapes, int g) : s_(shapes), g_(g) { s_.N(g) = 0; }
    void add(double x, double y) {
        const int p = ++s_.N(g_);
        s_.X(p, g_) = x;
        s_.Y(p, g_) = y;
    }
    void outline(const SectionBlock& b, int from, int to) {
        for (int k = from; k <= to; ++k) add(b.OutlineX(k), b.OutlineY(k));
    }
    void cell(const SectionBlock& b, int c, int from, int to) {
        for (int k = from; k <= to; ++k) add(b.InnerX(k, c), b.InnerY(k, c));
    }
    void top_split_down(const Splits& s, int i) {  // upper end, then lower end
        add(s.X1(i), s.Y1(i));
        add(s.X2(i), s.Y2(i));
    }
    void top_split_up(const Splits& s, int i) {
        add(s.X2(i), s.Y2(i));
        add(s.X1(i), s.Y1(i));
    }
    void bottom_split_down(const Splits& s, int c) {
        add(s.X3(c), s.Y3(c));
        add(s.X4(c), s.Y4(c));
    }
    void bottom_split_up(const Splits& s, int c) {
        add(s.X4(c), s.Y4(c));
        add(s.X3(c), s.Y3(c));
    }

private:
    GirderShapes& s_;
    int g_;
};

// ---- box ----

struct BoxSpaces {
    std::vector<int> cell_of_space, gap_of_space;  // by space 1..NG-1 (0 when not)
    std::vector<int> box_of_cell;                  // by cell
    std::vector<int> cells_of_box;                 // by box
};

BoxSpaces box_spaces(const SectionFile& f) {
    BoxSpaces s;
    const int spaces = f.NG - 1;
    s.cell_of_space.assign(static_cast<size_t>(spaces + 1), 0);
    s.gap_of_space.assign(static_cast<size_t>(spaces + 1), 0);
    s.box_of_cell.assign(1, 0);
    s.cells_of_box.assign(1, 0);
    int cells = 0, gaps = 0;
    bool in_box = false;
    for (int k = 1; k <= spaces; ++k) {
        if (f.OpenCell(k) == 0) {
            s.cell_of_space[static_cast<size_t>(k)] = ++cells;
            if (!in_box) s.cells_of_box.push_back(0);
            in_box = true;
            ++s.cells_of_box.back();
            s.box_of_cell.push_back(static_cast<int>(s.cells_of_box.size()) - 1);
        } else {
            s.gap_of_space[static_cast<size_t>(k)] = ++gaps;
            in_box = false;
        }
    }
    return s;
}

void box_first_pass(const SectionFile& f, const SectionBlock& b, const BoxSpaces& sp, Splits& s) {
    for (int i = 1; i <= f.NG - 1; ++i) {
        const int c = sp.cell_of_space[static_cast<size_t>(i)];
        if (c > 0) {
            s.X1(i) = s.X2(i) = (b.InnerX(5, c) + b.InnerX(6, c)) / 2;
            s.Y2(i) = (b.InnerY(5, c) + b.InnerY(6, c)) / 2;
        } else {
            const int k = sp.gap_of_space[static_cast<size_t>(i)];
            s.X1(i) = s.X2(i) = (b.OutlineX(8 * k + 2) + b.OutlineX(8 * k + 3)) / 2;
            s.Y2(i) = (b.OutlineY(8 * k + 2) + b.OutlineY(8 * k + 3)) / 2;
        }
        s.Y1(i) = deck_y(b, s.X1(i));
    }
    int c = 0;
    for (int box = 1; box < static_cast<int>(sp.cells_of_box.size()); ++box) {
        const int n = sp.cells_of_box[static_cast<size_t>(box)];
        const double left = b.OutlineX(8 * box - 2);
        const double step = (b.OutlineX(8 * box - 1) - left) / (n + 1);
        for (int J = 1; J <= n; ++J) {
            ++c;
            const double x = left + J * step;
            if (x < b.InnerX(1, c)) {
                s.X3(c) = s.X4(c) = b.InnerX(1, c);
                s.Y3(c) = b.InnerY(1, c);
            } else if (x > b.InnerX(10, c)) {
                s.X3(c) = s.X4(c) = b.InnerX(10, c);
                s.Y3(c) = b.InnerY(10, c);
            } else {
                s.X3(c) = s.X4(c) = x;
                s.Y3(c) = b.InnerY(10, c);
            }
            s.Y4(c) = b.OutlineY(8 * box - 2);
        }
    }
}

void box_second_pass(const SectionFile& f, const SectionBlock& b, const BoxSpaces& sp, const Splits& s,
                     GirderShapes& shapes) {
    const int NG = f.NG;
    int c = 0;  // closed spaces among 1..g
    for (int g = 1; g <= NG; ++g) {
        if (g <= NG - 1 && f.OpenCell(g) == 0) ++c;
        ShapeBuilder p(shapes, g);
        if (g == 1) {
            p.outline(b, 2, 6);
            p.outline(b, 6, 6);
            p.bottom_split_up(s, 1);
            p.cell(b, 1, 1, 5);
            p.top_split_up(s, 1);
        } else if (g == NG) {
            p.top_split_down(s, NG - 1);
            p.cell(b, c, 6, 10);
            p.bottom_split_down(s, c);
            p.outline(b, b.OutlineCount - 5, b.OutlineCount - 5);
            p.outline(b, b.OutlineCount - 5, b.OutlineCount - 1);
        } else if (f.OpenCell(g - 1) == 0 && f.OpenCell(g) == 0) {
            p.top_split_down(s, g - 1);
            p.cell(b, c - 1, 6, 10);
            p.bottom_split_down(s, c - 1);
            p.bottom_split_up(s, c);
            p.cell(b, c, 1, 5);
            p.top_split_up(s, g);
        } else if (f.OpenCell(g - 1) == 0) {  // right outer web of its box
            const int box = sp.box_of_cell[static_cast<size_t>(c)];
            p.top_split_down(s, g - 1);
            p.cell(b, c, 6, 10);
            p.bottom_split_down(s, c);
            p.outline(b, 8 * box - 1, 8 * box + 2);
            p.top_split_up(s, g);
        } else {  // left outer web of its box
            const int box = sp.box_of_cell[static_cast<size_t>(c)];
            p.top_split_down(s, g - 1);
            p.outline(b, 8 * box - 5, 8 * box - 2);
            p.bottom_split_up(s, c);
            p.cell(b, c, 1, 5);
            p.top_split_up(s, g);
        }
    }
}

// ---- solid slab and T ----

void slab_shapes(const SectionFile& f, const SectionBlock& b, GirderShapes& shapes) {
    const int NG = f.NG;
    Splits s(f.NG);
    const double step = (b.OutlineX(7) - b.OutlineX(6)) / NG;
    for (int i = 1; i <= NG - 1; ++i) {
        s.X1(i) = s.X2(i) = (i == 1 ? b.OutlineX(6) : s.X1(i - 1)) + step;
        s.Y1(i) = deck_y(b, s.X1(i));
        s.Y2(i) = b.OutlineY(6);
    }
    for (int g = 1; g <= NG; ++g) {
        ShapeBuilder p(shapes, g);
        if (g == 1) {
            p.outline(b, 2, 6);
            p.top_split_up(s, 1);
        } else if (g == NG) {
            p.top_split_down(s, NG - 1);
            p.outline(b, 7, 11);
        } else {
            p.top_split_down(s, g - 1);
            p.top_split_up(s, g);
        }
    }
}

void t_shapes(const SectionFile& f, const SectionBlock& b, GirderShapes& shapes) {
    const int NG = f.NG;
    Splits s(f.NG);
    for (int i = 1; i <= NG - 1; ++i) {
        const int a = 12 * i + 2, c = 12 * i + 3;
        s.X1(i) = s.X2(i) = (b.OutlineX(a) + b.OutlineX(c)) / 2;
        s.Y1(i) = deck_y(b, s.X1(i));
        s.Y2(i) = y_on_line(s.X2(i), b.OutlineX(a), b.OutlineY(a), b.OutlineX(c), b.OutlineY(c));
    }
    for (int g = 1; g <= NG; ++g) {
        ShapeBuilder p(shapes, g);
        if (g == 1) {
            p.outline(b, 2, 14);
            p.top_split_up(s, 1);
        } else if (g == NG) {
            p.top_split_down(s, NG - 1);
            p.outline(b, 12 * NG - 9, 12 * NG + 3);
        } else {
            p.top_split_down(s, g - 1);
            p.outline(b, 12 * g - 9, 12 * g + 2);
            p.top_split_up(s, g);
        }
    }
}

// ---- arc-bottom box ----

void arc_shapes(const SectionFile& f, const SectionBlock& b, int16_t W, const ArcSplits& a, GirderShapes& shapes) {
    const int NG = f.NG;
    auto split_point = [&](ShapeBuilder& p, const RealTable& X, const RealTable& Y, int i) { p.add(X(i, W), Y(i, W)); };
    {
        ShapeBuilder p(shapes, 1);
        const int cell_bottom = NG == 2 ? 11 : 12;
        p.outline(b, 2, NG == 2 ? 6 : 7);
        if (NG == 2) {
            const double scale = a.r2arc / (a.r2arc - a.T2(W));
            const double cx = a.x02arc(W), cy = a.y02arc(W);
            p.add(cx + (b.InnerX(11, 1) - cx) * scale, cy + (b.InnerY(11, 1) - cy) * scale);
        }
        split_point(p, a.X4_cut, a.Y4_cut, 1);
        split_point(p, a.X3_cut, a.Y3_cut, 1);
        p.cell(b, 1, cell_bottom, cell_bottom);
        p.cell(b, 1, 1, 5);
        split_point(p, a.X2_cut, a.Y2_cut, 1);
        split_point(p, a.X1_cut, a.Y1_cut, 1);
    }
    const int K = NG % 2 == 0 ? NG / 2 : (NG + 1) / 2;
    for (int g = 2; g <= K; ++g) {
        ShapeBuilder p(shapes, g);
        split_point(p, a.X1_cut, a.Y1_cut, g - 1);
        split_point(p, a.X2_cut, a.Y2_cut, g - 1);
        p.cell(b, g - 1, 6, 10);
        split_point(p, a.X3_cut, a.Y3_cut, g - 1);
        split_point(p, a.X4_cut, a.Y4_cut, g - 1);
        p.add(b.XL2(g), b.YL2(g));
        split_point(p, a.X4_cut, a.Y4_cut, g);
        split_point(p, a.X3_cut, a.Y3_cut, g);
        p.cell(b, g, 1, 5);
        split_point(p, a.X2_cut, a.Y2_cut, g);
        split_point(p, a.X1_cut, a.Y1_cut, g);
    }
    for (int j = 1; j <= NG / 2; ++j) {
        const int m = NG + 1 - j, n = shapes.N(j);
        shapes.N(m) = static_cast<int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            shapes.X(n + 1 - p, m) = -shapes.X(p, j);
            shapes.Y(n + 1 - p, m) = shapes.Y(p, j);
        }
    }
}

// ---- slab-line points of .GRD ----

struct Point {
    double x = 0, y = 0;
};

struct ThreePoints {
    Point p[3];
};

void print_line(const ThreePoints& t, const std::string& label, int file) {
    print_3points(t.p[0].x, t.p[1].x, t.p[2].x, t.p[0].y, t.p[1].y, t.p[2].y, label, file);
}

ThreePoints top_line(const SectionFile& f, const SectionBlock& b, const GirderShapes& sh, int g) {
    const int NG = f.NG;
    auto P = [&](int p) { return Point{sh.X(p, g), sh.Y(p, g)}; };
    auto T = [&](int j) { return Point{b.XT(j), b.YT(j)}; };
    auto on_T = [&](double x, int j) { return y_on_line(x, b.XT(j), b.YT(j), b.XT(j + 1), b.YT(j + 1)); };
    const std::string& k = f.kind;
    ThreePoints t;
    if (g == 1) {
        const int r1 = k == "QAR" ? 16 : k == "PLA" ? 6 : 15;
        t.p[0] = T(1);
        t.p[1] = T(2);
        t.p[2] = {P(r1).x, on_T(P(r1).x, 2)};
    } else if (g == NG) {
        t.p[0] = {P(1).x, on_T(P(1).x, NG)};
        t.p[1] = T(NG + 1);
        t.p[2] = T(NG + 2);
    } else {
        int r = 15, r_at = 15;
        if (k == "BOX" && f.OpenCell(g - 1) == 0 && f.OpenCell(g) == 0) r = r_at = 18;
        if (k == "TTT") r = r_at = 16;
        if (k == "PLA") r = r_at = 4;
        if (k == "QAR") r = 19, r_at = 18;
        t.p[0] = {P(1).x, on_T(P(1).x, g)};
        t.p[1] = T(g + 1);
        t.p[2] = {P(r).x, on_T(P(r_at).x, g + 1)};
    }
    return t;
}

ThreePoints bottom_line(const SectionFile& f, const SectionBlock& b, const GirderShapes& sh, int g,
                        const ThreePoints& top) {
    const int NG = f.NG;
    auto P = [&](int p) { return Point{sh.X(p, g), sh.Y(p, g)}; };
    auto B = [&](int j) { return Point{b.XB(j), b.YB(j)}; };
    auto on_B = [&](int p, int j) { return Point{P(p).x, y_on_line(P(p).x, b.XB(j), b.YB(j), b.XB(j + 1), b.YB(j + 1))}; };
    auto mid = [&](int p, int q) { return Point{(P(p).x + P(q).x) / 2, (P(p).y + P(q).y) / 2}; };
    const std::string& k = f.kind;
    ThreePoints t;
    if (k == "PLA") return top;
    if (k == "TTT") {
        const int first = g == 1 ? 7 : 8;
        t.p[0] = {P(first).x, b.YB(g)};
        t.p[1] = B(g);
        t.p[2] = {P(first + 1).x, b.YB(g)};
    } else if (k == "QAR") {
        if (g == 1) t = {{B(1), mid(6, 9), mid(7, 8)}};
        else if (g == NG) t = {{mid(9, 10), mid(8, 11), B(NG)}};
        else t = {{mid(8, 9), B(g), mid(11, 12)}};
    } else if (g == 1) {
        t = {{on_B(6, 1), B(1), on_B(7, 1)}};
    } else if (g == NG) {
        t = {{on_B(9, NG - 1), B(NG), on_B(10, NG - 1)}};
    } else if (f.OpenCell(g - 1) == 1) {  // left open, right closed
        t = {{on_B(6, g - 1), B(g), on_B(7, g - 1)}};
    } else {
        t = {{on_B(9, g - 1), B(g), on_B(10, g)}};
    }
    return t;
}

}  // namespace

GirderShapes::GirderShapes(int16_t NG) {
    N.redim(1, NG);
    X.redim(1, kMaxShapePoints, 1, NG);
    Y.redim(1, kMaxShapePoints, 1, NG);
}

SectionBlock::SectionBlock() {
    OutlineX.redim(0, kMaxOutlinePoints);
    OutlineY.redim(0, kMaxOutlinePoints);
}

const SectionBlock& SectionFile::type(int16_t t) const {
    auto it = types.find(t);
    if (it == types.end())
        throw vb::FileError("截面轮廓文件中没有截面类型" + vb::Str(static_cast<int32_t>(t)) + " 的数据");
    return it->second;
}

SectionFile read_002(const std::string& kind, int16_t NG, int16_t NTS, int file) {
    vb::RecordReader r(files(), file, "截面轮廓文件");
    SectionFile f;
    f.kind = kind;
    f.NG = NG;
    f.OpenCell.redim(1, NG);
    r.text();
    if (kind == "BOX" || kind == "QAR" || kind == "HOL") {
        const std::vector<double> flags = r.list(NG - 1);
        for (int j = 1; j < NG; ++j) f.OpenCell(j) = static_cast<int16_t>(r.whole(flags[static_cast<size_t>(j - 1)], 0, 1, "无底板标志"));
    }
    for (int16_t t = 1; t <= NTS; ++t) {
        SectionBlock b;
        for (RealArray* a : {&b.XL1, &b.YL1, &b.XL2, &b.YL2, &b.XB, &b.YB}) a->redim(1, NG);
        b.XT.redim(1, NG + 2);
        b.YT.redim(1, NG + 2);
        b.InnerX.redim(1, 12, 1, NG);
        b.InnerY.redim(1, 12, 1, NG);
        b.hollow = GirderShapes(NG);
        read_block(r, kind, NG, t, b);
        f.types[t] = std::move(b);
    }
    if (kind == "TTT") read_T_trailer(r, NG, NTS);
    r.end();
    return f;
}

ArcSplits read_arc_splits(int16_t NTS, int16_t NG, int file_0A4, int file_04A) {
    // The files are read by the readers of the arc-bottom box form, record by record to their
    // ends; what those put in the structure data is put back.
    const DataPutBack put_back;
    ArcSplits a;
    for (RealArray* v : {&a.T2, &a.x02arc, &a.y02arc}) v->redim(1, NTS);
    // The kind and NTS records, which the section head has checked.
    files().line_input(file_0A4);
    files().line_input(file_0A4);
    size_arc_box_data(NTS);
    ArcBoxLayout L;
    read_arc_box_parameters(L, file_0A4);
    if (L.NG != NG)
        throw vb::FileError("截面参数文件的腹板个数" + vb::Str(static_cast<int32_t>(L.NG)) + " 与截面轮廓文件的" +
                            vb::Str(static_cast<int32_t>(NG)) + " 不同");
    a.r2arc = data().r2arc;
    for (int t = 1; t <= NTS; ++t) a.T2(t) = data().T2(1, t);
    a.X1_cut = L.X1_cut, a.Y1_cut = L.Y1_cut, a.X2_cut = L.X2_cut, a.Y2_cut = L.Y2_cut;
    a.X3_cut = L.X3_cut, a.Y3_cut = L.Y3_cut, a.X4_cut = L.X4_cut, a.Y4_cut = L.Y4_cut;
    std::vector<std::array<double, 2>> centres;
    read_arc_box_04A_head(file_04A, &centres);
    if (centres.size() != static_cast<size_t>(NTS))
        throw vb::FileError("截面类型数组文件有" + vb::Str(static_cast<int32_t>(centres.size())) + " 个截面类型，而截面参数文件有" +
                            vb::Str(static_cast<int32_t>(NTS)) + " 个");
    for (int t = 1; t <= NTS; ++t) {
        a.x02arc(t) = centres[static_cast<size_t>(t - 1)][0];
        a.y02arc(t) = centres[static_cast<size_t>(t - 1)][1];
    }
    return a;
}

void check_box_spaces(const SectionFile& f) {
    const int spaces = f.NG - 1;
    const char* refusal = nullptr;
    if (f.OpenCell(1) != 0 || f.OpenCell(spaces) != 0) refusal = kOpenEndSpaceMessage;
    for (int k = 1; k < spaces && !refusal; ++k)
        if (f.OpenCell(k) != 0 && f.OpenCell(k + 1) != 0) refusal = kAdjacentOpenSpacesMessage;
    if (!refusal) return;
    forms::MsgBox(refusal);
    throw EndStopped();
}

namespace {

// A girder whose top flange reaches across the design centre line, where the cross falls of the
// two sides of the deck meet, takes the deck point there as its last point, so that the closing
// edge of its outline follows the crown (or the valley) of the deck instead of cutting straight
// across it: the girder areas then add up to the section's. On a deck without a break there the
// point would lie on the closing edge and is not added, nor where a split meets the deck at the
// centre line (within a millimetre): those outlines keep their point counts. T girders keep
// theirs always: hob reads the outlines of precast T girders back from .002 with the point
// counts of the slab-line file, and their flanges are straight.
void follow_deck_crown(const SectionBlock& b, GirderShapes& shapes, int NG) {
    const double xc = b.OutlineX(1), yc = b.OutlineY(1);
    for (int g = 1; g <= NG; ++g) {
        const int n = shapes.N(g);
        const double xl = shapes.X(1, g), yl = shapes.Y(1, g), xr = shapes.X(n, g), yr = shapes.Y(n, g);
        if (!(xl < xc - 1.0e-3 && xc + 1.0e-3 < xr) || n >= kMaxShapePoints) continue;
        if (std::abs(yl + (yr - yl) * (xc - xl) / (xr - xl) - yc) < 1.0e-6) continue;
        shapes.N(g) = static_cast<int16_t>(n + 1);
        shapes.X(n + 1, g) = xc;
        shapes.Y(n + 1, g) = yc;
    }
}

}  // namespace

GirderShapes split_section(const SectionFile& f, int16_t W, const ArcSplits* arc) {
    const SectionBlock& b = f.type(W);
    GirderShapes shapes(f.NG);
    if (f.kind == "HOL") return b.hollow;
    if (f.kind == "BOX") {
        const BoxSpaces spaces = box_spaces(f);
        Splits s(f.NG);
        box_first_pass(f, b, spaces, s);
        box_second_pass(f, b, spaces, s, shapes);
    } else if (f.kind == "PLA") {
        slab_shapes(f, b, shapes);
    } else if (f.kind == "TTT") {
        t_shapes(f, b, shapes);
    } else if (f.kind == "QAR" && arc) {
        arc_shapes(f, b, W, *arc, shapes);
    }
    if (f.kind != "TTT") follow_deck_crown(b, shapes, f.NG);
    return shapes;
}

double y_on_line(double x, double x1, double y1, double x2, double y2) {
    double y = 0;
    if (!y_at_x_on_segment(x, x1, y1, x2, y2, y)) throw EndStopped();
    return y;
}

void print_3points(double x1, double x2, double x3, double y1, double y2, double y3, const std::string& label, int file) {
    auto f = [](double v) { return vb::Format(v, "##.0###  "); };
    files().print(file, {f(x1), f(x2), f(x3), f(y1), f(y2), vb::Format(y3, "##.0###"), label});
}

void print_GRD_node_header(int file, int16_t node, int16_t W) {
    files().print(file, {"--------------------- 截面号  截面类型号 -------------------------"});
    files().print(file, {node, W});
}

void print_outline(int file, int16_t n, const RealArray& x, const RealArray& y) {
    files().print(file, {n});
    write_real_array10(n, x, file);
    write_real_array10(n, y, file);
}

void I_Shape_print(int file, int16_t node, int16_t W, const SectionFile& f, const GirderShapes& shapes) {
    const SectionBlock& b = f.type(W);
    print_GRD_node_header(file, node, W);
    for (int g = 1; g <= f.NG; ++g) {
        const ThreePoints top = top_line(f, b, shapes, g);
        print_line(top, "  --- 全宽顶板中线3点", file);
        print_line(bottom_line(f, b, shapes, g, top), "  --- 全宽底板中线3点", file);
        RealArray x, y;
        x.redim(1, kMaxShapePoints);
        y.redim(1, kMaxShapePoints);
        for (int p = 1; p <= shapes.N(g); ++p) x(p) = shapes.X(p, g), y(p) = shapes.Y(p, g);
        print_outline(file, shapes.N(g), x, y);
    }
}

}  // namespace qorvi
