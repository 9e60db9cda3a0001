#include "fuzz/engines/chain.h"

#include <cfenv>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engines/shared/frame.h"
#include "fuzz/harness.h"
#include "project/project_list.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// A floating-point trap returns to the run that caught it (the engine's own handler ends the
// process, which would end the fuzzer too).
sigjmp_buf trap_return;
void on_trap(int) { siglongjmp(trap_return, 1); }

}  // namespace

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

int run_engine(const ChainProject& chain, const std::function<void()>& body, bool& trapped) {
    trapped = false;
    const fs::path started = fs::current_path();
    fs::current_path(chain.folder.path());
    struct sigaction before {};
    sigaction(SIGFPE, nullptr, &before);
    const int status = engine::run([&body, &trapped] {
        struct sigaction trap {};
        trap.sa_handler = on_trap;
        sigemptyset(&trap.sa_mask);
        sigaction(SIGFPE, &trap, nullptr);
        if (sigsetjmp(trap_return, 1) != 0) {
            trapped = true;
            ftn::fail("floating-point trap");
        }
        body();
    });
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    sigaction(SIGFPE, &before, nullptr);
    fs::current_path(started);
    return status;
}

void make_chain_project(ChainProject& chain, const std::string& example,
                        const std::vector<std::function<void()>>& engines) {
    chain.project = chain.folder / "project";
    files::create_folder(chain.project);
    for (const auto& entry : fs::directory_iterator(fs::path(example_files()) / example))
        files::copy_file(entry.path().string(), chain.project + "/" + entry.path().filename().string());
    chain.folder.write("GuestTitle", project::project_list_bytes({project::make_entry(example, "示例", chain.project)}));
    for (std::size_t i = 0; i < engines.size(); ++i) {
        bool trapped = false;
        if (run_engine(chain, engines[i], trapped) == 0) continue;
        // The logs say which engine stopped and why.
        for (const auto& entry : fs::directory_iterator(chain.project)) {
            const std::string name = entry.path().filename().string();
            if (!files::name_matches("*.DAT", name)) continue;
            const std::vector<std::string> log = project::records_of(files::read_file(entry.path().string()));
            std::fprintf(stderr, "%s: %s\n", name.c_str(), log.empty() ? "" : log.back().c_str());
        }
        fail("engine " + std::to_string(i + 1) + " of the chain does not run on " + example);
    }
    for (const auto& entry : fs::directory_iterator(chain.project))
        chain.files[entry.path().filename().string()] = files::read_file(entry.path().string());
}

}  // namespace fuzz
