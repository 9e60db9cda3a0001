// What a run did to files, as a log of strace (-f -y) shows it: every call that creates, writes,
// renames or deletes a file, with the files it acts on.
#pragma once

#include <string>
#include <vector>

namespace examples {

// A file a call acted on: where it lies (its folder as the kernel reached it, links on the way
// followed) and the call as logged.
struct Touched {
    std::string file;
    std::string call;
};

// The files the calls of the log create, open to write, rename, link, delete or change the
// attributes of, and the folders they change into. A name relative to the current folder of a
// call without a folder descriptor is taken in `working_folder`.
std::vector<Touched> files_touched(const std::string& log, const std::string& working_folder);

// Of those, the ones outside every one of `folders` (and not a terminal or /dev/null).
std::vector<Touched> touched_outside(const std::vector<Touched>& touched, const std::vector<std::string>& folders);

}  // namespace examples
