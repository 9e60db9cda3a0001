#include "fuzz/harness.h"

#include <filesystem>
#include <fstream>

#include "runtime/files/files.h"

// The writers of the suite wait until a replaced file is on the disk; a fuzz target's files are
// thrown away after each input, and the wait would take most of its time. Every fuzz target
// links this harness, so their fsync returns at once.
extern "C" int fsync(int) { return 0; }

namespace fuzz {

InputFolder::InputFolder(const uint8_t* data, size_t size, std::string_view name)
    : folder_("fuzz"), name_(name), bytes_(reinterpret_cast<const char*>(data), size), file_(folder_ / name) {
    folder_.write(name, bytes_);
}

void InputFolder::add_example(std::string_view example) const {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(fs::path(example_files()) / example)) {
        const std::string name = entry.path().filename().string();
        if (!files::name_matches(name_, name)) files::copy_file(entry.path().string(), folder_ / name);
    }
}

std::string example_files() { return FUZZ_EXAMPLE_FILES; }

void write_seed(int argc, char** argv, const std::string& name, const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string_view list_flag = "-seed_inputs=@";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(list_flag)) {
            const fs::path list = fs::absolute(arg.substr(list_flag.size()));
            const fs::path seed = list.parent_path() / ("seed-" + name);
            files::replace_file(seed.string(), bytes);
            const bool first = !fs::exists(list) || fs::file_size(list) == 0;
            std::ofstream(list, std::ios::app) << (first ? "" : ",") << seed.string();
            return;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        std::error_code ec;
        if (!fs::is_directory(argv[i], ec)) return;
        files::replace_file((fs::absolute(argv[i]) / ("seed-" + name)).string(), bytes);
        return;
    }
}

Choice choose(const uint8_t* data, size_t size, size_t variants) {
    if (size == 0 || variants == 0) return {};
    return {data[0] % variants, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace fuzz
