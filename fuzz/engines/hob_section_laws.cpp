// hob on the section laws .0A3 (the cross slopes of every section type) of a solid-slab example.
#include "engines/hob/hob.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = {}, .engine = hob::HOB, .log = "HOB.DAT",
                                     .extension = ".0A3"};
    return target;
}
