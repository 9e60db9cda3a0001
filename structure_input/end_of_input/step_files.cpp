#include "structure_input/end_of_input/step_files.h"

#include <exception>
#include <optional>
#include <string>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/arc_box/arc_files.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/diaphragms/diaphragm_files.h"
#include "structure_input/end_of_input/girder_shapes.h"
#include "structure_input/girder_line/elevation/elevation_file.h"
#include "structure_input/hollow_slab/hollow_files.h"
#include "structure_input/hollow_slab/hollow_geometry.h"
#include "structure_input/piers/pier_file.h"
#include "structure_input/section_layout/section_laws.h"
#include "structure_input/solid_slab/slab_files.h"
#include "structure_input/t_section/t_files.h"
#include "structure_input/t_section/t_outline.h"

namespace qorvi {
namespace {

constexpr int kFile = 1;  // the step file while it is read

vb::TextFiles& files() { return vb::program_files(); }

// Opens the step file for input when it exists, runs `read` on it and closes it.
void read_if_exists(const std::string& extension, const std::function<void()>& read) {
    if (!open_if_exists(project_file(extension), kFile)) return;
    read_step_file(extension, [&] { closing_after(kFile, read); });
}

// The kind record and the NTS record of .0A4 (checked against the section laws by the section
// head the end of input reads first); the number of girders of record 3 when asked for.
int16_t read_0A4_head(bool girders) {
    files().line_input(kFile);
    const int16_t count = read_type_count(kFile);
    return girders ? read_leading_count(kFile, 1, 32767, "T 梁个数") : count;
}

// .0A4 after the head, as the section form of the kind reads it back.
void read_section_parameters() {
    const StructureData& d = data();
    if (section_is("BOX")) {
        read_0A4_head(false);
        size_plate_arrays(d.NTS);
        BoxLayout box;
        read_box_parameters(box, kFile);
    } else if (section_is("PLA")) {
        read_0A4_head(false);
        size_plate_arrays(d.NTS);
        read_0A4_PLAT(kFile);
    } else if (section_is("TTT")) {
        const int16_t ng = read_0A4_head(true);
        size_t_plates(d.NTS);
        read_0A4_TTT(read_construction_method(kFile + 1), ng, kFile);
    } else if (section_is("HOL")) {
        files().line_input(kFile);
        HollowParameters p;
        read_0A4_HOL(p, kFile);
    } else if (section_is("QAR")) {
        read_0A4_head(false);
        size_plate_arrays(d.NTS);
        ArcBoxLayout arc;
        read_arc_box_parameters(arc, kFile);
    }
}

}  // namespace

int step_of(const std::string& extension) {
    static const std::pair<const char*, int> steps[] = {
        {".0A1", 1}, {".0A2", 2}, {".0A3", 3}, {".03A", 3}, {".0A4", 4}, {".002", 4}, {".04A", 4}, {".004", 4},
        {".0A5", 5}, {".0A6", 6}, {".0A7", 7}, {".0A8", 8}, {".0A9", 9}, {".001", 9}};
    for (const auto& [ext, step] : steps)
        if (extension == ext) return step;
    return 0;
}

void read_step_file(const std::string& extension, const std::function<void()>& read) {
    try {
        read();
    } catch (const EndStopped&) {
        throw;
    } catch (const std::exception& e) {
        std::string reason = " " + project_file(extension) + " 不完整或已损坏：\r\n " + e.what();
        if (const int step = step_of(extension)) reason += "\r\n请点击 " + step_name(step) + " 重新输入！";
        throw vb::FileError(reason);
    }
}

void read_other_step_files() {
    const DataPutBack put_back;
    const StructureData& d = data();
    // The elevation file as its form reads it: a file the form would refuse is not packed.
    if (const std::optional<std::string> elevation = files::find_file(project_file(".0A1")))
        read_step_file(".0A1", [&] {
            ElevationData e;
            open_elevation_data(e);
            read_elevation_file_or_throw(e, *elevation);
        });
    read_if_exists(".03A", [] {
        SectionLaws laws;
        std::string code;
        read_03A(laws, code, kFile);
    });
    read_if_exists(".0A3", [&d] { check_0A3(kFile, d.M); });
    read_if_exists(".0A4", read_section_parameters);
    if ((section_is("BOX") || section_is("QAR")) && file_found(project_file(".04A"))) {
        // The arrays of .04A are compared with those of the section laws.
        read_step_file(".0A3", [] { closing_after(kFile, [] { read_section_laws_for_sections(kFile, kSectionArrayCount); }); });
        if (section_is("BOX"))
            read_if_exists(".04A", [] { read_04A_matches(kFile); });
        else
            read_if_exists(".04A", [] { read_arc_box_04A_head(kFile); });
    }
    if (section_is("HOL"))
        read_if_exists(".004", [] {
            HollowSlab slab;
            read_004(slab, kFile);
        });
    read_if_exists(".001", [&d] { read_001(kFile, static_cast<int16_t>(d.NSPAN + 1)); });
}

}  // namespace qorvi
