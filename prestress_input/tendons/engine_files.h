// The tendon files written when the tendon input ends: the engine tendon file .0P2, the tendon
// coordinate table .SUO, the tendon ordinate file .YYY and the tendon arc file .ATR, and the
// end of input that writes them after the editable tendon file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "prestress_input/core/tendon_data.h"

namespace dalmetorn {

// A girder block of the engine files: the bridge girder it stands for, the data girder whose
// tendons it holds, and the girder number its block line names in .YYY and .ATR.
struct GirderBlock {
    int16_t bridge = 0, data = 0, label = 0;
};
// The blocks in bridge order: every girder its own for girders without holes; for hollow slabs
// the left edge slab, the middle slab repeated for every middle slab, and the right edge slab.
std::vector<GirderBlock> girder_blocks();

// x with three decimals right-aligned in nine columns: .500 as "     .500".
std::string format_real3(double x);

// Full girder depths at the integer-metre stations: depths[s][jg], s = 1..IHH_M, jg = 1..NG_TRUE.
using DepthRows = std::vector<std::vector<double>>;

// The stations of one tendon between its ends, with depth and ordinate (index 1 up); F and E
// are the stations of its two ends. Stores the tangent length of each polyline turning point.
struct TendonStations {
    std::vector<double> Z, HH, Y1;
    int F = 0, E = 0;
    int count() const { return E >= F && F > 0 ? E - F + 1 : 0; }
};
TendonStations tendon_stations(int16_t k, int16_t jg, const DepthRows& depths);

void write_engine_tendon_file(const std::string& path);
void write_coordinate_table(const std::string& path, const DepthRows& depths);
void write_ordinate_and_arc_files(const std::string& yyy_path, const std::string& atr_path);

// The full depth of each girder with tendon input at the integer-metre stations: the girder
// depth of the section type of each node (" 个梁全高" of .002, from the girder's bottom face to
// its top face), linear between the nodes.
DepthRows station_depths();

// What keeps the tendon files from being written for the structure the editor read (its element
// and girder counts beyond the tables, a girder beyond the section data); empty when nothing
// does. Sets the depths at the stations the coordinate table needs.
std::string tendon_files_fault(DepthRows& depths);

// Puts the editable tendon file (its bytes `editable`) and the four engine files written from
// `tendons`, the same tendons it holds, in place together or not at all, so that the engines
// always compute with the tendons the editor shows. With `unchanged_kept`, files that already
// hold what they would get are left untouched: false, nothing written. Throws
// files::ReplaceError, vb::FileError.
bool put_tendon_files(const std::string& editable, TendonData tendons, const DepthRows& depths, bool unchanged_kept);

// Removes the editable tendon file and the engine files made from it (a new input method
// starts the tendons anew). Throws files::FileError naming a file that stays.
void remove_tendon_files();

// Whether the end of input with this text in the maximum tendon count box would drop tendons
// that were entered: a maximum of 0 (or an empty box) ends the input with no tendons at all.
bool end_drops_every_tendon(const std::string& maximum_text);

// The end of tendon input from the texts of the maximum tendon count and the default radius
// boxes: checks what the files need, refuses while an inserted tendon was never entered (naming
// it), drops the tendons the examination rejects (listing them), then writes .02P, .0P2, .SUO,
// .YYY, .ATR and the bundle. Returns the message of a refusal (nothing written), empty when the
// files are written.
std::string end_tendon_input(const std::string& maximum_text, const std::string& radius_text);

}  // namespace dalmetorn
