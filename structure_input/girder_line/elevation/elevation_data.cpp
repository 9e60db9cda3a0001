#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

ElevationData::ElevationData() {
    XTURN.redim(1, kMaxTurningPoints);
    HTURN.redim(1, kMaxTurningPoints);
    for (RealArray* a : {&Lpa, &Ppa, &Apa, &X0pa, &Y0pa}) a->redim(1, kMaxSpans);
    reset_for_opening();
}

void ElevationData::reset_for_opening() {
    for (RealArray* a : {&HSUP, &TransPlatWidth, &LFLAT}) a->redim(1, kMaxSpans + 1);
    HMIN.redim(1, kMaxSpans);
    mk.redim(1, kMaxSpans);
    LLSPAN.redim(1, kMaxSpanElements, 1, kMaxSpans);
    HHSPAN.redim(1, kMaxSpanElements + 1, 1, kMaxSpans);
    StoredDiaphragm.redim(1, kMaxSpans, 1, kMaxSpanDiaphragms);
    FileLoaded = false;
}

void open_elevation_data(ElevationData& e) {
    e.reset_for_opening();
    StructureData& d = data();
    d.Span.redim(1, kMaxSpans);
    d.InputValues.redim(1, 200);
    d.nmhg.redim(1, kMaxSpans);
    d.bmhg.redim(1, kMaxSpans, 1, kMaxSpanDiaphragms);
    d.smhg.redim(1, kMaxSpans, 1, kMaxSpanDiaphragms);
    d.nodemhg.redim(1, kMaxSpans, 1, kMaxSpanDiaphragms);
    d.HH.redim(1, kMaxElements + 1);
    d.LL.redim(1, kMaxElements);
    d.NODEHG.redim(0, kMaxDiaphragmEntries);
    d.BHG.redim(0, kMaxDiaphragmEntries);
}

double Z_PRESENT(int p) {
    const StructureData& d = data();
    double z = 0;
    for (int k = 1; k < p; ++k) z += d.Span(k);
    return z;
}

double M_LAST(int n, const RealArray& a) {
    double s = 0;
    for (int k = 1; k < n; ++k) s += a(k);
    return s;
}

}  // namespace qorvi
