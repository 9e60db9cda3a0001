#include "prestress_input/tendons/shape_points.h"

#include <cmath>

#include "prestress_input/core/prestress_data.h"

namespace dalmetorn {
namespace {

TendonData& T() { return data().tendons; }

}  // namespace

int16_t shape_rows(int16_t count, bool self_symmetric) {
    return self_symmetric ? static_cast<int16_t>((count + 1) / 2) : count;
}

PointAdd add_control_point(int16_t k, int16_t jg, int16_t a, double y) {
    TendonData& t = T();
    const int16_t n = t.NNT(k, jg);
    for (int j = 1; j <= n; ++j)
        if (t.KSECT(k, j, jg) == a) return PointAdd::Duplicate;
    if (n < 1 || a > t.KSECT(k, n, jg) || a < t.KSECT(k, 1, jg)) return PointAdd::Outside;
    if (n >= kMaxTendonPoints) return PointAdd::Full;
    // The place of the new point: behind the last point below it among those that rise to it.
    int p = n;
    for (int d = n; d >= 2; --d) {
        if (a < t.KSECT(k, d, jg) && t.KSECT(k, d - 1, jg) < a) {
            p = d;
            break;
        }
    }
    for (int d = n; d >= p; --d) {
        t.KSECT(k, d + 1, jg) = t.KSECT(k, d, jg);
        t.YY(k, d + 1, jg) = t.YY(k, d, jg);
    }
    t.KSECT(k, p, jg) = a;
    t.YY(k, p, jg) = y;
    t.NNT(k, jg) = static_cast<int16_t>(n + 1);
    return PointAdd::Added;
}

PointRemove remove_control_point(int16_t k, int16_t jg, int16_t a) {
    TendonData& t = T();
    const int16_t n = t.NNT(k, jg);
    if (n <= 2) return PointRemove::TooFew;
    int j = 0;
    for (int p = 1; p <= n && j == 0; ++p)
        if (t.KSECT(k, p, jg) == a) j = p;
    if (j == 0) return PointRemove::Unknown;
    if (a == t.KSECT(k, n, jg) || a == t.KSECT(k, 1, jg)) return PointRemove::EndPoint;
    for (int p = j; p < n; ++p) {
        t.KSECT(k, p, jg) = t.KSECT(k, p + 1, jg);
        t.YY(k, p, jg) = t.YY(k, p + 1, jg);
    }
    t.NNT(k, jg) = static_cast<int16_t>(n - 1);
    return PointRemove::Removed;
}

TurningAdd add_turning_point(int16_t k, int16_t jg, double z, double y, double arc, int16_t& close) {
    TendonData& t = T();
    const int m = t.NNT(k, jg);
    if (!(z > t.ZANCHO(k, 1, jg) && z < t.ZANCHO(k, 2, jg))) return TurningAdd::Outside;
    for (int u = 1; u <= m; ++u) {
        if (std::abs(z - t.ZZ(k, u + 1, jg)) <= kTurningPointGap) {
            close = static_cast<int16_t>(u);
            return TurningAdd::Close;
        }
    }
    // The index of the new point; a list not in ascending Z without a gap that holds z gets it
    // behind its last turning point.
    int p = m + 2;
    if (m == 0 || z < t.ZZ(k, 2, jg)) {
        p = 2;
    } else if (z <= t.ZZ(k, m + 1, jg)) {
        for (int j = 1; j <= m - 1; ++j) {
            if (t.ZZ(k, j + 1, jg) < z && z < t.ZZ(k, j + 2, jg)) {
                p = j + 2;
                break;
            }
        }
    }
    t.YY(k, m + 3, jg) = t.YY(k, m + 2, jg);
    for (int q = m + 1; q >= p; --q) {
        t.ZZ(k, q + 1, jg) = t.ZZ(k, q, jg);
        t.YY(k, q + 1, jg) = t.YY(k, q, jg);
        t.RRT(k, q + 1, jg) = t.RRT(k, q, jg);
        t.TT(k, q + 1, jg) = t.TT(k, q, jg);
    }
    t.ZZ(k, p, jg) = z;
    t.YY(k, p, jg) = y;
    if (t.TR_flag(k, jg) == "R") t.RRT(k, p, jg) = arc;
    if (t.TR_flag(k, jg) == "T") t.TT(k, p, jg) = arc;
    t.NNT(k, jg) = static_cast<int16_t>(m + 1);
    return TurningAdd::Added;
}

bool remove_turning_point(int16_t k, int16_t jg, int16_t a) {
    TendonData& t = T();
    const int m = t.NNT(k, jg);
    if (a < 1 || a > m) return false;
    for (int q = a + 1; q <= m; ++q) {
        t.ZZ(k, q, jg) = t.ZZ(k, q + 1, jg);
        t.YY(k, q, jg) = t.YY(k, q + 1, jg);
        t.RRT(k, q, jg) = t.RRT(k, q + 1, jg);
        t.TT(k, q, jg) = t.TT(k, q + 1, jg);
    }
    t.ZZ(k, m + 1, jg) = t.ZZ(k, m + 2, jg);
    t.YY(k, m + 1, jg) = t.YY(k, m + 2, jg);
    t.NNT(k, jg) = static_cast<int16_t>(m - 1);
    return true;
}

}  // namespace dalmetorn
