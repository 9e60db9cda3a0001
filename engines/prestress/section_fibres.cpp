// The fibres of a girder's section that the stress checks and the pressure-line limits take: the
// top face and the bottom face, from the centroid, at every node. One rule for the suite, so that
// a limit zone and a stress check speak of one bottom fibre.
#include <string>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace prestress {

using engine::skip;

constexpr int kMaxNodes = 251;

namespace {

// A hollow slab has no slab mid-planes in .PDA (its HVI and slab thicknesses are zero there), and
// its deck stands level, without cross slopes: the bottom face of every slab lies the section
// depth HHS of the node's section type (.0A3) below the top face.
void hollow_slab_bottoms(const engine::Project& project, int unit, int32_t M, const Vec& VCI, Vec& Y2) {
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
    for (int32_t i = 1; i <= M + 1; ++i) Y2(i) = HHS(KTS(i)) - VCI(i);
}

}  // namespace

void fibres(const engine::Project& project, int unit, const std::string& kind, int32_t M, int32_t NG, int32_t g, Vec& Y1,
            Vec& Y2) {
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
        Y1(i) = -VCI(g);
        Y2(i) = HVI(g) + half_slabs(i) - VCI(g);
    }
    ftn::close(unit);
    if (kind == "HOL") return hollow_slab_bottoms(project, unit, M, VCI_node, Y2);
    if (kind != "QAR") return;
    // The arc-bottom box: the height between the slab centre lines from .HA4.
    ftn::open(unit, project.file(".HA4"), ftn::Status::Old);
    skip(unit);
    Vec height{"height", kMaxGirders};
    for (int32_t i = 1; i <= M + 1; ++i) {
        ftn::read_list(unit, height.section(1, NG));
        Y2(i) = height(g) + half_slabs(i) - VCI_node(i);
    }
    ftn::close(unit);
}

}  // namespace prestress
