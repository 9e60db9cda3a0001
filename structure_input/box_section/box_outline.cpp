#include "structure_input/box_section/box_outline.h"

#include <cmath>

#include "structure_input/core/geometry.h"

namespace qorvi {
namespace {

// Slopes that stand for vertical lines: the intersection routine takes no vertical line.
constexpr double kSteep5 = 1e5, kSteep6 = 1e6, kSteep8 = 1e8;

struct Point {
    double x = 0, y = 0;
};

// A line given by a point it passes through and its slope.
struct Line {
    double x, y, k;
};

Line deck_parallel(double depth, double slope) { return {0, depth, slope}; }
Line horizontal(double x, double y) { return {x, y, 0}; }

// The meeting point of the two lines; the order matters (the routine takes y from the second
// line when the first is steep).
bool meet(const Line& a, const Line& b, Point& p) {
    return intersect_lines_coef(a.x, a.y, a.k, b.x, b.y, b.k, p.x, p.y);
}

double lerp_y(const Point& a, const Point& b, double x) {
    if (std::abs(b.x - a.x) < 1e-12) return a.y;
    return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
}

class Outline {
public:
    Outline(int16_t KS, BoxLayout& box) : k_(KS), box_(box), d_(data()) {}

    bool run() {
        fixed_points();
        box_.XWEB(1) = box_.XOUT(6);
        for (int w = 2; w <= box_.ng; ++w) box_.XWEB(w) = box_.XWEB(w - 1) + d_.XWW(w - 1, k_);
        if (!open_panels()) return false;
        return cells();
    }

private:
    Point P(int i) const { return {box_.XOUT(i), box_.YOUT(i)}; }
    void setP(int i, Point p) {
        box_.XOUT(i) = p.x;
        box_.YOUT(i) = p.y;
    }
    Point C(int p, int c) const { return {box_.XIN(p, c), box_.YIN(p, c)}; }
    void setC(int p, int c, Point v) {
        box_.XIN(p, c) = v.x;
        box_.YIN(p, c) = v.y;
    }

    void fixed_points() {
        const int N = box_.NOUT;
        const double BILS = d_.BILS(k_), BIRS = d_.BIRS(k_), IILS = d_.IILS(k_), IIRS = d_.IIRS(k_);
        setP(1, {0, 0});
        setP(2, {-BILS, -BILS * IILS});
        setP(3, {P(2).x, P(2).y + d_.LXH(1, k_)});
        double x = P(3).x + d_.LXB(1, k_);
        setP(4, {x, IILS * x + d_.LXH(2, k_)});
        x = P(4).x + d_.LXB(2, k_);
        setP(5, {x, IILS * x + d_.LXH(3, k_)});
        setP(N, {BIRS, IIRS * BIRS});
        setP(N - 1, {P(N).x, P(N).y + d_.RXH(1, k_)});
        x = P(N - 1).x - d_.RXB(1, k_);
        setP(N - 2, {x, IIRS * x + d_.RXH(2, k_)});
        x = P(N - 2).x - d_.RXB(2, k_);
        setP(N - 3, {x, IIRS * x + d_.RXH(3, k_)});
        setP(N + 1, {0, 0});
        const double hL = (BILS - d_.XBLS(k_)) * IILS + d_.HHS(k_) - d_.LXH(3, k_);
        const double hR = d_.HHS(k_) - (BIRS - d_.XBRS(k_)) * IIRS - d_.RXH(3, k_);
        setP(6, {(d_.XBLS(k_) - BILS) + d_.BHXF * hL, d_.HHS(k_)});
        setP(N - 4, {(BIRS - d_.XBRS(k_)) - d_.BHXF * hR, d_.HHS(k_)});
    }

