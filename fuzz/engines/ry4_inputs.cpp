// ry4 on every file it reads, the general data and the results of tuz and wul, on the curved
// example: the input's first byte chooses the file.
#include "engines/ry4/ry4.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "CU01",
                                     .before = first(service_load_chain(), 3),
                                     .engine = ry4::run,
                                     .log = "RY4.DAT",
                                     .choices = {".0AA", ".333", ".IN1", ".LD1"}};
    return target;
}
