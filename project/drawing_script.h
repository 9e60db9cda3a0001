// Drawing scripts as the drawing viewer reads them: the records "line"/"LINE" (a polyline of
// points "x,y"), "text" (point, height, angle, characters) and "LAYER" (the layer number picks
// the pen colour). The viewer fits the drawing to its extents and draws it with an integer
// multiplier. A record the viewer cannot read (a number that does not parse, a command it does
// not know) ends the usable part of the script: the drawing stops before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/color.h"

namespace project {

// Where the drawing pass draws.
class ScriptCanvas {
public:
    virtual ~ScriptCanvas() = default;
    virtual void set_pen(forms::Color color) = 0;
    virtual void move_to(double x, double y) = 0;   // script units times the multiplier
    virtual void line_to(double x, double y) = 0;   // from the previous point, in the pen colour
    // A text at (x, y) in the given size (points) and angle (degrees).
    virtual void text(double x, double y, int32_t size, int32_t angle, const std::string& characters) = 0;
};

struct ScriptCheck {
    size_t usable = 0;                  // lines before the first unreadable one
    std::optional<size_t> stopped_at;   // that line's number (from 1), when there is one
};

// Finds the first line the viewer cannot read.
ScriptCheck check_script(const std::vector<std::string>& lines);

struct Extents {
    double x = 0.01, y = 0.01;
};
// The extents of the first `usable` lines: the largest x and y of the five lines after every
// "line" keyword.
Extents script_extents(const std::vector<std::string>& lines, size_t usable);

// Draws the first `usable` lines, every coordinate times the multiplier, text sizes raised by k.
void draw_script(const std::vector<std::string>& lines, size_t usable, double multiplier, int32_t k,
                 ScriptCanvas& canvas);

// The fit factor after "图形整体放大" (by 10 while it is at most 400) and "图形整体缩小" (by 10
// while it is above 50); unchanged when refused.
double enlarged(double fit);
double reduced(double fit);

// The multiplier of the coordinates: the fit factor's integer part, or the factor itself below
// 1, so that a drawing larger than the window is still drawn whole.
double multiplier_of(double fit);

}  // namespace project
