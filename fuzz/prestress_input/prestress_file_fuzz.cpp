// A prestress project file as dalmetorn reads it: the input is the file FUZZ_EXTENSION of a
// prestressed example project whose other files stay as they are, read as the step that owns
// it reads it when it opens (the design data .0P1, the tendon file .02P with the structure
// files before it, the stage file .05P with the structure it needs, the steel data .0P9); then
// the prestress bundle is assembled from the files as the end of input does. A file that
// cannot be taken ends its read with an exception, which the step reports.
#include <string>

#include "fuzz/desktop.h"
#include "fuzz/harness.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_files.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/tendons/editor.h"

namespace {

const std::string kExtension = FUZZ_EXTENSION;

// The example whose section kind the input names in its first records, else A01.
std::string example_for(std::string_view input) {
    const std::string_view head = input.substr(0, 200);
    static const std::pair<std::string_view, std::string_view> kinds[] = {
        {"TTT", "T02"}, {"HOL", "Ho1"}, {"QAR", "WK"}};
    for (const auto& [kind, example] : kinds)
        if (head.find(kind) != std::string_view::npos) return std::string(example);
    return "A01";
}

void read_as_the_step_does() {
    dalmetorn::PrestressData& d = dalmetorn::data();
    if (kExtension == ".0P1") {
        if (auto stored = dalmetorn::project_records(".0P1")) dalmetorn::read_design_data(*stored, 40, d.design);
    } else if (kExtension == ".0P9") {
        if (auto stored = dalmetorn::project_records(".0P9")) dalmetorn::read_steel_data(*stored, d.steel);
    } else if (kExtension == ".02P") {
        dalmetorn::read_structure_files();
        dalmetorn::read_editor_tendon_file();
    }
    if (kExtension == ".05P" || kExtension == ".0P1" || kExtension == ".02P") {
        dalmetorn::stages::StructurePiers piers;
        int16_t t_method = 0;
        if (dalmetorn::stages::load_stage_structure(d, piers, t_method)) return;
        dalmetorn::stages::StageData s;
        dalmetorn::stages::read_stage_file(d, s, piers);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietDesktop desktop;
    const std::string example = example_for(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::InputFolder input(data, size, example + kExtension);
    input.add_example(example);
    dalmetorn::PrestressData& d = dalmetorn::data();
    d = dalmetorn::PrestressData();
    d.ProgramFolder = d.ProjectFolder = input.path();
    d.MainName = example;
    try {
        read_as_the_step_does();
    } catch (const std::exception&) {
    }
    dalmetorn::assemble_pre_file(input.path(), example);
    return 0;
}
