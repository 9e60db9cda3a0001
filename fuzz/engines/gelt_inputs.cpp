// gelt on every file it reads but the stage forces of jx (gelt_stage_report): the input's first byte
// chooses the file.
#include "engines/gelt/gelt.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 7),
        .engine = gelt::run,
        .log = "GELT.DAT",
        .choices = {".0A4", ".0AA", ".0P1", ".0P5", ".NAG"}};
    return target;
}
