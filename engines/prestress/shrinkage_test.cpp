// The shrinkage law at the ages of its table, between them and beyond its ends.
#include <gtest/gtest.h>

#include "engines/prestress/prestress.h"

namespace prestress {
namespace {

TEST(Shrinkage, RatioOfTheFinalStrainByAge) {
    const struct {
        float age, ratio;
    } cases[] = {{0, 0.11f},     {6.9f, 0.11f},  {7, 0.11f},         {28, 0.25f}, {100, 0.44248f},
                 {365, 0.73f},   {1699, 0.979916f}, {1700, 0.98f},  {5000, 0.98f}};
    for (const auto& k : cases) {
        EXPECT_NEAR(SHRING(k.age, 1.0f), k.ratio, 2e-6f) << k.age;
        EXPECT_NEAR(SHRING(k.age, 2.5e-4f), 2.5e-4f * k.ratio, 1e-9f) << k.age;
    }
    EXPECT_LT(SHRING(1699, 1.0f), SHRING(1700, 1.0f));
}

}  // namespace
}  // namespace prestress
