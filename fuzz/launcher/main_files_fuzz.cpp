// The project files the launcher's main window reads when it is loaded: .0A7 (made into the
// live-load parameters .DA7, and its code edition), .0P1 (rewritten in the layout of 19
// records) and .0A3 (precast T girders). Every reader meets the input, and the records it
// makes are encoded as the window writes them.
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "launcher/window/main_files.h"
#include "runtime/text/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputFolder input(data, size, "F.0A7");
    const auto records = launcher::read_project_records(input.file());
    if (!records) return 0;
    std::vector<std::string> messages;
    try {
        launcher::encode_records(launcher::live_load_parameters(*records, messages));
        if (const auto rewritten = launcher::rewrite_design_data(*records)) launcher::encode_records(*rewritten);
    } catch (const cp936::CodepageError&) {
    }
    launcher::design_code_of(*records);
    launcher::precast_t_beam(*records);
    return 0;
}
