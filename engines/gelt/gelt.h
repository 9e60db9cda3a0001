// gelt: the stage accumulation engine of the pressure-line chains (after the last run of jx,
// before yelmat).
//
// For every girder of the girder list and every computation stage it adds up the element-end
// shears, torques and moments and the element axial forces that the stage report .JX6 gives as
// increments of each stage, for dead load and for prestress apart, smooths the accumulated
// moments at the nodes without a tendon anchorage, and writes the sums to the stage force file
// .GEL. It draws them too: per listed girder a moment drawing with one band per stage (GEL1 ..
// GE48), and over all stages the deflections of the inner and outer girder (GED1) and the
// twist of the cross-section (GED2).
//
// .JX6 is read once: every stage's working elements, cumulative deflection rows and element
// rows are held, and the girders and drawings take them from memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/array.h"

namespace gelt {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // GELT.DAT
inline constexpr int k0AA = 5, kJX6 = 11, kNAG = 18, k0P1 = 18, kGEL = 20, kGE1 = 22, k0A4 = 29;
inline constexpr int kMoments = 55, kDeflections = 1, kTwist = 2;

// Limits of the tables.
inline constexpr int kMaxElements = 250;
inline constexpr int kMaxGirders = 48;
inline constexpr int kMaxStages = 81;

// One row of element forces: the element, then shear, torque, moment and axial force at the
// left end and at the right end.
struct ElementRow {
    int32_t e = 0;
    float left[4] = {}, right[4] = {};
};

// One row of deflections: the node, the deflection of every girder and the section rotation.
struct DeflectionRow {
    int32_t node = 0;
    std::vector<float> deflection;
    float rotation = 0;
};

// What a stage of .JX6 holds for the engine: the working-element list, the cumulative
// deflection rows after the dead load and after the prestress, and per girder the element rows
// of the dead-load and the prestress increments.
struct StageReport {
    std::vector<int32_t> working;  // entry e: e when element e works, else 0
    std::vector<DeflectionRow> after_dead, after_prestress;
    std::vector<std::vector<ElementRow>> dead, prestress;  // [girder - 1]
};

// The extremes of the stage report that scale the drawings.
struct Extremes {
    float moment_max = -1.0e10f, moment_min = 1.0e10f;
    float deflection_max = -1.0e10f, deflection_min = 1.0e10f;
    float rotation_max = -1.0e10f, rotation_min = 1.0e10f;
};

// Accumulated forces of one girder: shear, torque, moment at the element ends (2M) and the
// axial force per element (M).
struct Accumulated {
    Vec shear{"shear", 2 * kMaxElements}, torque{"torque", 2 * kMaxElements}, moment{"moment", 2 * kMaxElements};
    Vec axial{"axial", kMaxElements};
};

struct Gelt {
    engine::Project project;
    engine::GeneralData general;
    int32_t M = 0, NG = 0;
    engine::RepresentedGirders girders;
    Vec LL{"LL", kMaxElements};
    Vec X{"X", 2 * kMaxElements};  // abscissa of every element end (m)
    Ints anchorage{"anchorage", kMaxElements + 1};
    engine::Stages stages;
    std::vector<StageReport> report;  // [stage - 1]
    Extremes extremes;
};

// ---- the program ------------------------------------------------------------------------
void run();

// ---- inputs (inputs.cpp) ------------------------------------------------------------------
void read_inputs(Gelt& g);        // .0AA, .0A4, .NAG, .0P1, .0P5 and the limits
void read_stage_report(Gelt& g);  // .JX6, every stage, and the extremes

// ---- the stage force file (stage_forces.cpp) ------------------------------------------------
// Adds the rows of one stage for one girder (its element rows) to the accumulators and smooths
// the moments.
void accumulate(const Gelt& g, const std::vector<ElementRow>& rows, Accumulated& a);
void write_banner(const Gelt& g);
void write_girder_heading(int32_t IG);
void write_stage(const Gelt& g, int32_t IG, int32_t s, const Accumulated& dead, const Accumulated& prestress);

// ---- the drawings (drawings.cpp) ----------------------------------------------------------
// The moment drawing of the girder at list position k, written stage by stage while the girder
// accumulates.
class MomentDrawing {
public:
    // Opens the drawing and logs its name.
    MomentDrawing(const Gelt& g, int32_t IG, int32_t k);
    // The band of stage s: the frame in stage 1, then the dead-load and the prestress curve.
    void stage(int32_t s, const Accumulated& dead, const Accumulated& prestress);
    void close();

private:
    void frame();
    void curve(int32_t s, const Accumulated& a, float offset);
    const Gelt& g_;
    int32_t IG_;
    float HS_ = 0, SM_ = 0, SX_ = 0;
};
// GED1 and GED2.
void draw_deflections(const Gelt& g);
// The scale that maps the spread of the extremes onto `room`. Equal extremes (a spread below
// 1E-10) take their magnitude instead, and no values at all (or only zeros) give 0, so that the
// curves lie on their base lines.
float scale(float room, float largest, float smallest);
// Drawing x of every element end: abscissa times 40 / the bridge length, plus the offset.
float horizontal_scale(const Gelt& g);
// The drawing name of list position k: GEL1 .. GEL9, GE10 .. GE48.
std::string drawing_name(int32_t k);

}  // namespace gelt
