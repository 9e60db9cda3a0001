// Support nodes carried by their neighbours across short cross-beam pieces. A bearing a few
// centimetres or millimetres from a girder line has a node of its own on the cross beam, and
// the piece of cross beam between them is so short that its stiffness, some EI/d³, drowns the
// rest of the grid: the total stiffness would hold the piece's rigid-body motion only as the
// difference of huge numbers, and the factorisation would lose the grid in their round-off.
// So the displacements of such a node S are solved as those of its neighbour M carried rigidly
// across the piece plus the piece's own deformation δ:
//
//     u_S = A u_M + δ_S,   A: w_S = w_M + e θl_M, u_S = u_M − e θv_M (e from M to S)
//
// in the frames of the nodes (the cross beam's, turned as its element matrix turns). A beam
// element does no work in a rigid-body motion, so the short piece stores the strain energy
// δ_Sᵀ K_SS δ_S with K_SS the end block of S of its element matrix, whatever M does; every other
// stiffness and load at S reaches the unknowns through u_S = A u_M + δ_S (Tᵀ K T, Tᵀ F). The
// model is the same beam grid, only solved in better conditioned unknowns. A neighbour M may
// itself be carried (two bearings close together near a line), the chain ending at a node that
// is not: the nearest girder line across short pieces, else the first node of the run. A piece
// whose two nodes the coordinates of .PMG do not tell apart holds S rigidly: δ_S = 0.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/jx/jx.h"

namespace jx {

namespace {

std::size_t z(int32_t i) { return static_cast<std::size_t>(i); }

bool is_support(const Common& c, int32_t n) {
    for (int32_t k = 1; k <= c.MNS; ++k)
        if (c.SNODE(k) == n) return true;
    return false;
}

bool is_line(const Common& c, int32_t i, int32_t n) {
    for (int32_t g = 1; g <= c.NG; ++g)
        if (c.NL(i, g) == n) return true;
    return false;
}

// The rigid transfer across a cross-beam piece of length L from the node `from` to the node
// `to`, in the nodes' frames. Along the chord (from the lower node to the higher one) the far
// end moves as w2 = w1 − L θy1 out of the plane and v2 = v1 + L θz1 in it, as FORM1KC and
// FORM2KC have it; the chord frame is turned from the nodes' frames as the cross beam's element
// matrix is (ROTATION), so A = Rᵀ A_chord R.
Block6 transfer(float L, int32_t from, int32_t to) {
    const double e = to > from ? L : -static_cast<double>(L);
    Block6 chord{};
    for (int i = 0; i < 6; ++i) chord[z(i)][z(i)] = 1;
    chord[0][2] = -e;
    chord[5][3] = e;
    const Mat T = LTG(kCrossBeamAngle, kCrossBeamAngle);
    Block6 A{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k)
                for (int l = 0; l < 6; ++l) A[z(i)][z(j)] += double{T(k + 1, i + 1)} * chord[z(k)][z(l)] * T(l + 1, j + 1);
    return A;
}

Block6 product(const Block6& a, const Block6& b) {
    Block6 p{};
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j)
            for (std::size_t k = 0; k < 6; ++k) p[i][j] += a[i][k] * b[k][j];
    return p;
}

// The carried nodes of section i: the nodes of each run of pieces shorter than `shorter`, each
// carried by its neighbour towards the run's root.
void carry_section(Common& c, int32_t i, float shorter) {
    const int32_t first = NL1(c, i), last = NLR(c, i);
    int32_t a = first;
    while (a < last) {
        int32_t b = a;
        while (b < last && SL(c, i, b - first + 1) < shorter) ++b;
        if (b == a) {
            ++a;
            continue;
        }
        // The run a..b: each support node moves towards the girder line nearest along the run,
        // or towards a when the run has none.
        std::vector<double> at(z(b - a + 1), 0.0);
        for (int32_t n = a + 1; n <= b; ++n) at[z(n - a)] = at[z(n - a - 1)] + SL(c, i, n - first);
        for (int32_t n = a; n <= b; ++n) {
            if (!is_support(c, n) || is_line(c, i, n)) continue;
            int32_t root = a;
            double nearest = -1;
            for (int32_t l = a; l <= b; ++l) {
                if (!is_line(c, i, l)) continue;
                const double d = std::fabs(at[z(l - a)] - at[z(n - a)]);
                if (nearest < 0 || d < nearest) nearest = d, root = l;
            }
            if (root == n) continue;
            const int32_t master = root < n ? n - 1 : n + 1;
            const float L = node_distance(c, master, n);
            c.carried.push_back({n, master, L == 0, transfer(L, master, n)});
        }
        a = b;
    }
}

const CarriedNode* find_carried(const Common& c, int32_t n) {
    for (const CarriedNode& s : c.carried)
        if (s.node == n) return &s;
    return nullptr;
}

// Adds the 6 x 6 block B (rows of unknown node m, columns of unknown node k) into KK, each
// symmetric pair of terms once.
void add_to_profile(Common& c, int32_t m, int32_t k, const Block6& B) {
    for (int32_t r = 1; r <= 6; ++r)
        for (int32_t s = 1; s <= 6; ++s) {
            const int32_t I = 6 * m - 6 + r, J = 6 * k - 6 + s;
            if (I >= J) c.KK(IP(I, J, c.IAD)) += B[z(r - 1)][z(s - 1)];
        }
}

}  // namespace

