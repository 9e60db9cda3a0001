// The tendons of one girder: the check that every ordinate lies within the girder's height
// (reported in the log, the run goes on), the tendon detail drawing (the elevation with all
// tendons, and below it the tendons in lanes with their ordinates, arcs, radii and tangent
// lengths) and the construction-stage drawing (one row a stage: segments, supports and the
// tendons present, those of the row's own stage apart).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace lurko2 {

int32_t pack_lanes(const ftn::Array<int32_t, 2>& TABLE, int32_t NTEN, Ints& LANE) {
    for (int32_t k = 1; k <= NTEN; ++k) LANE(k) = 0;
    int32_t L = 0;
    for (bool open = true; open;) {
        ++L;
        std::vector<bool> occupied(kMaxElements + 2, false);
        for (int32_t k = 1; k <= NTEN; ++k) {
            if (LANE(k) != 0) continue;
            bool free = true;
            for (int32_t n = TABLE(k, 1); n <= TABLE(k, 2) && free; ++n) free = !occupied.at(static_cast<std::size_t>(n));
            if (!free) continue;
            for (int32_t n = TABLE(k, 1); n <= TABLE(k, 2); ++n) occupied.at(static_cast<std::size_t>(n)) = true;
            LANE(k) = L;
        }
        open = false;
        for (int32_t k = 1; k <= NTEN; ++k) open = open || LANE(k) == 0;
    }
    return L;
}

namespace {

struct Point {
    float x = 0, y = 0;
};

// The drawing of one girder: its scale and the places of its parts.
class GirderDrawing {
public:
    GirderDrawing(Common& c, TendonExamination& t, int32_t p, int32_t g) : c_(c), t_(t), p_(p), g_(g) {
        const int32_t M1 = c.M + 1;
        SC = 86 / c.XSEC(M1);
        right = c.XSEC(M1) * SC + 24;
        HS = t.HMAX * SC;
        TH = 0.2f * HS;
        if (1.2f * TH > SC) TH = 0.8333333f * SC;
        TT = 0.8f * HS <= 2.0f ? 0.8f * HS : 2.0f;
    }

    // x of section n.
    float x(int32_t n) const { return c_.XSEC(n) * SC + 16; }
    // x of an abscissa along the bridge, m.
    float xz(float z) const { return z * SC + 16; }

    bool tensioned(int32_t k) const {
        for (int32_t i = 1; i <= c_.NTEN(g_); ++i)
            if (t_.KORDER(i, g_) == k) return true;
        return false;
    }

    void check_ordinates() {
        for (int32_t k = 1; k <= c_.NTEN(g_); ++k)
            for (int32_t n = T(k, 1); n <= T(k, 2); ++n) {
                const float Y = t_.store.Y(IST(t_.store.TABLE, k, n)), H = t_.HHG(n, g_);
                if (Y <= 0)
                    ftn::write(kLog, "(' 主梁',I3,' 钢索',I3,' 在截面',I3,' 处竖坐标 Y ≤ 0, 位于梁体以外。请检查是否有错!')",
                               g_, k, n);
                else if (Y > H)
                    ftn::write(kLog,
                               "(' 主梁',I3,' 钢索',I3,' 在截面',I3,' 处竖坐标 Y ≥',F10.3,' 位于梁体以外。请检查是否有错!')",
                               g_, k, n, H);
                check_modelled_section(k, n, Y);
            }
    }

    // A tendon point outside the section the strength engines design with at a computing
    // section: the girder, the tendon, the node, and how far outside it lies.
    void check_modelled_section(int32_t k, int32_t n, float Y) {
        const auto at = t_.modelled_depth.find(n);
        if (at == t_.modelled_depth.end() || static_cast<std::size_t>(g_) > at->second.size()) return;
        const float h = at->second[static_cast<std::size_t>(g_ - 1)];
        const float outside = Y < 0 ? -Y : Y - h;
        if (!(outside > 0)) return;
        ftn::write(kLog,
                   "(' 主梁',I3,' 钢索',I3,' 在截面',I3,' 处距梁顶',F8.3,' M, 在强度计算所取截面 (梁高',F8.3,"
                   "' M) 以外',F7.3,' M。请检查是否有错!')",
                   g_, k, n, Y, h, outside);
    }

