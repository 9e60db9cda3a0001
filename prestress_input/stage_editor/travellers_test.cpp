// The stage data moves of inserting and deleting stages, and the traveller positions:
// proposals and the automatic advance.
#include <gtest/gtest.h>

#include "prestress_input/stage_editor/stage_moves.h"
#include "prestress_input/stage_editor/travellers.h"

namespace dalmetorn {
namespace {

TEST(Travellers, Placeholder) {}

}  // namespace
}  // namespace dalmetorn
