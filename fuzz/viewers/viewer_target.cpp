#include "fuzz/viewers/viewer_target.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/desktop.h"
#include "fuzz/harness.h"
#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/text/textfile.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// The example's file of the extension in the test files.
std::string example_file(const ViewerTarget& t, const std::string& extension) {
    return std::string(SUITE_SOURCE_DIR) + "/" + t.testdata + "/" + t.example + extension;
}

// The example's own files are seeds (harness.h says where they go).
void write_seeds(const ViewerTarget& t, int argc, char** argv) {
    for (std::size_t k = 0; k < t.extensions.size(); ++k)
        write_seed(argc, argv, t.example + t.extensions[k],
                   std::string(1, static_cast<char>(k)) + files::read_file(example_file(t, t.extensions[k])));
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::write_seeds(fuzz::viewer_target(), *argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    const ViewerTarget& t = viewer_target();
    const Choice c = choose(data, size, t.extensions.size());
    const std::string fuzzed = t.example + t.extensions[c.choice];
    InputFolder input(reinterpret_cast<const uint8_t*>(c.rest.data()), c.rest.size(), fuzzed);
    for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/" + t.testdata)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(t.example + ".", 0) == 0 && name != fuzzed) input.folder().write(name, files::read_file(entry.path().string()));
    }
    viewers::ViewerProject project;
    project.MainName = t.example;
    project.ProjectFolder = input.path();
    project.ProgramFolder = input.path();
    QuietDesktop desktop;
    vb::TextFiles& files = vb::program_files();
    files.open(project::join_path(input.path(), "a.dat"), vb::OpenMode::Output, viewers::kTraceFile);
    viewers::report_failure([&] { t.load(project); });
    files.close_all();
    return 0;
}