    // The frame, and the title items at y.
    void frame(int unit, float top) {
        const float fx[5] = {0, 0, right, right, 0}, fy[5] = {0, top, top, 0, 0};
        POLYLINE(unit, fx, fy, 5);
    }
    void titles(int unit, const std::string& name, float y) {
        TEXTLINE(unit, 20, y, TT, " 文  件  名 :", 0, 13);
        TEXTLINE(unit, 20 + 13 * TT, y, TT, ftn::pad(name, 12), 0, 12);
        TEXTLINE(unit, 63, y, TT, " 主  梁  号", 0, 11);
        NNUMBER(unit, 63 + 11 * TT, y, TT, static_cast<float>(g_), 0, -2);
    }

    // The outline of element n under the top line.
    void element(int unit, int32_t n, float top) {
        const float xs[5] = {x(n), x(n + 1), x(n + 1), x(n), x(n)};
        const float ys[5] = {top, top, top - t_.HHG(n + 1, g_) * SC, top - t_.HHG(n, g_) * SC, top};
        POLYLINE(unit, xs, ys, 5);
    }

    // Point j of polyline tendon k under the top line.
    Point control(int32_t k, int32_t j, float top) const {
        const int32_t q = IDD(t_.store.NPT, k, j);
        return {xz(t_.store.XP(q)), top - t_.store.YP(q) * SC};
    }

    // The straight leg from `from` to the arc and the arc's nine points under the top line; the
    // arc's last point is returned.
    Point leg_and_arc(int unit, Point from, const Arc& arc, float top) {
        float xs[9], ys[9];
        for (int l = 1; l <= 9; ++l) xs[l - 1] = xz(arc.ZARC(l)), ys[l - 1] = top - arc.YARC(l) * SC;
        SEGLINE(unit, from.x, from.y, xs[0], ys[0]);
        POLYLINE(unit, xs, ys, 9);
        return {xs[8], ys[8]};
    }

    // Polyline tendon k under the top line, its legs and arcs only (the stage rows).
    void polyline_tendon(int unit, int32_t k, float top) {
        const int32_t NTP = t_.store.NPT(k) - 2;
        Point S = control(k, 1, top);
        Arc arc;
        for (int32_t j = 1; j <= NTP; ++j) {
            ART_READ(k, p_, j, arc, t_.IATL);
            S = leg_and_arc(unit, S, arc, top);
        }
        const Point end = control(k, NTP + 2, top);
        SEGLINE(unit, S.x, S.y, end.x, end.y);
    }

    // Spline tendon k under the top line, through its section ordinates.
    void spline_tendon(int unit, int32_t k, float top) {
        std::vector<float> xs, ys;
        for (int32_t n = T(k, 1); n <= T(k, 2); ++n) {
            xs.push_back(x(n));
            ys.push_back(top - t_.store.Y(IST(t_.store.TABLE, k, n)) * SC);
        }
        POLYLINE(unit, xs.data(), ys.data(), static_cast<int32_t>(xs.size()));
    }

    void detail(int unit, int32_t NLANE) {
        Y0 = 7 * HS * static_cast<float>(NLANE + 2);
        YE = Y0 - 2 * HS;
        for (int32_t n = 1; n <= c_.M; ++n) element(unit, n, YE);
        for (int32_t j = 1; j <= c_.NS_2; ++j) {
            const int32_t s = c_.ISUP_2(j);
            TRIAN(unit, x(s), YE - t_.HHG(s, g_) * SC, 0, TH);
        }
        for (int32_t k = 1; k <= c_.NTEN(g_); ++k) {
            if (!tensioned(k)) continue;
            int32_t N = 0;
            Z2_Y2_HH(c_, kSUO, p_, k, N, Z, Y2, HH);
            const float cl = c_.KCMODE < 3 ? 6.0f : 7.0f;
            const float YB = Y0 - static_cast<float>(t_.LANE(k) + 1) * cl * HS;
            if (c_.KCMODE < 3) spline_details(unit, k, N, YB);
            else polyline_details(unit, k, N, YB);
        }
    }

