// yelmat on every file it reads but the stage forces (yelmat_stage_forces): the input's first byte
// chooses the file.
#include "engines/yelmat/yelmat.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 8),
        .engine = yelmat::run,
        .log = "YMAT.DAT",
        .choices = {".0A4", ".0A7", ".0P1", ".0P5", ".CB1", ".CB2", ".CB3", ".IN1", ".LD1", ".SE1"}};
    return target;
}
