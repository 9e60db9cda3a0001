// The total stiffness of a stage: the installed girder elements, the cross beams next to them
// and the scaffold springs, each element matrix turned from its chord frame into the frames of
// its end nodes; and the stage loads (dead load, concentrated loads, form travellers).
#include <cmath>
#include <string>
#include <vector>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace jx {

namespace {

// The factor of the cross beams of section j: 0 when no element next to it is installed, half
// at the free end of a cantilever, full otherwise.
float cross_beam_factor(const Common& c, int32_t j) {
    if (j == 1) return c.WORK(1) != 0 ? 1.0f : 0.0f;
    if (j == c.M + 1) return c.WORK(c.M) != 0 ? 1.0f : 0.0f;
    const int installed = (c.WORK(j - 1) != 0) + (c.WORK(j) != 0);
    return installed == 2 ? 1.0f : installed == 1 ? 0.5f : 0.0f;
}

bool listed_in_TSEC(const Common& c, int32_t j) {
    for (int32_t i = 1; i <= c.NTSEC; ++i)
        if (c.TSEC(i) == j) return true;
    return false;
}

// The area of element e of girder g of the precast T-girders: the mean of its two end sections
// in .SE6 (open on kSE6).
float precast_area(const Common& c, int32_t e, int32_t g) {
    ftn::rewind(kSE6);
    Vec areas{"TAREA", kMaxPrecastGirders};
    for (int32_t j = 1; j < e; ++j) {
        engine::skip(kSE6);
        ftn::read_list(kSE6, areas.section(1, c.NG));
    }
    engine::skip(kSE6);
    ftn::read_list(kSE6, areas.section(1, c.NG));
    const float a = areas(g);
    engine::skip(kSE6);
    ftn::read_list(kSE6, areas.section(1, c.NG));
    return 0.5f * a + 0.5f * areas(g);
}

// A cross-beam piece from node na to node nb into KK. The short piece across which node `end`
// is carried (0: none) strains only with that node's own deformation: its end block of the
// node goes onto those unknowns alone. Any other piece at a carried node goes in through the
// nodes that carry it.
void add_cross_beam(Common& c, const Mat& K, int32_t na, int32_t nb, int32_t end) {
    if (end != 0) {
        const int32_t b = 6 * end - 6, o = end == na ? 0 : 6;
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t s = 1; s <= r; ++s) c.KK(IP(b + r, b + s, c.IAD)) += K(o + r, o + s);
        return;
    }
    if (!is_carried(c, na) && !is_carried(c, nb)) return INTO12(c, K, na, nb);
    std::vector<double> full(144);
    for (int32_t r = 1; r <= 12; ++r)
        for (int32_t s = 1; s <= 12; ++s) full[static_cast<std::size_t>(12 * (r - 1) + s - 1)] = K(r, s);
    const int32_t nodes[2] = {na, nb};
    add_carried(c, nodes, full);
}

void report_total(float total) {
    for (int unit : {kLog, ftn::kConsole, kJX6}) ftn::write(unit, "(' 本期恒载总重: ',F16.4,' KN')", total);
}

}  // namespace

Mat FORMKC12(const Common& c, float I, float J, float shear, float Iz, float A, float L) {
    const Mat S1 = FORM1KC(c, I, J, L, shear), S2 = FORM2KC(c, Iz, A, L);
    static constexpr int32_t a[6] = {1, 2, 3, 7, 8, 9}, b[6] = {4, 5, 6, 10, 11, 12};
    Mat K{"K", 12, 12};
    for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) {
            K(a[p], a[q]) = S1(p + 1, q + 1);
            K(b[p], b[q]) = S2(p + 1, q + 1);
        }
    return K;
}

Mat LTG(float A1, float A2) {
    Mat T{"T", 12, 12};
    const float c1 = std::cos(A1), s1 = std::sin(A1), c2 = std::cos(A2), s2 = std::sin(A2);
    for (int32_t i : {1, 4, 7, 10}) T(i, i) = 1;
    T(2, 2) = T(3, 3) = T(5, 5) = T(6, 6) = c1;
    T(2, 3) = T(5, 6) = s1;
    T(3, 2) = T(6, 5) = -s1;
    T(8, 8) = T(9, 9) = T(11, 11) = T(12, 12) = c2;
    T(8, 9) = T(11, 12) = s2;
    T(9, 8) = T(12, 11) = -s2;
    return T;
}

void ROTATION(float A1, float A2, Mat& K) {
    Mat T = LTG(A1, A2);
    Mat W{"W", 12, 12};
    MUL(12, 12, 12, K, T, W);
    // The transpose: the eight sine terms change their sign.
    for (auto [i, j] : {std::pair{2, 3}, {5, 6}, {3, 2}, {6, 5}, {8, 9}, {11, 12}, {9, 8}, {12, 11}}) T(i, j) = -T(i, j);
    MUL(12, 12, 12, T, W, K);
}

void REVERSE(Mat& A) {
    for (int32_t i = 1; i <= 12; ++i)
        for (int32_t j = i + 1; j <= 12; ++j) std::swap(A(i, j), A(j, i));
}

