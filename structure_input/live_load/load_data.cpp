#include "structure_input/live_load/load_data.h"

#include <algorithm>

namespace qorvi {
namespace {

// The same fields of the shared data and the file's values, one way or the other.
template <class From, class To>
void copy_common(const From& from, To& to) {
    to.LD1 = from.LD1;
    to.Importance = from.Importance;
    to.LD2 = from.LD2;
    to.LD3 = from.LD3;
    to.LD1_zd = from.LD1_zd;
    to.AH = from.AH;
    to.NP = from.NP;
    to.WagonAxles = from.WagonAxles;
    to.WagonWheels = from.WagonWheels;
    to.WagonAxleSpacing = from.WagonAxleSpacing;
    to.WagonAxleLoad = from.WagonAxleLoad;
    to.WagonWheelSpacing = from.WagonWheelSpacing;
    to.TempModel = from.TempModel;
    to.TempCurvePoints = from.TempCurvePoints;
    to.TempLowerPoints = from.TempLowerPoints;
    to.TempCurveSpacing = from.TempCurveSpacing;
    to.TempCurveValue = from.TempCurveValue;
    to.TempLowerSpacing = from.TempLowerSpacing;
    to.TempLowerValue = from.TempLowerValue;
    to.DesignCode = from.DesignCode;
}

// Rows 1..rows of `to` from the rows `from` has, 0 beyond them.
void copy_forces(const RealTable& from, RealTable& to, int rows) {
    to.redim(1, rows, 1, 3);
    for (int i = 1; i <= std::min(rows, from.ubound(1)); ++i)
        for (int j = 1; j <= 3; ++j) to(i, j) = from(i, j);
}

}  // namespace

live_load::LiveLoad live_load_of(const StructureData& d) {
    live_load::LiveLoad load;
    copy_common(d, load);
    copy_forces(d.PLOAD, load.PLOAD, d.NP);
    return load;
}

void take_live_load(const live_load::LiveLoad& load, StructureData& d) {
    copy_common(load, d);
    copy_forces(load.PLOAD, d.PLOAD, load.NP + 50);
}

void grow_force_table(StructureData& d, int rows) {
    const RealTable held = d.PLOAD;
    copy_forces(held, d.PLOAD, rows);
}

}  // namespace qorvi
