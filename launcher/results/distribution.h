// The data of the transverse-distribution view: the number-list readers of the viewers, the
// project data it reads at load, the influence ordinates of one span, the representative
// section of the span, and the natural spline through a girder's ordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/text_extract.h"
#include "runtime/text/textfile.h"

namespace launcher {

// n free-format items of a file open for Input #, read ten at a time and then one by one; the
// file position ends right after the n-th item. read_int10 stores each item, read as a single,
// as the nearest 16-bit integer (a half to the even one). Errors are the file's own.
std::vector<float> read_real10(vb::TextFiles& files, int file, int16_t n);
std::vector<int16_t> read_int10(vb::TextFiles& files, int file, int16_t n);

struct DistributionProject {
    project::GeneralCounts counts;
    int16_t NG = 0;                      // girders (for hollow slabs ng x (nhol + 1))
    std::vector<int16_t> MID;            // the middle node of each span
    std::string section_kind;            // "BOX ", "TTTT", ... trimmed
    std::vector<int16_t> KTS;            // the section type of each node 1 .. M + 1
    float DKMAX = 0;                     // the largest deck width
    std::vector<std::vector<float>> SC0; // per section type, the NG + 2 transverse positions
};

// Reads .0AA, .IN1, .0A4, .0A3 and .SE1. Throws vb::FileError (or std::out_of_range for a
// section type or node beyond the lists) naming the file that failed.
DistributionProject read_distribution_project(const std::string& stem);

// The moment and shear ordinates of span t (from 1) in .TR2: [girder][point].
struct SpanOrdinates {
    std::vector<std::vector<float>> MX, QY;
};
SpanOrdinates read_span_ordinates(const std::string& path, int32_t span, int16_t ng);

struct Outline {
    std::vector<float> x, y;
};
// The section at a node: centroid, principal axis angle, the girders' effective outlines
// (.SE5), the outer outline and the cells of its section type (.002).
struct SpanSection {
    int16_t node = 0;
    float Xc = 0, Yc = 0, theta = 0;
    std::vector<Outline> girders;
    Outline outer;
    std::vector<Outline> cells;
};
SpanSection read_span_section(const std::string& stem, const DistributionProject& project, int32_t span);

// The second derivatives of the natural cubic spline through the points.
std::vector<float> UU(const std::vector<float>& x, const std::vector<float>& y);
// N samples of the natural spline through the points, from x[0] with step dx; the first and
// last sample are the first and last ordinate. A sample advances at most one segment past
// the previous one (and over segments of no length).
std::vector<float> SPRI(const std::vector<float>& x, const std::vector<float>& y, int32_t samples, float dx);

}  // namespace launcher
