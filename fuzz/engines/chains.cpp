#include "fuzz/engines/chains.h"

#include <algorithm>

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
#include "outside/live_loading/live_loading.h"

namespace fuzz {

Engines service_load_chain() { return {hob::HOB, tuz::run, wul::run, mef::run, ry5::run, aub::run}; }

Engines pressure_line_chain() {
    return {lurko2::run, nagi::run, jx::run,     nagi::run, jx::run,  nagi::run,
            jx::run,     gelt::run, yelmat::run, ry5::run,  aub::run, hirtel::run};
}

Engines stress_chain(int edition) {
    if (edition == 1) return {fauk::new_edition::run, moyx::run, sklo::new_edition::run};
    return {fauk::run, moyx::run, sklo::old_edition::run};
}

Engines first(const Engines& chain, std::size_t n) {
    return {chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(std::min(n, chain.size()))};
}

Engines operator+(Engines chain, const Engines& next) {
    chain.insert(chain.end(), next.begin(), next.end());
    return chain;
}

}  // namespace fuzz
