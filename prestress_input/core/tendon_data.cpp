#include "prestress_input/core/tendon_data.h"

namespace dalmetorn {

void TendonData::size(int16_t ntenmax, int16_t girders) {
    NTENMAX = ntenmax;
    const int slots = ntenmax + kExtraTendons;
    NTEN.redim(1, girders);
    KLAYOUT.redim(1, girders);
    NTENIN.redim(1, girders);
    for (auto* a : {&KTEN, &Ntext7, &NNT, &N_C_Error2, &inserted}) a->redim(1, slots, 1, girders);
    TR_flag.redim(1, slots, 1, girders);
    AY.redim(1, slots, 1, girders);
    ANCHO.redim(1, slots, 1, 4, 1, girders);
    ZANCHO.redim(1, slots, 1, 2, 1, girders);
    FANCHO.redim(1, slots, 1, 2, 1, girders);
    KSECT.redim(1, slots, 1, kMaxTendonPoints, 1, girders);
    for (auto* a : {&ZZ, &YY, &RRT, &TT}) a->redim(1, slots, 1, kMaxTendonPoints, 1, girders);
}

}  // namespace dalmetorn
