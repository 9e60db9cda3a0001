// moyx on every file it reads but the tendon report (moyx_tendons): the input's first byte chooses
// the file.
#include "engines/moyx/moyx.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + pressure_line_chain() + first(stress_chain(1), 1),
        .engine = moyx::run,
        .log = "MOYX.DAT",
        .choices = {".002", ".0A4", ".0AA", ".0P1", ".0P2", ".0P5", ".0P9", ".664", ".GEL", ".IN1", ".PDA", ".SE3",
                    ".SE6", ".YYY"}};
    return target;
}