void distribute_load(Common& c, const engine::ReadPlace& at, const char* what, int32_t i, float x, int32_t g, float P) {
    int32_t N = 0;
    for (int32_t e = 1; e <= c.M && N == 0; ++e)
        if (c.SX(e) <= x && x < c.SX(e + 1)) N = e;
    // A load at the very end of the girder belongs to its last node.
    if (N == 0 && x == c.SX(c.M + 1)) N = c.M;
    // Given to an element it does not stand on, the load would act at a wrong place.
    if (N == 0) refuse_abscissa(c, at, c.ISTG, what, i, x);
    const float a = x - c.SX(N);
    const float P1 = (c.LL(N) - a) * P / c.LL(N), P2 = P - P1;
    c.pp(6 * c.NL(N, g) - 5, 1) += P1;
    c.pp(6 * c.NL(N + 1, g) - 5, 1) += P2;
}

void FORMKK(Common& c, int32_t ISTG) {
    c.KK.fill(0);

    DEADLOAD(c, deck_stage(c) ? 2 : 1);
    report_total(c.TOTAL);

    for (int32_t i = 1; i <= c.NVLOAD; ++i)
        distribute_load(c, c.VLOAD_at, "竖向集中力", i, c.VLOAD(i, 1), static_cast<int32_t>(c.VLOAD(i, 2)),
                        c.VLOAD(i, 3));

    for (int32_t i = 1; i <= c.NHLOAD; ++i) {
        const auto s = static_cast<int32_t>(c.HLOAD(i, 1)), g = static_cast<int32_t>(c.HLOAD(i, 2));
        const float d = c.HLOAD(i, 3), FX = c.HLOAD(i, 4), FZ = c.HLOAD(i, 5);
        const int32_t n = c.NL(s, g), t = c.KTS(s);
        c.pp(6 * n - 4, 1) = c.pp(6 * n - 4, 1) - (d - c.YSC(t)) * FX;
        c.pp(6 * n, 1) += FX;
        c.pp(6 * n - 3, 1) += (d - c.YCC(t)) * FZ;
        c.pp(6 * n - 1, 1) += FZ;
    }

    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t i = 1; i <= c.NTLOAD; ++i)
            if (static_cast<int32_t>(c.TLOAD(i, 2)) == g)
                distribute_load(c, c.TLOAD_at, "挂篮荷载", i, c.TLOAD(i, 1), g, c.TLOAD(i, 3));

    const bool areas_of_precast = precast_tee(c) && ISTG == 1;
    if (areas_of_precast) ftn::open(kSE6, c.project.file(".SE6"), ftn::Status::Old);
    for (int32_t g = 1; g <= c.NG; ++g) {
        CIXYDA(c, g);
        for (int32_t e = 1; e <= c.M; ++e) {
            if (c.WORK(e) == 0) continue;
            if (areas_of_precast) c.CA(e) = precast_area(c, e, g);
            int32_t na = 0, nb = 0;
            CIIJJ(c, na, nb, e, g);
            const float L = CL(c, e, g), R1 = c.R(na), R2 = c.R(nb);
            Mat K = FORMKC12(c, c.CIX(e), c.CID(e), 0.0f, c.CIY(e), c.CA(e), L);
            float a2a = 0, a2b = 0;
            KC_ARM(c, na, nb, a2a, a2b, K);
            const float A1 = prestress::half_turn(L, R1, R2), A2 = -A1;
            ROTATION(A1, A2, K);
            INTO12(c, K, na, nb);
            if (creeps(c, e)) CREEP(c, ISTG, e, g, K, L, A1, A2, na, nb);
            if (c.KGUALAN != 0) {
                // The end moments of the mode's free curvature, turned from the chord into the
                // node frames as LTG turns them: equal and opposite along the chord, so the
                // pair is in equilibrium on a curved element too.
                for (int32_t m = 1; m <= 2; ++m) {
                    const float q = c.E * c.CIX(e) / (c.RU(c.KTS(e), m) + c.RU(c.KTS(e + 1), m));
                    Vec v{"V", 12};
                    v(2) = -q * std::sin(A1), v(3) = q * std::cos(A1);
                    v(8) = q * std::sin(A2), v(9) = -q * std::cos(A2);
                    INTO1PP(na, nb, m, v, c.PSUN);
                }
            }
        }
    }
    if (areas_of_precast) ftn::close(kSE6);

    for (int32_t j = 1; j <= c.M + 1; ++j) {
        if (areas_of_precast && !listed_in_TSEC(c, j)) continue;
        const float f = cross_beam_factor(c, j);
        if (f == 0) continue;
        SIXDA(c, j);
        SIYSA(c, j);
        for (int32_t k = 1; k <= c.NTN(j) - 1; ++k) {
            const float L = SL(c, j, k);
            int32_t na = 0, nb = 0;
            SIIJJ(c, na, nb, j, k);
            const int32_t end = carried_end(c, na, nb);
            // A piece of no length holds its carried node rigidly: it has no stiffness to add.
            if (end != 0 && L == 0) continue;
            Mat K = FORMKC12(c, c.SIX(k) * f, c.SID(k) * f, c.SAS(k) * f, c.SIY(k) * f, c.SAA(k) * f, L);
            float a2a = 0, a2b = 0;
            KC_ARM(c, na, nb, a2a, a2b, K);
            ROTATION(kCrossBeamAngle, kCrossBeamAngle, K);
            add_cross_beam(c, K, na, nb, end);
        }
    }

    for (const ScaffoldNode& s : scaffold_nodes(c))
        for (int32_t r : {6 * s.node - 5, 6 * s.node - 1, 6 * s.node}) c.KK(c.IAD(r)) += kScaffoldSpring;

    ftn::write_list(kLog, "总刚度矩阵形成");
}

}  // namespace jx
