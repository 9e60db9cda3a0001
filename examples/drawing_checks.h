// The drawing scripts of a project: the pressure-line drawings drawn whole within their bands,
// and every drawing within its family's frame.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

// The pressure-line drawings of a project (`drawing` the lines of HIR1.SCR or HIR2.SCR): in each
// girder's band (from the label "Z" of its axis on) the pressure line (layer 1) is drawn whole,
// one polyline through the 2M element ends, and the limit lines (layers 2 and 3) whole within a
// band's spacing above and below the axis, cut only where they leave that room, every band alike
// (the first too), the upper limit of each layer never above the girder's top (the axis) and the
// lower limit never below its bottom line (each held on that face where the stresses carry it
// beyond); and no line of any band reaches the title rows of the head.
void expect_whole_pressure_lines(const std::vector<std::string>& drawing, const std::string& what);

// Every drawing script of the project `name` in the program folder's `folder` (the main name, a
// drawing name and ".SCR"): each of a family of engines/shared/testing/drawing_frames.h, within
// its family's frame and without a field of asterisks. Gives the drawing names, upper case.
std::set<std::string> expect_drawings_within_frames(const process::testing::ProgramFolder& prog,
                                                    const std::string& folder, const std::string& name);

}  // namespace examples
