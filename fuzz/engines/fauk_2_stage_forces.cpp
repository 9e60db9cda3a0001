// fauk_2 on the stage forces .GEL of gelt, on a prestressed box example of the new code edition.
#include "engines/fauk/new_edition.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK", .before = service_load_chain() + pressure_line_chain(),
                                     .engine = fauk::new_edition::run, .log = "FAUK.DAT", .extension = ".GEL"};
    return target;
}
