#pragma once

// What the parts of the tendon form share: the data it edits, the drawing colours of a tendon
// and the small conversions of its boxes.

#include <cstdint>
#include <string>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/tendons/editor.h"
#include "runtime/forms/forms.h"
#include "runtime/text/numbers.h"

namespace dalmetorn::cable_form {

inline constexpr int16_t kCurrent = 12, kReference = 13, kOther = 14;
inline const std::string nl = "\r\n";

inline TendonData& T() { return data().tendons; }
inline EditorState& E() { return editor(); }

inline std::string S(int v) { return vb::Str(int32_t{v}); }
inline std::string girder_2(int16_t jg) { return vb::Format(int32_t{data().G_NUMBER(jg)}, "##"); }

inline void focus(forms::Control& c) {
    if (c.can_focus()) c.set_focus();
}

inline bool related(int16_t relation) { return relation == kSymmetric || relation == kSame; }

// Whether the current tendon number names a tendon place (it is 0 on a girder without
// tendons and one past the last after a girder was copied).
inline bool current_place() { return T().k >= 1 && T().k <= T().slots() && T().NGIN >= 1 && T().NGIN <= T().girders(); }

inline float f(double v) { return static_cast<float>(v); }

// A tendon's control jacking force (kN) and cross-section area (cm2): a tendon carries both, and
// no tendon of a girder bridge comes near the upper ends.
inline const vb::NumberBounds kForceBounds{.low = 1, .high = 100000, .name = "钢索控制张拉力"};
inline const vb::NumberBounds kAreaBounds{.low = 0.01, .high = 1000, .name = "钢索横截面积"};

}  // namespace dalmetorn::cable_form
