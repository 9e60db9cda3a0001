// aub on the live-load torques .TR1 of wul, on a solid-slab example after the service-load chain
// up to ry5.
#include "engines/aub/aub.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = first(service_load_chain(), 5), .engine = aub::run,
                                     .log = "AUB.DAT", .extension = ".TR1"};
    return target;
}
