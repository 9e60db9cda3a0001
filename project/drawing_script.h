// Drawing scripts as the drawing viewer reads them: the records "line"/"LINE" (a polyline of
// points "x,y"), "text" (point, height, angle, characters) and "LAYER" (the layer number picks
// the pen colour). The viewer fits the drawing to its extents and draws it with an integer
// multiplier. A line the viewer cannot read (a number that does not parse, such as a field of
// asterisks, or a command it does not know) is left out, and the rest of the drawing is drawn:
// a polyline goes on from its next readable point, a text with such a line is not drawn, a layer
// number that cannot be read keeps the pen.
#pragma once

#include <cstdint>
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
    std::vector<size_t> unreadable;   // the numbers (from 1) of the lines the viewer cannot read
    bool readable(size_t index) const;   // the line of this index (from 0)
};

// Finds the lines the viewer cannot read.
ScriptCheck check_script(const std::vector<std::string>& lines);

struct Extents {
    double x = 0.01, y = 0.01;
};
// The extents of the readable lines: the largest x and y of the five lines after every "line"
// keyword.
Extents script_extents(const std::vector<std::string>& lines, const ScriptCheck& check);

// Draws the readable lines, every coordinate times the multiplier, text sizes raised by k.
void draw_script(const std::vector<std::string>& lines, const ScriptCheck& check, double multiplier, int32_t k,
                 ScriptCanvas& canvas);

// The fit factor after "图形整体放大" (by 10 while it is at most 400) and "图形整体缩小" (by 10
// while it is above 50); unchanged when refused.
double enlarged(double fit);
double reduced(double fit);

// The multiplier of the coordinates: the fit factor's integer part, or the factor itself below
// 1, so that a drawing larger than the window is still drawn whole.
double multiplier_of(double fit);

}  // namespace project
