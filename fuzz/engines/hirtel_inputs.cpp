// hirtel on every file it reads but the stage forces (hirtel_stage_forces): the input's first byte
// chooses the file.
#include "engines/hirtel/hirtel.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 11),
        .engine = hirtel::run,
        .log = "HRTL.DAT",
        .choices = {".002", ".0A4", ".0AA", ".0P1", ".0P2", ".0P5", ".333", ".664", ".HA4", ".LD1", ".NAG", ".PDA",
                    ".SE3"}};
    return target;
}
