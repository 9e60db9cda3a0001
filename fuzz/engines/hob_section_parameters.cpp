// hob on the section parameters .0A4 (the section kind and a hollow slab's holes) of a hollow-slab
// example.
#include "engines/hob/hob.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "Ho1", .before = {}, .engine = hob::HOB, .log = "HOB.DAT",
                                     .extension = ".0A4"};
    return target;
}
