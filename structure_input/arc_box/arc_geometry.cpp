#include "structure_input/arc_box/arc_geometry.h"

#include <cmath>

#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/geometry.h"

namespace qorvi {

void ArcBoxLayout::size(int16_t ng, int16_t NTS) {
    NG = ng;
    no_bottom_slab.redim(1, 19);
    xout.redim(1, 3 * ng + 8);
    yout.redim(1, 3 * ng + 8);
    xweb.redim(1, 50);
    XXdarc.redim(1, kArcPoints);
    YYdarc.redim(1, kArcPoints);
    for (RealTable* t : {&X1_cut, &Y1_cut, &X2_cut, &Y2_cut, &X3_cut, &Y3_cut, &X4_cut, &Y4_cut}) t->redim(1, 19, 1, NTS);
}

void size_arc_box_data(int16_t NTS) {
    StructureData& d = data();
    size_plate_arrays(NTS);
    size_arc_polylines(NTS);
    d.xbox.redim(1, 12, 1, 19, 1, NTS);
    d.ybox.redim(1, 12, 1, 19, 1, NTS);
    d.N_XY_qarc.redim(1, 19, 1, NTS);
    d.X_qarc.redim(1, 40, 1, 19, 1, NTS);
    d.Y_qarc.redim(1, 40, 1, 19, 1, NTS);
}

namespace {

struct Point {
    double x = 0, y = 0;
};

class SectionBuilder {
public:
    SectionBuilder(int16_t ks, ArcBoxLayout& L) : ks_(ks), L_(L), d_(data()) {}

    void run() {
        const int NG = L_.NG;
        XXarcYYarc(ks_);
        set_out(1, 0, 0);
        set_out(2, -d_.BILS(ks_), -d_.BILS(ks_) * d_.IILS(ks_));
        set_out(3, L_.xout(2), L_.yout(2) + d_.H0arc);
        out_on_arc(4, L_.xout(3) + 2 * d_.B1arc / 3);
        out_on_arc(5, L_.xout(3) + d_.B1arc);
        L_.xweb(1) = L_.xout(5);
        for (int j = 2; j <= NG; ++j) L_.xweb(j) = L_.xweb(j - 1) + d_.XWW(j - 1, ks_);
        out_on_arc(6, L_.xout(5) + d_.TW(1, ks_) / 2);
        for (int j = 2; j <= NG; ++j) out_on_arc(3 * j + 3, L_.xweb(j));

        for (int j = 1; j <= NG / 2; ++j) build_cell_outline(j);
        if (NG > 3) dividing_points();
        out_on_arc(7, box(12, 1).x);
        out_on_arc(8, box(11, 1).x);
        for (int e = 2; e <= NG / 2; ++e) {
            out_on_arc(3 * e + 4, box(12, e).x);
            out_on_arc(3 * e + 5, box(12, e).x);
        }
        mirror_outline();
        for (int j = 1; j <= NG / 2; ++j) {
            shallow_left_side(j);
            narrow_top(j);
            crossing_bottom_haunches(j);
        }
        mirror_cells();
        cuts();
    }

private:
    Point box(int k, int j) const { return {d_.xbox(k, j, ks_), d_.ybox(k, j, ks_)}; }
    void set_box(int k, int j, Point p) {
        d_.xbox(k, j, ks_) = p.x;
        d_.ybox(k, j, ks_) = p.y;
    }
    void set_out(int p, double x, double y) {
        L_.xout(p) = x;
        L_.yout(p) = y;
    }
    void out_on_arc(int p, double x) { set_out(p, x, arc(x)); }

    // Depth of the outer bottom, of the inner bottom that XXdarc/YYdarc hold, and of the top
    // lowered by d.
    double arc(double x) const { return depth_on_bottom(x, ks_); }
    double bot(double x) const { return depth_on_polyline(x, L_.XXdarc, L_.YYdarc); }
    double top(double x, double d) const { return depth_below_top(x, L_.xout, L_.yout, d); }

