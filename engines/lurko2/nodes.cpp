// The grillage nodes: the supports placed across their cross beams, the node numbering, the
// design centre line and the plan coordinates of every node.
#include <cmath>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/prestress/bearings.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

constexpr const char* kUUG7 = " (UUG7(I),I=1,NG";

}  // namespace

void FORPPSUP(Common& c) {
    ftn::open(kPDA, c.project.file(".PDA"), ftn::Status::Old);
    Vec UUG7{"UUG7", kMaxGirders};
    std::vector<std::vector<float>> lines(static_cast<std::size_t>(c.MNS));
    std::vector<prestress::SupportAt> supports;
    for (int32_t k = 1; k <= c.MNS; ++k) {
        ftn::rewind(kPDA);
        for (int32_t found = 0; found < c.SUPSEC(k);) {
            std::string head;
            ftn::read(kPDA, "(1A12)", head);
            if (head == std::string(kUUG7).substr(0, 12)) ++found;
        }
        ftn::read_list(kPDA, UUG7.section(1, c.NG));
        const auto section = UUG7.section(1, c.NG);
        std::vector<float>& at = lines[static_cast<std::size_t>(k - 1)];
        at.assign(section.begin(), section.end());
        supports.push_back({c.SUPSEC(k), at, c.SUPECC(k) - c.XCC(c.KTS(c.SUPSEC(k)))});
    }
    ftn::close(kPDA);
    const std::vector<prestress::Place> places = prestress::place_supports(supports);
    for (int32_t k = 1; k <= c.MNS; ++k) {
        const prestress::Place& p = places[static_cast<std::size_t>(k - 1)];
        c.SUPGL(k) = p.GL;
        c.SUPGR(k) = p.GR;
        c.SUPDST(k) = p.distance;
    }
}

void number_nodes(Common& c) {
    std::vector<prestress::PlacedSupport> supports;
    for (int32_t k = 1; k <= c.MNS; ++k) {
        supports.push_back({c.SUPSEC(k), {c.SUPGL(k), c.SUPGR(k), c.SUPDST(k)}});
        if (c.SUPGL(k) == c.SUPGR(k)) continue;
        // The supports between lines on its cross beam so far, counted over their records of .PM3.
        int32_t between = 0, first = 0;
        for (int32_t j = 1; j <= k; ++j) {
            if (c.SUPSEC(j) != c.SUPSEC(k) || c.SUPGL(j) == c.SUPGR(j)) continue;
            ++between;
            if (first == 0) first = j;
        }
        const auto at = [&](int32_t j) { return c.SUP_at.at(static_cast<std::size_t>(j - 1)); };
        check_limit(at(first).through(at(k)), "截面 " + std::to_string(c.SUPSEC(k)) + " 横梁上主梁之间的支座数", between,
                    kMaxBeamSupports);
    }
    const prestress::GridNodes g = prestress::number_nodes(supports, c.M + 1, c.NG);
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        c.NTN(i) = g.NTN[static_cast<std::size_t>(i - 1)];
        for (int32_t l = 1; l <= c.NG; ++l) c.NL(i, l) = g.NL[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(l - 1)];
    }
    for (int32_t k = 1; k <= c.MNS; ++k) c.SNODE(k) = g.node[static_cast<std::size_t>(k - 1)];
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
