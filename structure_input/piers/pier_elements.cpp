#include "structure_input/piers/pier_elements.h"

#include "runtime/text/numbers.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

constexpr double kPi = 3.14159;
constexpr double kShearFactor = 0.833;

double P(int16_t k, int j) { return data().PILEDATA(k, j); }
bool hollow(int16_t k) { return vb::round_half_even(P(k, 9)) > 0; }

// Area and the two bending inertias of a section (Ix about the transverse axis, bending depth
// along the bridge; Iy about the longitudinal axis, bending depth across).
struct Section {
    double area = 0, Ix = 0, Iy = 0;
    Section operator-(const Section& s) const { return {area - s.area, Ix - s.Ix, Iy - s.Iy}; }
};

Section rectangle(double B, double T) { return {B * T, B * T * T * T / 12, T * B * B * B / 12}; }

// A rectangle c = L - W long by W with a half circle of diameter W at each end.
Section round_ended(double L, double W) {
    const double c = L - W;
    const double W4 = W * W * W * W;
    return {c * W + kPi * W * W / 4, kPi * W4 / 64 + c * W * W * W / 12,
            kPi * W4 / 64 + c * c * c * W / 12 + c * W * W * W / 6 + kPi * c * c * W * W / 16};
}

// A rectangle c = L - W long by W with a triangular nose of base W and length W/2 at each end.
// The noses' shift term is W²·d², as the analysis has always counted it (the textbook gives
// half of it).
Section pointed(double L, double W) {
    const double c = L - W;
    const double d = c / 2 + W / 6;
    const double W4 = W * W * W * W;
    return {W * W / 2 + c * W, c * W * W * W / 12 + W4 / 48, W * W * d * d + c * c * c * W / 12 + W4 / 144};
}

Section circle(double D) { return {kPi * D * D / 4, kPi * D * D * D * D / 64, kPi * D * D * D * D / 64}; }

enum class Outline { rectangle, round_ended, pointed };

Section section(Outline o, double across, double along) {
    switch (o) {
        case Outline::rectangle: return rectangle(across, along);
        case Outline::round_ended: return round_ended(across, along);
        case Outline::pointed: return pointed(across, along);
    }
    return {};
}

// Shapes 0 to 4: six levels at a fifth of the height apart, each element the mean of its two
// levels; a hollow body (not shape 4) is solid at the top level only.
void tapered_column(int16_t k, PierElements& e) {
    const int16_t shape = data().PILETYPE(k);
    const double D1 = P(k, 1), D2 = P(k, 2), H1 = P(k, 3), H2 = P(k, 4), T1 = P(k, 7), T2 = P(k, 8);
    const double h = 0.2 * (H1 + H2);
    const Outline outline = shape == SINGLE_VAR_POINTED                                      ? Outline::pointed
                            : shape == SINGLE_VAR_CIRCLE || shape == SINGLE_VAR_SEMICIRCLE_END ? Outline::round_ended
                                                                                             : Outline::rectangle;
    const bool deduct = shape != SINGLE_VY_RECT && hollow(k);
    const double t = P(k, 10);
    if (shape == SINGLE_VAR_CIRCLE) trace({" CALL AIII_0  K=", k});
    std::array<Section, 7> level{};
    std::array<double, 7> J{};
    for (int j = 1; j <= 6; ++j) {
        const double x = (j - 1) * h;
        const double across = tapered_dimension(H1, D1, D2, x);
        const double along = tapered_dimension(H1, T1, shape == SINGLE_VAR_CIRCLE ? D2 : T2, x);
        if (shape == SINGLE_VAR_CIRCLE) trace({"X=", across, "  Z=", along});
        Section s = section(outline, across, along);
        if (deduct && j > 1) s = s - section(outline, across - 2 * t, along - 2 * t);
        level[static_cast<size_t>(j)] = s;
        J[static_cast<size_t>(j)] = s.Ix + s.Iy;
    }
    e.n = 5;
    for (size_t i = 1; i <= 5; ++i) {
        auto mean = [i](double top, double bottom) { return 0.5 * bottom + 0.5 * top; };
        e.height[i] = h;
        e.area[i] = mean(level[i].area, level[i + 1].area);
        e.Ix[i] = mean(level[i].Ix, level[i + 1].Ix);
        e.Iy[i] = mean(level[i].Iy, level[i + 1].Iy);
        e.J[i] = mean(J[i], J[i + 1]);
        e.shear[i] = kShearFactor * e.area[i];
    }
}

