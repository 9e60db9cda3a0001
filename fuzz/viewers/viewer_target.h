// Fuzz targets of the plot viewers' readers: a viewer's loading, as its window runs it after the
// common start, on an example project of the viewer's test files in a temporary folder, with one
// of the files the viewer reads replaced by the fuzz input.
//
// The input's first byte chooses the file (fuzz::choose among the target's extensions), the
// rest is its bytes. A file the viewer cannot take must end the loading with the exception its
// window turns into a message box (viewers::report_failure); any other ending is a fault. At
// its start the target writes each of the example's own files, behind its choice byte, into the
// first corpus folder given, as seeds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "viewers/common/viewer.h"

namespace fuzz {

struct ViewerTarget {
    std::string testdata;                 // the viewer's test files, a folder of the source tree
    std::string example;                  // the example project among them, by its main name
    std::vector<std::string> extensions;  // the files the input may stand for (".GEL")
    // The loading, as the window runs it on the project.
    std::function<void(const viewers::ViewerProject&)> load;
};

// Defined by each target.
const ViewerTarget& viewer_target();

}  // namespace fuzz
