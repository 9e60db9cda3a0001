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

namespace {

// A hollow slab has no slab mid-planes in .PDA (its HVI and slab thicknesses are zero there), and
// its deck stands level, without cross slopes: the bottom face of every slab lies the section
// depth HHS of the node's section type (.0A3) below the top face.
void hollow_slab_bottoms(const engine::Project& project, int unit, int32_t M, const Vec& VCI, GirderSections& s) {
    ftn::open(unit, project.file(".0A3"), ftn::Status::Old);
    ftn::scan_key(unit, 4, "NTS:");
    int32_t NTS = 0;
    ftn::read_list(unit, NTS);
    Ints KTS{"KTS", kMaxNodes};
    Vec HHS{"HHS", NTS};
    ftn::scan_key(unit, 4, "KTS:");
    ftn::read_list(unit, KTS.section(1, M + 1));
    ftn::scan_key(unit, 4, "HHS:");
    ftn::read_list(unit, HHS.section(1, NTS));
    ftn::close(unit);
    for (int32_t i = 1; i <= M + 1; ++i) s.Y2(i) = HHS(KTS(i)) - VCI(i);
}

}  // namespace

void Y1Y2(const engine::Project& project, int unit, const std::string& kind, int32_t M, int32_t NG, int32_t g,
          GirderSections& s) {
    // VCI is the depth of the centroid below the top face, HVI the height between the slab
    // mid-planes; the bottom face lies half the top and half the bottom slab thickness beyond.
    ftn::open(unit, project.file(".PDA"), ftn::Status::Old);
    Vec dropped{"YCI", 2 * kMaxGirders}, HVI{"HVI", kMaxGirders}, VCI{"VCI", kMaxGirders};
    ftn::Array<float, 2> T1T2{"T1T2", 2, kMaxGirders};
    Vec VCI_node{"VCI", kMaxNodes}, half_slabs{"half_slabs", kMaxNodes};
    for (int32_t i = 1; i <= M + 1; ++i) {
        ftn::scan_key(unit, 16, " THETA--主座标轴");
        float THETA = 0;
        ftn::read_list(unit, THETA);
        engine::titled(unit, dropped.section(1, NG));  // YCI
        engine::titled(unit, dropped.section(1, NG));  // ALPHA
        engine::titled(unit, HVI.section(1, NG));
        engine::titled(unit, VCI.section(1, NG));
        ftn::ItemList thicknesses;  // ((T1T2(I,J),I=1,2),J=1,NG)
        for (int32_t j = 1; j <= NG; ++j) thicknesses.add(T1T2(1, j)), thicknesses.add(T1T2(2, j));
        engine::titled(unit, thicknesses);
        engine::titled(unit, dropped.section(1, 2));  // USC, VSC
        VCI_node(i) = VCI(g);
        half_slabs(i) = 0.5f * (T1T2(1, g) + T1T2(2, g));
        s.Y1(i) = -VCI(g);
        s.Y2(i) = HVI(g) + half_slabs(i) - VCI(g);
    }
    ftn::close(unit);
    if (kind == "HOL") return hollow_slab_bottoms(project, unit, M, VCI_node, s);
    if (kind != "QAR") return;
    // The arc-bottom box: the height between the slab centre lines from .HA4.
    ftn::open(unit, project.file(".HA4"), ftn::Status::Old);
    skip(unit);
    Vec height{"height", kMaxGirders};
    for (int32_t i = 1; i <= M + 1; ++i) {
        ftn::read_list(unit, height.section(1, NG));
        s.Y2(i) = height(g) + half_slabs(i) - VCI_node(i);
    }
    ftn::close(unit);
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
