// fauk_2: the concrete stress check of a prestressed girder by the new code edition
// "JTG D62-2004". For the construction stages (1 to NSTD2) the normal and principal stresses at
// the top, the centroid and the bottom of every computing section under the dead load and
// prestress accumulated to the end of the stage, against 0.7·fck and 1.15·ftk; for the service
// stages the envelopes of the short-term (.663), standard (.664) and long-term (.665)
// combinations with the prestress of the stage, checked by the clauses 6.3.1, 7.1.5 and 7.1.6
// that fit the member. Reports .AU1, .AU2, .AU3; log FAUK.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/fauk/new_edition_checks.h"
#include "engines/fauk/new_edition_report.h"
#include "engines/fauk/stress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"

namespace fauk::new_edition {

// Units of the inputs besides those of the old edition (fauk.h); the combination files of the
// short-term, standard and long-term combinations are open together.
inline constexpr int kInput = 5, kNAG = 7;
inline constexpr int k663 = 63, k664 = 64, k665 = 65;

struct Fauk2 {
    engine::Project project;
    std::string title16;  // the first 16 characters of the title of .0AA
    int32_t M = 0, NG = 0;
    engine::RepresentedGirders girders;  // the kind of section, the girder list
    int32_t OPT4 = 0;                    // T girders: 0 precast single girders, 1 cast in place
    std::vector<int32_t> sections;       // the node of each computing section of .IN1
    Ints anchorage{"anchorage", kMaxNodes};
    StageCounts stages;
    VerticalPrestress vertical;
    int32_t MC = 0;
    Strengths concrete;
    Member member;
    Limits limits{};
    std::vector<int32_t> items;  // the active check items
    int32_t IANN = 0;            // NI and the anchored inner nodes: the slots .AU3 reports
    int32_t slots = 0;           // the slots a girder can use: IANN, or more where an end node is anchored

    int32_t NI() const { return static_cast<int32_t>(sections.size()); }
    int32_t girder(int32_t position) const { return girders.G_NUMBER(position); }
};

void run();

// Start-up: the edition guard, the inputs, the report heads.
void start(Fauk2& f);
// The construction-stage check of stage n.
void construction_stage(Fauk2& f, int32_t n);
// The service-stage check of stage n, after the service headings.
void service_stage(Fauk2& f, int32_t n);

// The slot count: one per computing section, two where it is anchored; at least IANN.
int32_t slot_count(const Fauk2& f);

}  // namespace fauk::new_edition
