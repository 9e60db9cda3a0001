#include "structure_input/core/moduli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

TEST(ConcreteModuli, TableGradesAndInterpolation) {
    struct Case {
        int16_t code, grade;
        double e, g;
    };
    const Case cases[] = {
        // JTG D62-2004: every 5 grades from 15 to 80, G = 0.4 E.
        {1, 15, 2.20e7, 0.88e7}, {1, 16, 2.27e7, 0.908e7}, {1, 20, 2.55e7, 1.02e7}, {1, 22, 2.65e7, 1.06e7},
        {1, 30, 3.00e7, 1.20e7}, {1, 57, 3.57e7, 1.428e7}, {1, 80, 3.80e7, 1.52e7},
        // JTJ 023-85: every 5 grades to 30, then every 10 to 60, G = 0.43 E.
        {0, 15, 2.30e7, 0.989e7}, {0, 27, 2.91e7, 1.2513e7}, {0, 30, 3.00e7, 1.29e7}, {0, 35, 3.15e7, 1.3545e7},
        {0, 60, 3.65e7, 1.5695e7},
        // Any other code: the older table with the newer ratio.
        {2, 35, 3.15e7, 1.26e7},
    };
    test::MessageCapture messages;
    for (const Case& c : cases) {
        const std::optional<double> e = concrete_modulus_e(c.grade, c.code);
        const std::optional<double> g = concrete_modulus_g(c.grade, c.code);
        ASSERT_TRUE(e && g) << c.grade;
        EXPECT_NEAR(*e, c.e, 1e-6) << c.code << " " << c.grade;
        EXPECT_NEAR(*g, c.g, 1e-6) << c.code << " " << c.grade;
    }
    EXPECT_TRUE(messages.take().empty());
}

TEST(ConcreteModuli, AGradeOutsideTheTableGivesNoValueAndItsMessage) {
    struct Case {
        int16_t code, grade;
        std::string message;
    };
    const Case cases[] = {
        {1, 81, " 错误! 桥规 JTJ023_85 上查不到标号80以上混凝土数据,请选用其它标号"},
        {0, 65, " 错误! 桥规 JTJ023_85 上查不到标号60以上混凝土数据,请选用其它标号"},
        {0, 14, " 错误! 桥规 JTJ023_85 上查不到标号15以下混凝土数据,请选用其它标号"},
        {1, 14, " 错误! 桥规 JTJ023_85 上查不到标号15以下混凝土数据,请选用其它标号"},
        {1, -5, " 错误! 桥规 JTJ023_85 上查不到标号15以下混凝土数据,请选用其它标号"},
        {2, 65, " 错误! 桥规 JTJ023_85 上查不到标号60以上混凝土数据,请选用其它标号"},
    };
    test::MessageCapture messages;
    for (const Case& c : cases) {
        // A caller asks for E and then for G: the message comes twice.
        EXPECT_FALSE(concrete_modulus_e(c.grade, c.code));
        EXPECT_FALSE(concrete_modulus_g(c.grade, c.code));
        const std::string shown = "structure_core_tests | " + c.message;
        EXPECT_EQ(messages.take(), (std::vector<std::string>{shown, shown}));
    }
}

}  // namespace
}  // namespace qorvi