void find_carried_nodes(Common& c, float shorter) {
    c.carried.clear();
    for (int32_t i = 1; i <= c.M + 1; ++i) carry_section(c, i, shorter);
    // Masters before the nodes they carry: a node joins once its master is carried by none or
    // has joined.
    std::vector<CarriedNode> ordered;
    const auto joined = [&](int32_t n) {
        return std::any_of(ordered.begin(), ordered.end(), [&](const CarriedNode& o) { return o.node == n; });
    };
    while (ordered.size() < c.carried.size())
        for (const CarriedNode& s : c.carried)
            if (!joined(s.node) && (!is_carried(c, s.master) || joined(s.master))) ordered.push_back(s);
    c.carried = ordered;
}

bool is_carried(const Common& c, int32_t n) { return find_carried(c, n) != nullptr; }

std::vector<Carrier> carriers(const Common& c, int32_t n) {
    Block6 unit{};
    for (std::size_t i = 0; i < 6; ++i) unit[i][i] = 1;
    const CarriedNode* s = find_carried(c, n);
    if (!s) return {{n, unit}};
    std::vector<Carrier> list;
    if (!s->rigid) list.push_back({n, unit});
    for (const Carrier& m : carriers(c, s->master)) list.push_back({m.node, product(s->A, m.T)});
    return list;
}

int32_t carried_end(const Common& c, int32_t na, int32_t nb) {
    if (const CarriedNode* s = find_carried(c, nb); s && s->master == na) return nb;
    if (const CarriedNode* s = find_carried(c, na); s && s->master == nb) return na;
    return 0;
}

void add_carried(Common& c, std::span<const int32_t> nodes, const std::vector<double>& K) {
    const std::size_t n = nodes.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (const Carrier& ta : carriers(c, nodes[a]))
                for (const Carrier& tb : carriers(c, nodes[b])) {
                    // Taᵀ K_ab Tb, added where it lies in the lower triangle.
                    if (ta.node < tb.node) continue;
                    Block6 B{};
                    for (std::size_t r = 0; r < 6; ++r)
                        for (std::size_t s = 0; s < 6; ++s) {
                            double sum = 0;
                            for (std::size_t p = 0; p < 6; ++p)
                                for (std::size_t q = 0; q < 6; ++q)
                                    sum += ta.T[p][r] * K[(6 * a + p) * 6 * n + 6 * b + q] * tb.T[q][s];
                            B[r][s] = sum;
                        }
                    add_to_profile(c, ta.node, tb.node, B);
                }
}

void couple_carried(Common& c, int32_t a, int32_t b) {
    if (!is_carried(c, a) && !is_carried(c, b)) return;
    std::vector<int32_t> nodes;
    for (int32_t n : {a, b})
        for (const Carrier& t : carriers(c, n)) nodes.push_back(t.node);
    const int32_t lowest = *std::min_element(nodes.begin(), nodes.end());
    for (int32_t n : nodes)
        if (n > lowest && (c.COUPLED(n) == 0 || lowest < c.COUPLED(n))) c.COUPLED(n) = lowest;
}

void solve_loads(Common& c, std::span<float> B) {
    const auto at = [&](int32_t n, int32_t d) -> float& { return B[z(6 * n - 7 + d)]; };
    // Tᵀ F: the loads of a carried node reach its master (the deepest nodes first).
    for (auto s = c.carried.rbegin(); s != c.carried.rend(); ++s) {
        for (int32_t j = 1; j <= 6; ++j) {
            double sum = 0;
            for (int32_t i = 1; i <= 6; ++i) sum += s->A[z(i - 1)][z(j - 1)] * at(s->node, i);
            at(s->master, j) += static_cast<float>(sum);
        }
        if (s->rigid)
            for (int32_t d = 1; d <= 6; ++d) at(s->node, d) = 0;
    }
    SOLVE(c.NEQ, c.IAD, c.KK, B);
    // u_S = A u_M + δ_S (the masters first).
    for (const CarriedNode& s : c.carried)
        for (int32_t i = 1; i <= 6; ++i) {
            double sum = s.rigid ? 0.0 : at(s.node, i);
            for (int32_t j = 1; j <= 6; ++j) sum += s.A[z(i - 1)][z(j - 1)] * at(s.master, j);
            at(s.node, i) = static_cast<float>(sum);
        }
}

}  // namespace jx
