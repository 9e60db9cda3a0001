// A structure project file as qorvi reads it: the input is the project file FUZZ_EXTENSION of
// an example project whose other files stay as they are (the example of the section kind the
// input names, so that the input meets the readers of its own kind). The end of input reads
// every file of the project in its order and writes what it derives from them; then the input
// form of the file reads it as it does when it opens, a file it cannot take being reported.
#include <optional>
#include <string>

#include "fuzz/desktop.h"
#include "fuzz/harness.h"
#include "runtime/files/files.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/end_of_input/end_of_input.h"
#include "structure_input/girder_line/elevation/elevation_file.h"
#include "structure_input/girder_line/plan/plan_file.h"
#include "structure_input/hollow_slab/hollow_files.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/loads/load_files.h"
#include "structure_input/piers/pier_file.h"
#include "structure_input/section_layout/section_laws.h"

namespace {

constexpr int kInputFile = 1;
const std::string kExtension = FUZZ_EXTENSION;

// The example whose section kind the input names in its first records; else the one whose
// files of this kind are the richest.
std::string example_for(std::string_view input) {
    const std::string_view head = input.substr(0, 200);
    static const std::pair<std::string_view, std::string_view> kinds[] = {
        {"TTT", "T01"}, {"PLA", "PLAT"}, {"HOL", "Ho1"}, {"QAR", "WK3"}, {"BOX", "A01"}};
    for (const auto& [kind, example] : kinds)
        if (head.find(kind) != std::string_view::npos) return std::string(example);
    if (kExtension == ".004") return "Ho1";
    if (kExtension == ".04A") return "WK3";
    return "A01";
}

// The project of qorvi's start: the example's main name in the input's folder, the section
// code of .0A3.
void start_project(const fuzz::InputFolder& input, const std::string& example) {
    qorvi::StructureData& d = qorvi::data();
    d = qorvi::StructureData();
    d.ProgramFolder = input.path();
    d.ProjectFolder = input.path();
    d.MainName = example;
    qorvi::fill_extension_table(d);
    try {
        d.SECTION = qorvi::read_section_code(4);
    } catch (const vb::FileError&) {
    }
}

// Opens the input under the form's file number, runs the read and closes it again; a file the
// form cannot take ends the read with an exception, which the form reports.
template <class Read>
void read_input(Read read) {
    vb::TextFiles& in = vb::program_files();
    try {
        const std::optional<std::string> found = files::find_file(qorvi::project_file(kExtension));
        if (!found) return;
        in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
        read();
    } catch (const std::exception&) {
    }
    in.close_all();
}

// What the input form of the file reads when it opens.
void read_as_the_form_does() {
    qorvi::StructureData& d = qorvi::data();
    if (kExtension == ".0A1") {
        qorvi::ElevationData e;
        if (const auto path = files::find_file(qorvi::project_file(".0A1"))) qorvi::read_elevation_file(e, *path);
    } else if (kExtension == ".0A2") {
        qorvi::PlanSegments s;
        read_input([&] { qorvi::read_0A2(s, kInputFile); });
    } else if (kExtension == ".03A") {
        qorvi::SectionLaws laws;
        read_input([&] { qorvi::read_03A(laws, d.SECTION, kInputFile); });
    } else if (kExtension == ".0A6") {
        qorvi::DeadLoad load;
        read_input([&] { qorvi::read_dead_load(kInputFile, load, d); });
    } else if (kExtension == ".0A7") {
        read_input([&] { live_load::read_live_load_file(*files::find_file(qorvi::project_file(".0A7"))); });
    } else if (kExtension == ".0A8") {
        qorvi::RealTable stored;
        stored.redim(0, qorvi::kMaxSettlementSupports, 0, 30);
        read_input([&] { qorvi::read_settlements(kInputFile, stored); });
    } else if (kExtension == ".0A9") {
        read_input([&] {
            const int16_t supports = qorvi::read_pier_support_count(kInputFile);
            qorvi::size_support_arrays(static_cast<int16_t>(std::max<int>(supports, d.NSPAN) + 1));
            qorvi::read_0A9(kInputFile);
        });
    } else if (kExtension == ".004") {
        qorvi::HollowSlab slab;
        read_input([&] { qorvi::read_004(slab, kInputFile); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietDesktop desktop;
    const std::string input_bytes(reinterpret_cast<const char*>(data), size);
    const std::string example = example_for(input_bytes);
    fuzz::InputFolder input(data, size, example + kExtension);
    input.add_example(example);
    start_project(input, example);
    try {
        qorvi::end_structure_input();
    } catch (const std::exception&) {
    }
    vb::program_files().close_all();
    read_as_the_form_does();
    return 0;
}
