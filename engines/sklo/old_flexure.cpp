// Flexural strength of the prestressed section by the old code edition and the ordinary
// longitudinal steel it needs: the compression zone over a web with flanges of unequal
// thickness, compression tendons at their reduced stress, tension tendons at Ry.
#include <algorithm>
#include <cmath>

#include "engines/sklo/old_edition.h"

namespace sklo::old_edition {

namespace {

// γc = 1.25: the section carries 1/γc of the couple of the design strengths; γs = γc, so the
// strengths balance as they stand.
constexpr float kOverGammaC = 0.8f;

}  // namespace

Balance MM5(int kind, float M, const CompressionZone& z, float h, float yt, float Ra, float Rg, float a, float Ry,
            const TendonGroup& group, const Prestressed& s) {
    const FlexuralSection section{z, h, kind == 2, h - a};
    const PrestressedSection ps{s.A, s.I, yt, s.N, group.Mp, s.EH > 0.0f ? s.EY / s.EH : 0.0f};
    const Strengths f{Ra, Ry, s.RYC, Rg, kOverGammaC, s.EG > 0.0f ? old_edition_plane_section(s.EY, s.EG) : PlaneSection{}};
    return design(section, balance_tendons(group.tendons), ps, f, M);
}

Depth section_depth(const ISection& section, bool arc, bool first, bool last, const engine::DrawnGirder* drawn) {
    // An arc-bottom box's outer girders by their place: girder 1 of three, the last of three, a
    // box of one girder both.
    const int32_t girder = first ? 1 : (last ? 3 : 2), NG = last ? girder : 3;
    const engine::Geometry g =
        engine::section_geometry(section, engine::section_kind(section), arc ? "QAR" : "", girder, NG, drawn);
    return {g.h, g.yc, g.hb, engine::web_slope(section), g.b};
}

namespace {

// The design of one group under one face's moment Mj (none where the row does not load it).
struct Group {
    Balance balance;
    bool failed = false;
    float As = 0, M = 0;
};

}  // namespace

LongitudinalSteel flexure(const FlexureInput& in, std::vector<ZoneTooDeep>* too_deep) {
    const Depth d = section_depth(in.section, in.arc, in.first, in.last, in.drawn);
    LongitudinalSteel steel;
    // The steel of a group, or kFailed where its zone is deeper than ξjy·h0 (JTJ 023-85).
    const auto group = [&](int kind, float M, const CompressionZone& z, float a, const TendonGroup& g) {
        Group out;
        out.balance = MM5(kind, M, z, d.h, d.yt, in.Ra, in.Rg, a, in.Ry, g, in.prestressed);
        out.failed = out.balance.x > in.xi * out.balance.h0 || !std::isfinite(out.balance.As);
        out.As = out.failed ? kFailed : out.balance.As;
        out.M = M;
        return out;
    };
    // Both groups of a face, each under the design moment of its side; a failing group is named
    // once: at an anchorage node each side apart, elsewhere the face of the node.
    const auto face = [&](int r, bool hogging, float& left, float& right) {
        const CompressionZone z = engine::compression_zone(in.section, hogging, {in.arc, in.first, in.last, in.hollow, in.drawn});
        const int kind = hogging ? 2 : 1;
        const float a = hogging ? in.a_top : in.a_bot;
        // The face's design moment Mj on one side; a row without moment on either face is a
        // sagging one, the tendons' own balance checked.
        const auto side = [&](float P, const TendonGroup& g) {
            const FaceMoments m = face_moments(in.moment[r], P, 0.9f);
            const float Mj = hogging ? m.hogging : m.sagging;
            return (hogging ? Mj > 0.0f : Mj >= 0.0f) ? group(kind, Mj, z, a, g) : Group{};
        };
        const Group l = side(in.secondary_left, in.groups.left), g = side(in.secondary_right, in.groups.right);
        left = std::max(left, l.As);
        right = std::max(right, g.As);
        if (!too_deep) return;
        if (in.anchored) {
            if (l.failed) too_deep->push_back({r + 1, hogging ? "左侧上缘" : "左侧下缘", l.balance, l.M});
            if (g.failed) too_deep->push_back({r + 1, hogging ? "右侧上缘" : "右侧下缘", g.balance, g.M});
        } else if (l.failed || g.failed) {
            const Group& f = l.failed ? l : g;
            too_deep->push_back({r + 1, hogging ? "上缘" : "下缘", f.balance, f.M});
        }
    };
    for (int r = 0; r < 2; ++r) {
        face(r, false, steel.bottom_left, steel.bottom_right);
        face(r, true, steel.top_left, steel.top_right);
    }
    return steel;
}

}  // namespace sklo::old_edition
