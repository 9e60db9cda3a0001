// Test support for the engines' run tests: edits of a fixture file's text before a run, the
// values of a fixture record, and the stop line in a log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine::testing {

// Changes the text of a fixture file (named as the test names its files) before it is written.
using Edit = std::function<void(const std::string& name, std::string& text)>;

// Replaces the first `from` in the file `file`; a `from` the file does not hold fails the test.
inline Edit replace(const std::string& file, const std::string& from, const std::string& to) {
    return [=](const std::string& name, std::string& text) {
        if (name != file) return;
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
}

// The values joined by one blank, as a list-directed fixture record holds them.
template <class T>
std::string join(const std::vector<T>& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? " " : "") << values[i];
    return out.str();
}

// Whether any line of the log is the stop line.
inline bool has_stop_line(const std::vector<std::string>& log) {
    for (const std::string& line : log)
        if (line.find("Stop - Program terminated") != std::string::npos) return true;
    return false;
}

}  // namespace engine::testing
