// ry5 on every file it reads, on a prestressed box example (with the pier summary): the input's
// first byte chooses the file.
#include "engines/ry5/ry5.h"
#include "fuzz/engines/chains.h"
#include "fuzz/engines/engine_target.h"

const fuzz::EngineTarget& fuzz::engine_target() {
    static const EngineTarget target{
        .example = "WK",
        .before = service_load_chain() + first(pressure_line_chain(), 9),
        .engine = ry5::run,
        .log = "RY5.DAT",
        .choices = {".001", ".0A4", ".0A7", ".0AA", ".222", ".331", ".333", ".334", ".555", ".666", ".CB1", ".CB2",
                    ".IN1", ".JX5", ".JX6", ".LD1", ".PIL", ".SE1", ".TR1"}};
    return target;
}
