// The pieces of the tendon drawings that stand on their own: the lanes of the detail drawing,
// the drawing stems of the girder positions and the arrow that marks an arc end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/lurko2/test_support.h"
#include "runtime/fortran/io.h"

namespace lurko2 {
namespace {

TEST(TendonDrawings, LanesFirstFitInTendonOrder) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> sections;  // M1, M2 of each tendon
        std::vector<int32_t> lanes;
        int32_t NLANE;
    };
    for (const Case& c : std::vector<Case>{
             {{{1, 20}, {20, 40}, {41, 60}}, {1, 2, 1}, 2},  // one shared section keeps two tendons apart
             {{}, {}, 1},                                      // a girder without tendons has one lane
             {{{1, 10}, {1, 10}, {1, 10}}, {1, 2, 3}, 3},
             {{{5, 5}, {6, 6}, {1, 251}}, {1, 1, 2}, 2},
         }) {
        const auto n = static_cast<int32_t>(c.sections.size());
        ftn::Array<int32_t, 2> table{"TABLE", std::max(n, 1), 4};
        Ints LANE{"LANE", std::max(n, 1)};
        for (int32_t k = 1; k <= n; ++k) table(k, 1) = c.sections[k - 1].first, table(k, 2) = c.sections[k - 1].second;
        EXPECT_EQ(pack_lanes(table, n, LANE), c.NLANE);
        std::vector<int32_t> lanes;
        for (int32_t k = 1; k <= n; ++k) lanes.push_back(LANE(k));
        EXPECT_EQ(lanes, c.lanes);
    }
}

TEST(TendonDrawings, DrawingStemsOfTheGirderPositions) {
    struct Case {
        int32_t p;
        const char *fig, *cab;
    };
    for (const Case& c : std::vector<Case>{{1, "Fig1", "CAB1"}, {9, "Fig9", "CAB9"}, {10, "Fi10", "CA10"},
                                           {12, "Fi12", "CA12"}, {16, "Fi16", "CA16"}, {17, "FI17", "CA17"},
                                           {20, "FI20", "CA20"}, {48, "FI48", "CA48"}}) {
        EXPECT_EQ(FIGSTEM(c.p), c.fig) << c.p;
        EXPECT_EQ(CABSTEM(c.p), c.cab) << c.p;
    }
}

TEST(TendonDrawings, ArrowWithAClosedHeadAtItsTip) {
    Scratch s;
    const std::string name = s.folder.project() + "/ARROW.SCR";
    ftn::open(kSCR, name, ftn::Status::Replace);
    ARROWH(kSCR, 0, 5, 10, 5, 1);  // along x: barbs one unit back, 0.15 either side
    ARROWH(kSCR, 2, 2, 2, 2, 1);   // no length: the head collapses onto the tip
    ftn::close(kSCR);
    EXPECT_EQ(s.folder.read_lines("project/ARROW.SCR"),
              (std::vector<std::string>{"LINE", ".00000E+00,.50000E+01", ".10000E+02,.50000E+01", ".90000E+01,.51500E+01",
                                        ".90000E+01,.48500E+01", ".10000E+02,.50000E+01 ", "LINE",
                                        ".20000E+01,.20000E+01", ".20000E+01,.20000E+01", ".20000E+01,.20000E+01",
                                        ".20000E+01,.20000E+01", ".20000E+01,.20000E+01 "}));
}

}  // namespace
}  // namespace lurko2
