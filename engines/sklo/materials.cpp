#include "engines/sklo/materials.h"

#include "engines/zonx/materials.h"

namespace sklo {

float bar_area(float d) { return zonx::bar_area(d); }

namespace {

std::string padded(const char* name, std::size_t width) {
    std::string s(name);
    s.resize(width, ' ');
    return s;
}

// The console message of a grade below the lowest or above the highest grade of a table.
std::string grade_message(int32_t grade, int32_t highest) {
    if (grade < 15) return " 错误! 桥规上查不到标号15以下混凝土数据, 请选用其它标号";
    return " 错误! 桥规上查不到标号" + std::to_string(highest) + "以上混凝土数据, 请选用其它标号";
}

}  // namespace

namespace new_edition {

Concrete CONCRETE(int32_t grade) {
    const zonx::Concrete z = zonx::new_edition::CONCRETE(grade);
    Concrete c{z.compression, z.tension, "", !z.known};
    if (!z.known) c.message = grade_message(grade, 80);
    return c;
}

Steel STELL(int32_t kind, int32_t concrete_grade) {
    const zonx::Steel z = zonx::new_edition::STELL(kind, concrete_grade);
    const float tendon_limit = concrete_grade <= 50 ? 0.40f : concrete_grade <= 60 ? 0.38f : 0.36f;
    return {z.strength, z.xib < tendon_limit ? z.xib : tendon_limit, z.modulus};
}

std::string steel_name(int32_t kind) { return padded(zonx::new_edition::steel_name(kind), 6); }

}  // namespace new_edition

namespace old_edition {

Concrete CONCRETE(int32_t grade) {
    const zonx::Concrete z = zonx::old_edition::CONCRETE(grade);
    Concrete c{z.compression, z.tension, "", grade > 60};
    if (!z.known) c.message = grade_message(grade, 60);
    return c;
}

Steel STELL(int32_t kind) {
    const zonx::Steel z = zonx::old_edition::STELL(kind);
    return {z.strength, kind == 4 ? 400.0f : z.strength, z.xib, z.modulus};
}

std::string steel_name(int32_t kind) { return padded(zonx::old_edition::steel_name(kind), 4); }

}  // namespace old_edition

}  // namespace sklo
