// fauk_2 on every file it reads but the stage forces (fauk_2_stage_forces): the input's first byte
// chooses the file.
#include "engines/fauk/new_edition.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + pressure_line_chain(),
        .engine = fauk::new_edition::run,
        .log = "FAUK.DAT",
        .choices = {".002", ".0A4", ".0A6", ".0A7", ".0AA", ".0P1", ".0P5", ".0P9", ".663", ".664", ".665", ".HA4",
                    ".IN1", ".JX6", ".NAG", ".PDA", ".SE3", ".SE4", ".SE6"}};
    return target;
}
