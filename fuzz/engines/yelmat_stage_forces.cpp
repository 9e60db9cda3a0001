// yelmat on the stage forces .GEL of gelt, on a prestressed box example.
#include "engines/yelmat/yelmat.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = service_load_chain() + first(pressure_line_chain(), 8),
                                     .engine = yelmat::run, .log = "YMAT.DAT", .extension = ".GEL"};
    return target;
}
