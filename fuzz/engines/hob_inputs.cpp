// hob on every file it reads, on a box example (its equivalent I-sections .GRD and effective
// flange widths .BM4 besides the files of every section kind): the input's first byte chooses
// the file.
#include "engines/hob/hob.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "WK3",
                                     .before = {},
                                     .engine = hob::HOB,
                                     .log = "HOB.DAT",
                                     .choices = {".002", ".0A3", ".0A4", ".0AA", ".BM4", ".GRD"}};
    return target;
}
