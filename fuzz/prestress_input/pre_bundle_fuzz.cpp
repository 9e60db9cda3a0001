// The prestress bundle .PRE: split into its member files as the launcher does when a project is
// confirmed, then assembled again from them as dalmetorn's end of input does.
#include <string>

#include "fuzz/desktop.h"
#include "fuzz/harness.h"
#include "prestress_input/core/pre_bundle.h"
#include "project/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietDesktop desktop;
    const std::string main(fuzz::kMainName);
    fuzz::InputFolder input(data, size, main + ".PRE");
    project::split_pre_bundle(input.path(), main);
    dalmetorn::assemble_pre_file(input.path(), main);
    return 0;
}
