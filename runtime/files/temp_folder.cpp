#include "runtime/files/temp_folder.h"

#include <stdlib.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "runtime/files/files.h"
#include "runtime/files/rename_limit.h"

namespace files {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view prefix) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / (std::string(prefix) + "_XXXXXX")).string();
    if (ec || !::mkdtemp(pattern.data())) throw FileError("cannot make a temporary folder " + pattern);
    path_ = fs::canonical(pattern, ec).string();
    if (ec) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw FileError("cannot write " + file.string());
}

std::string TempFolder::read(std::string_view name) const {
    try {
        return read_file(*this / name);
    } catch (const FileError&) {
        return {};
    }
}

std::set<std::string> TempFolder::names() const {
    std::set<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path_, ec)) found.insert(e.path().filename().string());
    return found;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
}

FailingRenames::FailingRenames(std::initializer_list<unsigned> numbers) {
    unsigned mask = 0;
    for (unsigned n : numbers) mask |= 1u << (n - 1);
    detail::set_failing_renames(mask);
}

FailingRenames::~FailingRenames() { detail::set_failing_renames(0); }

}  // namespace files
