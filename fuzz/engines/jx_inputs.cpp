// jx on every file it reads but the stages (jx_stages): the input's first byte chooses the file.
#include "engines/hob/hob.h"
#include "engines/jx/jx.h"
#include "engines/lurko2/lurko2.h"
#include "engines/nagi/nagi.h"
#include "engines/tuz/tuz.h"
#include "fuzz/engines/engine_target.h"
#include "outside/live_loading/live_loading.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = {hob::HOB, tuz::run, wul::run, lurko2::run, nagi::run},
        .engine = jx::run,
        .log = "JXJX.DAT",
        .choices = {".002", ".0A3", ".0A4", ".0A7", ".0AA", ".0P1", ".555", ".IN1", ".NAG", ".PDA", ".PM3", ".PMG",
                    ".SE1", ".SE3", ".SE6", ".SUD", ".TR2"}};
    return target;
}
