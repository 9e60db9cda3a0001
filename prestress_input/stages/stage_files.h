// The two stage files of a project: the editable stage file .05P, which the stage editor reads
// back, and the engine stage file .0P5, which the construction-stage engines and the viewers
// read. Both are written as one, through temporary files that take the files' names only when
// both are complete, so that a failure leaves the files of the last save in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

// Keys of the engine stage file.
inline constexpr const char* kStageTitle = "#########  计算时段  ";
inline constexpr const char* kDeckLoadLine = "本阶段施加二期恒载";
inline constexpr const char* kCablesRemovable = "钢索可拆除";

// The tendon girders whose lists the stage files hold: NG, or the three slabs of hollow slabs.
int16_t tendon_girder_count(const PrestressData& d);

// The two files as records, for stages 1..NDONE. Writing completes the stage piers: a pier
// rigidly joined to the girder gets its support points, and the removed support points are
// worked out afresh. Notes on data the files could not be made from as described (web
// offsets missing in .002) are added to `reports`.
struct StageFiles {
    std::vector<std::string> editable;   // .05P
    std::vector<std::string> engine;     // .0P5
};
StageFiles stage_file_records(const PrestressData& d, StageData& s, const StructurePiers& piers,
                              std::vector<std::string>& reports);

// Writes both files of the project through temporary files, both or neither. Throws
// vb::FileError when one cannot be written; the files on disk then stay as they were.
void write_stage_files(const PrestressData& d, StageData& s, const StructurePiers& piers,
                       std::vector<std::string>& reports);

// What the reader checks after reading: everything (the stage editor), or nothing (a rewrite
// that only carries the stages over).
enum class StageFileChecks { all, none };

// write_stage_files with its outcome shown: a failure to write, and then the notes on the
// data. Returns whether both files were written.
bool write_stage_files_reported(const PrestressData& d, StageData& s, const StructurePiers& piers);

// Reads the project's .05P into `s`, when there is one, as the stage editor's load does:
// arrays sized with five stages to spare, the stage piers taken from the current pier file;
// with all checks, installed tendons that no longer exist are reported and removed and
// missing stages reported. A file that cannot be read (more complete stages than NSTAGE + 5,
// more than 40 loads in a stage, counts beyond the extents) is reported and leaves `s` in the
// start state. Returns whether stage data were read.
bool read_stage_file(PrestressData& d, StageData& s, const StructurePiers& piers,
                     StageFileChecks checks = StageFileChecks::all);

// Why the project's .05P cannot be read as read_stage_file reads it, nothing when it can or
// there is none, or why the engines' stage file .0P5 does not hold the stages .05P gives (the
// first record that differs); nothing is shown and `d` keeps its stages.
std::optional<std::string> stage_file_fault(PrestressData& d, const StructurePiers& piers);

// The engines' stage file .0P5 against the one the stages `s` give with the structure, piers,
// bearings and design data as they now are: the message naming .0P5 and its first record that
// differs; nothing when they agree or there is no .0P5 (the engines cannot run then). Throws
// vb::FileError when .0P5 is no text of the project.
std::optional<std::string> engine_stage_file_differs(const PrestressData& d, StageData& s, const StructurePiers& piers);

// The stages of the project's .05P whose lists of tendons installed or removed on tendon girder
// jg name tendon k or a later one: the tendons whose numbers a removal of tendon k changes.
// Nothing is shown; a file that cannot be read names no stage.
std::vector<int16_t> stages_naming_tendons(PrestressData& d, const StructurePiers& piers, int16_t jg, int16_t k);

}  // namespace dalmetorn::stages
