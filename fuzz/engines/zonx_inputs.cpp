// zonx on every file it reads, on a solid-slab example of the old code edition after
// fimbrulotsan: the input's first byte chooses the file.
#include "engines/zonx/zonx.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/reinforcement_input/reinforcement.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "PLAT",
        .before = service_load_chain() + Engines{fim::run},
        .engine = [] { zonx::run(zonx::Edition::Old); },
        .log = "HUL.DAT",
        .choices = {".0A4", ".0A7", ".0AA", ".111", ".664", ".666", ".CB2", ".HUL", ".IN1"}};
    return target;
}
