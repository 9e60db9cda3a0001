// The grillage nodes: the supports placed across their cross beams, the node numbering, the
// design centre line and the plan coordinates of every node.
#include <cmath>
#include <string>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

constexpr const char* kUUG7 = " (UUG7(I),I=1,NG";

}  // namespace

void FORPPSUP(Common& c) {
    ftn::open(kPDA, c.project.file(".PDA"), ftn::Status::Old);
    Vec UUG7{"UUG7", kMaxGirders};
    for (int32_t k = 1; k <= c.MNS; ++k) {
        ftn::rewind(kPDA);
        for (int32_t found = 0; found < c.SUPSEC(k);) {
            std::string head;
            ftn::read(kPDA, "(1A12)", head);
            if (head == std::string(kUUG7).substr(0, 12)) ++found;
        }
        ftn::read_list(kPDA, UUG7.section(1, c.NG));
        // A support outside the outer girder lines stands on the outer girder line.
        float E = c.SUPECC(k) - c.XCC(c.KTS(c.SUPSEC(k)));
        if (E < UUG7(1)) E = UUG7(1);
        if (E > UUG7(c.NG)) E = UUG7(c.NG);
        bool placed = false;
        for (int32_t l = 1; l <= c.NG && !placed; ++l)
            if (std::fabs(E - UUG7(l)) < 0.01f) {
                c.SUPGL(k) = c.SUPGR(k) = l;
                c.SUPDST(k) = 0;
                placed = true;
            }
        for (int32_t j = 2; j <= c.NG && !placed; ++j)
            if ((j == 2 && UUG7(2) > E) || (j == c.NG && UUG7(c.NG - 1) < E) || (UUG7(j - 1) < E && E < UUG7(j))) {
                c.SUPGL(k) = j - 1;
                c.SUPGR(k) = j;
                c.SUPDST(k) = E - UUG7(j - 1);
                placed = true;
            }
    }
    ftn::close(kPDA);
}

void NTNNTN(Common& c) {
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        c.NTN(i) = c.NG;
        for (int32_t k = 1; k <= c.MNS; ++k)
            if (c.SUPSEC(k) == i && c.SUPGL(k) != c.SUPGR(k)) ++c.NTN(i);
    }
}

void NLNL(Common& c) {
    c.NL(1, 1) = 1;
    for (int32_t i = 2; i <= c.M + 1; ++i) c.NL(i, 1) = c.NL(i - 1, 1) + c.NTN(i - 1);
    int32_t sum = 0;
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        sum += c.NTN(i);
        c.NL(i, c.NG) = sum;
    }
    for (int32_t i = 1; i <= c.M + 1; ++i)
        for (int32_t m = 2; m <= c.NG - 1; ++m) {
            int32_t u = 0;
            for (int32_t k = 1; k <= c.MNS; ++k)
                if (c.SUPSEC(k) == i && c.SUPGL(k) == m - 1 && c.SUPGR(k) == m) ++u;
            c.NL(i, m) = c.NL(i, m - 1) + u + 1;
        }
}

void SUP1(Common& c) {
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        int32_t count = 0, pl = 0, pr = 0, between = 0;
        for (int32_t k = 1; k <= c.MNS; ++k) {
            if (c.SUPSEC(k) != i) continue;
            if (c.SUPGL(k) == c.SUPGR(k)) {
                c.SNODE(k) = c.NL(i, c.SUPGL(k));
                continue;
            }
            check_limit("支座数(横梁上)", ++between, kMaxBeamSupports);
            count = c.SUPGL(k) == pl || c.SUPGR(k) == pr ? count + 1 : 1;
            c.SNODE(k) = c.NL(i, c.SUPGL(k)) + count;
            pl = c.SUPGL(k);
            pr = c.SUPGR(k);
        }
    }
}

void XYXY(Common& c) {
    const prestress::CentreLine line{c.M, c.NG, c.RR0, c.LL, c.KTS, c.XCC};
    prestress::girder_line_points(kPDA, c.project.file(".PDA"), line,
                                  [&](int32_t g, float X, float Y, float A, int32_t j, float D) {
                                      c.X0(g) = X, c.Y0(g) = Y, c.A0(g) = A;
                                      const int32_t n = c.NL(g, j);
                                      c.XSS(n) = D;
                                      c.R(n) = c.RR0(g) - D;
                                      XJYJ(X, Y, A, D, c.X(n), c.Y(n));
                                  });
}

void XYXYXY(Common& c) {
    XYXY(c);
    for (int32_t k = 1; k <= c.MNS; ++k) {
        if (c.SUPGL(k) == c.SUPGR(k)) continue;
        const int32_t i = c.SUPSEC(k), g = c.NL(i, c.SUPGL(k)), h = c.NL(i, c.SUPGR(k)), n = c.SNODE(k);
        const float dx = c.X(h) - c.X(g), dy = c.Y(h) - c.Y(g);
        const float s = std::sqrt(dx * dx + dy * dy);
        c.X(n) = c.X(g) + dx * c.SUPDST(k) / s;
        c.Y(n) = c.Y(g) + dy * c.SUPDST(k) / s;
        c.XSS(n) = c.SUPECC(k);
        // The radius of a support node is measured like that of a girder-line node: the road
        // centre-line radius less the node's offset.
        c.R(n) = c.RR0(i) - c.XSS(n);
    }
}

}  // namespace lurko2
