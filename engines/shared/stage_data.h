// What the stage engines read of the stage file and of the tendon report besides the prestress
// readers: the stage calendar of .0P5 (the stage count, the day count of each stage and the deck
// stage), the anchorage flags of .NAG, the check of the accumulated stage forces of .GEL, and
// SMOOTH, which gives the two element-end moments at every node without an anchorage their
// common mean.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/read_value.h"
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

// The eight blocks of accumulated forces of a girder's stage in .GEL, in the file's order: the
// dead-load and then the prestress shear, torque and moment at the element ends and axial force
// of the elements. Their names as the report of the stress checks gives them.
inline constexpr const char* kStageForceBlocks[8] = {"累计恒载剪力", "累计恒载扭矩", "累计恒载弯矩", "累计恒载轴力",
                                                     "累计预应力剪力", "累计预应力扭矩", "累计预应力弯矩", "累计预应力轴力"};
// Values 1..n of block `block` (from 0) read at `at`: a force beyond the largest section force
// (or no number at all) is refused, naming the block, the value's place in it and the value;
// the stresses and the strengths would overflow with it.
void check_stage_forces(const ReadPlace& at, int block, const ftn::Array<float, 1>& values, int32_t n);

// SMOOTH: at every inner node i = 2 .. M whose anchorage flag is 0, the right end of element i-1
// (V(2i-2)) and the left end of element i (V(2i-1)) both become their mean.
void SMOOTH(ftn::Array<float, 1>& V, int32_t M, const ftn::Array<int32_t, 1>& anchorage);

}  // namespace engine
