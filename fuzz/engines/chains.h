// The launcher's run chains as engine bodies, in the order the launcher starts them: what an
// engine target runs before the engine it fuzzes (engine_target.h).
//
//     .before = service_load_chain() + first(pressure_line_chain(), 8),   // up to yelmat
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace fuzz {

using Engines = std::vector<std::function<void()>>;

// The first calculation under service loads: hob, tuz, wul, mef, ry5, aub.
Engines service_load_chain();

// The first pressure-line calculation: lurko2, then nagi and jx three times in turn, gelt,
// yelmat, ry5, aub, hirtel.
Engines pressure_line_chain();

// The stresses and strengths of a code edition (0 the old, 1 the new): fauk or fauk_2, moyx,
// sklo or sklo_2.
Engines stress_chain(int edition);

// The first n engines of a chain.
Engines first(const Engines& chain, std::size_t n);

// One chain after the other.
Engines operator+(Engines chain, const Engines& next);

}  // namespace fuzz
