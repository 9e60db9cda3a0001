// lurko2 on the tendons .0P2 of a prestressed box example.
#include "engines/hob/hob.h"
#include "engines/lurko2/lurko2.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = {hob::HOB}, .engine = lurko2::run, .log = "LUR2.DAT",
                                     .extension = ".0P2"};
    return target;
}
