// A grid of girder lines for the routine tests of jx, with its section files and the
// restraint blocks of .SUD as lurko2 lays them out.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/jx/test_support.h"
#include "runtime/fortran/io.h"

namespace jx {

// A restraint of .SUD: a spring matrix of a node, or a coupling between two nodes (rows of I,
// columns of J): its six diagonal terms, or all 36 terms row by row in `terms`.
struct Block {
    int32_t I = 0, J = 0;
    std::vector<float> diagonal;
    std::vector<float> terms = {};
};
// A pier of the directory: its section and groups of blocks.
struct Pier {
    int32_t section = 0;
    float eccentricity = 0;
    int32_t stage = 1;
    std::vector<std::vector<Block>> groups;
};

// .SUD as lurko2 lays it out: the directory, then per pier a heading, a node list, and per
// group its counts, node list and 6 x 6 matrices (a header and six rows each).
inline void write_sud(Scratch& s, const std::vector<Pier>& piers) {
    ftn::open(kSUD, s.c.project.file(".SUD"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    const auto P = static_cast<int32_t>(piers.size());
    ftn::write_rec(kSUD, 1, "(1I6)", P);
    ftn::write_rec(kSUD, 2, "(A1)", std::string(" "));
    int32_t K0 = P + 2;
    for (int32_t q = 1; q <= P; ++q) {
        const Pier& p = piers[q - 1];
        const auto groups = static_cast<int32_t>(p.groups.size());
        int32_t NB = 0, matrices = 0;
        for (const auto& g : p.groups) {
            matrices += static_cast<int32_t>(g.size());
            for (const Block& b : g) NB += b.I == b.J;
        }
        ftn::write_rec(kSUD, 2 + q, "(1I6,1F8.4,4I6)", p.section, p.eccentricity, groups, 1, p.stage, K0);
        ftn::write_rec(kSUD, K0 + 1, "(A1)", std::string("="));
        ftn::write_rec(kSUD, K0 + 2, "(4I4)", p.section, groups, NB, 2);
        for (int32_t r = K0 + 3; r <= K0 + 8; ++r) ftn::write_rec(kSUD, r, "(A1)", std::string(" "));
        int32_t r = K0 + 9;
        for (const auto& g : p.groups) {
            std::vector<int32_t> nodes;
            for (const Block& b : g)
                if (b.I == b.J) nodes.push_back(b.I);
            ftn::write_rec(kSUD, r, "(2I6)", static_cast<int32_t>(nodes.size()), static_cast<int32_t>(g.size()));
            ftn::write_rec(kSUD, r + 1, "(16I5)", nodes);
            for (int32_t k = r + 2; k <= r + 6; ++k) ftn::write_rec(kSUD, k, "(A1)", std::string(" "));
            int32_t p7 = r + 7;
            for (const Block& b : g) {
                ftn::write_rec(kSUD, p7, "(2I6)", b.I, b.J);
                for (int32_t row = 1; row <= 6; ++row) {
                    std::vector<float> values(6, 0.0f);
                    if (b.terms.empty()) values[row - 1] = b.diagonal[row - 1];
                    else values.assign(b.terms.begin() + 6 * (row - 1), b.terms.begin() + 6 * row);
                    ftn::write_rec(kSUD, p7 + row, "(6E13.6)", values);
                }
                p7 += 7;
            }
            r = p7;
        }
        K0 = r;
    }
}

// A grid of straight or curved girder lines, one node per girder on every section, plus
// `tips` cantilever nodes to the right of the last girder. Curved lines are concentric, turning
// towards the girders of higher number (the centre of the curve on their side).
struct Grid {
    Scratch s;
    Common& c = s.c;
    Grid(int32_t M, int32_t NG, float length, float spacing, float radius = 1.0e8f, int32_t tips = 0) {
        c.M = M, c.NG = NG, c.NTS = 1;
        c.kind = "PLA";
        c.E = 3.45e7f, c.G = 1.38e7f, c.DG = 25.0f;
        const double angle = static_cast<double>(length) / radius;
        int32_t n = 0;
        for (int32_t j = 1; j <= M + 1; ++j) {
            c.KTS(j) = 1;
            c.RR0(j) = radius;
            c.NTN(j) = NG + tips;
            const double theta = angle * (j - 1) / M;
            for (int32_t k = 1; k <= NG + tips; ++k) {
                ++n;
                if (k <= NG) c.NL(j, k) = n;
                const double offset = spacing * (k - 1.0), r = radius - offset;
                c.R(n) = static_cast<float>(r);
                c.XSS(n) = static_cast<float>(offset);
                c.X(n) = static_cast<float>(r * std::sin(theta));
                c.Y(n) = static_cast<float>(radius - r * std::cos(theta));
            }
        }
        c.NNODE = n;
        for (int32_t i = 1; i <= M; ++i) c.LL(i) = length / static_cast<float>(M);
        c.SX(1) = 0;
        for (int32_t i = 1; i <= M; ++i) c.SX(i + 1) = c.SX(i) + c.LL(i);
        c.NEQ = 6 * c.NNODE;
        c.pp = Mat{"pp", c.NEQ, 2};
        c.STAGEKEY = "****************";
        // Every element is cast in stage 1.
        c.NEW(0) = M;
        for (int32_t i = 1; i <= M; ++i) c.NEW(i) = i;
        NMAM(c);
    }
    // The section values: girders (I, J, A, Iz) and the deck per metre (SIR, SIRC, SARY, plates).
    void sections(float I, float J, float A, float Iz, float SIR, float SIRC, float SARY, float plates) {
        std::string se3, se1 = " ((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)\n";
        for (int32_t j = 1; j <= c.M + 1; ++j) {
            se3 += " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG)\n";
            for (int32_t g = 1; g <= c.NG; ++g)
                se3 += std::to_string(I) + " " + std::to_string(J) + " " + std::to_string(A) + " " + std::to_string(Iz) + "\n";
            se3 += " (T1.T2(J).J=1.NG-1)\n";
            for (int pass = 0; pass < 2; ++pass) {
                for (int32_t k = 1; k < c.NG; ++k) se3 += " " + std::to_string(plates / 2);
                se3 += "\n";
            }
        }
        for (int32_t k = 1; k <= c.NG + 1; ++k)
            se1 += std::to_string(SIR) + " " + std::to_string(SIRC) + " " + std::to_string(SARY) + "\n";
        s.file(".SE3", se3);
        s.file(".SE1", se1);
    }
    // The supports, listed for the profile layout (section and node of each spring matrix);
    // support nodes across cross-beam pieces shorter than `shorter` are carried.
    void supports(const std::vector<Pier>& piers, float shorter = kShortPiece) {
        for (const Pier& p : piers)
            for (const auto& g : p.groups)
                for (const Block& b : g)
                    if (b.I == b.J) {
                        ++c.MNS;
                        c.SUPSEC(c.MNS) = p.section, c.SNODE(c.MNS) = b.I;
                    }
        write_sud(s, piers);
        find_carried_nodes(c, shorter);
        read_couplings(c);
        ADAD(c);
    }
    // FORMKK, KKTREAT, LTLD, then `load` adds to the load columns before they are solved.
    void solve(const std::function<void()>& load = [] {}) {
        const int code = stop_code([&] {
            I0E0K0(c, 1);
            FORMKK(c, 1);
            KKTREAT(c);
            factorise(c);
        });
        if (code != -1) {
            std::string log;
            for (const std::string& line : s.log()) log += line + "\n";
            FAIL() << "the stage ended with STOP " << code << ":\n" << log;
        }
        load();
        solve_loads(c, c.pp.section(1, c.NEQ, 1));
    }
    float w(int32_t node) const { return c.pp(6 * node - 5, 1); }
};

inline std::vector<float> bearing(float kv, bool longitudinal) { return {kv, 1.0e6f, 0, 0, longitudinal ? 1.0e7f : 0.0f, 1.0e7f}; }

// A rigid pier under both girders of a section: a bearing pair (two spring matrices and,
// between them, a coupling block, empty on a pier that does not move).
inline Pier pier_pair(int32_t section, int32_t n1, int32_t n2, float kv, bool longitudinal) {
    const auto S = bearing(kv, longitudinal);
    return {section, 0.0f, 1, {{{n1, n1, S}, {n2, n1, std::vector<float>(6, 0.0f)}, {n2, n2, S}}}};
}

}  // namespace jx
