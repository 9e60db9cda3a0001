// trelvimoskand on the arc-bottom box example (24 elements) after the service-load chain: "开始",
// "下一个" past the last section and round again, "开始" once more.
#include "engines/aub/aub.h"
#include "engines/hob/hob.h"
#include "engines/mef/mef.h"
#include "engines/ry5/ry5.h"
#include "engines/tuz/tuz.h"
#include "fuzz/viewers/chain_viewer_target.h"
#include "outside/live_loading/live_loading.h"
#include "viewers/trelvimoskand/flange_viewer.h"

namespace {

std::string script() {
    std::string s = "click trelvimoskand.Command1\n";
    for (int i = 0; i < 28; ++i) s += "click trelvimoskand.Command2\n";
    return s + "click trelvimoskand.Command1\nclick trelvimoskand.Command2\n";
}

}  // namespace

const fuzz::ChainViewerTarget& fuzz::chain_viewer_target() {
    static const ChainViewerTarget target{
        .example = "WK3",
        .engines = {hob::HOB, tuz::run, wul::run, mef::run, ry5::run, aub::run},
        .extensions = {".0AA", ".0A3", ".0A4", ".se1", ".se5", ".002", ".04A"},
        .window = [](const viewers::ViewerProject& project) -> std::unique_ptr<forms::Form> {
            return std::make_unique<ViewerOn<trelvimoskand::FlangeViewer>>(project);
        },
        .script = script()};
    return target;
}
