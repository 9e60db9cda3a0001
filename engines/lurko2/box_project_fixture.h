// Test support: hob's fixture projects as prestressed girders, with the prestress input that
// the pressure-line chain starts from. The box project: design data, tendons in polyline mode
// (a tendon with one arc and a straight one on girder 1; on girder 2 a straight tendon whose
// ends lie outside the girder), two construction stages with the abutments, the tendon
// ordinates, coordinate table and arcs, the pier moduli. Used by lurko2's tests and the
// launcher's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace lurko2::testing {

// Writes a project of hob's fixtures with the prestress files of lurko2's testdata of the same
// name ("box": the project "BX"; "hollow": "HL", one slab of one hole, spline tendons) into the folder's project folder, with GuestTitle pointing at
// it; hob has still to run on it. `edit`, when given, may change the text of each file (by its
// extension) before it is written.
inline void write_prestressed_project(
    const process::testing::ProgramFolder& folder, const std::string& fixture,
    const std::function<void(const std::string& extension, std::string& text)>& edit = {}) {
    const std::string source = SUITE_SOURCE_DIR;
    std::string main;
    // lurko2's files come second: its .0A4 takes the place of hob's where it has one.
    for (const char* files_of : {"/engines/hob/testdata/", "/engines/lurko2/testdata/"})
        for (const auto& entry : std::filesystem::directory_iterator(source + files_of + fixture)) {
            std::string text = files::read_file(entry.path().string());
            // The section block of .002 opens with its marker, as the structure input writes it.
            if (entry.path().extension() == ".002") {
                const std::string title = "主体结构左端相对道路中心 XBBL, 左右行车道宽 BL, BR:";
                text.replace(text.find(title), title.size(), "*================*");
            }
            if (edit) edit(entry.path().extension().string(), text);
            folder.write_text("project/" + entry.path().filename().string(), text);
            main = entry.path().stem().string();
        }
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(main, "示例", folder.project())}));
}

// The box project "BX" (two girders over two 10 m elements) as a prestressed girder.
inline void write_prestressed_box_project(
    const process::testing::ProgramFolder& folder,
    const std::function<void(const std::string& extension, std::string& text)>& edit = {}) {
    write_prestressed_project(folder, "box", edit);
}

}  // namespace lurko2::testing
