// The one drawing scale of the section forms: every section type fits the section picture.
#pragma once

#include "runtime/forms/picture.h"

namespace qorvi {

// The drawing scale in twips per metre at which every section type fits the picture with
// 2 m beside each deck edge and the centre depth plus 2 m within its height.
double XYSCALEMIN(const forms::PictureBox& picture);

}  // namespace qorvi
