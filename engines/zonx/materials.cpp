#include "engines/zonx/materials.h"

#include "runtime/fortran/error.h"

namespace zonx {

float bar_area(float d) { return 0.7853975f * d * d; }

namespace {

std::string grade_message(int limit) {
    return "错误! 桥规上查不到标号" + std::to_string(limit) + "以下混凝土数据, 请选用其它标号";
}

// A grade 1..5 as an index of the name tables (the reader of .HUL refuses any other grade).
int grade_index(int32_t steel_grade) {
    if (steel_grade < 1 || steel_grade > 5)
        ftn::fail("steel grade " + std::to_string(steel_grade) + " outside 1..5");
    return steel_grade - 1;
}

}  // namespace

namespace new_edition {

Concrete CONCRETE(int32_t grade) {
    static const float fcd[14] = {6.9f, 9.2f, 11.5f, 13.8f, 16.1f, 18.4f, 20.5f,
                                  22.4f, 24.4f, 26.5f, 28.5f, 30.5f, 32.4f, 34.6f};
    static const float ftd[14] = {0.88f, 1.06f, 1.23f, 1.39f, 1.52f, 1.65f, 1.74f,
                                  1.83f, 1.89f, 1.96f, 2.02f, 2.07f, 2.10f, 2.14f};
    Concrete c;
    if (grade < 15 || grade > 80) {
        c.known = false;
        c.message = grade_message(grade < 15 ? 15 : 80);
        return c;
    }
    if (grade == 15) {
        c.compression = fcd[0];
        c.tension = ftd[0];
        return c;
    }
    for (int i = 0; i < 13; ++i) {
        const int low = 5 * (i + 1) + 10;
        if (grade > low && grade <= low + 5) {
            const float step = static_cast<float>(grade - low) * 0.2f;
            c.compression = fcd[i] + (fcd[i + 1] - fcd[i]) * step;
            c.tension = ftd[i] + (ftd[i + 1] - ftd[i]) * step;
        }
    }
    return c;
}

Steel STELL(int32_t steel_grade, int32_t concrete_grade) {
    static const float xib_335[3] = {0.56f, 0.54f, 0.52f};
    static const float xib_400[3] = {0.53f, 0.51f, 0.49f};
    static const float xib_235[3] = {0.62f, 0.60f, 0.58f};
    const int band = concrete_grade <= 50 ? 0 : concrete_grade <= 60 ? 1 : 2;
    switch (steel_grade) {
    case 2: return {280.0f, xib_335[band], 200000.0f};
    case 3:
    case 4: return {330.0f, xib_400[band], 200000.0f};
    default: return {195.0f, xib_235[band], 210000.0f};
    }
}

const char* steel_name(int32_t steel_grade) {
    static const char* names[5] = {"R235", "HRB335", "HRB400", "KL400", "5"};
    return names[grade_index(steel_grade)];
}

}  // namespace new_edition

namespace old_edition {

Concrete CONCRETE(int32_t grade) {
    static const int grades[7] = {15, 20, 25, 30, 40, 50, 60};
    static const float ra[7] = {8.5f, 11.0f, 14.5f, 17.5f, 23.0f, 28.5f, 32.5f};
    static const float rl[7] = {1.05f, 1.30f, 1.55f, 1.75f, 2.15f, 2.45f, 2.65f};
    Concrete c;
    if (grade > 60) {
        c.known = false;
        c.message = grade_message(60);
        return c;
    }
    if (grade == 15) {
        c.compression = ra[0];
        c.tension = rl[0];
        return c;
    }
    int upper = 1;  // the segment whose upper end is the first listed grade >= the grade
    while (upper < 6 && grades[upper] < grade) ++upper;
    if (grade < 15) {
        c.known = false;
        c.message = grade_message(15);
        upper = 1;
    }
    const float t = static_cast<float>(grade - grades[upper - 1]) / static_cast<float>(grades[upper] - grades[upper - 1]);
    c.compression = ra[upper - 1] + (ra[upper] - ra[upper - 1]) * t;
    c.tension = rl[upper - 1] + (rl[upper] - rl[upper - 1]) * t;
    return c;
}

Steel STELL(int32_t steel_grade) {
    switch (steel_grade) {
    case 2: return {340.0f, 0.55f, 200000.0f};
    case 3: return {380.0f, 0.55f, 200000.0f};
    case 4: return {550.0f, 0.55f, 200000.0f};
    case 5: return {280.0f, 0.6f, 200000.0f};
    default: return {240.0f, 0.65f, 210000.0f};
    }
}

float bending_strength(int32_t steel_grade, float diameter) {
    if (steel_grade == 2 && diameter >= 28.0f) return 320.0f;
    return STELL(steel_grade).strength;
}

const char* steel_name(int32_t steel_grade) {
    static const char* names[5] = {"I", "II", "III", "IV", "5"};
    return names[grade_index(steel_grade)];
}

}  // namespace old_edition

}  // namespace zonx
