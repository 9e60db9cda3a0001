// tuz on the girder section values .SE3 that hob wrote for a solid-slab example.
#include "engines/hob/hob.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = {hob::HOB}, .engine = tuz::run, .log = "TUZ.DAT",
                                     .extension = ".SE3"};
    return target;
}
