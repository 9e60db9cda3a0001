#include "fuzz/engines/chains.h"

#include <algorithm>
#include <map>
#include <string>

#include "engines/aub/aub.h"
#include "engines/fauk/fauk.h"
#include "engines/fauk/new_edition.h"
#include "engines/gelt/gelt.h"
#include "engines/hirtel/hirtel.h"
#include "engines/hob/hob.h"
#include "engines/jx/jx.h"
#include "engines/lurko2/lurko2.h"
#include "engines/mef/mef.h"
#include "engines/moyx/moyx.h"
#include "engines/nagi/nagi.h"
#include "engines/ry5/ry5.h"
#include "engines/sklo/sklo.h"
#include "engines/tuz/tuz.h"
#include "engines/yelmat/yelmat.h"
#include "launcher/core/chain_table.h"
#include "outside/live_loading/live_loading.h"

namespace fuzz {

namespace {

// The engine body of each program of the chains, by its name in the program folder.
const std::map<std::string, std::function<void()>>& bodies() {
    static const std::map<std::string, std::function<void()>> by_name = {
        {"hob", hob::HOB},       {"tuz", tuz::run},         {"wul", wul::run},
        {"mef", mef::run},       {"ry5", ry5::run},         {"aub", aub::run},
        {"lurko2", lurko2::run}, {"nagi", nagi::run},       {"jx", jx::run},
        {"gelt", gelt::run},     {"yelmat", yelmat::run},   {"hirtel", hirtel::run},
        {"fauk", fauk::run},     {"fauk_2", fauk::new_edition::run},
        {"moyx", moyx::run},     {"sklo", sklo::old_edition::run}, {"sklo_2", sklo::new_edition::run},
    };
    return by_name;
}

// The launcher's chain as engine bodies.
Engines chain(launcher::ChainId id, int16_t edition = 0) {
    Engines engines;
    for (const std::string& program : launcher::chain_programs(id, edition)) engines.push_back(bodies().at(program));
    return engines;
}

}  // namespace

Engines service_load_chain() { return chain(launcher::ChainId::ServiceLoadRun); }

Engines pressure_line_chain() { return chain(launcher::ChainId::PressureLineRun); }

Engines stress_chain(int edition) { return chain(launcher::ChainId::StressStrengthRun, static_cast<int16_t>(edition)); }

Engines first(const Engines& chain, std::size_t n) {
    return {chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(std::min(n, chain.size()))};
}

Engines operator+(Engines chain, const Engines& next) {
    chain.insert(chain.end(), next.begin(), next.end());
    return chain;
}

}  // namespace fuzz
