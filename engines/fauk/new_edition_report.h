// The reports of fauk_2: .AU2 (the main report: construction-stage stresses, the service-stage
// checks and the lists of failing sections), .AU1 (the eight envelope values of every service
// slot) and .AU3 (the stress extremes per slot), and the lines fauk_2 adds to its log.
//
// The launcher's text viewer and the stress viewer find their way through these files by the
// lines that begin with "$$$$$$", "%%%%%%%%", "@@@@@@@@@@@ " and "    主梁", by the table headings
// and by the record counts of every block, so each record is written exactly as laid out here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/fauk/fauk.h"
#include "engines/fauk/new_edition_checks.h"

namespace fauk::new_edition {

// Units of the reports. .AU2 is on the unit of the old edition's report .AUK, whose writers of the
// stage split, the construction-stage rules and the construction tables serve it as well.
inline constexpr int kAU1 = 21, kAU2 = kAUK, kAU3 = 23;

// .AU2 head: the title block and the strengths.
void write_title(const std::string& title16, const std::string& main_name);
void write_strengths(float fck, float ftk);

// Stage and girder headings on one unit.
void construction_stage_heading(int unit, int32_t stage);
void service_stage_heading(int unit, int32_t stage);
void construction_girder_heading(int32_t girder);  // .AU2
void service_girder_heading(int unit, int32_t girder);

// .AU2: the end of a girder of a construction stage: its over-limit lists or the line that it
// has none, and the note on the normal-stress band.
void write_construction_lists(int32_t girder, float fck, float ftk, const std::vector<int32_t>& compression,
                              const std::vector<int32_t>& tension);

// The service headings: .AU2 (the continued list of quantities, the "%" separators and the
// criteria of the active items between them), .AU1 (the list of quantities), .AU3 (its title).
void write_service_headings(const std::vector<int32_t>& items, const Limits& limits);

// The eight envelope values of the three points of one slot.
using SlotEnvelopes = std::array<Envelope, 3>;
// .AU1: the table of one slot at node k; depths of points 1, 3, 5.
void write_slot_table(int32_t node, const std::array<float, 3>& depths, const SlotEnvelopes& e);
// .AU2: the limits and formula records of a slot: one limit and one formula per active item, so
// partial prestress class A prints five, full prestress four and class B (without a
// normal-tension item) three; the point records carry the values of the same items.
void write_slot_limits(int32_t node, const std::vector<int32_t>& items, const Limits& limits);
// .AU2: the record of point p (0, 1, 2 for points 1, 3, 5) of a slot with its verdict.
void write_point_verdict(int p, const std::vector<int32_t>& items, const Verdict& v);
// .AU2: the check results of a girder of a service stage: per active item the failing nodes.
void write_girder_results(int32_t girder, const std::vector<int32_t>& items,
                          const std::vector<std::vector<int32_t>>& failing);

// The extremes of a slot in .AU3.
struct SlotExtremes {
    float STMAX = -100000, STMIN = 100000, SZMAX = -100000, SZMIN = 100000, SBMAX = -100000, SBMIN = 100000;
};
// .AU3: the slot count, the node numbers and the extremes of the girder's slots 1..IANN.
void write_slot_extremes(int32_t IANN, const std::vector<int32_t>& nodes, const std::vector<SlotExtremes>& extremes);

// The log's end before its stop line.
void write_log_end(const std::string& main_name);

}  // namespace fauk::new_edition
