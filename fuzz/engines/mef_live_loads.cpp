// mef on the live-load results .LD1 of a solid-slab example.
#include "engines/hob/hob.h"
#include "engines/mef/mef.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = {hob::HOB, tuz::run, wul::run}, .engine = mef::run,
                                     .log = "MEF.DAT", .extension = ".LD1"};
    return target;
}
