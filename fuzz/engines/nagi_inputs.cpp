// nagi on every file of its first turn but the steel data (nagi_steel): the input's first byte
// chooses the file.
#include "engines/hob/hob.h"
#include "engines/lurko2/lurko2.h"
#include "engines/nagi/nagi.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = {hob::HOB, lurko2::run},
        .engine = nagi::run,
        .log = "NAGI.DAT",
        .choices = {".002", ".0A7", ".0AA", ".0P1", ".0P2", ".0P5", ".ATR", ".PDA", ".SE1", ".SE3", ".YYY"}};
    return target;
}
