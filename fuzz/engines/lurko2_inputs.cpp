// lurko2 on every file it reads but the tendons (lurko2_tendons): the input's first byte chooses
// the file.
#include "engines/hob/hob.h"
#include "engines/lurko2/lurko2.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = {hob::HOB},
        .engine = lurko2::run,
        .log = "LUR2.DAT",
        .choices = {".001", ".002", ".0A4", ".0AA", ".0P1", ".0P5", ".111", ".ATR", ".PDA", ".SE1", ".SUO", ".YYY"}};
    return target;
}
