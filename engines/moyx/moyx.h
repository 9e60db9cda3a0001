// moyx: the tendon stress engine of the stresses-and-strength chain (after fauk or fauk_2,
// before sklo or sklo_2).
//
// For every construction stage and every girder of the girder list it works out the effective
// tension of each installed tendon at every node it passes (the initial tension of the tendon
// report .ACT plus the stage changes of tension up to the stage), its stress, the tendon stress
// that the live load, temperature and settlement of the service combination .664 add, and checks
// their sum against the permissible tendon stress: Ry = 0.65 fpk in service, 0.75 fpk (the
// largest jacking stress) in the construction stages up to the deck stage. Pass 1 leaves the concrete
// stress of the service actions at every tendon in the scratch file .STR and counts the records
// of .MO1; pass 2 writes the report .MOY and the tendon stress file .MO1 that sklo_2 reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/array.h"

namespace moyx {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // MOYX.DAT
inline constexpr int kInput = 5, kSE6 = 6, k0P2 = 8, k0P5 = 8, kGEL = 16, k664 = 18, kMOY = 20, kMO1 = 21;
inline constexpr int kSTR = 22, k0A4 = 29, kYYY = 41, kACT = 7;

// Limits of the tables.
inline constexpr int kMaxElements = 250;      // nodes M + 1 <= 251
inline constexpr int kMaxSections = 249;      // NI
inline constexpr int kMaxRows = 48;           // girder rows NG_TRUE
inline constexpr int kMaxInstalled = 180;     // installed tendons of a girder
inline constexpr int kMaxThrough = 140;       // tendons through one section
inline constexpr int kMaxStages = 80;
inline constexpr int kMaxPrecastGirders = 20;  // areas of .SE6

// The service-combination values of one node (MAXMIN).
struct ServiceValues {
    float FMIN = 0, MMAX = 0, MMIN = 0, M0 = 0;
};

// The common data of the run.
struct Common : engine::GeneralData {
    engine::Project project;
    std::string title1, title2;  // bridge title, two 16-character fields
    float E = 0;                 // concrete modulus, kN/m2
    int32_t NI = 0;
    Ints ISEC{"ISEC", kMaxSections};  // node of each listed section, in block order
    std::string kind;                 // first three characters of .0A4
    int32_t OPT4 = 0;                 // T-beam: 0 precast girders, 1 cast in place
    // Ry: the permissible tendon stress in service, 0.65 fpk; Ry_construction: the one of the
    // construction stages up to the deck stage, the largest jacking stress 0.75 fpk, which a
    // tendon tensioned within the code's limit keeps below until its losses have taken place.
    float Ryb = 0, Ey = 0, Ry = 0, Ry_construction = 0, EY_E = 0;
    int32_t NG_TRUE = 0;
    Ints G_NUMBER{"G_NUMBER", kMaxRows};
    prestress::DesignData design;
    prestress::TendonData tendon_data;
    int32_t MAXNT = 0, M1M2 = 0, MAXDD = 0;
    std::vector<prestress::TendonStore> tendons;  // per girder 1..NG
    engine::Stages calendar;                      // NSTAGE, NSTD2, DAYS
    std::vector<prestress::Stage> stages;         // tendons tensioned and removed per stage
    std::vector<std::vector<int32_t>> installed;  // per girder 1..NG, in list order
    int32_t nsn1 = 0, nsn2 = 0;
    int32_t L_ALL = 0;

