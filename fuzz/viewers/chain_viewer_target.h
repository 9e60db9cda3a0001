// Fuzz targets of the viewers that read the engines' result files: the viewer's window, opened
// in-process on an example project that the engines of its chain made once when the target
// started, with one of the files it reads replaced by the fuzz input, and driven by a script of
// the clicks that read (runtime/script/script_desktop.h).
//
// The input's first byte chooses the file (fuzz::choose among the target's extensions), the
// rest is its bytes. A file the viewer cannot take ends the step that reads it with the message
// the viewer gives for damaged files; a run-time error (the program's end with the error's
// message box) is a fault. At its start the target writes each of the chosen files of the
// project, behind its choice byte, into the first corpus folder given, as seeds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "viewers/common/viewer.h"

namespace fuzz {

struct ChainViewerTarget {
    std::string example;                          // the example project, by its main name
    std::vector<std::function<void()>> engines;   // its chain, run once at the start
    std::vector<std::string> extensions;          // the files the input may stand for (".666")
    // The viewer's window, opening the project given in place of the one GuestTitle names.
    std::function<std::unique_ptr<forms::Form>(const viewers::ViewerProject&)> window;
    std::string script;                           // the user's clicks
};

// Defined by each target.
const ChainViewerTarget& chain_viewer_target();

// Opens the viewers' trace file in the project folder, as their common start does.
void open_trace(const viewers::ViewerProject& project);

// A viewer window opening the project given, with its trace file.
template <class Viewer>
class ViewerOn : public Viewer {
public:
    explicit ViewerOn(viewers::ViewerProject project) : project_(std::move(project)) {}

protected:
    viewers::ViewerProject open_project() override {
        open_trace(project_);
        return project_;
    }

private:
    viewers::ViewerProject project_;
};

}  // namespace fuzz
