// sklo_2 on every file it reads but the steel data (sklo_2_steel): the input's first byte chooses
// the file.
#include "engines/sklo/sklo.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + pressure_line_chain() + first(stress_chain(1), 2),
        .engine = sklo::new_edition::run,
        .log = "SKLO.DAT",
        .choices = {".0A4", ".0A7", ".0AA", ".0P1", ".0P2", ".0P5", ".111", ".666", ".ACT", ".GEL", ".IN1", ".JX2",
                    ".MO1", ".NAG", ".SE3"}};
    return target;
}
