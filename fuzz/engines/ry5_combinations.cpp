// ry5 on the combination markers .CB2 of yelmat, on a prestressed box example (with the pier
// summary).
#include "engines/ry5/ry5.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = service_load_chain() + first(pressure_line_chain(), 9),
                                     .engine = ry5::run, .log = "RY5.DAT", .extension = ".CB2"};
    return target;
}
