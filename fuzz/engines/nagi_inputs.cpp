// nagi on every file of its second turn, after jx has left the strains and stage forces of its
// first (.JX0, .JX6), but the steel data (nagi_steel): the input's first byte chooses the file.
#include "engines/hob/hob.h"
#include "engines/jx/jx.h"
#include "engines/lurko2/lurko2.h"
#include "engines/nagi/nagi.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = {hob::HOB, tuz::run, wul::run, lurko2::run, nagi::run, jx::run},
        .engine = nagi::run,
        .log = "NAGI.DAT",
        .choices = {".002", ".0A4", ".0A7", ".0AA", ".0P1", ".0P2", ".0P5", ".ATR", ".JX0", ".JX6", ".PDA", ".SE1",
                    ".SE3", ".YYY"}};
    return target;
}
