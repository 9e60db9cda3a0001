// Reading the input files as the engine does: a title record passed over, then one list read.
#pragma once

#include "engines/shared/general_data.h"

namespace mef {

using engine::titled;
using engine::titled_pass_over;

}  // namespace mef