    // The contour of cell j of the left half and its inner bottom line. Cell 1 stands right of
    // the full web 1 and has no bottom haunch on its left; it also gets its points 11 and 12.
    void build_cell_outline(int j) {
        const bool first = j == 1;
        XX_YYarc_D(d_.T2(j, ks_), L_.XXdarc, L_.YYdarc, ks_);
        const double t = d_.T1(j, ks_);
        const double xL = first ? L_.xweb(1) + d_.TW(1, ks_) : L_.xweb(j) + d_.TW(j, ks_) / 2;
        const double xR = L_.xweb(j + 1) - d_.TW(j + 1, ks_) / 2;
        const double top_haunch = d_.THJY1 + t + d_.THJY2;
        Point p[13];
        p[1].x = first ? xL : xL + d_.BBJY;
        p[1].y = bot(p[1].x);
        p[2] = {xL, first ? p[1].y : bot(xL) - d_.BHJY};
        p[3] = {xL, top(xL, top_haunch)};
        p[4].x = p[3].x + d_.TBJY2;
        p[4].y = top(p[4].x, d_.THJY1 + t);
        p[5].x = p[3].x + d_.TBJY2 + d_.TBJY1;
        p[5].y = top(p[5].x, t);
        p[10].x = xR - d_.BBJY;
        p[10].y = bot(p[10].x);
        p[9] = {xR, (first ? bot(p[10].x) : bot(xR)) - d_.BHJY};
        p[8] = {xR, top(xR, top_haunch)};
        p[7].x = p[8].x - d_.TBJY2;
        p[7].y = top(p[7].x, d_.THJY1 + t);
        p[6].x = p[8].x - d_.TBJY2 - d_.TBJY1;
        p[6].y = top(p[6].x, t);
        const int last = first ? 12 : 10;
        if (first) {
            p[12].x = p[2].x + (p[9].x - p[2].x) / 3;
            p[12].y = bot(p[12].x);
            p[11].x = p[2].x + 2 * (p[9].x - p[2].x) / 3;
            p[11].y = bot(p[11].x);
        }
        for (int k = 1; k <= last; ++k) set_box(k, j, p[k]);

        int n = 0;
        const auto add = [&](Point q) {
            ++n;
            d_.X_qarc(n, j, ks_) = q.x;
            d_.Y_qarc(n, j, ks_) = q.y;
        };
        add(p[1]);
        for (int i = 3; i <= 39; ++i)
            if (L_.XXdarc(i) > p[1].x && L_.XXdarc(i) < p[10].x) add({L_.XXdarc(i), L_.YYdarc(i)});
        add(p[10]);
        d_.N_XY_qarc(j, ks_) = static_cast<int16_t>(n);
    }

    // Points 11 and 12 of the inner cells divide the bottom between point 12 of cell 1 and its
    // mirror image into NG - 2 equal parts.
    void dividing_points() {
        const double s = -2 * box(12, 1).x / (L_.NG - 2);
        double x = box(12, 1).x;
        for (int j = 2; j <= L_.NG / 2; ++j) {
            x += s;
            Point q;
            if (x < box(1, j).x) {
                q = box(1, j);
            } else if (x > box(10, j).x) {
                q = box(10, j);
            } else {
                XX_YYarc_D(d_.T2(j, ks_), L_.XXdarc, L_.YYdarc, ks_);
                q = {x, bot(x)};
            }
            set_box(11, j, q);
            set_box(12, j, q);
        }
    }

    void mirror_outline() {
        const int N = L_.N();
        const int R = static_cast<int>(std::nearbyint((N + 1) / 2.0));  // a half to the even one
        for (int i = 1; i <= R; ++i) set_out(N + 2 - i, -L_.xout(i), L_.yout(i));
    }

    // A: a left side too shallow for the top haunch.
    void shallow_left_side(int j) {
        Point p3 = box(3, j);
        const Point p2 = box(2, j);
        if (!(p2.y < p3.y)) return;
        const double h = p3.y - (d_.THJY1 + d_.THJY2) / 2;
        p3.y = h >= p2.y ? top(p3.x, d_.T1(j, ks_)) : h;
        set_box(3, j, p3);
        const Point p5 = box(5, j);
        set_box(4, j, {(p3.x + p5.x) / 2, (p3.y + p5.y) / 2});
    }

    // B: top haunches wider than the cell meet in its middle.
    void narrow_top(int j) {
        Point p[9];
        for (int k = 3; k <= 8; ++k) p[k] = box(k, j);
        if (!(2 * (d_.TBJY1 + d_.TBJY2) > p[8].x - p[3].x)) return;
        const double u = (p[8].x - p[3].x) / 2;
        if (u >= 0.0001) {
            const double xm = p[3].x + u;
            const double yl = xm < p[4].x ? p[3].y - u / (p[4].x - p[3].x) * (p[3].y - p[4].y)
                                          : p[4].y - (u - (p[4].x - p[3].x)) / (p[5].x - p[4].x) * (p[4].y - p[5].y);
            const double yr = xm > p[7].x ? p[8].y - u / (p[8].x - p[7].x) * (p[8].y - p[7].y)
                                          : p[7].y - (u - (p[8].x - p[7].x)) / (p[7].x - p[6].x) * (p[7].y - p[6].y);
            p[5] = p[6] = {xm, (yl + yr) / 2};
            if (p[4].x > p[5].x) p[4] = p[5];
            if (p[7].x < p[6].x) p[7] = p[6];
        } else {
            p[4] = p[3];
            p[5] = {p[3].x + u / 2, p[3].y};
            p[6] = {p[8].x - u / 2, p[8].y};
            p[7] = p[8];
        }
        for (int k = 4; k <= 7; ++k) set_box(k, j, p[k]);
    }

