// sklo_2 on the steel data .0P9, on a prestressed box example of the new code edition after
// fauk_2 and moyx.
#include "engines/sklo/sklo.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK",
                                     .before = service_load_chain() + pressure_line_chain() + first(stress_chain(1), 2),
                                     .engine = sklo::new_edition::run, .log = "SKLO.DAT", .extension = ".0P9"};
    return target;
}
