// gelt on the general and design data: the input's first byte chooses the file.
#include "engines/gelt/gelt.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 7),
        .engine = gelt::run,
        .log = "GELT.DAT",
        .choices = {".0AA", ".0P1"}};
    return target;
}
