// jx on the construction stages .0P5 of a prestressed box example.
#include "engines/hob/hob.h"
#include "engines/jx/jx.h"
#include "engines/lurko2/lurko2.h"
#include "engines/nagi/nagi.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = {hob::HOB, tuz::run, wul::run, lurko2::run, nagi::run},
                                     .engine = jx::run, .log = "JXJX.DAT", .extension = ".0P5"};
    return target;
}
