// The prestress design data file MainName.0P1: 19 records of values followed by their legends,
// and the standard concrete strengths by grade that its allowable stresses are built from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/number_list.h"

namespace dalmetorn {

// The values of .0P1 (see the record table in design_data.cpp).
struct DesignData {
    std::string KCREEP;   // record 1 as written: a text beginning "Y" or "N"
    double RATIO_C = 0, RATIO_T = 0;
    double SIGMA_C = 0, SIGMA_T = 0;
    double FMU = 0, FKAPPA = 0, DELTA_A = 0, RELAX = 0, OVERTEN = 0, EPS_SH = 0, CREEP_K = 0;
    int16_t KSCAFFOLD = 0, KPARTIAL = 0, KPRECAST = 0, KGUALAN = 0;
    double GL_P1 = 0, GL_P2 = 0, GL_Z1 = 0, GL_Z2 = 0;
    int16_t NLbsk = 0, NRbsk = 0;
    int16_t P1_LAYOUT = 0;   // 1 when the file read had records 11 to 19
};

// The form travellers moving in one direction are at most this many.
constexpr int16_t kMaxTravellers = 5;

// Record 1 for creep and shrinkage considered / not considered.
inline const std::string kCreepYes = "Y    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)";
inline const std::string kCreepNo = "N    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)";

// The 19 records of the file (UTF-8, without line ends).
std::vector<std::string> design_data_records(const DesignData& d);

// Standard compressive and tensile strength (MPa) of a concrete grade: code 0 the older
// edition's table, 1 the newer one's. A grade the table lacks shows the edition's message and
// leaves both strengths as they were; any other code does nothing.
void RbaRbl(int16_t code, int16_t grade, double& Rba, double& Rbl);

// Reads the file's records into `d` as the design data form does: record 1 its first
// character, record 3 the stresses (the ratios follow from the strengths of `grade` in the
// older table; a strength of 0 gives the ratio 0), records 4 to 10, then records 11 to 19 when
// record 11 trimmed is 52 characters long, otherwise 0 for them. Records missing at the end
// read as empty.
void read_design_data(const std::vector<std::string>& records, int16_t grade, DesignData& d);

// What a designer can mean in the design data form's number box `box` (1, 2, 4 .. 10): the
// form holds its boxes to these ranges, and the file's reader its values.
const vb::NumberBounds& design_range(int box);

// Why a design data file cannot be used, nothing when it can: fewer than the 10 records of the
// older layout or the 19 of the later one (a file with a record 11 has the later layout), a
// record out of its place (its legend not the one written there), a value not written as one
// number (project::design_data_unreadable), or a flag, count or value outside what the form
// offers.
std::optional<std::string> design_data_fault(const std::vector<std::string>& records);

// The form traveller's description, records 14 to 17 and the boxes P1, P2, Z1 and Z2 (0 .. 3)
// of the traveller dialog: the weights on its front and rear supports (kN), the distance from
// its front support to the cantilever end and that between its supports (m), at most the
// heaviest and the longest form traveller a cantilever girder is built with.
inline constexpr double kLargestTravellerLoad = 5000, kLargestTravellerDistance = 20;
const vb::NumberBounds& traveller_range(int box);

// The allowable stresses of record 3 as the form makes them: a ratio of at most 1 of the
// standard strengths of the grades of either code edition (at most 50.2 and 3.10 MPa); the
// tension is written as a negative stress.
inline constexpr double kLargestStrength = 50.2, kLargestTensileStrength = 3.10;
extern const vb::NumberBounds kAllowableCompression, kAllowableTension;

// Trimmed length of record 11 in the layout with records 12 to 19.
constexpr int32_t kLongLayoutRecord11 = 52;

}  // namespace dalmetorn
