// How the files of a project are named: the project folder, the main name (1 to 4 letters or
// digits) and an extension with its point ("D:\BRIDGE" + "A01" + ".0A1"). Folders read from
// older files may be written in the Windows style; the file routines accept either separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace project {

// A folder and a name joined with the platform separator; a folder that already ends in a
// separator (either kind) gets none added.
std::string join_path(std::string_view folder, std::string_view name);

// The stem of a project's files: the folder joined with the main name.
std::string project_stem(std::string_view folder, std::string_view main_name);

// A project file: the stem followed by the extension with its point.
std::string project_file(std::string_view folder, std::string_view main_name, std::string_view extension);

enum class BundleKind { structure, prestress };

// The project files a bundle of the kind holds, with their points, in the order they are
// packed: .0A1 to .0A9, .03A, .0AA, .001, .002, .004, .HA4, .04A, .GRD, .HUL, .BM4 (structure);
// .0P1, .02P, .P2P, .05P, .0P9, .0P2, .0P5, .SUO, .TRS, .YYY, .ATR (prestress).
const std::vector<std::string>& bundle_members(BundleKind kind);

// Whether a project file, by its extension with its point (any case), holds the user's input: a
// bundle (.000, .PRE) or a member of either. The results an engine commits are never such files.
bool input_file(std::string_view extension);
// The marks by which the programs that write a project hold it (project/input_session.h): a
// launcher's chain and an open input program.
inline constexpr std::string_view kChainMarkExtension = ".RUN";
inline constexpr std::string_view kInputMarkExtension = ".INP";
// Whether a project file, by its extension with its point (any case), is one of the marks.
bool mark_file(std::string_view extension);
// Whether an engine's commit list may touch a project file: any but an input file or a mark
// (another program's hold, which no list may take away).
bool result_file(std::string_view extension);

// The copies that an input program writes of its input files before they take their names,
// each under the file's name with a suffix: the end of input's staged files (".tmp", put in
// place together) and a step's draft (".new", compared with the file it would replace). Only an
// input program writes them, and only while it holds the project (input_mark_path).
inline constexpr std::string_view kStagedSuffix = ".tmp", kDraftSuffix = ".new";

// The mark by which an input program holds the project of `stem` (input_session.h).
std::string input_mark_path(std::string_view stem);

}  // namespace project