    void stages(int unit) {
        ftn::open(kPMG, c_.project.file(".PMG"), ftn::Status::Old);
        ftn::scan_key(kPMG, 24, " 各计算时段的墩台位置:  ");
        for (int32_t s = 1; s <= c_.NSTAGE; ++s) {
            READ3(c_, s, c_.NSTAGE, t_.stage);
            SETLAYER(unit, 7, 7);
            int32_t NP = 0;
            engine::skip(kPMG);
            ftn::read_list(kPMG, NP);
            check_limit(engine::last_read(kPMG), "本时段墩台数", NP, kMaxStagePiers);
            std::vector<int32_t> sections(static_cast<std::size_t>(std::max(NP, 0)));
            ftn::read_list(kPMG, sections);
            for (const int32_t section : sections) {
                // A section that is no input support's draws nothing.
                int32_t J = 0;
                for (int32_t j = 1; j <= c_.NS; ++j)
                    if (c_.ISUP(j) == section) J = j;
                for (int32_t m = 1; m <= c_.NS_2 && J != 0; ++m)
                    if (c_.ISUP_1(m) == J) {
                        const int32_t n = c_.ISUP_2(m);
                        TRIAN(unit, x(n), YS(s) - t_.HHG(n, g_) * SC, 0, TH);
                    }
            }
            for (int32_t r = s; r <= c_.NSTAGE; ++r) {
                SETLAYER(unit, 7, 7);
                if (r == s) {
                    TEXTLINE(unit, 2, YS(r) - 0.5f, 1, "T=", 0, 2);
                    NNUMBER(unit, 4, YS(r) - 0.5f, 1, static_cast<float>(c_.DAY(s)), 0, -5);
                    TEXTLINE(unit, 9, YS(r) - 0.5f, 1, "DAYS", 0, 4);
                }
                for (int32_t e = 1; e <= c_.M; ++e)
                    if (c_.SEG(e) > 0) element(unit, c_.SEG(e), YS(r));
                SETLAYER(unit, r == s ? 1 : 6, r == s ? 1 : 6);
                for (int32_t i = 1; i <= c_.NNEW(g_); ++i) {
                    const int32_t k = t_.stage.KNEW(i, g_);
                    if (t_.deCABLE(k, g_) <= r || !tensioned(k)) continue;
                    if (c_.KCMODE < 3) spline_tendon(unit, k, YS(r));
                    else polyline_tendon(unit, k, YS(r));
                }
            }
        }
        ftn::close(kPMG);
        SETLAYER(unit, 6, 6);
        TEXTLINE(unit, 20, TT, TT, " 老钢索:", 0, 8);
        SEGLINE(unit, 20 + 8 * TT, TT, 25 + 8 * TT, TT);
        SETLAYER(unit, 1, 1);
        TEXTLINE(unit, 30 + 8 * TT, TT, TT, " 新钢索:", 0, 8);
        SEGLINE(unit, 30 + 16 * TT, TT, 35 + 16 * TT, TT);
    }

    float SC = 0, right = 0, HS = 0, TH = 0, TT = 0, Y0 = 0, YE = 0, Y1 = 0;

    float YS(int32_t r) const { return Y1 - 5 * HS * (static_cast<float>(r) + 0.5f); }

private:
    int32_t T(int32_t k, int32_t col) const { return t_.store.TABLE(k, col); }

    bool whole_metre(int32_t i) const { return Z(i) == std::trunc(Z(i)); }

    // A vertical line from the tendon down to the girder bottom at point i.
    void ordinate_line(int unit, int32_t i, float YB) {
        SEGLINE(unit, xz(Z(i)), YB - (HH(i) - Y2(i)) * SC, xz(Z(i)), YB - HH(i) * SC);
    }

