// The editable tendon file MainName.02P (and its backup .P2P): the structure the tendons were
// entered for, the input method, the default radius, the planned tendon count and, girder by
// girder, every tendon record. Records are written in layout 5.3; layouts 5.0 and 5.1 are
// still read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "prestress_input/core/tendon_data.h"
#include "runtime/files/files.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

// The structure recorded in the head of the file.
struct TendonFileHead {
    int16_t M = 0, NG = 0;
    double HMAX = 0;
    vb::Array<double> LL;   // 1..M, element arc lengths (m)
};

// What the writer does with a girder's tendons before it writes them: `accept` examines a
// tendon (false rejects it), `remove` deletes a rejected one and moves the following tendons
// down. By default every tendon is accepted.
struct TendonExam {
    std::function<bool(int16_t k, int16_t jg)> accept = [](int16_t, int16_t) { return true; };
    std::function<void(int16_t k, int16_t jg)> remove = [](int16_t, int16_t) {};
};

// Writes a whole file through a temporary file: `body`(files, file number) writes the records,
// and only a body that ends without an error puts the new file in place.
template <class Body>
void write_through_temporary(const std::string& path, Body body) {
    vb::TextFiles files;
    constexpr int kFile = 1;
    files.open(files::native_path(path), vb::OpenMode::Replace, kFile);
    try {
        body(files, kFile);
    } catch (...) {
        files.drop(kFile);
        throw;
    }
    files.close(kFile);
}

// The head records H1 to H5 (H4 for polyline files only; `intermediate` writes H4 with five
// blanks after the version, as the save after each tendon does).
void write_tendon_head(vb::TextFiles& files, int file, const TendonFileHead& head, const TendonData& td,
                       bool intermediate = false);

// The lines T3 to the end of the record of tendon k of girder jg.
void write_tendon_record(vb::TextFiles& files, int file, const TendonData& td, int16_t jg, int16_t k);

// Writes tendons 1..count of girder jg: T1, T2 (polyline: the shape flag after Ntext7, in the
// next print zone when `intermediate`) and the rest of each record.
void write_tendon_records(vb::TextFiles& files, int file, const TendonData& td, int16_t jg, int16_t count,
                          bool intermediate = false);

// The block of girder jg: G1, the examination (rejected tendons deleted), G2 with the count
// left, the records.
void write_girder_tendons(vb::TextFiles& files, int file, TendonData& td, int16_t jg, const TendonExam& exam = {});

// The whole file with the girder blocks 1..G, after the examination of girder G (the end of
// input, the backup, the save on leaving a girder).
void write_tendon_file(const std::string& path, const TendonFileHead& head, TendonData& td, int16_t G,
                       const TendonExam& exam = {});

// A file that ends inside girder G: girders 1..G - 1 examined and written, then girder G's G1,
// G2 with NTEN(G) and its tendons 1..count unexamined (the save after tendon `count` of G).
void write_tendon_file_to_tendon(const std::string& path, const TendonFileHead& head, TendonData& td, int16_t G,
                                 int16_t count, const TendonExam& exam = {});

// The head as read: the structure, the number of girder blocks G and the tendon count of the
// last block (H7).
struct TendonFileState {
    TendonFileHead head;
    int16_t G = 0;
    int16_t last_count = 0;
};

// Why a tendon file whose head is `state` was not entered for a structure of `elements` elements
// and `girders` girders with tendon input (its element count, or more girders with tendons than
// the structure has), in words that name both; empty when it fits.
std::string tendon_file_misfit(const TendonFileState& state, int16_t elements, int16_t girders);

// An open tendon file being read: the file and a girder title that a short block left for the
// next block.
struct TendonReader {
    vb::TextFiles& files;
    int file;
    bool title_read = false;
};

// Reads H1 to H7 into `state` and td.KMETHOD, RDEFAULT, version (polyline files) and NTENMAX.
// The radius record's leading numbers before its label are the default radius and the
// version (0 when it states none). Shared with the stage editor.
// `counts_read`, when given, sees the head's element and girder counts before the element
// lengths are read (it may throw to refuse a file of another girder). A count that is a
// fraction and an element length that is not above 0 or is beyond 1000 m are refused
// (std::runtime_error: the file is damaged), for every reader alike.
void read_tendon_head(TendonReader& reader, TendonFileState& state, TendonData& td,
                      const std::function<void(const TendonFileHead&)>& counts_read = {});

// Reads the next girder block into girder jg, at most `bound` records (bound < 0: the count of
// its own line G2). A block that ends early (a line that is no tendon title) is reported in
// `reports` and reading stops before the next girder title, which the next block then reads;
// a block that ends at the end of the file is the state of an intermediate save and is not
// reported. At the end of the file nothing changes.
void read_girder_tendons(TendonReader& reader, TendonData& td, const vb::Array<double>& XNODE, int16_t jg,
                         std::vector<std::string>& reports, int16_t bound = -1);

// The lines T3 to the end of a record in whichever layout it has.
void read_tendon_record(TendonReader& reader, TendonData& td, const vb::Array<double>& XNODE, int16_t jg,
                        int16_t k);

// Why the tendon file at `path` cannot be read back, nothing when it can: a record that is not
// what its place needs, a girder block cut short or missing, a count beyond its range. The
// node abscissae come from the element lengths of the file's own head.
std::optional<std::string> tendon_file_fault(const std::string& path);

// The report of a girder block that holds fewer tendon records than it announces.
std::string short_block_report(int16_t jg, int16_t announced, int16_t read);

}  // namespace dalmetorn
