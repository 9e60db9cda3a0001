// hob on the general data .0AA of a solid-slab example: the reader every engine shares.
#include "engines/hob/hob.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = {}, .engine = hob::HOB, .log = "HOB.DAT",
                                     .extension = ".0AA"};
    return target;
}
