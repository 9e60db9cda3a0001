#include "structure_input/core/moduli.h"

#include <iterator>
#include <string>

#include "runtime/forms/app.h"

namespace qorvi {
namespace {

struct TablePoint {
    int grade;
    double e;  // kN/m^2
    double g = 0;
};

constexpr TablePoint kNewEdition[] = {
    {15, 2.20e7}, {20, 2.55e7}, {25, 2.80e7}, {30, 3.00e7}, {35, 3.15e7}, {40, 3.25e7}, {45, 3.35e7},
    {50, 3.45e7}, {55, 3.55e7}, {60, 3.60e7}, {65, 3.65e7}, {70, 3.70e7}, {75, 3.75e7}, {80, 3.80e7}};
constexpr TablePoint kOldEdition[] = {{15, 2.30e7, 9.89e6},   {20, 2.60e7, 1.118e7}, {25, 2.85e7, 1.226e7},
                                      {30, 3.00e7, 1.290e7},  {40, 3.30e7, 1.419e7}, {50, 3.50e7, 1.505e7},
                                      {60, 3.65e7, 1.570e7}};

// A column by interpolation in the edition's table; without a message, nullopt outside its range.
template <size_t N>
std::optional<double> interpolate(const TablePoint (&table)[N], int grade, ModulusColumn column = ModulusColumn::E) {
    auto v = [column](const TablePoint& p) { return column == ModulusColumn::E ? p.e : p.g; };
    if (grade < table[0].grade || grade > table[N - 1].grade) return std::nullopt;
    for (size_t i = 0; i + 1 < N; ++i) {
        const TablePoint& a = table[i];
        const TablePoint& b = table[i + 1];
        if (grade == a.grade) return v(a);
        if (grade < b.grade) return v(a) + (v(b) - v(a)) * (grade - a.grade) / (b.grade - a.grade);
    }
    return v(table[N - 1]);
}

double shear_ratio(int16_t code) { return code != 0 ? 0.4 : 0.43; }

}  // namespace

std::optional<double> old_edition_modulus(int grade, ModulusColumn column) {
    return interpolate(kOldEdition, grade, column);
}

std::optional<double> concrete_modulus_e(int16_t grade, int16_t code) {
    const std::optional<double> e = code == 1 ? interpolate(kNewEdition, grade) : interpolate(kOldEdition, grade);
    if (!e) {
        const char* limit = grade < 15 ? "15以下" : code == 1 ? "80以上" : "60以上";
        forms::MsgBox(std::string(" 错误! 桥规 JTJ023_85 上查不到标号") + limit + "混凝土数据,请选用其它标号");
    }
    return e;
}

std::optional<double> concrete_modulus_g(int16_t grade, int16_t code) {
    const std::optional<double> e = concrete_modulus_e(grade, code);
    if (!e) return std::nullopt;
    return shear_ratio(code) * *e;
}

}  // namespace qorvi
