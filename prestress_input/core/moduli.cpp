#include "prestress_input/core/moduli.h"

#include <string>

#include "runtime/forms/app.h"
#include "structure_input/core/moduli.h"

namespace dalmetorn {
namespace {

std::optional<double> by_grade(int16_t grade, qorvi::ModulusColumn column) {
    const std::optional<double> value = qorvi::old_edition_modulus(grade, column);
    if (!value)
        forms::MsgBox(grade < 15 ? " 错误! 桥规上查不到标号15以下混凝土数据,请选用其它标号"
                                 : " 错误! 桥规上查不到标号60以上混凝土数据,请选用其它标号");
    return value;
}

}  // namespace

std::optional<double> concrete_modulus_by_grade(int16_t grade) { return by_grade(grade, qorvi::ModulusColumn::E); }

std::optional<double> concrete_shear_modulus_by_grade(int16_t grade) {
    return by_grade(grade, qorvi::ModulusColumn::G);
}

}  // namespace dalmetorn
