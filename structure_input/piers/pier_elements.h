// The pier body of a support as a short stack of vertical elements for the analysis, and the
// spring constants that tie the girder to the pier top at every bearing. Both are computed from
// the shared pier and bearing data when the bearing form writes the pier element file.
//
// Lengths in m, areas in m², inertias in m⁴, moduli in kN/m²; the circle constant is taken as
// 3.14159, as the analysis always has.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qorvi {

// The element table of one support, element 1 at the pier top; entries 1..n are used.
struct PierElements {
    int16_t n = 0;
    std::array<double, 7> height{}, area{}, shear{}, Ix{}, Iy{}, J{};
};

// The value at depth x below the pier top of a dimension that is a at the top, runs linearly to
// b at depth L and stays b below (b at every depth when L is 0).
double tapered_dimension(double L, double a, double b, double x);

// The elements of support k from PILETYPE(k) and PILEDATA(k, 1..10): five tapered levels for
// the single columns (shapes 0 to 4), two for the H-shaped piers (5, 6), one for the others; one
// column's values for shapes 7 and 8, the whole body otherwise. E and G serve the equivalent
// shear areas of shapes 5, 6, 9 and 10, which divide by the pier height (and H - H1): the
// caller refuses a height that leaves them undefined (pier_height_refusal). A shape outside
// 0..11 leaves `out` as it is.
void pier_body_elements(int16_t k, double E, double G, PierElements& out);

// The refusal of the pier height H (and H1 of the cross beam) for the shapes whose shear areas
// divide by them: shapes 5 and 6 need H > H1 and H <> 0, shapes 9 and 10 H <> 0. Empty when the
// heights serve.
std::string_view pier_height_refusal(int16_t shape, double H, double H1);
inline constexpr std::string_view kHPierHeightMessage =
    "H 形墩的墩高 H 必须大于墩顶横梁到墩顶面的距离 H1！\r\n请重新输入！";
inline constexpr std::string_view kBentHeightMessage = "多柱墩的墩高 H 不得为 0！\r\n请重新输入！";

// The six spring constants of every bearing row 1..BERINGNUMBER(k) of support k: C1 along the
// transverse, C2 the vertical, C3 the longitudinal axis (kN/m), C4 about the transverse, C5 the
// vertical, C6 the longitudinal axis (kN·m/rad); 0 is a free direction, -1 a rigid restraint.
// Rubber bearings (kinds 0 and 1) from their size and a compression modulus by shape factor,
// pot bearings (2) and piers fixed to the girder (3) as restraints; kind 4 gives nothing.
struct SupportConstants {
    std::array<double, 73> C1{}, C2{}, C3{}, C4{}, C5{}, C6{};
};
void support_constants(int16_t k, SupportConstants& c);

// The shape factor of the rubber bearings of support k (kinds 0 and 1): the plan area over the
// perimeter times one rubber layer of 0.005 m. Below 37.2 / 53.1 (about 0.70) the compression
// modulus, and with it the vertical spring, turns negative.
double rubber_shape_factor(int16_t k);
constexpr double kLeastShapeFactor = 37.2 / 53.1;

}  // namespace qorvi
