// aub on every file it reads, on a prestressed box example after the pressure-line chain up to
// ry5 (with the stage torques of .GEL): the input's first byte chooses the file.
#include "engines/aub/aub.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 10),
        .engine = aub::run,
        .log = "AUB.DAT",
        .choices = {".0A4", ".0AA", ".332", ".333", ".CB2", ".GEL", ".IN1", ".PIL", ".SE1", ".TR1"}};
    return target;
}
