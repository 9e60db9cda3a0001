// The drawing-script writer of the engines that draw: command records of the CAD script
// language, one item a line (CR LF), which the launcher's drawing viewer reads too.
//
//     ftn::open(17, name, ftn::Status::Unknown);       // main name, "MX01", ".SCR"
//     engine::LAYER(17, 7, 7);                          // layer 7, colour 7
//     engine::PLOT(17, 0, 0, 3);                        // move
//     engine::PLOT(17, 0, 60, 2);                       // one "line" record from (0,0)
//     engine::SYMBOL(17, 4, 25, 1, "MAX.=", 0, 5);      // one "text" record
//     engine::NNUMBER(17, 8, 25, 1, 12.5f, 0, 1);       // 12.500 in stroke glyphs
//
// Every coordinate, text height and angle is a ten-character exponent field (".35000E+02");
// the field has no room for a sign, so a negative value cannot be written: the engine fails with
// a run-time error that names the drawing and the value, and no field of asterisks reaches a
// drawing. Layer and colour are one digit unless the caller asks for the layer's width; a number
// beyond its field fails alike.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/fortran/array.h"

namespace engine {

// The current point of PLOT: one for the whole run, shared by every drawing script of the
// engine, (0, 0) when the engine starts.
struct PlotPoint {
    float x = 0, y = 0;
};
PlotPoint& current_point();

// One straight segment. Pen 3 moves the current point; pen 999 does nothing; any other pen
// writes a "line" record from the current point to (x, y), which becomes the current point.
void PLOT(int file, float x, float y, int32_t pen);

// One "LINE" polyline record through the n points (n >= 1); the current point stays.
void PLOTS(int file, const float* xs, const float* ys, int32_t n);

// The drawing's frame, from (x0, y0) to (x1, y1).
struct DrawingFrame {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The polyline through the n points cut at the frame: one "LINE" record for every stretch of it
// that lies within the frame, from where it enters to where it leaves; nothing of what lies
// outside. A polyline wholly within is one record, as PLOTS writes it.
void PLOTS_within(int file, const float* xs, const float* ys, int32_t n, const DrawingFrame& frame);

// The segment form of the stage and pressure-line drawings: one "line" record from (x1, y1) to
// (x2, y2); the current point of the pen form stays.
void PLOT(int file, float x1, float y1, float x2, float y2);

// While an object of this kind lives, every coordinate written (points of line and polyline
// records, text insertion points, glyph strokes) is taken as 0 where it is below 0, so that no
// field of asterisks reaches the drawing; the stage and pressure-line drawings, which keep their
// coordinates non-negative by layout, hold one for their whole run.
class NonNegativeCoordinates {
public:
    NonNegativeCoordinates();
    ~NonNegativeCoordinates();
    NonNegativeCoordinates(const NonNegativeCoordinates&) = delete;
    NonNegativeCoordinates& operator=(const NonNegativeCoordinates&) = delete;

private:
    bool before_;
};

// A shaft from (x1, y1) to (x2, y2) with a closed head of length s and half-width 0.15 s at the
// second point: one polyline of five points.
void ARROW(int file, float x1, float y1, float x2, float y2, float s);
// A dotted line: dashes of s/4 starting every s; the last piece is a full dash when more than s/4
// remains, else it runs to the end point. Nothing under a length of 1E-5.
void POINT(int file, float x1, float y1, float x2, float y2, float s);
// Hatching along a polyline: on every segment vertical strokes of length f*s at distances 0, 2s,
// 4s, ... strictly below the segment's length.
void SHADOW(int file, const float* xs, const float* ys, int32_t n, float s, float f);
// A dashed polyline: on every segment longer than s, the second half of each whole period s.
void DASH(int file, const float* xs, const float* ys, int32_t n, float s);

// One "text" record: insertion point, height, angle (a negative angle plus 360) and the first
// n bytes (1 to 40) of the text.
void SYMBOL(int file, float x, float y, float height, const std::string& text, float angle, int32_t n);

// The bridge name of a drawing's title: the two 16-byte halves of the title record of the
// general data as one text at (x, y), height 1, angle 0, without its trailing blanks, a
// character cut by the end of the 32 bytes left out. One text, as the launcher's viewer draws a
// text whole that begins with a letter (the main name) and passes over one that does not.
void bridge_name(int file, float x, float y, const std::string& first_half, const std::string& second_half);

// The field of the layer and colour numbers of a layer record: one character (0 to 9), or as wide
// as the layer number's digits, one or two (lurko2).
enum class LayerField { OneDigit, LayerDigits };

// A layer record: colour 0 or more creates layer `layer`, makes it current and gives it the
// colour; a negative colour turns the layer off.
void LAYER(int file, int32_t layer, int32_t colour, LayerField field = LayerField::OneDigit);

// ---- Numbers drawn as strokes: glyph codes 0 to 9 the digits, 10 the minus sign, 11 the point.

// Where the 0.0001 that keeps a whole number from losing a digit to truncation goes. The
// envelope, influence-line and stage-accumulation drawings add it to the signed value before
// its sign is taken, so a negative value draws one unit of the last place short (-2 as -1,
// -3.25 as -3.249 with decimals). lurko2 adds it to the magnitude, so a negative value draws
// as its positive counterpart with a minus sign (-2 as -2, -2.5 as -2.500).
enum class Offset { OnSignedValue, OnMagnitude };

// The number with its first glyph at (x, y), glyph height H, along a baseline turned by angle
// (degrees, counterclockwise). switch_ below zero: the integer part only; otherwise a point and
// three decimals.
void NNUMBER(int file, float x, float y, float H, float value, float angle, int32_t switch_,
             Offset offset = Offset::OnSignedValue);
// The glyph codes of a number: n and codes(1..n). A magnitude of 1E10 or more has no glyphs
// (a run-time error).
void IFSERI(float value, int32_t& n, ftn::Array<int32_t, 1>& codes, int32_t switch_,
            Offset offset = Offset::OnSignedValue);
// One glyph as a polyline record, origin (x, y), height H, turned by angle (radians).
void ANUMBER(int file, int32_t code, float x, float y, float H, float angle);
// The advance from one glyph's origin to the next.
float BNUMBER(int32_t code, float H);
// The number of decimal digits of n (1 for n of 9 or less).
void FNC1(int32_t n, int32_t& nd);

// ---- The support symbol.

// Turns (x, y) in place about (x0, y0), clockwise by a (radians).
void ROT(float x0, float y0, float& x, float& y, float a);
// A support triangle hanging from its apex (x, y), s deep and 0.6 s wide, turned by a
// (radians, clockwise): one move and three line records. A drawing laid out in other units
// than its script passes the factor that stretches x into script units (the shape is formed in
// layout units, so the triangle widens with it).
void DREI(int file, float x, float y, float a, float s, float stretch = 1.0f);
// The same triangle as one closed polyline record (apex, left corner, right corner, apex).
void DREI_closed(int file, float x, float y, float a, float s);

}  // namespace engine
