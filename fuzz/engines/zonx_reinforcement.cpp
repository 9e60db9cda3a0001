// zonx on the reinforcement input .HUL of fimbrulotsan, on a solid-slab example of the old code
// edition.
#include "engines/zonx/zonx.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/reinforcement_input/reinforcement.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "PLAT", .before = service_load_chain() + Engines{fim::run},
                                     .engine = [] { zonx::run(zonx::Edition::Old); }, .log = "HUL.DAT",
                                     .extension = ".HUL"};
    return target;
}
