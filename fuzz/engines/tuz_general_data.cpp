// tuz on the general data .0AA of a prestressed T-beam example (diaphragms, deck forces,
// temperature and settlements besides the lists every engine reads).
#include "engines/hob/hob.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "T02", .before = {hob::HOB}, .engine = tuz::run, .log = "TUZ.DAT",
                                     .extension = ".0AA"};
    return target;
}
