// The positions of the form travellers from stage to stage: the segment the traveller dialog
// proposes for a traveller already installed, and the automatic one-segment advance of a
// traveller whose stage entry is still empty when the stage casts the next segment in its
// direction.
#pragma once

#include <cstdint>

#include "prestress_input/stages/stage_data.h"
#include "runtime/text/vb_array.h"

namespace dalmetorn {

// The proposal for a traveller that stood on segment p in the previous stage, with `cast`(s)
// the number of times segment s (1..M) is cast: the traveller stays or moves one segment on in
// its direction, onto the segment that is the cast end of the girder there; 0 when none is.
int16_t proposed_segment(bool leftwards, int16_t p, const vb::Array<int16_t>& cast, int16_t M);

// How often each segment 1..M is cast in stages 1..k.
vb::Array<int16_t> cast_counts(const stages::StageData& s, int16_t k, int16_t M);

// The automatic advance for stage k (k > 1): an empty entry of a traveller moves one segment on
// from its place of stage k - 1 when stage k casts that segment, it is neither the first nor
// the last segment and the segment beyond it is not cast up to stage k. Entries the user set
// in the traveller dialog are left alone.
void advance_travellers(stages::StageData& s, int16_t k, int16_t M, int16_t NLbsk, int16_t NRbsk);

}  // namespace dalmetorn
