// The envelopes of one girder and stage: the section values of the rewritten .CB2 spread over
// the span positions (moments, axial forces) and the nodes (shears, third component), the span
// ends extrapolated from inside the span, the support moments shaved by a share of the support
// reaction (an end support free to rotate carries none), the support shears averaged, and the
// girder's ranges widened.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engines/ry5/ry5.h"
#include "engines/shared/curves.h"
#include "runtime/fortran/io.h"

namespace ry5 {

using engine::AMINMUM;
using engine::LINE2;
using engine::PARABOLA;

void read_girder_block(Common& c) {
    SectionEnvelopes& e = c.sections;
    std::string text;
    ftn::read(kCB2, "(1A16)", text);
    for (int k = 1; k <= c.NI; ++k) {
        engine::skip(kCB2);
        ftn::read(kCB2, "(1A16)", text);
        ftn::read_list(kCB2, e.MXMAX(k), e.FFMAX(k), e.IMXMAX(k), e.MXMIN(k), e.FFMIN(k), e.IMXMIN(k), e.MXD(k));
        engine::skip(kCB2);
        ftn::read_list(kCB2, e.QYMAX(k), e.IQYMAX(k), e.QYMIN(k), e.IQYMIN(k), e.QYDEAD(k));
        engine::skip(kCB2);
        if (c.shear_flow())
            ftn::read_list(kCB2, e.TZMAX(k), e.QRMAX(k), e.ITZMAX(k), e.TZMIN(k), e.QRMIN(k), e.ITZMIN(k));
        else ftn::read_list(kCB2, e.TZMAX(k), e.ITZMAX(k), e.TZMIN(k), e.ITZMIN(k));
    }
}

namespace {

// The three position arrays of the moments.
Vec* moment_arrays(GirderEnvelopes& v, int i) {
    Vec* arrays[] = {&v.MXMAXP, &v.MXMINP, &v.MXDP};
    return arrays[i];
}

// Step 2 and 3: positions and the moments and axial forces at the computing sections.
void positions(Common& c) {
    GirderEnvelopes& v = c.girder;
    const SectionEnvelopes& e = c.sections;
    const std::span<const int32_t> nodes = c.INF.section(1, c.NI, 1);  // the node of each section
    for (int j = 1; j <= c.NSPAN_2; ++j) {
        for (int i = c.ZN(j); i <= c.ZN(j + 1); ++i) {
            const int p = i + j - 1;
            v.XPOS(p) = c.X(i);
            for (int k = 1; k <= c.NI; ++k) {
                if (nodes[static_cast<std::size_t>(k - 1)] != i) continue;
                v.MXMAXP(p) = e.MXMAX(k);
                v.MXMINP(p) = e.MXMIN(k);
                v.MXDP(p) = e.MXD(k);
                v.FMAXP(p) = e.FFMAX(k);
                v.FMINP(p) = e.FFMIN(k);
            }
        }
    }
}

// Step 4: the moments at the span ends from inside the span.
void span_ends(Common& c) {
    GirderEnvelopes& v = c.girder;
    for (int j = 1; j <= c.NSPAN_2; ++j) {
        const int n = c.ZN(j + 1) - c.ZN(j) + 1;
        const int f = c.ZN(j) + j - 1, l = f + n - 1;
        for (int a = 0; a < 3; ++a) {
            Vec& V = *moment_arrays(v, a);
            if (n >= 5) {
                V(f) = PARABOLA({v.XPOS(f + 1), v.XPOS(f + 2), v.XPOS(f + 3)}, {V(f + 1), V(f + 2), V(f + 3)}, v.XPOS(f));
                V(l) = PARABOLA({v.XPOS(l - 3), v.XPOS(l - 2), v.XPOS(l - 1)}, {V(l - 3), V(l - 2), V(l - 1)}, v.XPOS(l));
            } else if (n == 4) {
                V(f) = LINE2({v.XPOS(f + 1), v.XPOS(f + 2)}, {V(f + 1), V(f + 2)}, v.XPOS(f));
                V(l) = LINE2({v.XPOS(l - 2), v.XPOS(l - 1)}, {V(l - 2), V(l - 1)}, v.XPOS(l));
            } else if (n == 3) {
                V(f) = V(f + 1);
                V(l) = V(l - 1);
            }
        }
    }
}

// Step 5: shears and third component at the computing sections.
void node_values(Common& c) {
    GirderEnvelopes& v = c.girder;
    const SectionEnvelopes& e = c.sections;
    for (int k = 1; k <= c.NI; ++k) {
        const int i = c.INF(k, 1);
        v.QYMAXN(i) = e.QYMAX(k);
        v.QYMINN(i) = e.QYMIN(k);
        v.QYDN(i) = e.QYDEAD(k);
        v.TZMAXN(i) = e.TZMAX(k);
        v.TZMINN(i) = e.TZMIN(k);
        v.QRMAXN(i) = e.QRMAX(k);
        v.QRMINN(i) = e.QRMIN(k);
    }
}

// The support moment shaved by the share of one girder of the support reaction: the peak
// allowance of the elements a and c either side of the support (an end element counted on both
// sides), divided among the supports of one pier.
float shaving_moment(const Common& c, int k) {
    const int b = c.isup_2(k);
    const float R = c.VSH(k) / static_cast<float>(c.NG);
    const float a = b == 1 ? c.LL(1) : c.LL(b - 1);
    const float cc = b == c.M + 1 ? c.LL(c.M) : c.LL(b);
    float DM = engine::peak_allowance(R, a, cc);
    int n = 0;
    for (int s = 1; s <= c.NS_2; ++s)
        if (c.isup_1(s) == c.isup_1(k)) ++n;
    if (n >= 2) DM = DM / static_cast<float>(n);
    return DM;
}

// Step 6: moments, axial forces, shears and third component at every support. An end support
// that does not restrain the rotation carries no moment: its three moments are 0.
void supports(Common& c) {
    GirderEnvelopes& v = c.girder;
    const int last = c.M + 1;
    for (int k = 1; k <= c.NS_2; ++k) {
        const int b = c.isup_2(k);
        int J = 1;
        while (c.ZN(J) != b) ++J;
        const float DM = shaving_moment(c, k);
        const bool inner = b >= 2 && b <= c.M;
        for (int a = 0; a < 3; ++a) {
            Vec& V = *moment_arrays(v, a);
            if (c.PKROT(k) != 0) {
                if (b <= c.M) V(b + J - 1) = V(b + J) - DM;
                if (b >= 2) V(b + J - 2) = V(b + J - 3) - DM;
            } else if (inner) {
                const float shaved = AMINMUM(V(b + J - 3), V(b + J)) - DM;
                V(b + J - 2) = shaved;
                V(b + J - 1) = shaved;
            } else {
                V(b == last ? b + J - 2 : b + J - 1) = 0;
            }
        }
        for (Vec* F : {&v.FMAXP, &v.FMINP}) {
            if (inner) {
                const float mean = ((*F)(b + J - 3) + (*F)(b + J)) / 2;
                (*F)(b + J - 2) = mean;
                (*F)(b + J - 1) = mean;
            } else if (b == last) {
                (*F)(b + J - 2) = (*F)(b + J - 3);
            } else {
                (*F)(b + J - 1) = (*F)(b + J);
            }
        }
        std::vector<Vec*> nodes = {&v.QYMAXN, &v.QYMINN, &v.QYDN, &v.TZMAXN, &v.TZMINN};
        if (c.shear_flow()) nodes.insert(nodes.end(), {&v.QRMAXN, &v.QRMINN});
        for (Vec* N : nodes) {
            if (inner) (*N)(b) = ((*N)(b - 1) + (*N)(b + 1)) / 2;
            else if (b == last) (*N)(b) = (*N)(c.M);
            else (*N)(b) = (*N)(2);
        }
    }
}

// Step 7: shears and third component at the girder ends that stand on a support, from the
// nodes of the end span.
void girder_ends(Common& c) {
    GirderEnvelopes& v = c.girder;
    const Vec& X = c.X;
    const int M = c.M;
    for (Vec* N : {&v.QYMAXN, &v.QYMINN, &v.QYDN, &v.TZMAXN, &v.TZMINN, &v.QRMAXN, &v.QRMINN}) {
        Vec& V = *N;
        if (c.isup_2(1) == 1) {
            const int d = c.isup_2(2) - c.isup_2(1);
            if (d >= 4) V(1) = PARABOLA({X(2), X(3), X(4)}, {V(2), V(3), V(4)}, X(1));
            else if (d == 3) V(1) = V(3) + (V(2) - V(3)) * (X(3) - X(1)) / (X(3) - X(2));
            else if (d == 2) V(1) = V(2);
        }
        if (c.isup_2(c.NS_2) == M + 1) {
            const int d = c.isup_2(c.NS_2) - c.isup_2(c.NS_2 - 1);
            if (d >= 4) V(M + 1) = PARABOLA({X(M - 2), X(M - 1), X(M)}, {V(M - 2), V(M - 1), V(M)}, X(M + 1));
            else if (d == 3) V(M + 1) = V(M - 1) + (V(M) - V(M - 1)) * (X(M + 1) - X(M - 1)) / (X(M) - X(M - 1));
            else if (d == 2) V(M + 1) = V(M);
        }
    }
}

void widen_ranges(Common& c, int g) {
    const GirderEnvelopes& v = c.girder;
    for (int p = 1; p <= c.M + c.NSPAN_2; ++p) {
        if (v.MXMAXP(p) > c.GMXMAX(g)) c.GMXMAX(g) = v.MXMAXP(p);
        if (v.MXMINP(p) < c.GMXMIN(g)) c.GMXMIN(g) = v.MXMINP(p);
    }
    for (int i = 1; i <= c.M + 1; ++i) {
        if (v.QYMAXN(i) > c.GQYMAX(g)) c.GQYMAX(g) = v.QYMAXN(i);
        if (v.QYMINN(i) < c.GQYMIN(g)) c.GQYMIN(g) = v.QYMINN(i);
    }
}

}  // namespace

void form_envelopes(Common& c, int g) {
    // Every girder and stage starts from zero, so that a position or node that is no
    // computing section never shows the values of another girder.
    GirderEnvelopes& v = c.girder;
    for (Vec* a : {&v.XPOS, &v.MXMAXP, &v.MXMINP, &v.MXDP, &v.FMAXP, &v.FMINP, &v.QYMAXN, &v.QYMINN, &v.QYDN,
                   &v.TZMAXN, &v.TZMINN, &v.QRMAXN, &v.QRMINN})
        a->fill(0);
    positions(c);
    span_ends(c);
    node_values(c);
    supports(c);
    girder_ends(c);
    widen_ranges(c, g);
}

}  // namespace ry5
