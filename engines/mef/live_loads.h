// The live-load blocks of a girder at a computing section: each live load is placed on the
// girder's moment line and shear line, giving the transverse distribution factors of the six
// load arrangements, and the section values of the whole cross-section become the girder's
// moment, shear and shear flows (or torque).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engines/mef/combinations.h"
#include "engines/mef/transverse.h"

namespace mef {

// The section values of a load for each arrangement (row), in the order of its record of the
// live-load result file: moment and its eccentricity term, shear and its eccentricity term,
// torque and its eccentricity term.
using LongValues = std::array<std::array<float, 6>, 6>;

// What the blocks of one girder at one section share.
struct GirderSection {
    const Grid& g;
    const Loads& loads;
    const Line& YM;  // moment line
    const Line& YQ;  // shear line
    float XSC = 0;   // shear centre of the section type
    float R = 1;     // radius ratio of the girder
    float wL = 0, wR = 0;  // shear-flow factors of the girder's left and right web
};

// The distribution factors and girder forces of one live load.
struct LoadTable {
    std::array<float, 6> MMX{}, MMXE{}, MQY{}, MQYE{}, EEE{};
    LiveForces forces{};            // MX, QY, QL (torque), QR
    std::array<int32_t, 6> NV{};    // vehicle trains placed
};

// The lever-rule factors of the vehicle train, the trailer and the special trailer on the
// lever-rule line (the placing limits of the grid are left at the trailer's).
struct LeverFactors {
    float vehicle = 0, trailer = 0, special = 0;
};
LeverFactors lever_factors(Grid& g, const Loads& loads, const Line& lever);

// The trailer's placing limits by its class: 50 the crawler's, 80 and more the trailer's;
// another class keeps the limits in force.
void set_trailer_limits(Grid& g, int32_t LD2);

// The vehicle train: F its shear-correction pair, TZTZQ the torques of arrangements 3 and 6,
// QEK the centres and train counts of their fixed layouts.
LoadTable vehicle_train_block(Grid& g, const GirderSection& s, float lever, const LongValues& L,
                              const std::array<float, 2>& F, const std::array<float, 2>& TZTZQ,
                              const std::array<float, 4>& QEK);
// The trailer (class LD2) and the special trailer: B the shear-correction pair, TZ the torque
// pair, E the centres of arrangements 3 and 6.
LoadTable trailer_block(Grid& g, const GirderSection& s, float lever, const LongValues& C,
                        const std::array<float, 2>& B, const std::array<float, 2>& TZ,
                        const std::array<float, 2>& E);
LoadTable special_trailer_block(Grid& g, const GirderSection& s, float lever, const LongValues& C,
                                const std::array<float, 2>& B, const std::array<float, 2>& TZ,
                                const std::array<float, 2>& E);
// The crowd: TZ the torque pair, EDR the fixed layouts (side and width of arrangement 3, of 6).
LoadTable crowd_block(const GirderSection& s, const LongValues& C, const std::array<float, 2>& TZ,
                      const std::array<float, 4>& EDR);

enum class LiveLoad { vehicle_train, trailer, special_trailer, crowd };

// Writes the load's table to the distribution file: title, the six factor records, the
// column heading of the layout and the six force rows with their arrangement labels.
void write_load_table(int unit, LiveLoad load, const LoadTable& t, bool torque_layout,
                      const std::array<std::string, 6>& labels);

}  // namespace mef