    // The eight points of each open panel: up the right face of web j, along the underside
    // of the top slab, down the left face of web j+1.
    bool open_panels() {
        int m = 0;
        for (int j = 1; j <= box_.ng - 2; ++j) {
            if (box_.KOPEN(j) != 1) continue;
            ++m;
            const int b = 8 * m;
            setP(b - 1, {box_.XWEB(j), d_.HHS(k_)});
            setP(b + 6, {box_.XWEB(j + 1), d_.HHS(k_)});
            const bool vertical = std::abs(d_.BHXF) < 0.00001;
            const double kL = vertical ? kSteep6 : -1 / d_.BHXF;
            const double kR = vertical ? kSteep6 : 1 / d_.BHXF;
            const double sL = P(b - 1).x > 0 ? d_.IIRS(k_) : d_.IILS(k_);
            const double sR = P(b + 6).x > 0 ? d_.IIRS(k_) : d_.IILS(k_);
            const double t = d_.T1(j, k_);
            const Line left_face{P(b - 1).x, P(b - 1).y, kL};
            const Line right_face{P(b + 6).x, P(b + 6).y, kR};
            Point p;
            if (box_.XWEB(j + 1) - box_.XWEB(j) < d_.TBJY1 + d_.TBJY2) {
                if (!meet(left_face, deck_parallel(t, sL), p)) return false;
                setP(b, p), setP(b + 1, p), setP(b + 2, p);
                if (!meet(right_face, deck_parallel(t, sR), p)) return false;
                setP(b + 3, p), setP(b + 4, p), setP(b + 5, p);
                continue;
            }
            if (!meet(left_face, deck_parallel(t + d_.THJY1 + d_.THJY2, sL), p)) return false;
            setP(b, p);
            if (!meet({P(b).x + d_.TBJY2, P(b).y, kSteep8}, deck_parallel(t + d_.THJY1, sL), p)) return false;
            setP(b + 1, p);
            if (!meet({P(b + 1).x + d_.TBJY1, P(b + 1).y, kSteep8}, deck_parallel(t, sL), p)) return false;
            setP(b + 2, p);
            if (!meet(right_face, deck_parallel(t + d_.THJY1 + d_.THJY2, sR), p)) return false;
            setP(b + 5, p);
            if (!meet({P(b + 5).x - d_.TBJY2, P(b + 5).y, kSteep6}, deck_parallel(t + d_.THJY1, sR), p)) return false;
            setP(b + 4, p);
            if (!meet({P(b + 5).x - d_.TBJY2 - d_.TBJY1, P(b + 5).y, kSteep6}, deck_parallel(t, sR), p))
                return false;
            setP(b + 3, p);
        }
        return true;
    }

    // One side of cell c in panel j. sigma +1 fills points 1..5 (left web), -1 points 10..6.
    bool cell_side(int j, int c, int sigma, Point bottom, double xi, double kw) {
        const double y0 = bottom.y;
        const double yb = y0 - d_.T2(j, k_);
        auto index = [sigma](int p) { return sigma > 0 ? p : 11 - p; };
        // A deck-parallel line at the depth of the top slab underside plus extra, on the side
        // of x; the slab thickness is measured across the slab.
        auto deck_line = [&](double x, double extra) {
            const double s = x >= 0 ? d_.IIRS(k_) : d_.IILS(k_);
            return deck_parallel(d_.T1(j, k_) / std::cos(std::atan(s)) + extra, s);
        };
        Point p;
        if (!meet(horizontal(bottom.x, yb), {xi + sigma * d_.BBJY, y0, kw}, p)) return false;
        setC(index(1), c, p);
        if (!meet(horizontal(bottom.x, yb - d_.BHJY), {xi, y0, kw}, p)) return false;
        setC(index(2), c, p);
        if (!meet(deck_line(xi, d_.THJY1 + d_.THJY2), {xi, y0, kw}, p)) return false;
        setC(index(3), c, p);
        const Point p3 = p;
        double x = p3.x + sigma * d_.TBJY2;
        if (!meet(deck_line(x, d_.THJY1), {x, p3.y, kSteep5}, p)) return false;
        setC(index(4), c, p);
        x = p3.x + sigma * (d_.TBJY2 + d_.TBJY1);
        if (!meet(deck_line(x, 0), {x, p3.y, kSteep5}, p)) return false;
        setC(index(5), c, p);
        return true;
    }

    bool cell_left_exposed(int j, int c, int m) {
        const Point b = P(6 + 8 * m);
        const double kw = d_.BHXF >= 0.00001 ? 1 / d_.BHXF : kSteep6;
        return cell_side(j, c, 1, b, b.x + d_.TW(j, k_) / std::cos(std::atan(d_.BHXF)), kw);
    }
    bool cell_left_interior(int j, int c, int m) {
        return cell_side(j, c, 1, P(6 + 8 * m), box_.XWEB(j) + d_.TW(j, k_) / 2, kSteep6);
    }
    bool cell_right_exposed(int j, int c, int m) {
        const Point b = P(7 + 8 * m);
        const double kw = d_.BHXF >= 0.00001 ? -1 / d_.BHXF : kSteep6;
        return cell_side(j, c, -1, b, b.x - d_.TW(j + 1, k_) / std::cos(std::atan(d_.BHXF)), kw);
    }
    bool cell_right_interior(int j, int c, int m) {
        return cell_side(j, c, -1, P(7 + 8 * m), box_.XWEB(j + 1) - d_.TW(j + 1, k_) / 2, kSteep6);
    }

