// The element division of the spans and the places of the diaphragms: the proposed element
// lengths, the checks of entered lengths, the bridge totals (M, LL, HH), the node of a
// mid-span diaphragm and the program-wide diaphragm list.
#pragma once

#include <cstdint>
#include <string>

#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

// LLSPAN(1..mk(k), k) proposed for span k: equal lengths rounded to four decimals for up to
// four elements, else half the support depth at each end and equal lengths between; element 1
// takes what is left to the span length.
void default_element_lengths(ElevationData& e, int k);

// The refusal of the lengths values(1..n) of a span of length `span` (empty when they are
// taken), and the focus stays in the lengths box; `sum` receives their sum.
std::string element_lengths_refusal(const RealArray& values, int n, double span, double& sum);

// The refusal of an element count for span k (empty when it is taken): more than 150 in the
// span, or more than 250 over the spans 1..k.
std::string element_count_refusal(const ElevationData& e, int k, int count);
// The refusal of a division of span k into fewer than 2 elements while the span holds a stored
// mid-span diaphragm, which would then have no node inside the span; empty when it may stand.
std::string stranded_diaphragm_refusal(const ElevationData& e, int k, int count);

// The fraction of the span length of position option 0..20.
double position_fraction(int option);

// The node (2..mk(span), numbered within the span) whose tributary length holds the point
// `fraction` of the span; the lower node where two intervals meet; the nearest interior node
// when no interval holds it. 0 for a span without an interior node.
int16_t diaphragm_node(const ElevationData& e, int span, double fraction);

// The nodes before span j: mk(1) + ... + mk(j-1).
int nodes_before(const ElevationData& e, int j);

// The refusal of n mid-span diaphragms announced for span j (empty when taken): more than 10,
// a span without an interior node, or a diaphragm list of more than 100 entries.
std::string span_diaphragm_count_refusal(const ElevationData& e, int j, int n);

// After the last span is divided: M, LL, HH of the whole bridge and the diaphragm list.
void bridge_totals(ElevationData& e);
// The diaphragm list NHG / BHG / NODEHG: the support diaphragms, then every stored mid-span
// diaphragm of spans 1..NSPAN in order, its node (nodemhg too) taken from its position option
// on the present division.
void rebuild_diaphragm_list(ElevationData& e);

}  // namespace qorvi
