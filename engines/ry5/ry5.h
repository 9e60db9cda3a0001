// ry5: the envelope engine, after mef in the service-load chain and after yelmat in the
// pressure-line chains.
//
// The run: the general data (.0AA, .0A4), the pier-top restraint of every support (.PIL), the
// computing sections and support reactions (.LD1); FORMCB2 rewrites the combination marker
// file .CB2 into a per-section summary of the limit-state combinations (.666); then for every
// stage and girder of the girder list the envelopes are formed node by node and written to the
// girder envelope report .RY5, which ENVELOP reads back to draw the moment and shear drawings
// (main name + "MX01.SCR" and "QY01.SCR"). After a prestress combination whose stage range
// ends at stage 3 or later the pier summary follows (TRANS).
//
// The run's common data is one struct, Common; its arrays carry the bounds of the data and
// every access is checked.
#pragma once

#include <cstdint>
#include <string>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace ry5 {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // RY5.DAT
inline constexpr int k0AA = 5, k666 = 5, kCB1 = 4, kLD1 = 13, kCB2 = 13, kPIL = 17, kRY5 = 20, k0A4 = 29;
inline constexpr int kMX01 = 17, kQY01 = 19;  // the drawing scripts

// Limits of the shared arrays.
inline constexpr int kMaxGirders = 40;       // girders of the girder list
inline constexpr int kGirderSlots = 48;      // girder ranges
inline constexpr int kMaxSections = 249;     // computing sections
inline constexpr int kMaxElements = 250;     // nodes 1..M+1
inline constexpr int kMaxPositions = 275;    // nodes plus one repeat per inner span boundary
inline constexpr int kMaxSupports = 26;      // supports, piers, span boundary nodes
inline constexpr int kMaxStage = engine::kMaxCombinedStages;

// The envelope values of one girder at its computing sections, as .CB2 holds them after the
// rewrite. In the shear-flow layout TZMAX and TZMIN hold the left shear flow QL.
struct SectionEnvelopes {
    Vec MXMAX{"MXMAX", kMaxSections}, FFMAX{"FFMAX", kMaxSections}, MXMIN{"MXMIN", kMaxSections};
    Vec FFMIN{"FFMIN", kMaxSections}, MXD{"MXD", kMaxSections};
    Ints IMXMAX{"IMXMAX", kMaxSections}, IMXMIN{"IMXMIN", kMaxSections};
    Vec QYMAX{"QYMAX", kMaxSections}, QYMIN{"QYMIN", kMaxSections}, QYDEAD{"QYDEAD", kMaxSections};
    Ints IQYMAX{"IQYMAX", kMaxSections}, IQYMIN{"IQYMIN", kMaxSections};
    Vec TZMAX{"TZMAX", kMaxSections}, TZMIN{"TZMIN", kMaxSections};
    Vec QRMAX{"QRMAX", kMaxSections}, QRMIN{"QRMIN", kMaxSections};
    Ints ITZMAX{"ITZMAX", kMaxSections}, ITZMIN{"ITZMIN", kMaxSections};
};

// The envelopes spread over the girder: moments and axial forces per span position, shears
// and the third component per node.
struct GirderEnvelopes {
    Vec XPOS{"XPOS", kMaxPositions};
    Vec MXMAXP{"MXMAXP", kMaxPositions}, MXMINP{"MXMINP", kMaxPositions}, MXDP{"MXDP", kMaxPositions};
    Vec FMAXP{"FMAXP", kMaxPositions}, FMINP{"FMINP", kMaxPositions};
    Vec QYMAXN{"QYMAXN", kMaxElements + 1}, QYMINN{"QYMINN", kMaxElements + 1}, QYDN{"QYDN", kMaxElements + 1};
    Vec TZMAXN{"TZMAXN", kMaxElements + 1}, TZMINN{"TZMINN", kMaxElements + 1};
    Vec QRMAXN{"QRMAXN", kMaxElements + 1}, QRMINN{"QRMINN", kMaxElements + 1};
};

