// The project files the launcher's main window reads when it is loaded: .0A7 (made into the
// live-load parameters .DA7, and its code edition), .0P1 (rewritten in the layout of 19
// records) and .0A3 (precast T girders). Every reader meets the input, and the records it
// makes are encoded as the window writes them.
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "launcher/start/design_data_layout.h"
#include "launcher/window/main_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputFolder input(data, size, "F.0A7");
    const auto records = launcher::read_project_records(input.file());
    if (!records) return 0;
    // The window reports what these two throw ("不能写入", "不能改写") and keeps the old file.
    std::vector<std::string> messages;
    try {
        launcher::encode_records(launcher::live_load_parameters(*records, messages));
    } catch (const std::exception&) {
    }
    // The rewrite is refused by name, not thrown out of, when it would change a value.
    if (!launcher::design_data_rewrite_refusal(*records)) {
        try {
            if (const auto rewritten = launcher::rewrite_design_data(*records)) launcher::encode_records(*rewritten);
        } catch (const std::exception&) {
        }
    }
    launcher::design_code_of(*records);
    launcher::precast_t_beam(*records);
    return 0;
}
