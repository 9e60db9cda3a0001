// Whether the tendon files the engines read hold the tendons of the editable tendon file.
//
// The prestress input keeps the tendons in MainName.02P and writes, from the same data, the
// files the engines compute with: the engine tendon file .0P2 (ends, jacking forces, areas and
// the points of every tendon), the ordinates at the nodes .YYY, the arcs .ATR and the
// coordinate table .SUO. Both the end of the prestress input and the launcher's opening of a
// project compare them before they pack the prestress bundle, so that the engines never compute
// with a tendon the editor shows otherwise.
#pragma once

#include <optional>
#include <string>

namespace project {

// The message that names the first of .0P2, .YYY, .ATR and .SUO that does not hold the
// tendons of .02P, with the girder, the tendon and the value that differ (counts, end nodes
// and jacking codes, forces, areas, point counts and coordinates, each to the decimals the
// engine file keeps), and asks the engineer to end the tendon input again. Nothing when they
// agree, when there is no .02P or no .0P2 (the input was never ended: the engines cannot run),
// or when .02P cannot be read (the prestress input reports a damaged tendon file itself).
std::optional<std::string> tendon_files_disagree(const std::string& folder, const std::string& main_name);

}  // namespace project
