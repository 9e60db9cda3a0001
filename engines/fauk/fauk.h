// fauk: the concrete stress check of a prestressed girder by the allowable stresses of the old
// code edition "JTJ 023-85", the first step of the stresses-and-strength chain under that
// edition.
//
// For every computation stage, every girder of the girder list and every node it computes the
// normal and the principal stresses at the top, the centroid and the bottom, compares them with
// the allowable compressive stress Ra and the allowable tensile stress Rl of the concrete, and
// writes the tables and the sections that exceed into the stress report .AUK. Construction
// stages take the accumulated dead load and prestress of .GEL; service stages add the
// allowable-stress combinations of .664 (with the temperature self-stresses of .SE4 for the
// combination with temperature) to the prestress of the stage.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/fauk/stress.h"
#include "engines/shared/general_data.h"

namespace fauk {

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // FAUK.DAT
inline constexpr int k0AA = 5, kSection = 5, kSE6 = 6, kReader = 7, kJX6 = 7, k0P = 8, kSE4 = 9, kGEL = 13;
inline constexpr int k664 = 18;
inline constexpr int kAUK = 20, k0A4 = 29;

// ---- the allowable stresses of the old edition (allowable.cpp) -----------------------------

// RAB and RLB: the standard compressive and tensile strength of concrete grade MC (15..60);
// `known` is false outside the table.
struct StandardStrength {
    bool known = false;
    float value = 0;
};
StandardStrength RAB(int32_t MC);
StandardStrength RLB(int32_t MC);

struct Allowable {
    float Ra = 0;  // compressive, positive
    float Rl = 0;  // tensile, zero or negative
    bool standard_tension = false;  // class A without a stated value: Rl is 0.8 of the standard strength
};
// Ra and Rl of the grade for the prestress class (0 full, 1 partial class A, else class B).
// For class A the allowable tensile stress the project states (SIGTA, either sign; 0 allows no
// tension) is Rl; a project that states none (`stated` false) takes 0.8 of the standard tensile
// strength. A grade outside 15..60 ends the run with a message in the log and no stop line.
Allowable allowable_stresses(int32_t MC, int32_t Partial_p, float SIGTA = 0, bool stated = false);

// ---- the common data of the run -------------------------------------------------------------

struct Fauk {
    engine::Project project;
    std::string title;  // the first 16 characters of the title record of .0AA
    engine::GeneralData general;
    engine::RepresentedGirders girders;  // kind, NG, NG_TRUE, G_NUMBER
    Ints isup_2{"isup_2", 26};
    int32_t MC = 0;
    int32_t OPT4 = 1;
    std::vector<int32_t> sections;     // the computing sections of .IN1 (nodes)
    Ints flags{"flags", kMaxNodes};    // non-zero at an anchorage or a support
    Allowable allowable;
    StageCounts stages;
    VerticalPrestress bars;

    int32_t M() const { return general.M; }
    int32_t NG() const { return girders.NG; }
    int32_t NI() const { return static_cast<int32_t>(sections.size()); }
    // The number of the girder at list position IG.
    int32_t girder(int32_t IG) const { return girders.G_NUMBER(IG); }
};

// The run of the engine.
void run();

// ---- the stress report .AUK (report.cpp) ---------------------------------------------------

void write_header(const Fauk& f);
void write_allowable(const Allowable& a);
void write_stage_split(const StageCounts& c);
void write_construction_rules();
void write_service_rules();
// The stage heading of stage s, construction or service, to `unit`.
void write_stage_heading(int unit, int32_t s, bool construction);
void write_girder_heading(int32_t girder, bool construction);
void write_table_heading(bool construction);
// A value of a row of a stress table, with the edit descriptor of its field.
struct RowField {
    const char* name;
    const char* edit;
    float value;
};
// The stress viewer reads the rows of the stress tables (.AUK, .AU2, .AU1) by splitting at
// blanks: a value of check point K of section `node` that would fill its field ends the run,
// naming it, before its rows are written.
void check_row(const char* file, int32_t node, int32_t K, std::initializer_list<RowField> fields);
// One row of a construction table: the node on the row of check point 1 only.
void write_construction_row(int32_t K, int32_t node, float depth, const PointStress& p);
// One row of a service table: the extremes of point K with their rows.
void write_service_row(int32_t K, int32_t node, float depth, const Extremes& x);
// The sections that exceed (the compression and the tension list) or the line that none does,
// and the note on the normal-stress band.
void write_exceedances(int32_t girder, const std::vector<int32_t>& compression, const std::vector<int32_t>& tension);

}  // namespace fauk
