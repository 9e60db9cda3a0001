// What the section forms read of the earlier steps when they open: the girder line of .0A1
// (spans, elements, element lengths and diaphragms) and the section laws of .0A3 (the section
// type of every node and the per-type arrays).
#pragma once

#include <cstdint>

#include <string>
#include <string_view>

namespace qorvi {

// Opens the file for input under the file number when it exists (its name compared without
// regard to case); false when it does not.
bool open_if_exists(const std::string& path, int file);
// Deletes the project file of the extension when it exists.
void remove_project_file(std::string_view extension);
// Opens .0A4 for input under the file number when it exists and holds the section kind and the
// number of section types now in the structure data, positioned after its NTS record. A .0A4
// of another kind or number of types is deleted together with .04A. Throws (the file closed)
// when its head cannot be read or is none of a section file (no section kind, no type).
bool open_fitting_0A4(int file);
// The number of section types of the record a section file (.0A4, .04A) holds it in, the next
// record; throws vb::FileError, naming the record, when it is no whole number of at least one
// type (a count with a fraction is damage, never rounded to another count).
int16_t read_type_count(int file);
// The count the next record of a section file begins with, a whole number within [low, high];
// `what` names it in the fault.
int16_t read_leading_count(int file, int low, int high, const std::string& what);
// Reads records of the file until one whose first `letters` characters are the key; throws
// vb::FileError when the file ends first.
void skip_to_record(int file, int letters, const std::string& key);

// What a section form reads when it opens: the girder line and the first `arrays` section-law
// arrays (through the file number), then the plate and cantilever arrays sized for NTS types.
// False after a message that says which file cannot be used.
bool read_section_form_inputs(int file, int arrays);

// The construction method of a T-beam bridge, the first value of record 2 of .0A3: 0 precast
// girders assembled on site, 1 cast in place. Throws vb::FileError when the file is missing or
// cannot be read, or holds another method.
int16_t read_construction_method(int file);

// Which supports the diaphragm list counts: those whose diaphragm is wider than 0.01 (the
// section forms) or every support (the diaphragm step and its file .0A5).
enum class SupportDiaphragms { Wider, Every };

// Reads .0A1 into NSPAN, M, LL, XNODE, KTS (sized), nmhg, bmhg, nodemhg and rebuilds the
// diaphragm list NODEHG, BHG, NHG: first the supports, then every mid-span diaphragm, span by
// span. Throws vb::FileError when the file is missing or cannot be read, when the list would
// hold more than 100 diaphragms or a diaphragm lies at a node outside 1..M+1.
void read_girder_line_for_sections(int file, SupportDiaphragms supports = SupportDiaphragms::Wider);

// Reads the depth blocks that close .0A1 (open for input anywhere before them): the M + 1 node
// depths, IHH_M and the IHH_M whole-metre depths, each after its label, and the closing record
// "END0A1"; returns IHH_M. Throws vb::FileError when a block is missing or short, holds text
// where numbers belong, or the file ends before its closing record.
int16_t read_elevation_depths(int file, int16_t M);

// The message for a section law file that cannot serve the form that reads it.
std::string section_laws_unusable(const std::string& reason);

// Reads .0A3 into NTS, KTS and the first `arrays` per-type arrays in file order (HHS, BILS,
// BIRS, IILS, IIRS, XBLS, XBRS, DHTS, DHBS, BLXS, BRXS, WFBS, HMTS, BMTS), all sized 1..NTS.
// Throws vb::FileError when the file is missing, cannot be read or holds no section type.
void read_section_laws_for_sections(int file, int arrays);
// Reads DKMAX, the largest deck width, from the record after the "DKMAX" label of .0A3.
// Throws vb::FileError when the file is missing or cannot be read.
void read_largest_deck_width(int file);

}  // namespace qorvi
