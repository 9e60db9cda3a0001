// The pier summary of a prestress combination that reaches stage 3: the actions of the piers
// and abutments, their limit-state combinations and the pier live-load coefficient file
// (.555 rewritten, .556, .TR1). It is not part of this build yet: the run says so in its log
// and ends without the stop line, so that the run chain stops here instead of going on with
// pier files of an earlier run.
#include "engines/ry5/ry5.h"

namespace ry5 {

void TRANS(Common&) {
    engine::refuse("墩台内力汇总(*.555、*.556、*.TR1)尚未纳入本版程序，施工阶段 3 以后的墩台计算未进行");
}

}  // namespace ry5
