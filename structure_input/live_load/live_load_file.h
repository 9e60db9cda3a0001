// The live load file MainName.0A7: vehicle, trailer and special vehicle classes, lanes, speed,
// crowd, importance, wind, temperatures, the special vehicle, the permanent deck forces, the
// vertical temperature gradient and, last, the code edition after the record "依据规范:".
// Many programs read it by the position of its records, so the writer keeps every record,
// label and number layout as they stand.
//
// The library knows nothing of forms: qorvi's live load window writes and reads the file
// through it, and any other program may read a project's live loads with read_live_load_file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/number_list.h"
#include "runtime/text/textfile.h"
#include "runtime/text/vb_array.h"

namespace live_load {

// What the arrays of the programs hold.
inline constexpr int kMaxForces = 60;       // permanent deck forces
inline constexpr int kMaxCurvePoints = 20;  // points of a temperature curve or segment
inline constexpr int kMaxAxles = 80;        // axles of the special vehicle
inline constexpr int kMaxWheels = 17;       // wheels across the special vehicle
inline constexpr int kMaxValues = 80;       // numbers of the value record of the live loads

// What the live load windows take, and so what a file they wrote holds: whole lanes, the speed
// in km/h, crowd and wind in kN/m², the barrier's height in m, temperatures in °C (a rise not
// below 0, falls not above 0, as the labels say), the vehicle load increase factor; the deck
// forces' coordinate along the girder in m (from its start, on a girder of at most 10 km; on
// the project's girder line, force_coordinate_bounds),
// eccentricity in m to either side of the centre line and force in kN; the special vehicle's
// axle and wheel spacings (m) and axle loads (kN); the temperature differences of the gradient
// (°C) and the spacings of its points (m, within the deepest girder); the importance factors
// offered.
inline const vb::NumberBounds kLanes{1, 10, true}, kSpeed{10, 200}, kLoadDensity{0, 20}, kBarrierHeight{0, 10},
    kTemperatureRise{0, 100}, kTemperatureFall{-100, 0}, kVehicleFactor{0, 5};
inline const vb::NumberBounds kForceColumns[3] = {{0, 10000}, {-50, 50}, {-100000, 100000}};
inline const vb::NumberBounds kAxleSpacing{0.1, 30}, kAxleLoad{0, 2000}, kWheelSpacing{0.1, 10};
inline const vb::NumberBounds kGradientTemperature{-60, 60}, kGradientSpacing{0, 20};
inline constexpr double kImportanceFactors[3] = {1.1, 1.0, 0.9};
// The fewest axles and wheels of a special vehicle, and of points of a temperature curve.
inline constexpr int kMinAxles = 2, kMinWheels = 2, kMinCurvePoints = 2;

// The coordinate of a deck force lies on the girder line, from its start to its end: a force
// beyond it would be left out of the analysis without a word.
vb::NumberBounds force_coordinate_bounds(double girder_length);

// The label before the code edition and the text behind the flag.
inline constexpr std::string_view kDesignCodeLabel = "依据规范:";
inline constexpr std::string_view kDesignCodeNote =
    "    --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004";

// Temperature gradient models.
enum TempModels : int16_t { kTopSlabConstant = 0, kTopHalfConstant = 1, kOneCurve = 2, kTwoSegments = 3 };

struct LiveLoad {
    LiveLoad();  // every value 0, the arrays sized as below

    int16_t LD1 = 0;          // vehicle class: 0 none, 1 城市-A, 2 城市-B, 3 公路-I, 4 公路-II, 10, 15, 20, 25 汽超-20
    double Importance = 0;    // structure importance factor
    int16_t KQI = 0;          // vehicle lanes
    double VEL = 0;           // design speed (km/h)
    int16_t LD2 = 0;          // trailer class: 0 none, 50, 80, 100, 120
    double QREN = 0;          // crowd load (kN/m²)
    int16_t LD3 = 0;          // 1: a special vehicle is present
    double LD1_zd = 0;        // vehicle load increase factor
    double WIND = 0;          // transverse wind (kN/m²)
    double AH = 0;            // equivalent wind-blocking height of the railing (m)
    int16_t NP = 0;           // permanent deck forces, 0..60
    double THEIGHT = 0;       // largest rise against the closure temperature (°C)
    double TLOW = 0;          // largest fall (°C)
    double TCON = 0;          // equivalent fall of shrinkage (°C)

    // The special vehicle: spacings (1..axles-1) and loads (1..axles) of its axles, spacings
    // (1..wheels-1) of its wheels across. Bounds 0..80, 0..80 and 0..16.
    int16_t WagonAxles = 0;
    vb::Array<double> WagonAxleSpacing, WagonAxleLoad;
    int16_t WagonWheels = 0;
    vb::Array<double> WagonWheelSpacing;

    // Deck forces (force 1..NP, 1..3): coordinate along the girder (m), eccentricity, right
    // positive (m), force, downward positive (kN).
    vb::Array<double, 2> PLOAD;

    // Vertical temperature gradient: curve k = 1 the positive, 2 the negative difference;
    // (point 1..20, curve 0..2). Models 0 and 1 keep the top-face temperature in value (1, k).
    int16_t TempModel = 0;
    vb::Array<int16_t> TempCurvePoints, TempLowerPoints;
    vb::Array<double, 2> TempCurveSpacing, TempCurveValue, TempLowerSpacing, TempLowerValue;

    int16_t DesignCode = 0;   // 0 "JTJ 023-85", 1 "JTG D62-2004"
};

// The values the file never holds as they are, forced in this order: no trailer with a city
// or highway class or without vehicles; importance 0 as 1; no importance factor for the city
// and highway classes under the old code edition; an increase factor 0 as 1.
void force_written_values(LiveLoad& load);

// Prints the records of .0A7 to the open output file `number`; it neither opens nor closes it.
// Call force_written_values first.
void write_0A7(vb::TextFiles& files, int number, const LiveLoad& load);

// Reads .0A7 from the first record of the open input file `number` into `load`, record by
// record as write_0A7 writes it. The four headers of the value record are read (older files
// lack importance, special vehicle and increase factor, which then read as 1.0, 0 and 1.0); a
// file that ends after the gradient reads as the old code edition. A label out of place, a
// value record without exactly its numbers, a class or importance factor the live load window
// does not offer, a count that is no whole number within the capacities above, a value outside
// what the windows take (the bounds above; a deck force's coordinate within `coordinate`) or
// anything after the code edition throws vb::FileError with a message that names the record and
// can be shown as it stands.
void read_0A7(vb::TextFiles& files, int number, LiveLoad& load, const vb::NumberBounds& coordinate = kForceColumns[0]);

// The live loads of the file the path names (case-insensitive lookup left to the caller). Given
// the length of the project's girder line, a deck force beyond it is refused.
LiveLoad read_live_load_file(const std::string& path, std::optional<double> girder_length = std::nullopt);

}  // namespace live_load
