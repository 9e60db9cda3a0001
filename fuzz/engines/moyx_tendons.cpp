// moyx on the tendon report .ACT of nagi, on a prestressed box example after fauk_2.
#include "engines/moyx/moyx.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK",
                                     .before = service_load_chain() + pressure_line_chain() + first(stress_chain(1), 1),
                                     .engine = moyx::run, .log = "MOYX.DAT", .extension = ".ACT"};
    return target;
}
