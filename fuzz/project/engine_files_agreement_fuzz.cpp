// The comparison of the files the engines compute the prestress with against the files the
// prestress input shows, as the end of input and the launcher's opening make it: the input is
// the file FUZZ_EXTENSION of the prestressed T-beam T02 and of the hollow slabs Ho1, beside the
// example's other files that the comparison reads. A file that cannot be read is named in the
// message, never a fault.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/harness.h"
#include "project/stage_agreement.h"
#include "project/tendon_agreement.h"
#include "runtime/files/files.h"

namespace {

// The comparison that reads the input, and the files it reads besides: the tendon files, or the
// stage files, with the section file.
const bool kStages = std::string_view(FUZZ_EXTENSION) == ".05P" || std::string_view(FUZZ_EXTENSION) == ".0P5";
const std::vector<std::string_view> kRead = kStages ? std::vector<std::string_view>{".05P", ".0P5", ".0A4"}
                                                    : std::vector<std::string_view>{".02P", ".0P2", ".YYY", ".ATR", ".SUO", ".0A4"};

// The example's files read, as its bundles split: read once, written beside each input.
struct Example {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
};

Example example_files(const std::string& name) {
    Example e{name, {}};
    for (std::string_view extension : kRead) {
        if (extension == FUZZ_EXTENSION) continue;
        const std::string file = name + std::string(extension);
        e.files.emplace_back(file, files::read_file(fuzz::example_files() + "/" + name + "/" + file));
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Example examples[] = {example_files("T02"), example_files("Ho1")};
    for (const Example& example : examples) {
        fuzz::InputFolder input(data, size, example.name + FUZZ_EXTENSION);
        for (const auto& [file, bytes] : example.files) input.folder().write(file, bytes);
        if (kStages) project::stage_files_disagree(input.path(), example.name);
        else project::tendon_files_disagree(input.path(), example.name);
    }
    return 0;
}
