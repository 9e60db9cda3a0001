// Reading the input files as the engine does: a title record passed over, then one list read.
#pragma once

#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace mef {

// A title record, then one list of values (which may run over several records).
template <class... Items>
void titled(int unit, Items&&... items) {
    engine::skip(unit);
    ftn::read_list(unit, items...);
}

// A title record, then a list of n values that are not used.
inline void titled_pass_over(int unit, int n) {
    engine::skip(unit);
    engine::pass_over(unit, n);
}

}  // namespace mef
