// The head of the live-load influence file .LD1, as the viewers read it: the counts of the
// girder model and the node and span of every computing section.
//
// Record 3 (and on: one read of eight numbers, whatever the records) holds M, NS, NS_2, NI,
// NSPAN, NSPAN_2, NTS and NG; the first record after it whose text, blanks removed at both
// ends, begins with "((INF" is followed by the NI pairs (node, span) of the computing
// sections, wherever they stand.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/text/vb_array.h"

namespace viewers {

struct LiveLoadHead {
    int16_t M = 0, NS = 0, NS_2 = 0, NI = 0, NSPAN = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    // INF(k,1) the node of computing section k, INF(k,2) its span; (0 To NI, 0 To 2). All 0
    // when the file has no "((INF" record.
    vb::Array<int16_t, 2> INF;
};

// Reads the head of the .LD1 at `path` under the file number `file`, and closes it. A missing
// file, a file that ends before its counts or its NI pairs, or counts that cannot describe a
// girder (M below 1, NI outside 0..M+1, a section node outside 1..M+1) throw vb::FileError with a message naming the file.
LiveLoadHead read_live_load_head(const std::string& path, int file);

}  // namespace viewers
