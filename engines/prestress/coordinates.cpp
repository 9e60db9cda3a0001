// The tendon coordinate readers: the section ordinates of .YYY, the arc records of .ATL and the
// integer-metre tables of .SUO, each on the unit its caller opened.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace prestress {

// .YYY holds one block per girder of the bridge, in bridge order, and their tendons in order
// (the middle slabs of a hollow-slab bridge repeat the middle slab's data under its position),
// so it is read strictly on: the first tendon of a girder passes the girder's separator and
// block line. JP 0 (a girder not in the girder list) reads the block and keeps nothing. A block
// of another girder or tendon would put foreign ordinates into the store: the run ends.
void check_ordinate(int unit, const std::string& name, float ordinate) {
    engine::refuse_beyond(engine::last_read(unit), name, ordinate, kTendonReach, "M");
}

void YY_READ(int unit, int32_t K, int32_t JP, const Table& TABLE, Vec& Y, bool go_on) {
    if (K == 1) engine::skip(unit, 2);
    engine::skip(unit);
    int32_t Jg = 0, Kf = 0, M1 = 0, M2 = 0;
    ftn::read_list(unit, Jg, Kf, M1, M2);
    if (JP == 0) {
        engine::pass_over(unit, std::max(M2 - M1 + 1, 0));
        return;
    }
    if (Jg != JP || Kf != K) {
        ftn::write(engine::kLogUnit, "(' 主梁 ',1I4,' 钢索 ',1I4,' 节点坐标读入错误')", JP, K);
        if (!go_on) ftn::stop(1);
    }
    // The ordinates fill the tendon's nodes of .0P2 in the store: a block over other nodes would
    // land in the next tendon's slots or beyond the store.
    if (M1 != TABLE(K, 1) || M2 != TABLE(K, 2))
        engine::refuse_value(engine::last_read(unit),
                             "主梁 " + std::to_string(Jg) + " 钢索 " + std::to_string(Kf) + " 的左右端节点号",
                             std::to_string(M1) + " " + std::to_string(M2),
                             "与钢索数据 .0P2 的 " + std::to_string(TABLE(K, 1)) + " " + std::to_string(TABLE(K, 2)) +
                                 " 不符");
    Vec values{"YYY", std::max(M2 - M1 + 1, 1)};
    ftn::read_list(unit, values.section(1, M2 - M1 + 1));
    for (int32_t n = M1; n <= M2; ++n)
        check_ordinate(unit,
                       "主梁 " + std::to_string(Jg) + " 钢索 " + std::to_string(Kf) + " 在节点 " + std::to_string(n) +
                           " 的竖坐标",
                       values(n - M1 + 1));
    for (int32_t n = M1; n <= M2; ++n) Y(IST(TABLE, K, n)) = values(n - M1 + 1);
}

void position_ordinates(int unit, int32_t g) {
    ftn::rewind(unit);
    for (int32_t i = 1; i <= g; ++i) ftn::scan_key(unit, 10, "%%%%%%%%%%");
    ftn::backspace(unit);
}

void ART_READ(int unit, int32_t K, int32_t JP, int32_t I, Arc& arc, const Table& IATL) {
    const int32_t b = IATL(K, JP) + 3 * (I - 1);
    ftn::read_rec(unit, b + 1, "(10F8.3)", arc.AA, arc.R, arc.T, arc.E, arc.Z00, arc.Y00);
    ftn::read_rec(unit, b + 2, "(10F8.3)", arc.ZARC.section(1, 9));
    ftn::read_rec(unit, b + 3, "(10F8.3)", arc.YARC.section(1, 9));
}

void Z2_Y2_HH(int IUNIT, const Ints& G_NUMBER, int32_t JP, int32_t K, int32_t& N, Vec& Z, Vec& Y2, Vec& HH) {
    ftn::rewind(IUNIT);
    std::string head;
    for (int32_t blocks = 0; blocks < JP;) {
        ftn::read(IUNIT, "(1A10)", head);
        if (head == "%%%%%%%%%%") ++blocks;
    }
    engine::skip(IUNIT);
    for (;;) {
        ftn::scan_key(IUNIT, 10, "==========");
        int32_t girder = 0, tendon = 0;
        ftn::read_list(IUNIT, girder, tendon, N);
        if (girder == G_NUMBER(JP) && tendon == K) break;
    }
    check_limit(engine::last_read(IUNIT), "N", N, kMaxSuoPoints);
    Vec Y1{"Y1", 10};
    std::string label;
    for (int32_t i = 1; i <= (N + 9) / 10; ++i) {
        const int32_t from = 10 * i - 9, to = 10 * i;
        Vec z{"Z", 10}, y2{"Y2", 10}, hh{"HH", 10};
        ftn::read(IUNIT, "(1A3,10F9.3)", label, z.section(1, 10));
        ftn::read(IUNIT, "(1A3,10F9.3)", label, Y1.section(1, 10));
        ftn::read(IUNIT, "(1A3,10F9.3)", label, y2.section(1, 10));
        ftn::read(IUNIT, "(1A3,10F9.3)", label, hh.section(1, 10));
        engine::skip(IUNIT);
        // The last group's fields past N read as zero; the table holds them only within its size.
        for (int32_t j = from; j <= std::min(to, kMaxSuoPoints); ++j) {
            Z(j) = z(j - from + 1);
            Y2(j) = y2(j - from + 1);
            HH(j) = hh(j - from + 1);
        }
    }
}

void Z_Y2_HH(float ZV, int32_t N, const Vec& Z, int32_t& IX) {
    for (int32_t i = 1; i <= N; ++i)
        if (std::fabs(ZV - Z(i)) < 0.001f) {
            IX = i;
            return;
        }
}

}  // namespace prestress