    bool cells() {
        const int ng = box_.ng;
        for (int side = 0; side < 2; ++side) {
            int c = 0, m = 0;
            for (int j = 1; j <= ng - 1; ++j) {
                if (box_.KOPEN(j) == 1) {
                    ++m;
                    continue;
                }
                ++c;
                bool done;
                if (side == 0)
                    done = j == 1 || box_.KOPEN(j - 1) == 1 ? cell_left_exposed(j, c, m) : cell_left_interior(j, c, m);
                else
                    done = j == ng - 1 || box_.KOPEN(j + 1) == 1 ? cell_right_exposed(j, c, m)
                                                                   : cell_right_interior(j, c, m);
                if (!done) return false;
            }
        }
        for (int c = 1; c <= box_.cells(); ++c) correct_cell(c);
        return true;
    }

    void correct_cell(int c) {
        auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        // A, B: haunches that overlap on a web face.
        if (C(2, c).y < C(3, c).y) setC(2, c, mid(C(2, c), C(3, c))), setC(3, c, C(2, c));
        if (C(9, c).y < C(8, c).y) setC(8, c, mid(C(8, c), C(9, c))), setC(9, c, C(8, c));
        // C: top haunches that overlap in the middle of the cell.
        const double D = C(8, c).x - C(3, c).x;
        if (2 * (d_.TBJY1 + d_.TBJY2) > D) {
            const double h = D / 2;
            if (h < 0.0001) {
                setC(4, c, C(3, c));
                setC(5, c, {C(3, c).x + h / 2, C(3, c).y});
                setC(6, c, {C(8, c).x - h / 2, C(8, c).y});
                setC(7, c, C(8, c));
            } else {
                const double xm = C(3, c).x + h, xr = C(8, c).x - h;
                double yL = C(5, c).y, yR = C(6, c).y;
                if (xm < C(4, c).x)
                    yL = lerp_y(C(3, c), C(4, c), xm);
                else if (xm < C(5, c).x)
                    yL = lerp_y(C(4, c), C(5, c), xm);
                if (xr > C(7, c).x)
                    yR = lerp_y(C(8, c), C(7, c), xr);
                else if (xr > C(6, c).x)
                    yR = lerp_y(C(7, c), C(6, c), xr);
                const Point meeting{(xm + xr) / 2, (yL + yR) / 2};
                setC(5, c, meeting);
                setC(6, c, meeting);
                if (C(4, c).x > meeting.x) setC(4, c, meeting);
                if (C(7, c).x < meeting.x) setC(7, c, meeting);
            }
        }
        // D: bottom haunch ends that have crossed.
        if (C(10, c).x < C(1, c).x) {
            const double Db = C(9, c).x - C(2, c).x;
            if (2 * d_.BBJY <= Db) {
                const Point m = mid(C(1, c), C(10, c));
                setC(1, c, m), setC(10, c, m);
            } else if (Db > 0) {
                const double hb = Db / 2;
                const Point l{C(2, c).x + hb, C(2, c).y + hb * d_.BHJY / d_.BBJY};
                const Point r{C(9, c).x - hb, C(9, c).y + hb * d_.BHJY / d_.BBJY};
                const Point m = mid(l, r);
                setC(1, c, m), setC(10, c, m);
            } else {
                setC(10, c, C(9, c));
                setC(1, c, C(2, c));
            }
        }
    }

    int16_t k_;
    BoxLayout& box_;
    StructureData& d_;
};

}  // namespace

BoxLayout::BoxLayout() {
    KOPEN.redim(1, 48);
    XWEB.redim(1, 50);
    size_outline();
}

void BoxLayout::size_outline() {
    NOPEN = 0;
    for (int j = 1; j <= ng - 1; ++j) NOPEN = static_cast<int16_t>(NOPEN + KOPEN(j));
    NOUT = static_cast<int16_t>(8 * NOPEN + 11);
    XOUT.redim(1, NOUT + 1);
    YOUT.redim(1, NOUT + 1);
    XIN.redim(1, 10, 1, ng - 1 - NOPEN);
    YIN.redim(1, 10, 1, ng - 1 - NOPEN);
}

bool box_outline(int16_t KS, BoxLayout& box) { return Outline(KS, box).run(); }

}  // namespace qorvi
