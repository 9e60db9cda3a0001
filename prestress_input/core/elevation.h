// The girder in elevation, the background on which tendons are drawn: its outline from the
// girder depths of the section types along the bridge, bars for the tendons each element
// needs, and the numbers of the support nodes and of the middle node of each longer span.
#pragma once

#include <cstdint>

#include "runtime/forms/picture.h"

namespace dalmetorn {

// The transform of the drawing: a point at abscissa z (m) and depth d (m) below the girder top
// is drawn at (X0 + SZ z, Y0 + SY d), in twips.
struct ElevationScale {
    double SY = 0, SZ = 0, X0 = 0, Y0 = 0;
};

// Draws girder jg of the shared data into the picture (which is not cleared first) and returns
// the transform the tendons are drawn with.
ElevationScale draw_girder_elevation(int16_t jg, forms::PictureBox& picture);

// The nodes labelled besides the supports: the middle node of each span of more than four
// elements, a half going to the even node.
int16_t middle_node(int16_t left_support, int16_t right_support);

}  // namespace dalmetorn
