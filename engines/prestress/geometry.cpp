// The plan geometry of the girder lines: the design centre line element by element and the
// girder lines beside it at their offsets from the node blocks of .PDA.
#include <algorithm>
#include <cmath>

#include "engines/prestress/prestress.h"
#include "runtime/fortran/io.h"

namespace prestress {

namespace {

// The radius of the arc over an element with end radii R1 and R2: a reverse curve (end radii of
// opposite signs) is taken as straight, as the structure input does: the mean radius could be
// zero.
float element_radius(float R1, float R2) { return R1 * R2 < 0 ? 999970.0f : (R1 + R2) * 0.5f; }

}  // namespace

float half_turn(float L, float R1, float R2) {
    const float ratio = 0.5f * L / element_radius(R1, R2);
    return std::asin(std::clamp(ratio, -1.0f, 1.0f));
}

bool arc_holds(float L, float R1, float R2) {
    const float R = element_radius(R1, R2);
    return R != 0 && std::fabs(0.5f * L / R) <= 1.0f;
}

void X0Y0(float X1, float Y1, float R1, float R2, float L, float A1, float& X2, float& Y2, float& A2) {
    const float R = element_radius(R1, R2);
    const float dA = L / R;
    A2 = A1 + dA;
    const float a = A1 + dA * 0.5f;
    const float chord = 2 * R * std::sin(dA * 0.5f);
    X2 = X1 + chord * std::cos(a);
    Y2 = Y1 + chord * std::sin(a);
}

void XJYJ(float X0, float Y0, float A, float D, float& XJ, float& YJ) {
    XJ = X0 - D * std::sin(A);
    YJ = Y0 + D * std::cos(A);
}

void girder_line_points(int unit, const std::string& file, const CentreLine& line, const PlanPoint& point) {
    ftn::open(unit, file, ftn::Status::Old);
    Vec UUG7{"UUG7", kMaxGirders};
    float X = 0, Y = 0, A = 0;
    for (int32_t i = 1; i <= line.M + 1;) {
        std::string head;
        ftn::read(unit, "(1a16)", head);
        if (head != " (UUG7(I),I=1,NG") continue;
        ftn::read_list(unit, UUG7.section(1, line.NG));
        if (i > 1) X0Y0(X, Y, line.RR0(i - 1), line.RR0(i), line.LL(i - 1), A, X, Y, A);
        for (int32_t j = 1; j <= line.NG; ++j) point(i, X, Y, A, j, line.XCC(line.KTS(i)) + UUG7(j));
        ++i;
    }
    ftn::close(unit);
}

}  // namespace prestress
