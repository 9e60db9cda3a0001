// The project bundles as the launcher splits them when a project is confirmed: the input as a
// structure bundle .000 (the pile-data upgrade rewrites it first) and as a prestress bundle
// .PRE, each split into the member files beside it.
#include <string>

#include "fuzz/harness.h"
#include "launcher/start/bundle_split.h"
#include "project/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string main(fuzz::kMainName);
    {
        fuzz::InputFolder input(data, size, main + ".000");
        launcher::upgrade_pile_section(input.path() + "/" + main);
        project::split_000_bundle(input.path(), main);
    }
    {
        fuzz::InputFolder input(data, size, main + ".PRE");
        project::split_pre_bundle(input.path(), main);
    }
    return 0;
}
