// fauk on the stage forces .GEL of gelt, on a prestressed T-beam example of the old code
// edition.
#include "engines/fauk/fauk.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "T02", .before = service_load_chain() + pressure_line_chain(),
                                     .engine = fauk::run, .log = "FAUK.DAT", .extension = ".GEL"};
    return target;
}
