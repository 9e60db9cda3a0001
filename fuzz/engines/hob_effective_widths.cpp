// hob on the effective flange widths and girder outlines .BM4 of a box example.
#include "engines/hob/hob.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK3", .before = {}, .engine = hob::HOB, .log = "HOB.DAT",
                                     .extension = ".BM4"};
    return target;
}
