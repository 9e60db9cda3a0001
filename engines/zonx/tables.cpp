// The per-girder tables of .773: the required areas, the bending bars with their spacings and
// placing ranges, the stirrup spacings with the torsion bar counts, the crack-control steel.
// A section whose design failed shows 999999 in place of an area, a count or a spacing, and so
// does an edge whose bending bars do not fit their placing range in one layer.
#include <string>
#include <vector>

#include "engines/zonx/bars.h"
#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "runtime/fortran/io.h"

namespace zonx {

namespace {

constexpr int k111 = 12;
const int R = kReportUnit;

int32_t bars(float area, float bar) { return failed(area) ? static_cast<int32_t>(kFailed) : NGANG(area, bar); }

void area_table(const Common& c, const std::string& kind) {
    ftn::write(R, "(A)", std::string());
    const bool n = c.new_code();
    if (kind == "PLAT")
        ftn::write(R, n ? "(1X,'      由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'截面  上沿抗弯钢筋  下沿抗弯钢筋      抗剪箍筋      抗扭箍筋','      抗扭纵筋',/,'          MM**2          MM**2        MM**2/MM      MM**2/MM','        MM**2')"
                        : "(1X,'截面  上沿抗弯钢筋  下沿抗弯钢筋      抗剪箍筋      抗扭箍筋','      抗扭纵筋',/,'          MM**2          MM**2        MM**2/MM      MM**2/MM','        MM**2')");
    else if (kind == "TTTT")
        ftn::write(R, n ? "(1X,'      由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'截面  上沿抗弯  下沿抗弯  腹板剪箍  腹板扭箍  腹板扭纵','  顶板扭箍  顶板扭纵',/,'       MM**2     MM**2    MM**2/MM   MM**2/MM  MM**2','  MM**2/MM   MM**2')"
                        : "(1X,'截面  上沿抗弯  下沿抗弯  腹板剪箍  腹板扭箍  腹板扭纵','  顶板扭箍  顶板扭纵',/,'       MM**2     MM**2    MM**2/MM   MM**2/MM  MM**2','  MM**2/MM   MM**2')");
    else
        ftn::write(R, n ? "(1X,'        由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'截面  顶板抗弯    底板抗弯   腹板剪箍  左上剪箍','   右上剪箍   左下剪箍  右下剪箍',/,'       MM**2     MM**2   MM**2/MM   MM**2/MM','  MM**2/MM   MM**2/MM  MM**2/MM')"
                        : "('截面  顶板抗弯    底板抗弯   腹板剪箍  左上剪箍','  右上剪箍   左下剪箍  右下剪箍',/,'       MM**2       MM**2   MM**2/MM MM**2/MM','  MM**2/MM  MM**2/MM  MM**2/MM')");
    for (int J = 1; J <= c.NI; ++J) {
        const int32_t ISEC = c.INF(J, 1);
        const float top = shown(c.A_TOP(J)), bottom = shown(c.A_BOT(J));
        if (kind == "PLAT")
            ftn::write(R, "(I4,2F14.0,2F14.2,F14.0)", ISEC, top, bottom, shown(c.A_SV(J)), shown(c.A_ST(J)),
                       shown(c.A_SL(J)));
        else if (kind == "TTTT")
            ftn::write(R, "(I4,2F10.0,5F10.2)", ISEC, top, bottom, shown(c.A_SV(J)), shown(c.A_ST(J)),
                       shown(c.A_SL(J)), shown(c.A_P1(J)), shown(c.A_P2(J)));
        else
            ftn::write(R, "(I4,2F10.0,5F10.2)", ISEC, top, bottom, shown(c.A_SV(J)), shown(c.A_P1(J)),
                       shown(c.A_P2(J)), shown(c.A_P3(J)), shown(c.A_P4(J)));
    }
}

// The bars of one edge: their count and spacing over the range (the whole range or 0 when
// none are needed). A section whose design failed shows the failure count with spacing 0, and
// so do bars that do not fit the range in one layer, which are also noted in `unplaced`.
void edge_bars(const Common& c, bool top, float range, float none, int32_t& count, float& spacing,
               std::vector<UnplacedBars>& unplaced) {
    const float area = top ? c.A_TOP(c.J) : c.A_BOT(c.J);
    count = bars(area, c.ASM);
    spacing = count >= 1 ? range / static_cast<float>(count) : none;
    if (failed(area)) spacing = 0.0f;
    else mark_unplaced(c.INF(c.J, 1), top, c.DM, range, count, spacing, unplaced);
}

// Re-reads .111 for the placing ranges; returns the kind of the girder at its last section.
std::string bending_bar_table(Common& c, const std::string& last_kind, std::vector<UnplacedBars>& unplaced) {
    ftn::write(R, "(A)", std::string());
    ftn::write(R, "(/,'        由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'  主梁',I3,' 上、下沿抗弯钢筋的根数、间距、','从左悬臂端起布筋范围(即共同作用宽度)',/,'==============================================================')",
               c.IGIR);
    if (last_kind == "TTTT")
        ftn::write(R, "('  截面 上沿抗弯 间距    左起布筋范围      ','下沿抗弯',/,'        (根数)  (MM)    (MM------MM)      ',' (根数)')");
    else
        ftn::write(R, "('  截面 上沿抗弯 间距    左起布筋范围      ','下沿抗弯 间距    左起布筋范围',/,'        (根数)  (MM)    (MM------MM)      ',' (根数)  (MM)    (MM------MM)')");
    ftn::open(k111, c.project.file(".111"), ftn::Status::Old);
    std::string kind = last_kind;
    for (c.J = 1; c.J <= c.NI; ++c.J) {
        const int32_t ISEC = c.INF(c.J, 1);
        read_section_block(c);
        const int g = c.IGIR;
        auto U = [&](int k) { return c.U(k, g) * 1000.0f; };
        auto Bm = [&](int k) { return c.Bm(k, g) * 1000.0f; };
        auto T = [&](int k) { return c.T(k, g) * 1000.0f; };
        // Across the deck from its left edge, the left end of girder 1's top slab at the section.
        const float UUL = -c.U(1, 1) * 1000.0f;
        kind = girder_kind(c);
        // A solid slab's strip lays its bars over the strip itself, from its node 1 to its node 3:
        // the strips meet without gaps and stay on the deck.
        const bool slab = kind == "PLAT";
        const float STL1 = slab ? UUL + U(1) : UUL + U(2) - Bm(1), STL2 = slab ? UUL + U(3) : UUL + U(2) + Bm(2);
        float STL3 = STL1, STL4 = STL2;
        if (kind == "BOX2") {
            STL3 = UUL + U(5) - Bm(3);
            STL4 = UUL + U(5) + T(5) / 2.0f;
        } else if (kind == "BOX1") {
            STL3 = UUL + U(5) - T(5) / 2.0f;
            STL4 = UUL + U(5) + Bm(4);
        } else if (kind == "BOX0") {
            STL3 = UUL + U(5) - Bm(3);
            STL4 = UUL + U(5) + Bm(4);
        }
        int32_t NT = 0, NB = 0;
        float ST = 0, SB = 0;
        if (kind == "TTTT") {
            // The bottom bars of a T girder lie in its web, in layers (the design took their depth):
            // counted, and noted where even three layers cannot hold them.
            edge_bars(c, true, STL2 - STL1, STL2 - STL1, NT, ST, unplaced);
            NB = bars(c.A_BOT(c.J), c.ASM);
            const float room = c.web_room(T(5));
            if (!failed(c.A_BOT(c.J)) && !lay_in_layers(NB, c.DM, room).fits) {
                unplaced.push_back({ISEC, false, NB, room, kMaxBarLayers});
                NB = static_cast<int32_t>(kFailed);
            }
            ftn::write(R, "(I5,2X,I6,2X,F5.0,2F9.0,4X,I6)", ISEC, NT, ST, STL1, STL2, NB);
        } else {
            edge_bars(c, true, STL2 - STL1, 0.0f, NT, ST, unplaced);
            edge_bars(c, false, STL4 - STL3, 0.0f, NB, SB, unplaced);
            ftn::write(R, "(I5,2X,I6,2X,F5.0,2F9.0,4X,I6,2X,F5.0,2F9.0)", ISEC, NT, ST, STL1, STL2, NB, SB, STL3,
                       STL4);
        }
    }
    ftn::close(k111);
    return kind;
}

// The spacing of stirrups of area `bar` for the area per millimetre x: 9999 where none are
// needed, the failure value where the piece failed; the old edition caps at 9999.
float spacing(const Common& c, float x, float bar) {
    if (failed(x)) return kFailed;
    if (x <= 0.0f) return 9999.0f;
    const float s = bar / x;
    return !c.new_code() && s > 9999.0f ? 9999.0f : s;
}

float combined(const Common& c, float sv, float st) {
    if (sv == kFailed || st == kFailed) return kFailed;
    if (sv == 9999.0f && st == 9999.0f) return 9999.0f;
    const float s = st * sv / (st + sv);
    return !c.new_code() && s > 9999.0f ? 9999.0f : s;
}

void stirrup_table(const Common& c, const std::string& kind, std::vector<TightStirrups>& tight) {
    ftn::write(R, "(/,'        由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'         主梁',I3,' 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数',/,'==============================================================')",
               c.IGIR);
    if (kind == "PLAT")
        ftn::write(R, "('  截面    剪扭箍筋合并     抗扭纵筋',/,'            间距(MM)        根数')");
    else if (kind == "TTTT")
        ftn::write(R, "(' 截面 腹板剪扭箍  腹板扭纵   顶板扭箍   顶板扭纵',/,'       间距(MM)     根数     间距(MM)     根数')");
    else
        ftn::write(R, "(' 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍',/,'       间距(MM)   间距(MM)   间距(MM)   间距(MM)   间距(MM)')");
    const float two = 2.0f * c.ASV;
    for (int J = 1; J <= c.NI; ++J) {
        const int32_t ISEC = c.INF(J, 1);
        // The spacing of the stirrups in a column, noted where it is too tight to build.
        const auto column = [&](const char* piece, int32_t legs, float s) {
            mark_tight_stirrups(ISEC, piece, legs, s, failed(s), tight);
            return s;
        };
        if (kind == "PLAT") {
            const float web = column("剪扭箍筋", 2, combined(c, spacing(c, c.A_SV(J), two), spacing(c, c.A_ST(J), c.ASV)));
            ftn::write(R, "(I5,1X,F10.0,I8)", ISEC, web, bars(c.A_SL(J), c.AST));
        } else if (kind == "TTTT") {
            const float web =
                column("腹板剪扭箍", 2, combined(c, spacing(c, c.A_SV(J), two), spacing(c, c.A_ST(J), c.ASV)));
            const float flange = column("顶板扭箍", 1, spacing(c, c.A_P1(J), c.ASV));
            ftn::write(R, "(I4,F9.0,I11,F11.0,I9)", ISEC, web, bars(c.A_SL(J), c.AST), flange, bars(c.A_P2(J), c.AST));
        } else {
            const float web = column("腹板剪箍", 2, spacing(c, c.A_SV(J), two));
            const float p1 = column("左上剪箍", 2, spacing(c, c.A_P1(J), two));
            const float p2 = column("右上剪箍", 2, spacing(c, c.A_P2(J), two));
            const float p3 = column("左下剪箍", 2, spacing(c, c.A_P3(J), two));
            const float p4 = column("右下剪箍", 2, spacing(c, c.A_P4(J), two));
            ftn::write(R, "(I4,F9.0,4F11.0)", ISEC, web, p1, p2, p3, p4);
        }
    }
}

void crack_table(const Common& c) {
    ftn::write_list(R);
    ftn::write_list(R);
    ftn::write(R, "('           由最大裂缝宽度决定、需另外增加的抗裂钢筋数量',/,'          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,'     说明：1.抗裂钢筋直径     =',F6.0,' MM; ',/,'           2.控制最大裂缝宽度 =',F4.2,' MM; ',/,'           3.应从下表所裂钢筋数量中减去纵向构造钢筋数量',/,/,'   主梁',I4,/,'   截面  顶板另加纵向钢筋  根数  底板另加纵向钢筋  根数',/,'               MM**2                   MM**2 ')",
               c.DCR, c.WLIM, c.IGIR);
    for (int J = 1; J <= c.NI; ++J) {
        float top = c.AC_TOP(J), bottom = c.AC_BOT(J);
        if (!c.new_code()) {
            top -= c.A_TOP(J);
            bottom -= c.A_BOT(J);
        }
        if (top < 0.0f) top = 0.0f;
        if (bottom < 0.0f) bottom = 0.0f;
        ftn::write(R, "(I7,1F14.2,1I10,1F14.2,1I10)", c.INF(J, 1), top, NGANG(top, c.ACR), bottom,
                   NGANG(bottom, c.ACR));
    }
    ftn::write_list(R);
    ftn::write_list(R);
}

}  // namespace

void girder_tables(Common& c, const std::string& last_kind) {
    area_table(c, last_kind);
    std::vector<UnplacedBars> unplaced;
    const std::string kind = bending_bar_table(c, last_kind, unplaced);
    std::vector<TightStirrups> tight;
    stirrup_table(c, kind, tight);
    crack_table(c);
    write_unplaced_notes(R, c.IGIR, c.DM, unplaced);
    write_tight_stirrup_notes(R, c.IGIR, c.DSV, tight);
    ftn::write(R, "(A)", std::string());
    ftn::write(R, "(A)", std::string());
}

}  // namespace zonx
