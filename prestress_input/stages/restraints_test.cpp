// The restraint values of each bearing type, with the limits of the shape factor and the
// clearing between piers.
#include <gtest/gtest.h>

#include "prestress_input/stages/restraints.h"

namespace dalmetorn::stages {
namespace {

// One stage with pier 1 of the given bearing type, rubber dimensions and sliding flags.
StageData pier(int16_t type, double a, double b, double h, std::vector<std::pair<int16_t, int16_t>> slides) {
    StageData s;
    s.size({.stages = 1, .elements = 4, .piers = 2, .girders = 1, .tendons = 1});
    s.KBERINGTYPE(1, 1) = type;
    s.KBERINGNUMBER(1, 1) = static_cast<int16_t>(slides.size());
    s.KBERINGABH(1, 1, 1) = a, s.KBERINGABH(1, 2, 1) = b, s.KBERINGABH(1, 3, 1) = h;
    for (size_t j = 0; j < slides.size(); ++j) {
        s.KBERINGSLIDE(1, static_cast<int>(j + 1), 1, 1) = slides[j].first;
        s.KBERINGSLIDE(1, static_cast<int>(j + 1), 2, 1) = slides[j].second;
    }
    return s;
}

TEST(BearingRestraints, ValuesOfEveryType) {
    const double circle = 0.25 * 3.14159 * 0.25 / 4;   // diameter 0.25: S = 12.5, limited to 12
    const double low = 0.04 * 0.04;                     // S = 0.0016 / 0.0008 = 2, raised to 5
    const double five = 0.2 * 0.2;                      // S = 0.04 / 0.004 = 10 stays
    struct Case {
        const char* name;
        StageData s;
        std::vector<Restraint> expected;
    } cases[] = {
        {"plate 0.30 x 0.40 x 0.042, held both ways", pier(kPlateRubber, 0.30, 0.40, 0.042, {{0, 0}}),
         {{4000, 4000, 259200, 0, 0, 0}}},
        {"plate sliding across, then along, then both", pier(kPlateRubber, 0.30, 0.40, 0.042, {{1, 0}, {0, 1}, {1, 1}}),
         {{4000, 0, 259200, 0, 0, 0}, {0, 4000, 259200, 0, 0, 0}, {0, 0, 259200, 0, 0, 0}}},
        {"plate with a shape factor below 5", pier(kPlateRubber, 0.04, 0.04, 0.007, {{0, 0}}),
         {{low * 1000 / 0.005, low * 1000 / 0.005, low * 5 * 5400 / 0.005, 0, 0, 0}}},
        {"plate with a shape factor of 10", pier(kPlateRubber, 0.2, 0.2, 0.007, {{0, 0}}),
         {{five * 1000 / 0.005, five * 1000 / 0.005, five * 10 * 5400 / 0.005, 0, 0, 0}}},
        {"circular of diameter 0.25", pier(kCircularRubber, 0.25, 99, 0.007, {{0, 1}}),
         {{0, circle * 1000 / 0.005, circle * 12 * 5400 / 0.005, 0, 0, 0}}},
        {"pot held, sliding along", pier(kPot, 0, 0, 0, {{0, 0}, {0, 1}}),
         {{-1, -1, -1, 0, 0, 0}, {0, -1, -1, 0, 0, 0}}},
        {"rigid joint", pier(kRigidJoint, 0, 0, 0, {{1, 1}, {0, 0}}), {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}}},
        {"lifted off", pier(kLiftedOff, 0, 0, 0, {{0, 0}}), {{0, 0, 0, 0, 0, 0}}},
        {"unknown type", pier(7, 0.3, 0.4, 0.042, {{0, 0}}), {{0, 0, 0, 0, 0, 0}}},
        {"plate without thickness: held like a pot", pier(kPlateRubber, 0.3, 0.4, 0, {{1, 0}}),
         {{-1, 0, -1, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Restraint> got = bearing_restraints(c.s, 1, 1);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t j = 0; j < got.size(); ++j)
            for (size_t v = 0; v < 6; ++v) EXPECT_NEAR(got[j][v], c.expected[j][v], 1e-6) << c.name << " bearing " << j + 1;
    }
}

// Values never carry over from one pier to the next: a lifted-off pier with two bearings after
// a rigid joint has zeros for both.
TEST(BearingRestraints, EveryPierStartsCleared) {
    StageData s = pier(kRigidJoint, 0, 0, 0, {{0, 0}, {0, 0}});
    s.KBERINGTYPE(2, 1) = kLiftedOff;
    s.KBERINGNUMBER(2, 1) = 2;
    ASSERT_EQ(bearing_restraints(s, 1, 1)[1][kAboutVertical], -1);
    for (const Restraint& r : bearing_restraints(s, 2, 1))
        for (double v : r) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace dalmetorn::stages