    void spline_details(int unit, int32_t k, int32_t N, float YB) {
        for (const bool marked : {true, false}) {
            SETLAYER(unit, marked ? 2 : 3, marked ? 2 : 3);
            for (int32_t i = 1; i <= N; ++i) {
                if ((whole_metre(i) || i == 1 || i == N) != marked) continue;
                const float xi = xz(Z(i)), ya = YB - (HH(i) - Y2(i)) * SC, yb = YB - HH(i) * SC;
                ordinate_line(unit, i, YB);
                NNUMBER(unit, xi + 0.25f * TH, yb - (marked ? 5 : 9) * TH, 0.8f * TH, Y2(i), 90, 3);
                NNUMBER(unit, xi + 0.25f * TH, ya + (marked ? 1.5f : 5.5f) * TH, 0.8f * TH, Z(i), 90, 2);
            }
        }
        SETLAYER(unit, 1, 1);
        const float yn = YB + 9 * TH - (HH(1) - Y2(1)) * SC;
        TEXTLINE(unit, xz(Z(1)), yn, 2 * TH, "N", 0, 1);
        NNUMBER(unit, xz(Z(1)) + 2 * TH, yn, 2 * TH, static_cast<float>(k), 0, -2);
        std::vector<float> xs, lane, elevation;
        for (int32_t i = 1; i <= N; ++i) {
            xs.push_back(xz(Z(i)));
            lane.push_back(YB - (HH(i) - Y2(i)) * SC);
            elevation.push_back(YE - (HH(i) - Y2(i)) * SC);
        }
        POLYLINE(unit, xs.data(), lane.data(), N);
        POLYLINE(unit, xs.data(), elevation.data(), N);
    }

