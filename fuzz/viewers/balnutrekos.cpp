// balnutrekos on the new-code box example with a special vehicle (five combination files) after
// the service-load chain: its loading, then each girder drawn with every combination ticked
// and the read-out under the mouse; a stage is chosen where a damaged .CB2 offers the stages.
#include "engines/aub/aub.h"
#include "engines/hob/hob.h"
#include "engines/mef/mef.h"
#include "engines/ry5/ry5.h"
#include "engines/tuz/tuz.h"
#include "fuzz/viewers/chain_viewer_target.h"
#include "outside/live_loading/live_loading.h"
#include "viewers/balnutrekos/force_viewer.h"

namespace {

std::string script() {
    std::string s;
    for (int c = 0; c <= 4; ++c) s += "click balnutrekos.Check1(" + std::to_string(c) + ")\n";
    for (int girder = 0; girder < 4; ++girder) {
        const std::string g = std::to_string(girder);
        s += "choose balnutrekos.Combo1 " + std::to_string(girder % 2) + "\nchoose balnutrekos.Combo2 " + g +
             "\nclick balnutrekos.Option1(" + g + ")\nclick balnutrekos.Command1\n"
             "mouse balnutrekos.Picture1 5000 2000\n";
    }
    return s;
}

}  // namespace

const fuzz::ChainViewerTarget& fuzz::chain_viewer_target() {
    static const ChainViewerTarget target{
        .example = "F03",
        .engines = {hob::HOB, tuz::run, wul::run, mef::run, ry5::run, aub::run},
        .extensions = {".0AA", ".LD1", ".0A7", ".0A3", ".CB2", ".0P5", ".0A4", ".666", ".664", ".663", ".665", ".667"},
        .window = [](const viewers::ViewerProject& project) -> std::unique_ptr<forms::Form> {
            return std::make_unique<ViewerOn<balnutrekos::ForceViewer>>(project);
        },
        .script = script()};
    return target;
}
