// gelt on the stage report .JX6 of the last jx, on a prestressed box example.
#include "engines/gelt/gelt.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = service_load_chain() + first(pressure_line_chain(), 7),
                                     .engine = gelt::run, .log = "GELT.DAT", .extension = ".JX6"};
    return target;
}