// Shapes 5 and 6: two equal columns B apart joined by a cross beam H1 below the pier top; the
// element above the beam and the one below it get the same section. The equivalent shear areas
// are those of the solid columns, with the factors 12 (over the whole height H) and 48 (over
// H - H1) the analysis has always used.
void h_pier(int16_t k, double E, double G, PierElements& e) {
    const bool round = data().PILETYPE(k) == H_TWIN_CIRCLE;
    const double D = P(k, 1), B = P(k, 2), H = P(k, 3), H1 = P(k, 4), T = P(k, 7);
    // Two columns at ±B/2: their own inertias doubled, the area's shift across the bridge in Iy.
    auto pair = [B](const Section& one) {
        return Section{2 * one.area, 2 * one.Ix, one.area * B * B / 2 + 2 * one.Iy};
    };
    // The torsion constant of two columns: both inertias of each, twice.
    auto torsion = [](const Section& one) { return 2 * (one.Ix + one.Iy); };
    const Section column = round ? circle(D) : rectangle(D, T);
    Section body = pair(column);
    double J = torsion(column);
    if (hollow(k)) {
        const double t = P(k, 10);
        const Section inner = round ? circle(D - 2 * t) : rectangle(D - 2 * t, T - 2 * t);
        body = body - pair(inner);
        J -= torsion(inner);
    }
    const double I1 = column.Iy;
    e.n = 2;
    e.height[1] = H1;
    e.height[2] = H - H1;
    e.shear[1] = 12 * E * I1 / (G * H * H);
    e.shear[2] = 48 * E * I1 / (G * (H - H1) * (H - H1));
    for (size_t i = 1; i <= 2; ++i) {
        e.area[i] = body.area;
        e.Ix[i] = body.Ix;
        e.Iy[i] = body.Iy;
        e.J[i] = J;
    }
}

// Shapes 7 and 8: one column; the analysis multiplies it by the column count itself.
void one_column(int16_t k, PierElements& e) {
    const bool round = data().PILETYPE(k) == MULTI_CIRCLE;
    const double D = P(k, 2), T = P(k, 7);
    const Section solid = round ? circle(D) : rectangle(D, T);
    Section net = solid;
    if (hollow(k)) {
        const double t = P(k, 10);
        net = net - (round ? circle(D - 2 * t) : rectangle(D - 2 * t, T - 2 * t));
    }
    e.n = 1;
    e.height[1] = P(k, 4);
    e.area[1] = net.area;
    e.Ix[1] = net.Ix;
    e.Iy[1] = net.Iy;
    e.J[1] = net.Ix + net.Iy;
    e.shear[1] = kShearFactor * solid.area;
}

// Shapes 9 and 10: N columns at the spacing B under a cap beam, as one element. The equivalent
// shear area takes the square of N, as the analysis has always had it.
void bent(int16_t k, double E, double G, PierElements& e) {
    const bool round = data().PILETYPE(k) == MULTI_CAP_CIRCLE;
    const int16_t N = vb::CInt(P(k, 1));
    const double D = P(k, 2), B = P(k, 3), H = P(k, 4), T = P(k, 8);
    double shift = 0;  // sum of the squared column offsets across the bridge
    for (int i = 1; i <= N; ++i) {
        const double x = (1 - N) * B / 2 + (i - 1) * B;
        shift += x * x;
    }
    auto columns = [N, shift](const Section& one) {
        return Section{N * one.area, N * one.Ix, N * one.Iy + shift * one.area};
    };
    const Section column = round ? circle(D) : rectangle(D, T);
    Section body = columns(column);
    if (hollow(k)) {
        const double t = P(k, 10);
        body = body - columns(round ? circle(D - 2 * t) : rectangle(D - 2 * t, T - 2 * t));
    }
    e.n = 1;
    e.height[1] = H;
    e.area[1] = body.area;
    e.Ix[1] = body.Ix;
    e.Iy[1] = body.Iy;
    e.J[1] = body.Ix + body.Iy;
    e.shear[1] = 12.0 * N * N * E * column.Iy / (G * H * H);
}

