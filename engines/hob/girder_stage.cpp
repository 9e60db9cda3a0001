// The per-girder stage of hob: the split figure of the report, the properties of every girder
// at every node (.SE1 to .SE6, .PDA, .111) and the diaphragms. Not built yet: the run calls
// these places in their order and they write nothing, so a run ends after the section-type
// results.
#include "engines/hob/hob.h"

namespace hob {

void SPLIT_PIC(Common&) {}

void EACH_NODE_STAGE(Common&) {}

void HENG_GE(Common&) {}

}  // namespace hob
