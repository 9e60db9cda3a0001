// Zero stand-ins of the per-section routines, for the engine that tests the layout of the
// result files: the grid and lines are not set up, and every single action, live-load factor
// and girder force and every combination is zero, so the loop writes blocks of zeros (the
// temperature rise and fall as read).
#include "engines/mef/mef.h"

namespace mef {

namespace {
void clear(LiveLoad& load) {
    for (Vec* v : {&load.MMX, &load.MMXE, &load.MQY, &load.MQYE, &load.EEE, &load.MX, &load.QY, &load.QL, &load.QR})
        v->fill(0.0f);
    load.NV.fill(0);
}
}  // namespace

void grid_setup(Mef&) {}

void single_actions(Mef& m) {
    for (int row : {kDead, kPermanent, kGradientMax, kGradientMin, kSettlementMax, kSettlementMin})
        for (int c = kMX; c <= kF; ++c) m.ACT(c, row) = 0.0f;
    m.FMAX = m.FMIN = 0.0f;
}

void vehicle_block(Mef& m) {
    clear(m.vehicle);
    m.vehicle_static = {};
}
void trailer_block(Mef& m) { clear(m.trailer); }
void special_trailer_block(Mef& m) { clear(m.special); }
void crowd_block(Mef& m) { clear(m.crowd); }

void combination_cases(Mef& m) {
    m.CASE_VALUE.fill(0.0f);
    m.CASE_NUMBER.fill(0);
}

}  // namespace mef
