// The project files that several viewers read the same way: the general data .0AA (element
// count and lengths, girder count), the code edition of .0A7, the combination marker of .CB2,
// the girder list of .0A4, the anchorage nodes of .NAG and the stage counts of .0P5.
//
// Each reader opens its file under the number it is given, reads what the viewers use and
// closes it. A missing file or one that ends before a value throws vb::FileError (its message
// names the file); a heading that is not found leaves the values after it at 0.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/text/vb_array.h"

namespace viewers {

struct GeneralData {
    int16_t M = 0, NS = 0, NSPAN = 0, NS_2 = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    vb::Array<float> LL;       // (0 To M): arc length of each element, m
    vb::Array<double> XNODE;   // (0 To M+1): XNODE(0) = XNODE(1) = 0, XNODE(n+1) = XNODE(n) + LL(n)
};

// .0AA: the title passed over, the counts at the head of the next seven records, and the
// element arc lengths after the record "各单元弧长 (LL(I),I=1,M):". M below 1 is refused.
GeneralData read_general_data(const std::string& path, int file);

// XNODE(0 To M+1) from the element lengths LL(1..M), in double precision.
vb::Array<double> node_abscissae(const vb::Array<float>& LL, int M);

// .0AA: the support nodes isup_2(0 To NS_2), after the record
// "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):"; all 0 without that record.
vb::Array<int16_t> read_support_nodes(const std::string& path, int file, int16_t NS_2);

// .0A7: the code edition flag after the last record "依据规范:" (0 "JTJ 023-85",
// 1 "JTG D62-2004"); 0 when there is none.
int16_t read_design_code(const std::string& path, int file);

// .CB2: the first six characters of its first record, blanks removed at both ends ("ZELMAT"
// after the service-load combinations, "YELMAT" after the prestressed ones).
std::string read_combination_marker(const std::string& path, int file);

// .0A4: the section kind (the first three characters of the first item) and the girders the
// viewers offer: 1..NG, or for hollow slabs the G_NUMBER list, whose project then has
// ng × (nhol + 1) girders.
struct GirderList {
    std::string SectionKind;
    int16_t NG = 0;                  // NG as given, or ng × (nhol + 1) for hollow slabs
    int16_t GirderCount = 0;
    vb::Array<int16_t> GirderList;   // (0 To GirderCount)
};
GirderList read_girder_list(const std::string& path, int file, int16_t NG);

// .NAG: IAN(0 To M+1), per node its own number where a tendon is anchored, else 0; read after
// the first record that begins " ANCHORAGE POINT:" (blanks removed at both ends); all 0
// without that record.
vb::Array<int16_t> read_anchorage(const std::string& path, int file, int16_t M);

// .0P5: the number of calculation stages and the stage of the deck dead load (record 2).
struct StageCounts {
    int16_t NSTAGE = 0, entered = 0, KDECK = 0;
};
StageCounts read_stage_counts(const std::string& path, int file);

}  // namespace viewers
