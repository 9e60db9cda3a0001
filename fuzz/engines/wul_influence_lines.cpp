// wul on the influence lines .IN1 of tuz, on a solid-slab example.
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = first(service_load_chain(), 2), .engine = wul::run,
                                     .log = "WUL.DAT", .extension = ".IN1"};
    return target;
}
