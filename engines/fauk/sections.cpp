// The section data of a girder at every node: the section properties of .SE3, the check-point
// ordinates of .PDA (and of .HA4 for the arc-bottom box), the spacing of the vertical
// prestressing bars and the depth of a check point.
#include <cmath>
#include <string>

#include "engines/fauk/stress.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace fauk {

using engine::skip;

void IAVC(const engine::Project& project, int unit, int32_t M, int32_t NG, int32_t g, GirderSections& s) {
    ftn::open(unit, project.file(".SE3"), ftn::Status::Old);
    Vec GIU{"GIU", kMaxGirders}, GID{"GID", kMaxGirders}, GAA{"GAA", kMaxGirders}, GIV{"GIV", kMaxGirders};
    for (int32_t node = 1; node <= M + 1; ++node) {
        ftn::scan_key(unit, 16, " (GIU(J),GID(J),");
        ftn::ItemList in;  // ((GIU(J),GID(J),GAA(J),GIV(J)),J=1,NG)
        for (int32_t j = 1; j <= NG; ++j) in.add(GIU(j)), in.add(GID(j)), in.add(GAA(j)), in.add(GIV(j));
        ftn::read_list(unit, in);
        s.GIU(node) = GIU(g);
        s.GAA(node) = GAA(g);
    }
    ftn::close(unit);
}

void Y1Y2(const engine::Project& project, int unit, const std::string& kind, int32_t M, int32_t NG, int32_t g,
          GirderSections& s) {
    prestress::fibres(project, unit, kind, M, NG, g, s.Y1, s.Y2);
}

float ZDD(const VerticalPrestress& v, int32_t P) {
    float d = kNoBars;
    for (int32_t k = 1; k <= v.zones; ++k)
        if (v.first(k) <= P && P <= v.last(k)) d = v.spacing(k);
    return d;
}

float YHY1Y2(int32_t K, float Y1, float Y2) {
    switch (K) {
        case 1: return 0.0f;
        case 2: return 0.5f;
        case 3: return -Y1;
        case 4: return Y2 - Y1 - 0.45f;
        case 5: return Y2 - Y1;
        default: ftn::fail("check point " + std::to_string(K) + " is not one of 1..5");
    }
}

void ROT(float X0, float Y0, float& X, float& Y, float ANG) {
    const float c = std::cos(ANG), s = std::sin(ANG);
    const float x = X0 + (X - X0) * c + (Y - Y0) * s;
    const float y = Y0 + (Y - Y0) * c - (X - X0) * s;
    X = x;
    Y = y;
}

void precast_areas(int unit, int32_t M, int32_t NG, int32_t IG, GirderSections& s) {
    prestress::check_limit("预制 T 梁主梁数 NG", NG, kMaxPrecastGirders);
    ftn::rewind(unit);
    Vec areas{"areas", kMaxPrecastGirders};
    for (int32_t P = 1; P <= M + 1; ++P) {
        skip(unit);
        ftn::read_list(unit, areas.section(1, NG));
        s.GAA(P) = areas(IG);
    }
}

}  // namespace fauk
