#include "engines/zonx/flexure.h"

#include <cmath>
#include <string>
#include <utility>

#include "engines/shared/frame.h"
#include "engines/zonx/units.h"
#include "runtime/fortran/io.h"

namespace zonx {

namespace {

const char* kRemedy = "/,' 补救办法: 提高混凝土标号、或加大腹板宽度、或加大腹板高度')";

// The message of a zone that cannot form, to the log and the report: the clause, the values,
// and in the log the intermediate values.
template <typename... Values>
void root_failure(const std::string& clause, const char* values_format, float NHY1, float MN, const float* A, float D,
                  const Values&... values) {
    for (int unit : {engine::kLogUnit, kReportUnit}) {
        ftn::write(unit, clause + kRemedy);
        ftn::write(unit, values_format, values...);
    }
    if (A)
        ftn::write_list(engine::kLogUnit, "NHY1=", NHY1, "  MN=", MN, "   A=", *A, "   D=", D);
    else
        ftn::write_list(engine::kLogUnit, "NHY1=", NHY1, "  MN=", MN, "   D=", D);
}

// The area from the relative depth: 1.0e10 beyond its limit.
bool beyond(float KC1, float KC, float& AS) {
    if (KC1 > KC) AS = kNoArea;
    return KC1 > KC;
}

// A zone that reaches below its thinner overhang under the moment MN about the tension steel, with
// the concrete's strength f: the overhangs compressed whole, the thinner first, each about its own
// centroid (A, their moment about the steel), and the web with the overhangs not yet whole over the
// depth KC1·H0, so that f·(A + w·x·(H0 − x/2)) = MN. D is the discriminant 1 − 2(MN − A)/(f·w·H0²):
// negative where no depth within H0 carries the moment.
struct FlangedZone {
    float KC1 = 0, A = 0, D = 0;
};

FlangedZone flanged_zone(const engine::CompressionZone& z, float H0, float f, float MN) {
    struct Overhang {
        float bf, hf;
    };
    Overhang thin{z.bf1, z.hf1}, thick{z.bf2, z.hf2};
    if (!(thin.bf > 0.0f) || (thick.bf > 0.0f && thin.hf > thick.hf)) std::swap(thin, thick);
    const auto whole = [&](const Overhang& o) { return f * o.hf * o.bf * (H0 - o.hf / 2.0f); };
    FlangedZone r;
    const auto solve = [&](float width) {
        r.D = width > 0.0f ? 1.0f - 2.0f * (MN - r.A) / (f * width * H0 * H0) : -1.0f;
        if (r.D >= 0.0f) r.KC1 = 1.0f - std::sqrt(r.D);
    };
    r.A = whole(thin);
    // Overhangs of one thickness are compressed whole together.
    if (!(thick.bf > 0.0f) || thick.hf == thin.hf) {
        r.A += whole(thick);
        solve(z.b);
        return r;
    }
    solve(z.b + thick.bf);
    if (r.D < 0.0f || r.KC1 * H0 > thick.hf) {
        r.A += whole(thick);
        solve(z.b);
    }
    return r;
}

// A zone of a shape (engine::CompressionZone::shape) under the moment MN about the tension steel,
// with the concrete's strength f: the depth KC1·H0 at which the concrete's couple about the steel,
// f·(A(x)·H0 − S(x)) with A and S the zone's area and first moment down to x, meets MN. The couple
// grows with x down to H0; a moment beyond it there finds no depth. The messages give such a zone
// as the rectangle that carries as much at the whole depth, B = 2·(A(H0)·H0 − S(H0))/H0², and the
// discriminant of that rectangle, D = 1 − 2·MN/(f·B·H0²), negative then.
struct ShapedZone {
    float KC1 = 0, B = 0, D = 0;
};

ShapedZone shaped_zone(const engine::CompressionZone& z, float H0, float f, float MN) {
    const auto couple = [&](float x) {
        return static_cast<double>(engine::zone_area(z, x)) * H0 - engine::zone_moment(z, x);
    };
    ShapedZone r;
    r.B = static_cast<float>(2.0 * couple(H0) / (static_cast<double>(H0) * H0));
    r.D = r.B > 0.0f ? 1.0f - 2.0f * MN / (f * r.B * H0 * H0) : -1.0f;
    if (r.D < 0.0f) return r;
    float lo = 0, hi = H0;
    for (int k = 0; k < 60 && hi - lo > 0.0f; ++k) {
        const float mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi) break;
        (f * couple(mid) >= MN ? hi : lo) = mid;
    }
    r.KC1 = hi / H0;
    return r;
}

// The steel of a zone of a shape under the moment MN about the steel (shaped_zone), with the
// concrete's strength f: fs·As = f·A(x) − NF, NF the axial force as the edition takes it; `fail`
// writes the message of a moment the zone cannot carry.
template <class Fail>
void shaped_steel(const engine::CompressionZone& z, float H0, float f, float MN, float NF, float fs, float KC,
                  float& KC1, float& AS, const Fail& fail) {
    const ShapedZone r = shaped_zone(z, H0, f, MN);
    if (r.D < 0.0f) {
        fail(r);
        AS = kNoArea;
        return;
    }
    KC1 = r.KC1;
    if (!beyond(KC1, KC, AS)) AS = (f * engine::zone_area(z, KC1 * H0) - NF) / fs;
}

}  // namespace

