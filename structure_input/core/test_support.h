// Shared by the tests of the structure input core: message boxes captured through the script
// desktop, temporary folders, whole files as bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/forms/desktop.h"
#include "runtime/script/script_desktop.h"

namespace qorvi::test {

// While it lives, message boxes go to a script desktop and are collected here; each answers
// with its default button.
class MessageCapture {
public:
    MessageCapture() : desktop_("", ".", out_) { forms::set_desktop(&desktop_); }
    ~MessageCapture() { forms::set_desktop(nullptr); }
    // The texts of the message boxes shown so far ("title | text"), line breaks as \n.
    std::vector<std::string> take() {
        std::vector<std::string> texts;
        std::istringstream lines(out_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("MSGBOX ", 0) != 0) continue;
            line = line.substr(7);
            texts.push_back(line.substr(0, line.rfind(" | ")));
        }
        out_.str("");
        return texts;
    }

private:
    std::ostringstream out_;
    forms::ScriptDesktop desktop_;
};

// A fresh empty folder under the system's temporary folder, removed again at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("qorvi_" + name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace qorvi::test
