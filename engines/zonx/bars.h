// Counting helpers of the reinforcement design: bars for an area, the largest case value,
// the equivalent diameter of two bar groups.
#pragma once

#include <cstdint>
#include <vector>

namespace zonx {

// NGANG: bars of area B needed for the area A (the integer part of A/B, one more when that
// falls short of A); 0 for A = 0.
int32_t NGANG(float A, float B);

// SMAX: the largest of V[0..N-1]; -1e10 when N <= 0.
float SMAX(int32_t N, const float* V);

// The least clear spacing of main bars side by side and between layers (both code editions, up
// to three layers): 30 mm and the bar diameter.
float least_clear_spacing(float d);
// Whether n bars of diameter d lie side by side in one layer within the width, the clear
// spacing between neighbours at least least_clear_spacing(d): n d + (n - 1) s <= width. No
// bars always fit.
bool fit_in_one_layer(int32_t n, float d, float width);

// The bottom bars of a T girder's web laid in layers: the clear spacing across and between the
// layers at least 30 mm and the bar diameter (JTG D62-2004 9.3, for up to three layers), the
// layers filled from the bottom, `width` the room between the stirrups. `shift` is how far the
// centroid of the bars lies above that of the lowest layer; more than three layers, or no room
// for one bar, cannot be laid (`fits` false).
struct BarLayers {
    int32_t per_layer = 0, layers = 0;
    float shift = 0;
    bool fits = true;
};
inline constexpr int32_t kMaxBarLayers = 3;
BarLayers lay_in_layers(int32_t n, float d, float width);

// Bending bars of one edge of a section that do not fit their placing range in one layer.
struct UnplacedBars {
    int32_t node = 0;  // of the section
    bool top = false;  // the top edge, else the bottom edge
    int32_t count = 0;
    float range = 0;   // width of the placing range, mm
    int32_t layers = 1;  // layers the note speaks of: one, or the most that may be laid
};

// Bars of diameter d whose count does not fit the range in one layer get the failure count
// 999999 and spacing 0, and their edge is noted in `unplaced`; bars that fit are left as they are.
void mark_unplaced(int32_t node, bool top, float d, float range, int32_t& count, float& spacing,
                   std::vector<UnplacedBars>& unplaced);

// One line on `unit` for each noted edge of the girder, naming the section, the edge, the bars
// and the range. Written after the girder's tables, so that the tables keep their rows in place.
void write_unplaced_notes(int unit, int32_t girder, float d, const std::vector<UnplacedBars>& unplaced);

// Stirrups laid closer than they can be built: the least spacing of stirrups (mm).
inline constexpr float kLeastStirrupSpacing = 100.0f;
struct TightStirrups {
    int32_t node = 0;     // of the section
    const char* piece = "";  // the table's column: which stirrups
    int32_t legs = 2;     // legs of one stirrup the spacing was worked out with
    float spacing = 0;    // mm
};
// Notes stirrups of `legs` legs at `spacing` in `tight` when the spacing is below the least;
// a design that failed (its requirement the failure value, reported by its own message) and
// stirrups not needed are left alone.
void mark_tight_stirrups(int32_t node, const char* piece, int32_t legs, float spacing, bool failed,
                         std::vector<TightStirrups>& tight);
// One line on `unit` for each noted stirrup spacing of the girder, naming the section, the
// stirrups of the steel data (diameter d) and what to change. Written after the girder's tables.
void write_tight_stirrup_notes(int unit, int32_t girder, float d, const std::vector<TightStirrups>& tight);

// DD: the equivalent diameter Σn·d²/Σn·d of two groups of bars (areas A1, A2 of bars of
// diameters D1, D2; n the bar count area/(π·d²/4)), JTG D62-2004 6.4.3; 0 when both areas are 0.
float DD(float A1, float D1, float A2, float D2);

}  // namespace zonx
