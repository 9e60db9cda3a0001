#include "fuzz/viewers/chain_viewer_target.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include <unistd.h>

#include "fuzz/engines/chain.h"
#include "fuzz/harness.h"
#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/script/script_desktop.h"
#include "runtime/text/textfile.h"

namespace fuzz {
namespace {

std::unique_ptr<ChainProject> chain;

// The project's file of the extension, by its name in the project folder.
std::string project_file_name(const ChainViewerTarget& t, const std::string& extension) {
    const std::string wanted = t.example + extension;
    for (const auto& [name, bytes] : chain->files)
        if (files::name_matches(wanted, name)) return name;
    fail("the chain made no " + wanted);
}

// The project's files are seeds (harness.h says where they go).
void write_seeds(const ChainViewerTarget& t, int argc, char** argv) {
    for (std::size_t k = 0; k < t.extensions.size(); ++k) {
        const std::string name = project_file_name(t, t.extensions[k]);
        write_seed(argc, argv, name, std::string(1, static_cast<char>(k)) + chain->files.at(name));
    }
}

}  // namespace

void open_trace(const viewers::ViewerProject& project) {
    vb::program_files().open(project::join_path(project.ProjectFolder, "a.dat"), vb::OpenMode::Output,
                             viewers::kTraceFile);
}

}  // namespace fuzz

// The engines that make the fixture are not searched for leaks (a trap in one would leave its
// memory behind, as the process that ends there would).
extern "C" int __lsan_is_turned_off() { return 1; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace fuzz;
    const ChainViewerTarget& t = chain_viewer_target();
    // The engines' console output would bury the fuzzer's own (on standard error).
    std::fflush(stdout);
    const int console = dup(1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) fail("cannot silence the console");
    chain = std::make_unique<ChainProject>();
    make_chain_project(*chain, t.example, t.engines);
    std::fflush(stdout);
    dup2(console, 1);
    close(console);
    write_seeds(t, *argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    const ChainViewerTarget& t = chain_viewer_target();
    const Choice c = choose(data, size, t.extensions.size());
    const std::string fuzzed = project_file_name(t, t.extensions[c.choice]);
    InputFolder input(reinterpret_cast<const uint8_t*>(c.rest.data()), c.rest.size(), fuzzed);
    for (const auto& [name, bytes] : chain->files)
        if (name != fuzzed) input.folder().write(name, bytes);
    const viewers::ViewerProject project{.MainName = t.example,
                                         .ProjectFolder = input.path(),
                                         .ProjectTitle = "示例",
                                         .ProgramFolder = input.path()};
    std::ostringstream transcript;
    {
        forms::ScriptDesktop desktop(t.script, input.path(), transcript);
        const std::unique_ptr<forms::Form> window = t.window(project);
        forms::run_with_desktop(desktop, [&] { window->show(); });
        forms::set_desktop(nullptr);
    }
    vb::program_files().close_all();
    if (transcript.str().find("run-time error") != std::string::npos)
        fail("the viewer ended in a run-time error:\n" + transcript.str());
    return 0;
}
