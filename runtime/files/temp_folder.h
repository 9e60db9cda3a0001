// A fresh empty folder under the system's temporary folder, removed with everything in it when
// the object ends. Tests make their files here, so that a run leaves nothing behind.
//
//     files::TempFolder folder("rt_files");
//     folder.write("A01.0A1", bytes);
//     EXPECT_EQ(folder.read("A01.0A1"), bytes);
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace files {

class TempFolder {
public:
    // The folder's name begins with the prefix. Throws FileError when it cannot be made.
    explicit TempFolder(std::string_view prefix = "suite");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's real path (no links), without a trailing separator.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Writes the bytes as the file's content; missing folders on the way are made.
    void write(std::string_view name, std::string_view bytes) const;
    // The file's bytes, its name as given; empty when it is missing.
    std::string read(std::string_view name) const;
    // The names in the folder.
    std::set<std::string> names() const;

private:
    std::string path_;
};

// A full disk as a test makes it: while the object lives, no file this process writes may grow
// beyond the given size (a write past it fails as on a full disk, without the signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// A kill at a chosen point, as a test makes it: the body runs in a child process, which is
// killed (SIGKILL) as it enters its n-th call (counted from 1) of the system calls that change a
// folder or bring a file to the disk (rename, renameat, renameat2, link, linkat, unlink,
// unlinkat, fsync, fdatasync). True when it was killed there; false when the body ended before
// its n-th such call. Throws FileError when the child cannot be made or followed, or when the
// body failed (an exception, a status other than 0).
bool killed_at_call(const std::function<void()>& body, std::size_t n);

// The links a test plants under a name to lead a program that writes the name elsewhere: a
// hard link to the file `elsewhere` (an ordinary file, which a program may replace but must not
// write into), a link to that file and a link to `nothing`, a name where no file is (which a
// program must not follow).
struct PlantedLink {
    const char* what;
    bool hard;
    std::function<void(const std::string& name)> plant;
};
std::vector<PlantedLink> links_elsewhere(const std::string& elsewhere, const std::string& nothing);

}  // namespace files
