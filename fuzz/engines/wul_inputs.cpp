// wul on every file it reads, the step files and the results of hob and tuz, on the prestressed
// box example (new code edition, with construction stages): the input's first byte chooses the
// file.
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = first(service_load_chain(), 2),
        .engine = wul::run,
        .log = "WUL.DAT",
        .choices = {".0A4", ".0A7", ".0AA", ".0P5", ".331", ".332", ".333", ".IN1", ".PDA", ".PIL", ".SE1", ".SE3"}};
    return target;
}
