// What trelvimoskand reads: the project data that stay fixed while the user steps through the
// sections (section kind, section types of the nodes, deck width, shear centres and centroids
// of the section types), and per section the record group of .se5 (centroid, principal axis,
// each girder's equivalent I-section with its effective flange widths), the outline block of
// its section type in .002 and, for arc-bottom boxes, the arcs of .04A. Every table is sized
// from the counts the files give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewers/common/viewer.h"

namespace trelvimoskand {

// A polygon or polyline of section points (m), points 1..n at entries 0..n-1.
struct Points {
    std::vector<float> x, y;
};

struct FlangeProject {
    int16_t M = 0;               // elements; sections 1..M+1
    int16_t NTS = 0;             // section types
    int16_t NG = 0;              // girders; for hollow slabs ng × (nhol + 1)
    std::string SectionKind;     // "BOX", "TTT", "PLA", "HOL" or "QAR"
    std::vector<int16_t> KTS;    // section type of each section, entries 1..M+1 (entry 0 unused)
    float DKMAX = 0;             // largest deck width (m)
    std::vector<double> xsc, ysc, XCC;   // per section type, entries 1..NTS
};

// Reads .0AA, .0A3, .0A4 (hollow slabs) and .se1 under the file number. Throws vb::FileError
// naming a file that is missing or ends early.
FlangeProject read_flange_project(const viewers::ViewerProject& project, int file);

// Twips per metre: the largest deck width spans seven tenths of the drawing width (a width of
// 0 counts as one metre).
float drawing_scale(float width, float DKMAX);

// One section's record group of .se5 (open under `file`).
struct SectionGroup {
    int16_t iisect = 0;
    float XC = 0, YC = 0, THETA = 0;
    std::vector<Points> girders;   // per girder, its equivalent I-section
};
SectionGroup read_section_group(int file, int16_t NG);

// The outline block of a section type in .002: the outer outline and the inner outlines
// (box cells and holes of 10 points, arc-bottom cells of 12).
struct SectionOutline {
    Points outer;
    std::vector<Points> inner;
};
SectionOutline read_section_outline(const std::string& path, int file, int16_t type, const std::string& SectionKind);

// QARC_read: the bottom arc (42 points) of section type ks and the arc-bottom outline of each
// cell 1..NG-1, from the ks-th "KS=" block of .04A.
struct ArcBottom {
    Points arc;
    std::vector<Points> cells;
};
ArcBottom QARC_read(const std::string& path, int file, int16_t ks, int16_t NG);

}  // namespace trelvimoskand
