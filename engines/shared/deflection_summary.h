// The support and mid-span deflection table that ends the pier file .555. The live loading
// writes it first with its live-load rows; the pier summary of a prestress chain rewrites the
// file with the dead load and prestress of the stages and carries the sunshine and live-load
// rows over as they stand. The stage analysis copies those rows into its deflection report, so
// that both read them here and the same data give the same rows whichever program wrote .555
// last. Both write it here too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// One section of the table: the sunshine row, then the largest deflection, the largest and the
// least rotation of the vehicle, the trailer and the crowd; each a deflection (m) and a rotation
// (radians).
using SectionDeflections = std::array<std::array<float, 2>, 10>;

// Reads the first record of the file open on `unit` (its start) and the records up to the end
// of the table's heading. True when the pier summary wrote the file (first record " PC"): its
// sections hold one row more before the sunshine row, the prestress.
bool position_deflection_table(int unit);

// The rows of the next section of the table.
SectionDeflections read_section_deflections(int unit, bool rewritten);

// The heading of the table: of the live-load results in the live loading's file, of the final
// results in the pier summary's (`rewritten`).
void write_deflection_heading(int unit, bool rewritten);

// One section of the table, the support or mid-span section at `node`: its heading, the dead
// load row, then in the pier summary's file the prestress row and the sunshine row in the same
// fixed layout (in the live loading's the sunshine row in exponent form), and the live-load
// rows of `rows`. A row is a deflection (m) and a rotation (radians).
void write_section_deflections(int unit, int32_t node, bool mid_span, const std::array<float, 2>& dead_load,
                               const std::optional<std::array<float, 2>>& prestress, const SectionDeflections& rows);

}  // namespace engine
