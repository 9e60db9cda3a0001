// tuz on every file it reads, the step files and hob's section values, on a prestressed T-beam
// example (diaphragms, deck forces, temperature and settlements in its .0AA): the input's first
// byte chooses the file.
#include "engines/hob/hob.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{.example = "T02",
                                     .before = {hob::HOB},
                                     .engine = tuz::run,
                                     .log = "TUZ.DAT",
                                     .choices = {".001", ".0A4", ".0AA", ".SE1", ".SE3"}};
    return target;
}
