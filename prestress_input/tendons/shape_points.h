// Adding and removing the points of one tendon's shape: the control points of a spline tendon
// (by section number) and the intermediate turning points of a polyline tendon (by Z and by
// number). They work on the shared tendon arrays of tendon k of girder jg; the dialogs that
// offer them show what they report.
#pragma once

#include <cstdint>

namespace dalmetorn {

// Rows a shape dialog shows for a point count: all points, or the left half (rounded up) of a
// tendon symmetric about its own midpoint.
int16_t shape_rows(int16_t count, bool self_symmetric);

enum class PointAdd { Added, Full, Duplicate, Outside };
// Inserts the spline control point (a, y) between the points that bracket section a. A tendon
// whose sections do not rise gets the point in front of its last point, so the count never
// grows without a point stored.
PointAdd add_control_point(int16_t k, int16_t jg, int16_t a, double y);

enum class PointRemove { Removed, TooFew, Unknown, EndPoint };
// Removes the inner control point on section a.
PointRemove remove_control_point(int16_t k, int16_t jg, int16_t a);

// Turning points closer than this (m) count as one.
constexpr double kTurningPointGap = 0.01;

enum class TurningAdd { Added, Outside, Close };
// Inserts a turning point at z with its depth y and its arc (the radius under radius control,
// the tangent length under tangent control, neither under another flag); the right-end depth
// moves with the list. `close` is the number of the turning point a refused z lies too near.
TurningAdd add_turning_point(int16_t k, int16_t jg, double z, double y, double arc, int16_t& close);
// Removes turning point a (1..NNT); false when there is none of that number.
bool remove_turning_point(int16_t k, int16_t jg, int16_t a);

}  // namespace dalmetorn
