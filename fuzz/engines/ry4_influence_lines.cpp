// ry4 on the influence lines .IN1 of tuz, on a solid-slab example after the live loading.
#include "engines/ry4/ry4.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = first(service_load_chain(), 3), .engine = ry4::run,
                                     .log = "RY4.DAT", .extension = ".IN1"};
    return target;
}
