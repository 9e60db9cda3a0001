// The project list GuestTitle as every program reads it at start: the launcher's reading of the
// whole list (which rewrites a damaged one with the entries it could read), and entry 1 as the
// input programs and viewers take it.
#include "fuzz/harness.h"
#include "project/project_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputFolder input(data, size, "GuestTitle");
    project::parse_project_list(input.bytes());
    project::current_project(input.path());
    project::start_project(input.path());
    project::open_project_list(input.path());
    return 0;
}
