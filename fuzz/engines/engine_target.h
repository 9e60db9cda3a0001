// Fuzz targets of the engines' input readers: an engine run in-process, as the launcher runs it,
// on an example project in a temporary program folder whose file of one kind is the fuzz input.
//
// Each target file defines engine_target(); engine_target.cpp holds libFuzzer's entry points.
// At its start the target lays the example's bundles out in the project folder, runs the
// engines before it in its chain once (their results are part of the project it reads) and
// keeps the project's files; every input then runs the engine on those files with the one file
// replaced. The program folder is the current directory while an engine runs, so crash
// artifacts need an absolute -artifact_prefix (fuzz/run gives one). The example's own file is
// put into the first corpus folder given as a seed (for a target of several files, each of them
// behind the byte that chooses it).
//
// A run must end as the engine ends with a damaged file: with status 0 and the stop line in its
// log, where the launcher looks for it (ry5's pier summary writes it before ry5's closing notes),
// or with another status, no stop line and the reason in the log. A
// floating-point trap is a fault too: a value the engine's arithmetic cannot take is refused
// where it is read, with the engine's message.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fuzz {

struct EngineTarget {
    std::string example;     // the example project, by its main name
    std::vector<std::function<void()>> before;  // the engines run once to make the project
    std::function<void()> engine;               // the engine's body, as its main runs it
    std::string log;         // the engine's log in the project folder ("HOB.DAT")
    std::string extension = {};  // the project file the fuzz input stands for (".002")
    // Or several files: the input's first byte chooses one (its value modulo their count), the
    // rest of the input stands for that file.
    std::vector<std::string> choices = {};
};

// Defined by each target.
const EngineTarget& engine_target();

}  // namespace fuzz
