#include "engines/zonx/flexure.h"

#include <cmath>
#include <string>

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

}  // namespace

namespace new_edition {

void MM52212(float M, float N, float GAMA0, float B, float H0, float Y1, float FCD, float FSD, float KC, float& KC1,
             float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = GAMA0 * M + NHY1;
    const float D = 1.0f - 2.0f * MN / (FCD * B * H0 * H0);
    if (D < 0.0f) {
        root_failure("(' 应用桥规JTG D62-2004公式(5.2.2.-1,2)计算受压区','高度系数  开平方出错',",
                     "('M,N,B,H0,Y1,GAMA0,FCD=',2E13.6,5F10.4)", NHY1, MN, nullptr, D, M, N, B, H0, Y1, GAMA0, FCD);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (FCD * B * KC1 * H0 - N) / FSD;
}

void MM52323(float M, float N, float GAMA0, float B, float H0, float Y1, float BI, float HI, float FCD, float FSD,
             float KC, float& KC1, float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = GAMA0 * M + NHY1;
    const float A = FCD * HI * (BI - B) * (H0 - HI / 2.0f);
    const float D = 1.0f - 2.0f * (MN - A) / (FCD * B * H0 * H0);
    if (D < 0.0f) {
        root_failure("(' 应用桥规JTG D62-2004公式(5.2.3.-2,3)计算受压区','高度系数 开平方出错',",
                     "('M,N,B,H0,Y1,GAMA0,Fcdc,BI,HI=',/,2E13.6,7F7.1)", NHY1, MN, &A, D, M, N, B, H0, Y1, GAMA0,
                     FCD, BI, HI);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (FCD * (B * KC1 * H0 + (BI - B) * HI) - N) / FSD;
}

}  // namespace new_edition

namespace old_edition {

void MM41612(float M, float N, float B, float H0, float Y1, float RC, float RA, float RG, float KC, float& KC1,
             float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = M + NHY1;
    const float D = 1.0f - 2.0f * RC * MN / (RA * B * H0 * H0);
    if (D < 0.0f) {
        root_failure("(' 应用桥规JTJ023-85公式(4.1.6.-1,2)计算受压区高度系数',' 开平方出错',",
                     "('M,N,B,H0,Y1,RC,RA=',2E13.6,5F10.4)", NHY1, MN, nullptr, D, M, N, B, H0, Y1, RC, RA);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (RA * B * KC1 * H0 - RC * N) / RG;
}

void MM41734(float M, float N, float B, float H0, float Y1, float RC, float BI, float HI, float RA, float RG, float KC,
             float& KC1, float& AS) {
    const float NHY1 = (H0 - Y1) * N;
    const float MN = M + NHY1;
    const float A = RA * HI * (BI - B) * (H0 - HI / 2.0f);
    const float D = 1.0f - 2.0f * (RC * MN - A) / (RA * B * H0 * H0);
    if (D < 0.0f) {
        root_failure("(' 应用桥规JTJ023-85公式(4.1.6.-3,4)计算受压区高度系数',' 开平方出错',",
                     "('M,N,B,H0,Y1,RC,RA,BI,HI=',/,2E13.6,7F7.1)", NHY1, MN, &A, D, M, N, B, H0, Y1, RC, RA, BI, HI);
        AS = kNoArea;
        return;
    }
    KC1 = 1.0f - std::sqrt(D);
    if (!beyond(KC1, KC, AS)) AS = (RA * (B * KC1 * H0 + (BI - B) * HI) - RC * N) / RG;
}

}  // namespace old_edition

}  // namespace zonx
