#include "launcher/start/records.h"

#include <fstream>
#include <iterator>

#include "runtime/files/files.h"

namespace launcher {

std::string read_whole_file(const std::string& path) {
    std::ifstream in(files::native_path(path), std::ios::binary);
    if (!in) throw files::FileError("cannot read " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw files::FileError("cannot read " + path);
    return bytes;
}

std::vector<std::string> records_of(std::string_view bytes) {
    std::vector<std::string> records;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view rec = bytes.substr(start, end - start);
        if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
        records.emplace_back(rec);
        start = end + 1;
    }
    return records;
}

std::string join_records(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r + "\r\n";
    return bytes;
}

}  // namespace launcher