namespace new_edition {

// The message of a rectangular zone that cannot form: its clause and its values.
constexpr const char* kRectangleClause = "(' 应用桥规JTG D62-2004公式(5.2.2.-1,2)计算受压区','高度系数  开平方出错',";
constexpr const char* kRectangleValues = "('M,N,B,H0,Y1,GAMA0,FCD=',2E13.6,5F10.4)";

void MM52212(float M, float N, float GAMA0, float B, float H0, float Y1, float FCD, float FSD, float KC, float& KC1,
             float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = GAMA0 * M + NHY1;
    const float D = 1.0f - 2.0f * MN / (FCD * B * H0 * H0);
    if (D < 0.0f) {
        root_failure(kRectangleClause, kRectangleValues, NHY1, MN, nullptr, D, M, N, B, H0, Y1, GAMA0, FCD);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (FCD * B * KC1 * H0 - N) / FSD;
}

void MM52323(float M, float N, float GAMA0, const engine::CompressionZone& z, float H0, float Y1, float FCD, float FSD,
             float KC, float& KC1, float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = GAMA0 * M + NHY1;
    const FlangedZone f = flanged_zone(z, H0, FCD, MN);
    if (f.D < 0.0f) {
        root_failure("(' 应用桥规JTG D62-2004公式(5.2.3.-2,3)计算受压区','高度系数 开平方出错',",
                     "('M,N,B,H0,Y1,GAMA0,Fcdc,BI,HI=',/,2E13.6,7F7.1)", NHY1, MN, &f.A, f.D, M, N, z.b, H0, Y1,
                     GAMA0, FCD, z.b + z.bf1 + z.bf2, engine::whole_width_depth(z));
        AS = kNoArea;
        return;
    }
    KC1 = f.KC1;
    if (!beyond(KC1, KC, AS)) AS = (FCD * engine::zone_area(z, KC1 * H0) - N) / FSD;
}

void zone_steel(float M, float N, float GAMA0, const engine::CompressionZone& z, float H0, float Y1, float FCD,
                float FSD, float KC, float& KC1, float& AS) {
    if (!z.shape.empty()) {
        const float NHY1 = (H0 - Y1) * N;
        const float MN = GAMA0 * M + NHY1;
        return shaped_steel(z, H0, FCD, MN, N, FSD, KC, KC1, AS, [&](const ShapedZone& r) {
            root_failure(kRectangleClause, kRectangleValues, NHY1, MN, nullptr, r.D, M, N, r.B, H0, Y1, GAMA0, FCD);
        });
    }
    MM52212(M, N, GAMA0, z.b + z.bf1 + z.bf2, H0, Y1, FCD, FSD, KC, KC1, AS);
    if (KC1 * H0 > engine::whole_width_depth(z)) MM52323(M, N, GAMA0, z, H0, Y1, FCD, FSD, KC, KC1, AS);
}

}  // namespace new_edition

namespace old_edition {

// The message of a rectangular zone that cannot form: its clause and its values.
constexpr const char* kRectangleClause = "(' 应用桥规JTJ023-85公式(4.1.6.-1,2)计算受压区高度系数',' 开平方出错',";
constexpr const char* kRectangleValues = "('M,N,B,H0,Y1,RC,RA=',2E13.6,5F10.4)";

void MM41612(float M, float N, float B, float H0, float Y1, float RC, float RA, float RG, float KC, float& KC1,
             float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = M + NHY1;
    const float D = 1.0f - 2.0f * RC * MN / (RA * B * H0 * H0);
    if (D < 0.0f) {
        root_failure(kRectangleClause, kRectangleValues, NHY1, MN, nullptr, D, M, N, B, H0, Y1, RC, RA);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (RA * B * KC1 * H0 - RC * N) / RG;
}

void MM41734(float M, float N, const engine::CompressionZone& z, float H0, float Y1, float RC, float RA, float RG,
             float KC, float& KC1, float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = M + NHY1;
    const FlangedZone f = flanged_zone(z, H0, RA, RC * MN);
    if (f.D < 0.0f) {
        root_failure("(' 应用桥规JTJ023-85公式(4.1.6.-3,4)计算受压区高度系数',' 开平方出错',",
                     "('M,N,B,H0,Y1,RC,RA,BI,HI=',/,2E13.6,7F7.1)", NHY1, MN, &f.A, f.D, M, N, z.b, H0, Y1, RC, RA,
                     z.b + z.bf1 + z.bf2, engine::whole_width_depth(z));
        AS = kNoArea;
        return;
    }
    KC1 = f.KC1;
    if (!beyond(KC1, KC, AS)) AS = (RA * engine::zone_area(z, KC1 * H0) - RC * N) / RG;
}

void zone_steel(float M, float N, const engine::CompressionZone& z, float H0, float Y1, float RC, float RA, float RG,
                float KC, float& KC1, float& AS) {
    if (!z.shape.empty()) {
        const float NHY1 = (H0 - Y1) * N;
        const float MN = M + NHY1;
        return shaped_steel(z, H0, RA, RC * MN, RC * N, RG, KC, KC1, AS, [&](const ShapedZone& r) {
            root_failure(kRectangleClause, kRectangleValues, NHY1, MN, nullptr, r.D, M, N, r.B, H0, Y1, RC, RA);
        });
    }
    MM41612(M, N, z.b + z.bf1 + z.bf2, H0, Y1, RC, RA, RG, KC, KC1, AS);
    if (KC1 * H0 > engine::whole_width_depth(z)) MM41734(M, N, z, H0, Y1, RC, RA, RG, KC, KC1, AS);
}

}  // namespace old_edition

}  // namespace zonx