struct Common : engine::GeneralData {
    engine::Project project;

    // General data (.0AA; the counts and general values in the base; NG times NHOL+1 for a
    // hollow slab)
    std::string title1, title2;  // the bridge name, two 16-byte halves
    Ints isup{"isup", kMaxSupports}, isup_2{"isup_2", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Vec LL{"LL", kMaxElements};
    int32_t ksubside = 0, NCOMB = 0;                          // settlement combinations
    ftn::Array<float, 2> C{"C", kMaxSupports, kMaxSupports};  // C(support, combination), for the pier summary

    // Span boundary nodes: NNS = NSPAN_2 + 1 of them, node 1 and M+1 included
    int32_t NNS = 0;
    Ints ZN{"ZN", kMaxSupports};

    Vec PKROT{"PKROT", kMaxSupports};  // pier-top restraint of rotation about the transverse axis (.PIL)

    // Computing sections and support reactions (.LD1)
    int32_t NI = 0;
    ftn::Array<int32_t, 2> INF{"INF", kMaxSections, 2};  // node and span of every computing section
    Vec VSH{"VSH", kMaxSupports};

    // Combination stage and girder list (.CB2)
    std::string marker;      // 16 bytes: "ZELMAT  运行结果" or "YELMAT  运行结果"
    std::string marker6;     // its first six characters
    int32_t NG_TRUE = 0;
    float BOX_NUMBER = 0;
    Ints G_NUMBER{"G_NUMBER", kMaxGirders};
    int32_t ISTAGE1 = 0, ISTAGE2 = 0;
    Ints DAY{"DAY", kMaxStage};

    // Node abscissae (m; drawing units after the envelopes) and the girder ranges
    Vec X{"X", kMaxElements + 1};
    Vec GMXMAX{"GMXMAX", kGirderSlots}, GMXMIN{"GMXMIN", kGirderSlots};
    Vec GQYMAX{"GQYMAX", kGirderSlots}, GQYMIN{"GQYMIN", kGirderSlots};
    float RMX = 0, RQY = 0;

    SectionEnvelopes sections;
    GirderEnvelopes girder;

    bool shear_flow() const { return BOX_NUMBER > 0.5f; }
    bool prestress() const { return marker6 == "YELMAT"; }

    Common() = default;
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
};

// The program: the run, the drawings and, after a prestress combination of stage 3 or later,
// the pier summary; the stop line.
void run();

// The node pairs of .LD1 (a node and a span or a support number, rows 1..n) read at `at`: a
// node indexes the node tables, so one off the girder's 1..M+1 is refused naming the records.
void check_pair_nodes(const engine::ReadPlace& at, const ftn::Array<int32_t, 2>& pairs, int n, int M);

// ---- combination_summary.cpp
// The heading of .CB2 from record 1: the marker, NG_TRUE, BOX_NUMBER, the girder list and,
// after yelmat, the stage range and the days; after mef the range 0..0 with DAY(1) = 300.
void read_cb2_heading(int unit, Common& c);
// FORMCB2: .CB2 rewritten with the per-section envelope values of .666, through a temporary file.
void FORMCB2(Common& c);

// ---- envelopes.cpp
// The girder's block of the rewritten .CB2 (open on kCB2, at its girder record).
void read_girder_block(Common& c);
// The girder's envelopes from its section values; widens the ranges of girder index g.
void form_envelopes(Common& c, int g);

// ---- report.cpp
void write_report_head(const Common& c);   // banner, program box, notes
void write_stage_heading(int unit, int32_t h);
void write_girder_tables(const Common& c, int g);

// ---- drawings.cpp
// The moment and shear drawings of every stage and girder, read back from .RY5 (open on kRY5).
void ENVELOP(Common& c, const Vec& XD);

// ---- pier_summary.cpp
// The pier summary after a prestress combination that reaches stage 3: .555 rewritten, .TR1,
// .556 on the way; it writes the stop line, after which the main program adds its closing lines.
void TRANS(Common& c);

}  // namespace ry5
