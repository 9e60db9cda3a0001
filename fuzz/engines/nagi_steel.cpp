// nagi on the prestressing steel data .0P9 of a prestressed box example.
#include "engines/hob/hob.h"
#include "engines/lurko2/lurko2.h"
#include "engines/nagi/nagi.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = {hob::HOB, lurko2::run}, .engine = nagi::run,
                                     .log = "NAGI.DAT", .extension = ".0P9"};
    return target;
}
