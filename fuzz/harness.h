// What every fuzz target shares: the input bytes as a file in a fresh temporary project folder.
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         fuzz::InputFolder input(data, size, "F.0A1");
//         read_elevation_file(e, input.file());
//         return 0;
//     }
//
// The folder is removed with everything in it when the object ends, so each input starts from
// an empty folder and a run leaves nothing behind (fuzz/run points TMPDIR into the build folder,
// so that the folder of an input that crashed stays there and not in the system's /tmp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/files/temp_folder.h"

namespace fuzz {

// The main name of the project in the folder.
inline constexpr std::string_view kMainName = "F";

class InputFolder {
public:
    // A fresh folder holding the input bytes as the file `name` ("F.0A1", "GuestTitle").
    InputFolder(const uint8_t* data, size_t size, std::string_view name);

    // The input bytes.
    std::string_view bytes() const { return bytes_; }
    // The folder's path (no trailing separator) and the full path of the input file.
    const std::string& path() const { return folder_.path(); }
    const std::string& file() const { return file_; }
    // The folder itself, for more files beside the input (folder().write(name, bytes)).
    const files::TempFolder& folder() const { return folder_; }

    // Copies the files of an example project ("A01"), as its bundles split, into the folder
    // beside the input; a file of the input's name (in any case) is not copied over it.
    void add_example(std::string_view example) const;

private:
    files::TempFolder folder_;
    std::string name_;
    std::string bytes_;
    std::string file_;
};

// The folder of the example projects' files: one folder per example, named by its main name.
std::string example_files();

// The input cut into the first byte (a choice among a target's variants, taken modulo their
// count) and the rest; an empty input chooses 0 and leaves nothing.
struct Choice {
    size_t choice = 0;
    std::string_view rest;
};
Choice choose(const uint8_t* data, size_t size, size_t variants);

// Writes one of a target's own seeds (`name`, `bytes`): into the first corpus folder named on
// libFuzzer's command line; or, where the command line gives the seeds as a list
// (-seed_inputs=@LIST, as the smoke run does), beside that list, its path added at the end of the list (paths
// joined by commas),
// so that the run reads every seed in one fixed order. Nothing where neither is given (an input
// run alone).
void write_seed(int argc, char** argv, const std::string& name, const std::string& bytes);

}  // namespace fuzz
