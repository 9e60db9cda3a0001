// Shared by the tests of the prestress input core.
#pragma once

#include <string>
#include <vector>

#include "structure_input/core/test_support.h"

namespace dalmetorn::test {

// The texts of the message boxes shown so far, without the program's title, with their line
// breaks as "\n".
inline std::vector<std::string> shown(qorvi::test::MessageCapture& messages) {
    std::vector<std::string> texts;
    for (std::string t : messages.take()) {
        t = t.substr(t.find(" | ") + 3);
        for (size_t at; (at = t.find("\\n")) != std::string::npos;) t.replace(at, 2, "\n");
        texts.push_back(t);
    }
    return texts;
}

}  // namespace dalmetorn::test
