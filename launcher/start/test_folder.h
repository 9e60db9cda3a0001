// Fixtures of the launcher's start tests.
#pragma once

#include <string>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"

namespace launcher::testing {

// A fixture file of the start window's testdata folder (LAUNCHER_START_TESTDATA, set by the build).
inline std::string fixture(const std::string& name) {
    return files::read_file(std::string(LAUNCHER_START_TESTDATA) + "/" + name);
}

}  // namespace launcher::testing
