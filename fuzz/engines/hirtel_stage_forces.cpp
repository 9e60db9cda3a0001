// hirtel on the stage forces .GEL of gelt, on a prestressed box example.
#include "engines/hirtel/hirtel.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = service_load_chain() + first(pressure_line_chain(), 11),
                                     .engine = hirtel::run, .log = "HRTL.DAT", .extension = ".GEL"};
    return target;
}