    // C: bottom haunches that cross each other.
    void crossing_bottom_haunches(int j) {
        const Point p1 = box(1, j), p2 = box(2, j), p9 = box(9, j), p10 = box(10, j);
        if (!(p10.x < p1.x)) return;
        const double w = p9.x - p2.x;
        const auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        if (2 * d_.BBJY > w && w > 0) {
            const double g = w / 2;
            const Point m = mid({p2.x + g, p2.y + g / d_.BBJY * d_.BHJY}, {p9.x - g, p9.y + g / d_.BBJY * d_.BHJY});
            set_box(1, j, m);
            set_box(10, j, m);
        } else if (2 * d_.BBJY > w) {
            set_box(10, j, p9);
            set_box(1, j, p2);
        } else {
            set_box(1, j, mid(p1, p10));
            set_box(10, j, mid(p1, p10));
        }
    }

    // The cells right of the axis are the mirror images of those left of it; the middle cell
    // of an even NG is made symmetric first.
    void mirror_cells() {
        const int NG = L_.NG;
        const auto mirrored = [](Point p) { return Point{-p.x, p.y}; };
        if (NG % 2 == 0) {
            const int m = NG / 2;
            for (int g = 1; g <= 5; ++g) set_box(11 - g, m, mirrored(box(g, m)));
        }
        for (int j = 1; j <= NG / 2; ++j) {
            const int k = NG - j;
            for (int i = 1; i <= 10; ++i) set_box(i, k, mirrored(box(11 - i, j)));
            set_box(11, k, mirrored(box(12, j)));
            set_box(12, k, mirrored(box(11, j)));
            d_.N_XY_qarc(k, ks_) = d_.N_XY_qarc(j, ks_);
            for (int i = 1; i <= d_.N_XY_qarc(j, ks_); ++i) {
                d_.X_qarc(i, k, ks_) = -d_.X_qarc(i, j, ks_);
                d_.Y_qarc(i, k, ks_) = d_.Y_qarc(i, j, ks_);
            }
        }
    }

    void cuts() {
        const int NG = L_.NG;
        const double s = 2 * d_.BILS(ks_) / NG;
        for (int j = 1; j <= NG - 1; ++j) {
            const double xc = -d_.BILS(ks_) + j * s;
            const Point p5 = box(5, j), p6 = box(6, j);
            Point c;
            if (xc < p5.x) {
                c = p5;
            } else if (xc > p6.x) {
                c = p6;
            } else {
                c.x = xc;
                if (p6.x - p5.x > 0.01)
                    y_at_x_on_segment(xc, p5.x, p5.y, p6.x, p6.y, c.y);
                else
                    c.y = (p5.y + p6.y) / 2;
            }
            L_.X1_cut(j, ks_) = L_.X2_cut(j, ks_) = c.x;
            L_.Y2_cut(j, ks_) = c.y;
            L_.Y1_cut(j, ks_) = top(c.x, 0);
        }
        for (int i = 1; i <= NG / 2; ++i) {
            const Point q = box(i == 1 ? 11 : 12, i);
            const double bottom = arc(q.x);
            L_.X3_cut(i, ks_) = L_.X4_cut(i, ks_) = q.x;
            L_.Y3_cut(i, ks_) = q.y;
            L_.Y4_cut(i, ks_) = bottom;
            L_.X3_cut(NG - i, ks_) = L_.X4_cut(NG - i, ks_) = -q.x;
            L_.Y3_cut(NG - i, ks_) = q.y;
            L_.Y4_cut(NG - i, ks_) = bottom;
        }
    }

    int16_t ks_;
    ArcBoxLayout& L_;
    StructureData& d_;
};

}  // namespace

void compute_section_geometry(int16_t ks, ArcBoxLayout& L) { SectionBuilder(ks, L).run(); }

}  // namespace qorvi
