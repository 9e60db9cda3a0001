// What the construction stages need of the rest of the project, and rewriting the stage files
// when the design data change what the engine stage file holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

// Construction methods of T girders (the "OPT4" value of .002).
enum : int16_t { kPrecastT = 0, kCastInPlaceT = 1 };

// Reads into `d` and `piers`: the counts, section types, radii and element lengths of .0AA;
// the section kind and the tendon girders of .0A4 (hollow slabs count nhol + 1 girders each);
// the girder depths per section type of .002 and, for T girders, their construction method;
// the scaffold and form traveller data of .0P1 when it exists; the tendons of .02P when it
// exists; the piers of .0A9 and their columns of .001. Returns the message to show when a
// structure file is missing, or the design or tendon file cannot be used (damaged, or entered
// on another structure), nothing when all is read. A tendon file that cannot be read
// throws vb::FileError, counts beyond the extents of the arrays std::out_of_range.
std::optional<std::string> load_stage_structure(PrestressData& d, StructurePiers& piers, int16_t& t_method);

// The structure files the stages are read against (load_stage_structure); the stage editor
// writes nothing once one of them was rewritten (require_unchanged).
inline const std::vector<std::string> kStageStructureFiles = {".0AA", ".0A4", ".002", ".0A9", ".001"};

// The refusal of a tendon file that was not entered for the structure read into `d` (another
// element count, more girders with tendons), naming both; nothing when it fits, when there is
// none, or when its head cannot be read (damage, reported where the file is read).
std::optional<std::string> tendon_file_misfit(const PrestressData& d);

// The notice that the stages were entered on a girder whose elements have changed since: the
// element lengths of the tendon file's head (the girder the prestress data were entered on)
// against those of the structure read into `d`; empty when they agree or there is no tendon
// file to tell.
std::string stage_girder_changes(const PrestressData& d);

// After the design data changed the scaffold flag or the form travellers: when the project
// has a stage file, reads the project and the stage file again (into a copy of `project`, whose
// own values stay as they are) and rewrites both stage files with the design data held in
// `project`. Returns whether they were rewritten; a project or stage file that cannot be read
// or written is reported.
bool rewrite_stage_files(const PrestressData& project);

// The message of the first step file of the project (.0P1, .02P, .05P, .0P9) that is there but
// cannot be read back, nothing when every one there can: the end of input packs none of them
// then. The stage file is read against the project's structure, in a copy of `project`; when
// the structure itself is missing there is nothing to read it against.
std::optional<std::string> damaged_step_file(const PrestressData& project);

// The stages of the project's stage file that name tendon k or a later one of tendon girder jg
// (stages_naming_tendons), read against the structure as the stage editor reads them; none when
// there is no stage file or it cannot be read. Nothing is shown.
std::vector<int16_t> stages_naming_tendons(const PrestressData& project, int16_t jg, int16_t k);

}  // namespace dalmetorn::stages
