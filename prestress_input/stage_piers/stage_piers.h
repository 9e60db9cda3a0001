// What the stage pier editor does with the stage data, apart from its windows: copying a
// support of the structure into a stage pier, the checks of the section list and of the
// bearings, the removed bearings, the relation of columns to bearings, the maximum deck width
// of .0A3, the sketch scale and the number pictures of the editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "prestress_input/core/number_list.h"
#include "runtime/text/number_list.h"
#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stage_piers {

using stages::StageData;
using stages::StructurePiers;

constexpr int16_t kFormBearings = 12;   // bearing columns of the editor; more go to the dialog
constexpr int16_t kZoneBearings = 4;    // bearings one column of a multi-column pier carries

// The first support of the structure standing at the section, 0 when there is none.
int16_t support_at(const StructurePiers& p, int16_t section);

// Copies the support at `section` into pier kp of stage ks: type, section, eccentricity,
// values 1 to 10, the column distances of a multi-column pier, and with `bearings` also the
// support's bearings (the bearings beyond its count keep their values). Nothing when no
// support stands at the section.
void pile_load(StageData& s, const StructurePiers& p, int16_t kp, int16_t section, int16_t ks, bool bearings);

// The number of columns of a multi-column pier (value 1 rounded, halves to even).
int16_t column_count(double value);

// Why a section list typed for stage ks (count sections in `list`) cannot be taken, or nothing:
// a count other than NDT(ks), a section at which no support stands, a support of more columns
// than the stage data hold.
std::optional<std::string> section_list_refusal(const StageData& s, const StructurePiers& p, int16_t ks,
                                                int16_t count, const IntArray& list);

// The message for a bearing count outside 1..48 (the rounded count), nothing when it fits.
std::optional<std::string> bearing_count_refusal(int16_t count);
// The range of a bearing count box, and of a box for the section of a bearing (the girder's
// nodes 1..M+1), named in the refusal of an empty box or a fraction.
inline const vb::NumberBounds kBearingCountRange{.low = 1, .high = stages::kMaxBearings, .name = "支座个数"};
vb::NumberBounds bearing_section_range(int16_t M);
// The message for bearing j (1-based) standing at a section outside the girder's nodes 1..M+1.
std::optional<std::string> bearing_section_refusal(int16_t j, int16_t section, int16_t M);
// The message for a rubber bearing of kind 0 or 1 whose size is zero or negative.
std::optional<std::string> rubber_size_refusal(int16_t kind, double length, double width, double thickness);

// The removed bearings of pier kp of stage ks, with the kind and, for rubber bearings, the size
// of the earlier pier they stood on.
void removed_bearings(StageData& s, int16_t kp, int16_t ks);

// Derives COLBEAR of every multi-column pier of stage ks: column c claims every bearing whose
// eccentricity lies within half a column width of its centre, bounds included, in ascending
// order. A column that would carry more than four bearings is not filled beyond them: the
// message naming the pier and the column is returned instead (the relation stays as it was).
std::optional<std::string> derive_column_bearings(StageData& s, int16_t ks);
// The same check for the bearings of one pier, used before they are stored.
std::optional<std::string> column_zone_refusal(const StageData& s, int16_t kp, int16_t ks, int16_t count,
                                               const double* eccentricities);

// The maximum deck width: the number on the record after the one beginning "DKMAX" in the
// records of .0A3; nothing when there is no such record.
std::optional<double> deck_width(const std::vector<std::string>& records);

// The eccentricity proposed after three entered values a, b, v: the gap two places back repeated.
double eccentricity_proposal(double a, double b, double v);
// The same from the texts of three boxes, shown as a box shows it; nothing unless each text is
// one number.
std::optional<std::string> eccentricity_proposal_text(std::string_view a, std::string_view b, std::string_view v);

// Number pictures of the editor.
std::string sign_form(double value);      // Str: " 3", " .5", "-1.25"
std::string eccent_text(double value);    // "##.0##": 2.0, .5, -.25
std::string section_text(int16_t value);  // "###": empty for 0
std::string distance_text(double value);  // "##0.0##  "
std::string wall_text(double value);      // "#.0#"

}  // namespace dalmetorn::stage_piers
