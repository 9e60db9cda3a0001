// mef on every file it reads, the step files and the results of hob, tuz and wul, on a box
// example (a closed deck: its torques from .TR1): the input's first byte chooses the file.
#include "engines/mef/mef.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK3",
        .before = first(service_load_chain(), 3),
        .engine = mef::run,
        .log = "MEF.DAT",
        .choices = {".0A4", ".0A7", ".222", ".IN1", ".LD1", ".LD2", ".SE1", ".SE3", ".TR1", ".TR2"}};
    return target;
}