// Shape 11: a practically rigid body.
void abutment(PierElements& e) {
    e.n = 1;
    e.height[1] = 1;
    e.area[1] = e.shear[1] = e.Ix[1] = e.Iy[1] = e.J[1] = 10;
}

// Rubber bearings: 1100 kN/m² shear modulus over an effective thickness of 5/7 of the bearing.
void rubber(int16_t k, double area, SupportConstants& c) {
    const StructureData& d = data();
    const double te = d.BERINGABH(k, 3) * 5 / 7;
    const double S = rubber_shape_factor(k);
    for (int j = 1; j <= d.BERINGNUMBER(k); ++j) {
        const auto r = static_cast<size_t>(j);
        c.C1[r] = d.BERINGSLIDE(k, j, 1) != 0 ? 0 : 1100 * area / te;
        c.C3[r] = d.BERINGSLIDE(k, j, 2) != 0 ? 0 : 1100 * area / te;
        c.C2[r] = (S * 53.1 - 37.2) * 1000 * area / te;
        c.C4[r] = c.C5[r] = c.C6[r] = 0;
    }
}

}  // namespace

double tapered_dimension(double L, double a, double b, double x) { return x >= L ? b : a + x * (b - a) / L; }

void pier_body_elements(int16_t k, double E, double G, PierElements& out) {
    switch (data().PILETYPE(k)) {
        case SINGLE_VAR_CIRCLE:
        case SINGLE_VAR_RECT:
        case SINGLE_VAR_SEMICIRCLE_END:
        case SINGLE_VAR_POINTED:
        case SINGLE_VY_RECT: tapered_column(k, out); break;
        case H_TWIN_CIRCLE:
        case H_TWIN_RECT: h_pier(k, E, G, out); break;
        case MULTI_CIRCLE:
        case MULTI_RECT: one_column(k, out); break;
        case MULTI_CAP_CIRCLE:
        case MULTI_CAP_RECT: bent(k, E, G, out); break;
        case EMBANKMENT_ABUTMENT: abutment(out); break;
        default: break;
    }
}

std::string_view pier_height_refusal(int16_t shape, double H, double H1) {
    if ((shape == H_TWIN_CIRCLE || shape == H_TWIN_RECT) && (H <= H1 || H == 0)) return kHPierHeightMessage;
    if ((shape == MULTI_CAP_CIRCLE || shape == MULTI_CAP_RECT) && H == 0) return kBentHeightMessage;
    return {};
}

double rubber_shape_factor(int16_t k) {
    const StructureData& d = data();
    const double a = d.BERINGABH(k, 1), b = d.BERINGABH(k, 2);
    if (d.BERINGTYPE(k) == 1) return a / 0.02;
    return a * b / ((b + a + b + a) * 0.005);
}

void support_constants(int16_t k, SupportConstants& c) {
    const StructureData& d = data();
    switch (d.BERINGTYPE(k)) {
        case 0: rubber(k, d.BERINGABH(k, 1) * d.BERINGABH(k, 2), c); break;
        case 1: rubber(k, kPi * d.BERINGABH(k, 1) * d.BERINGABH(k, 1) / 4, c); break;
        case 2:
            for (int j = 1; j <= d.BERINGNUMBER(k); ++j) {
                const auto r = static_cast<size_t>(j);
                c.C1[r] = d.BERINGSLIDE(k, j, 1) != 0 ? 0 : -1;
                c.C3[r] = d.BERINGSLIDE(k, j, 2) != 0 ? 0 : -1;
                c.C2[r] = -1;
                c.C4[r] = c.C5[r] = c.C6[r] = 0;
            }
            break;
        case 3:
            for (int j = 1; j <= d.BERINGNUMBER(k); ++j) {
                const auto r = static_cast<size_t>(j);
                c.C1[r] = c.C2[r] = c.C3[r] = c.C4[r] = c.C5[r] = c.C6[r] = -1;
            }
            break;
        default: break;
    }
}

}  // namespace qorvi
