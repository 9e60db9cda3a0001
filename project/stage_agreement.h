// Whether the engines' stage file holds the stages of the editable stage file.
//
// The stage editor keeps the construction stages in MainName.05P and writes, from the same
// stages and at the same save, the stage file the engines and the viewers read, .0P5. Both the
// end of the prestress input and the launcher's opening of a project compare the two before
// they pack the prestress bundle, so that the engines never compute with stages the editor
// shows otherwise.
#pragma once

#include <optional>
#include <string>

namespace project {

// The message that names .0P5 when it does not hold the stages of .05P, with the stage and the
// value that differ: the head's counts and deck-load stage, each stage's day, its piers (the
// section and eccentricity of each, its bearings' type, sections and eccentricities, its
// removed support points and the relation of its columns to its bearings, and whether the pier
// comes for the first time), the segments cast and their ages, the vertical and horizontal
// loads, the tendons installed and removed on each girder (for hollow slabs the edge and middle
// slabs' lists), the scaffold removed and the deck-load line; and asks the engineer to save the
// stages again. Then the copies .0P5 makes of other files, naming the source: the pier bodies
// of .001, and the traveller loads of the design data .0P1 (their weights, and their positions
// as the traveller's support distances give them on the stages' segments and the girder of
// the structure files). Nothing when they agree, when there is no .05P or no .0P5 (the stage input was
// never saved: the engines cannot run), or when .05P cannot be read (the stage editor reports
// a damaged stage file itself).
std::optional<std::string> stage_files_disagree(const std::string& folder, const std::string& main_name);

// The first of design_data_file_unreadable, tendon_files_disagree and stage_files_disagree:
// the files the engines compute the prestress with that do not hold what the prestress input
// shows.
std::optional<std::string> engine_files_disagree(const std::string& folder, const std::string& main_name);

}  // namespace project
