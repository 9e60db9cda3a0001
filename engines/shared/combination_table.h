// The heading of a combination block as the prestress combination writes it in its result
// files: a rule of asterisks, the girder and section numbers, and the title of the combination
// results.
#pragma once

#include <cstdint>

namespace engine {

// TABLE: three records to unit 66 for girder IG at section IS.
void TABLE(int32_t IG, int32_t IS);

}  // namespace engine
