// zonx_2 on the reinforcement input .HUL of fimbrulotsan, on a T-beam example of the new code
// edition.
#include "engines/zonx/zonx.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"
#include "outside/reinforcement_input/reinforcement.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "T01", .before = service_load_chain() + Engines{fim::run},
                                     .engine = [] { zonx::run(zonx::Edition::New); }, .log = "HUL.DAT",
                                     .extension = ".HUL"};
    return target;
}
