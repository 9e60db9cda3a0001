// The stage force file .GEL: per listed girder and stage the forces accumulated from stage 1 to
// the end of the stage, dead load and prestress apart.
#include <string>

#include "engines/gelt/gelt.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace gelt {

void accumulate(const Gelt& g, const std::vector<ElementRow>& rows, Accumulated& a) {
    for (const ElementRow& r : rows) {
        const int32_t e = r.e;
        a.shear(2 * e - 1) += r.left[0], a.shear(2 * e) += r.right[0];
        a.torque(2 * e - 1) += r.left[1], a.torque(2 * e) += r.right[1];
        a.moment(2 * e - 1) += r.left[2], a.moment(2 * e) += r.right[2];
        a.axial(e) += 0.5f * r.left[3] + 0.5f * r.right[3];
    }
    engine::SMOOTH(a.moment, g.M, g.anchorage);
}

void write_banner(const Gelt& g) {
    const std::string rule = std::string(10, ' ') + std::string(50, '@');
    ftn::write(kGEL, "(A)", rule);
    ftn::write(kGEL, "(20X,'本 文 件 名 : ',A4,'.GEL')", g.project.entry.main_name);
    ftn::write(kGEL, "(A)", rule);
    ftn::write(kGEL, "(A)", std::string());
}

void write_girder_heading(int32_t IG) {
    ftn::write_list(kGEL);
    ftn::write(kGEL, "('########  主梁',1I4,'  #############################')", IG);
}

void write_stage(const Gelt& g, int32_t IG, int32_t s, const Accumulated& dead, const Accumulated& prestress) {
    const int32_t M = g.M, ends = 2 * M;
    ftn::write_list(kGEL);
    ftn::write(kGEL, "('第',I3,' 计算时段末(从开工之日起第',I6,' 天)','的累计恒载内力和累计预应力内力:')", s,
               g.stages.days(s));
    const auto values = [](const Vec& v, int32_t n) { ftn::write(kGEL, "(5E15.6)", v.section(1, n)); };
    ftn::write(kGEL, "(' 主梁',I3,' 每单元左右截面累计恒载剪力(KN)','   共计',1I4,' 个值')", IG, ends);
    values(dead.shear, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元左右截面累计恒载扭矩(KNM)','   共计',1I4,' 个值')", IG, ends);
    values(dead.torque, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元左右截面累计恒载弯矩(KNM)','   共计',1I4,' 个值')", IG, ends);
    values(dead.moment, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元累计恒载轴力(KN)','   共计',1I4,' 个值')", IG, M);
    values(dead.axial, M);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元累计预应力剪力(KN)')", IG);
    values(prestress.shear, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元累计预应力扭矩(KNM)')", IG);
    values(prestress.torque, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元累计预应力弯矩(KNM)')", IG);
    values(prestress.moment, ends);
    ftn::write(kGEL, "(' 主梁',I3,' 每单元累计预应力轴力(KN)')", IG);
    values(prestress.axial, M);
}

}  // namespace gelt
