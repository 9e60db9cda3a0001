// What the stage engines read of the stage file and of the tendon report besides the prestress
// readers: the stage calendar of .0P5 (the stage count, the day count of each stage and the deck
// stage), the anchorage flags of .NAG, and SMOOTH, which gives the two element-end moments at
// every node without an anchorage their common mean.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/shared/frame.h"
#include "runtime/fortran/array.h"

namespace engine {

// The stages of .0P5: NSTAGE (the first integer of record 2), the day count of each stage (the
// first integer of the record after the stage's heading "######### "), and NSTD2, the last stage
// whose closing record begins with "本阶段施加二期恒" (0 when none does). Fewer stage headings than
// NSTAGE end the engine with a run-time error.
struct Stages {
    int32_t NSTAGE = 0, NSTD2 = 0;
    std::vector<int32_t> DAYS;  // DAYS[s - 1] for stage s

    int32_t days(int32_t s) const;
};
Stages read_stages(const Project& project);

// The anchorage flags of the M + 1 nodes from .NAG on `unit`: the list after the record whose
// first 16 characters are " ANCHORAGE POINT".
void read_anchorage(const Project& project, int unit, int32_t M, ftn::Array<int32_t, 1>& flags);

// SMOOTH: at every inner node i = 2 .. M whose anchorage flag is 0, the right end of element i-1
// (V(2i-2)) and the left end of element i (V(2i-1)) both become their mean.
void SMOOTH(ftn::Array<float, 1>& V, int32_t M, const ftn::Array<int32_t, 1>& anchorage);

}  // namespace engine
