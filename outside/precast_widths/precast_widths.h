// The precast widths of a T-beam bridge built from single precast girders, as the section
// outline file .002 gives them: after the construction method key "OPT4", the outline of every
// precast girder of every section type, whose points 1, 2 and 15 are the web centre and the
// left and right precast edges on the deck top.
#pragma once

#include <string>
#include <vector>

namespace precast {

struct PrecastGirder {
    int type = 0;       // section type
    int girder = 0;     // girder number, from the left
    double left = 0;    // web centre to the left precast edge, m
    double right = 0;   // web centre to the right precast edge, m
    double width() const { return left + right; }
};

struct PrecastWidths {
    bool precast = false;                // OPT4 = 0
    std::vector<PrecastGirder> girders;  // in the order of the file
};

// Reads .002 (path as given). Throws vb::FileError for a missing or unreadable file, and
// for one that is not a T-beam outline file or holds no construction method.
PrecastWidths read_precast_widths(const std::string& path);

// The table shown in the window: a head line, then one line per girder.
std::vector<std::string> precast_table(const PrecastWidths& widths);

}  // namespace precast
