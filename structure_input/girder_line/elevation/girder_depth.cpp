#include "structure_input/girder_line/elevation/girder_depth.h"

#include <cmath>

#include "runtime/forms/app.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"

namespace qorvi {
namespace {

bool quadratic(const ElevationData& e) { return e.XI == 2; }

void quadratic_parameters(ElevationData& e, int k) {
    const double L = e.Lpa(k);
    const double D = e.HSUP(k + 1) - e.HSUP(k);
    const double a = e.HSUP(k) - e.HMIN(k);
    if (std::fabs(D) <= 0.01) {
        e.Ppa(k) = L / 2;
        e.Apa(k) = a / (e.Ppa(k) * e.Ppa(k));
        return;
    }
    const double B = 2 * a * L;
    const double R = std::sqrt(std::fabs(B * B + 4 * D * a * L * L));
    e.Ppa(k) = (R - B) / (2 * D);
    if (e.Ppa(k) < 0 || e.Ppa(k) > L) e.Ppa(k) = (-B - R) / (2 * D);
    e.Apa(k) = D / (L * L - 2 * L * e.Ppa(k));
}

void power_parameters(ElevationData& e, int k) {
    const int N = data().NSPAN;
    const double L = e.Lpa(k);
    if (k == 1) {
        e.X0pa(1) = e.LFLAT(1);
        e.Y0pa(1) = e.HSUP(1);
        e.Apa(1) = (e.HSUP(2) - e.HSUP(1)) / std::pow(L, e.XI);
    } else if (k == N) {
        e.X0pa(N) = Z_PRESENT(N + 1) - e.LFLAT(N + 1);
        e.Y0pa(N) = e.HSUP(N + 1);
        e.Apa(N) = (e.HSUP(N) - e.HSUP(N + 1)) / std::pow(L, e.XI);
    } else {
        e.X0pa(k) = Z_PRESENT(k) + e.LFLAT(k) / 2 + L / 2;
        e.Y0pa(k) = e.HMIN(k);
        e.Apa(k) = (e.HSUP(k) - e.HMIN(k)) / std::pow(L / 2, e.XI);
    }
}

}  // namespace

void polyline_support_depths(ElevationData& e) {
    e.HSUP(1) = e.HTURN(1);
    for (int c = 2; c <= data().NSPAN + 1; ++c) e.HSUP(c) = polyline_depth(e, Z_PRESENT(c), e.HSUP(c));
}

double polyline_depth(const ElevationData& e, double z, double previous) {
    // The spacings may fall short of the bridge length by up to 0.01 m: the few centimetres
    // beyond the last turning point keep its depth rather than a depth left from earlier.
    if (e.NTURN >= 1 && z > e.XTURN(e.NTURN)) return e.HTURN(e.NTURN);
    for (int i = 1; i <= e.NTURN - 1; ++i) {
        if (e.XTURN(i) < z && z <= e.XTURN(i + 1))
            return e.HTURN(i) + (z - e.XTURN(i)) * (e.HTURN(i + 1) - e.HTURN(i)) / (e.XTURN(i + 1) - e.XTURN(i));
    }
    return previous;
}

double flat_start(const ElevationData& e, int k) { return k == 1 ? e.LFLAT(1) : e.LFLAT(k) / 2; }

double curved_length(const ElevationData& e, int k) {
    const StructureData& d = data();
    const int N = d.NSPAN;
    if (N == 1) return d.Span(1) - e.LFLAT(1) - e.LFLAT(2);
    if (k == 1) return d.Span(1) - e.LFLAT(1) - e.LFLAT(2) / 2;
    if (k == N) return d.Span(N) - e.LFLAT(N + 1) - e.LFLAT(N) / 2;
    return d.Span(k) - e.LFLAT(k) / 2 - e.LFLAT(k + 1) / 2;
}

bool parabola_parameters(ElevationData& e) {
    const int N = data().NSPAN;
    for (int k = 1; k <= N; ++k) {
        if (!quadratic(e) && k > 1 && k < N && e.HSUP(k) != e.HSUP(k + 1)) {
            forms::MsgBox(kUnequalPierDepthMessage);
            return false;
        }
        e.Lpa(k) = curved_length(e, k);
        quadratic(e) ? quadratic_parameters(e, k) : power_parameters(e, k);
    }
    return true;
}

double curved_part_depth(const ElevationData& e, int k, double t) {
    if (quadratic(e)) return e.HMIN(k) + e.Apa(k) * (t - e.Ppa(k)) * (t - e.Ppa(k));
    const double x = Z_PRESENT(k) + flat_start(e, k) + t;
    return e.Y0pa(k) + e.Apa(k) * std::pow(std::fabs(x - e.X0pa(k)), e.XI);
}

double parabola_depth(const ElevationData& e, int k, double d) {
    const double f = flat_start(e, k);
    if (d <= f) return e.HSUP(k);
    if (d <= f + e.Lpa(k)) return curved_part_depth(e, k, d - f);
    return e.HSUP(k + 1);
}

void span_node_depths(ElevationData& e, int k) {
    const int n = e.mk(k);
    if (e.BottomShapeName == kParabolaLaw && !quadratic(e)) {
        try {
            vb::program_files().print(kTraceFile, {"Apa(k)=", e.Apa(k), "   X0pa(k)=", e.X0pa(k), "   Y0pa(k)=", e.Y0pa(k)});
        } catch (const vb::FileError&) {
            // No trace file open (the form runs outside the step menu): nothing to trace into.
        }
    }
    e.HHSPAN(1, k) = e.HSUP(k);
    e.HHSPAN(n + 1, k) = e.HSUP(k + 1);
    double s = 0;
    for (int j = 2; j <= n; ++j) {
        s += e.LLSPAN(j - 1, k);
        if (e.BottomShapeName == kConstantLaw)
            e.HHSPAN(j, k) = e.HSUP(1);
        else if (e.BottomShapeName == kPolylineLaw)
            e.HHSPAN(j, k) = polyline_depth(e, Z_PRESENT(k) + s, e.HHSPAN(j, k));
        else if (e.BottomShapeName == kParabolaLaw)
            e.HHSPAN(j, k) = parabola_depth(e, k, s);
    }
}

void whole_metre_depths(const ElevationData& e, int16_t& IHH_M, RealArray& HH_M) {
    const StructureData& d = data();
    IHH_M = static_cast<int16_t>(ceil_int(e.LTOTAL) + 1);
    HH_M.redim(1, IHH_M);
    auto abscissa = [&](int t) { return t < IHH_M ? static_cast<double>(t - 1) : e.LTOTAL; };
    if (e.BottomShapeName == kConstantLaw) {
        for (int t = 1; t <= IHH_M; ++t) HH_M(t) = e.HSUP(1);
    } else if (e.BottomShapeName == kPolylineLaw) {
        HH_M(1) = e.HTURN(1);
        for (int t = 2; t <= IHH_M; ++t) HH_M(t) = polyline_depth(e, abscissa(t), HH_M(t));
    } else if (e.BottomShapeName == kParabolaLaw) {
        HH_M(1) = e.HSUP(1);
        int k = 1;
        double start = 0;  // abscissa of the first support of span k
        for (int t = 2; t <= IHH_M; ++t) {
            const double x = abscissa(t);
            // A point past the end of span k lies in a later span; a point on a support
            // belongs to the span that ends there, and the last point to the last span.
            while (x - start > d.Span(k) && k < d.NSPAN) {
                start += d.Span(k);
                ++k;
            }
            HH_M(t) = parabola_depth(e, k, x - start);
        }
    }
}

}  // namespace qorvi
