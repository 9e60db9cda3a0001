// How the files of a project are named: the project folder, the main name (1 to 4 letters or
// digits) and an extension with its point ("D:\BRIDGE" + "A01" + ".0A1"). Folders read from
// older files may be written in the Windows style; the file routines accept either separator.
#pragma once

#include <string>
#include <string_view>

namespace project {

// A folder and a name joined with the platform separator; a folder that already ends in a
// separator (either kind) gets none added.
std::string join_path(std::string_view folder, std::string_view name);

// The stem of a project's files: the folder joined with the main name.
std::string project_stem(std::string_view folder, std::string_view main_name);

// A project file: the stem followed by the extension with its point.
std::string project_file(std::string_view folder, std::string_view main_name, std::string_view extension);

}  // namespace project
