// sklo on the steel data .0P9, on a prestressed T-beam example of the old code edition after
// fauk and moyx.
#include "engines/sklo/sklo.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "T02",
                                     .before = service_load_chain() + pressure_line_chain() + first(stress_chain(0), 2),
                                     .engine = sklo::old_edition::run, .log = "SKLO.DAT", .extension = ".0P9"};
    return target;
}