    int32_t NSTAGE() const { return calendar.NSTAGE; }
    int32_t NSTD2() const { return calendar.NSTD2; }
    float permissible(int32_t NST) const { return NST <= NSTD2() ? Ry_construction : Ry; }
    // The row of girder g in the girder list, 0 when no row holds it.
    int32_t row(int32_t g) const { return prestress::represented_position(G_NUMBER, NG_TRUE, g); }
    const prestress::TendonStore& tendons_of(int32_t g) const { return tendons[static_cast<std::size_t>(g - 1)]; }
    std::vector<int32_t>& installed_of(int32_t g) { return installed[static_cast<std::size_t>(g - 1)]; }
    const std::vector<int32_t>& installed_of(int32_t g) const { return installed[static_cast<std::size_t>(g - 1)]; }
};

// Start-up inputs: .0AA, .IN1, .002, .0P9, the girder list of .0A4, the tendon sizes, .0P1,
// the stages of .0P5 and the tendons of .0P2 with their ordinates from the open .YYY.
void read_general_data(Common& c);
void read_sections(Common& c);
void read_construction_method(Common& c);
void read_tendon_steel(Common& c);
void read_girder_list(Common& c);
void read_tendons(Common& c);
void read_stages(Common& c);

// The records that a list of n tendon numbers in "(20I4)" and of n stresses in "(6E13.6)" take.
int32_t number_records(int32_t n);
int32_t stress_records(int32_t n);

// The installed-tendon list of a girder after a stage: the tendons tensioned in it inserted in
// ascending place, then the tendons removed in it taken out. A removed tendon that is not
// installed is ignored, with a log line when `log` (the first pass tells it, the second keeps
// the same list silently). More than 180 installed tendons end the run.
void update_installed(std::vector<int32_t>& list, const std::vector<int32_t>& tensioned,
                      const std::vector<int32_t>& removed, int32_t NST, int32_t g, bool log);
// The same for every girder of the girder list in stage NST.
void update_installed(Common& c, int32_t NST, bool log);

// IAVC and Y1Y2: GIU, GAA (.SE3) and VCI (.PDA) of girder g at the nodes 1..M+1.
void IAVC(const Common& c, int32_t g, Vec& GIU, Vec& GAA);
void Y1Y2(const Common& c, int32_t g, Vec& VCI);
// The block position of node k in the section list: the first listed section at k, else the
// nearest listed sections before and after k (both when there are both); k = 1 and k = M+1
// fall back to the first and the last block.
std::vector<int32_t> section_positions(const Ints& ISEC, int32_t NI, int32_t M, int32_t k);
// MAXMIN: the service-combination values of node k of row JJG in stage NST from .664.
// A value beyond the largest action is refused, naming .664, the record and the value.
ServiceValues MAXMIN(const Common& c, int32_t NST, int32_t JJG, int32_t k);
// The concrete stress (kN/m2, tension positive) at a tendon at depth Y of a node.
float service_stress(float Y, float VCI, float GIU, float GAA, const ServiceValues& v);

// FTENDON: the initial tensions of the tendons of row JJG from .ACT, at their IST positions
// (tendons 1..NT of TABLE).
void FTENDON(const Common& c, int32_t JJG, const prestress::Table& TABLE, int32_t NT, Vec& T0);
// FLOSS: the changes of tension of stages 1..NST of row JJG from .ACT, summed per node.
void FLOSS(const Common& c, int32_t NST, int32_t JJG, const prestress::Table& TABLE, int32_t NT, Vec& DT);

// Effective stress SPE = 10 TE / AP (MPa, TE in kN, AP in cm2).
float effective_stress(float TE, float AP);

// The files: .MOY heading, .STR heading, the .MO1 record plan and READSTRESS.
void write_report_heading(const Common& c);
void write_scratch_heading();
// RPT: the records of one tendon block of .MO1 for the longest installed tendon of LMAX nodes.
int32_t tendon_block_records(int32_t LMAX);
// The first record of the .STR node block of node k, row JJG, stage NST (> NSTD2).
int32_t stress_record(const Common& c, int32_t NST, int32_t JJG, int32_t k);
// READSTRESS: the concrete stress at tendon KT of row JJG at node k in stage NST (kN/m2);
// 0 up to the deck stage, and 0 with a log line when .STR holds no value for the tendon.
float READSTRESS(const Common& c, int32_t NST, int32_t JJG, int32_t KT, int32_t k);

// The two passes.
void pass1(Common& c);
void pass2(Common& c);

// The engine run.
void run();

}  // namespace moyx
