// tresk on every file it reads, on a solid-slab example after z_tresk1: the input's first byte
// chooses the file.
#include "engines/tresk/tresk.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/tendon_estimate/tendon_estimate.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "PLAT",
        .before = service_load_chain() + Engines{trs::run},
        .engine = tresk::run,
        .log = "TRSK.DAT",
        .choices = {".0A4", ".0AA", ".333", ".664", ".LD1", ".PDA", ".TRS"}};
    return target;
}