    void polyline_details(int unit, int32_t k, int32_t N, float YB) {
        SETLAYER(unit, 2, 2);
        for (int32_t i = 1; i <= N; ++i) {
            if (!whole_metre(i) && i != 1 && i != N) continue;
            float xl = xz(Z(i));
            if (i == 1 && N >= 2 && Z(2) - Z(1) < 1) xl = xz(Z(2) - 1);
            if (i == N && N >= 2 && Z(N) - Z(N - 1) < 1) xl = xz(Z(N - 1) + 1);
            const float ya = YB - (HH(i) - Y2(i)) * SC, yb = YB - HH(i) * SC;
            ordinate_line(unit, i, YB);
            NNUMBER(unit, xl + 0.25f * TH, yb - 5 * TH, 0.8f * TH, Y2(i), 90, 3);
            NNUMBER(unit, xl + 0.25f * TH, ya + TH, 0.8f * TH, Z(i), 90, 2);
        }
        SETLAYER(unit, 1, 1);
        const Point first = control(k, 1, YB);
        TEXTLINE(unit, first.x - 5.5f * TH, first.y + 6 * TH, 2 * TH, "N", 0, 1);
        NNUMBER(unit, first.x - 3.5f * TH, first.y + 6 * TH, 2 * TH, static_cast<float>(k), 0, -2);

        const int32_t NTP = t_.store.NPT(k) - 2;
        Point lane = first, elevation = control(k, 1, YE);
        // The .SUO point of an arc end; when an abscissa has none, the point found last stands.
        int32_t q = 1;
        Arc arc;
        for (int32_t j = 1; j <= NTP; ++j) {
            SETLAYER(unit, 1, 1);
            ART_READ(k, p_, j, arc, t_.IATL);
            lane = leg_and_arc(unit, lane, arc, YB);
            elevation = leg_and_arc(unit, elevation, arc, YE);
            SETLAYER(unit, 3, 3);
            const Point turn{xz(arc.Z00), YB - arc.Y00 * SC};
            float starts = 0;
            for (int l : {1, 9}) {
                const Point end{xz(arc.ZARC(l)), YB - arc.YARC(l) * SC};
                Point start{end.x, std::fabs(arc.AA) < 1 ? (arc.AA > 0 ? end.y - 3 * TH : end.y + 3 * TH) : 0};
                if (std::fabs(arc.AA) >= 1) {
                    const float d = std::hypot(turn.x - end.x, turn.y - end.y);
                    start = d > 0 ? Point{end.x + 3 * TH * (turn.x - end.x) / d, end.y + 3 * TH * (turn.y - end.y) / d}
                                  : end;
                }
                starts += start.y;
                ARROWH(unit, start.x, start.y, end.x, end.y, 0.6f * TH);
                NNUMBER(unit, end.x + 0.25f * TH, end.y + 6 * TH, 0.8f * TH, arc.ZARC(l), 90, 3);
                Z_Y2_HH(arc.ZARC(l), N, Z, q);
                NNUMBER(unit, end.x + 0.25f * TH, YB - HH(q) * SC - 9.5f * TH, 0.8f * TH, HH(q) - arc.YARC(l), 90, 2);
            }
            const float xm = xz(arc.ZARC(5)), y5 = YB - arc.YARC(5) * SC;
            float ym = starts / 2;
            Z_Y2_HH(arc.ZARC(5), N, Z, q);
            ym = ym > y5 ? ym + 9.5f * TH : ym - 9 * TH - HH(q) * SC;
            if (std::fabs(arc.AA) > 1) {
                TEXTLINE(unit, xm - 4 * TH, ym, 0.8f * TH, "R=", 0, 2);
                NNUMBER(unit, xm - 2 * TH, ym, 0.8f * TH, arc.R, 0, 2);
                TEXTLINE(unit, xm - 4 * TH, ym - 1.5f * TH, 0.8f * TH, "T=", 0, 2);
                NNUMBER(unit, xm - 2 * TH, ym - 1.5f * TH, 0.8f * TH, arc.T, 0, 2);
            }
        }
        if (NTP == 0) {
            // A straight tendon, still on the layer of its "N".
            const Point a = control(k, 1, YB), b = control(k, 2, YB);
            SEGLINE(unit, a.x, a.y, b.x, b.y);
            const Point e = control(k, 1, YE), f = control(k, 2, YE);
            SEGLINE(unit, e.x, e.y, f.x, f.y);
            return;
        }
        SETLAYER(unit, 1, 1);
        const Point lane_end = control(k, NTP + 2, YB), elevation_end = control(k, NTP + 2, YE);
        SEGLINE(unit, lane.x, lane.y, lane_end.x, lane_end.y);
        SEGLINE(unit, elevation.x, elevation.y, elevation_end.x, elevation_end.y);
    }

    Common& c_;
    TendonExamination& t_;
    int32_t p_, g_;
    Vec Z{"Z", kMaxSuoPoints}, Y2{"Y2", kMaxSuoPoints}, HH{"HH", kMaxSuoPoints};
};

}  // namespace

void CABLEPLOT(Common& c, TendonExamination& t, int stage_unit, const std::string& stage_name, int detail_unit,
               const std::string& detail_name, int32_t p, int32_t g) {
    GirderDrawing d(c, t, p, g);
    d.check_ordinates();
    const int32_t NLANE = pack_lanes(t.store.TABLE, c.NTEN(g), t.LANE);

    d.Y1 = 6 * d.HS * static_cast<float>(c.NSTAGE + 2);
    d.Y0 = 7 * d.HS * static_cast<float>(NLANE + 2);
    SETLAYER(stage_unit, 7, 7);
    d.frame(stage_unit, d.Y1);
    SETLAYER(detail_unit, 7, 7);
    d.frame(detail_unit, d.Y0);
    SETLAYER(detail_unit, 7, 7);
    d.titles(stage_unit, stage_name, d.Y1 - 1.5f * d.HS);
    d.titles(detail_unit, detail_name, d.Y0 - 1.5f * d.HS);
    SETLAYER(detail_unit, 7, 7);
    d.detail(detail_unit, NLANE);
    d.stages(stage_unit);
}

}  // namespace lurko2
