// Linked into the engines built for the tests alone (never into a program of the suite): before
// main, the run's failure plan is taken from the environment. ENGINE_FAIL_AFTER_RECORDS=n makes
// the run fail at the n-th record of its results, ENGINE_FAIL_AT_COMMIT=n at the n-th point of
// its commit, ended by the signal numbered ENGINE_FAIL_SIGNAL when that is set too;
// ENGINE_KEEP_FAILED_RESULTS keeps a failed run's part files.
#include <cstdlib>

#include "engines/shared/frame.h"

namespace {

long number(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

const bool planned = [] {
    engine::plan_failure({.after_records = number("ENGINE_FAIL_AFTER_RECORDS"),
                          .at_commit = number("ENGINE_FAIL_AT_COMMIT"),
                          .signal = static_cast<int>(number("ENGINE_FAIL_SIGNAL")),
                          .keep_failed_results = std::getenv("ENGINE_KEEP_FAILED_RESULTS") != nullptr});
    return true;
}();

}  // namespace
