// jasko's data: the girder model, the stages and girders offered, the common scales of the
// total and secondary prestress forces, the forces of the chosen girder and stage, their
// smoothing at the nodes, the three diagrams and the read-out under the pointer.
//
// The project files are read through the viewers' shared readers, by file number: each
// routine opens its file, reads it and closes it. A file that is missing, or ends before what
// is read from it, throws vb::FileError with the message to show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/text/vb_array.h"
#include "viewers/common/project_files.h"
#include "viewers/common/viewer.h"

namespace forms {
class PictureBox;
}

namespace jasko {

// Two values per element, (0 To 2M): the left end of element e at 2e-1, its right end at 2e.
using Forces = vb::Array<double>;

// Moment, shear and torque along the girder.
struct ForceSet {
    Forces MX, QY, TZ;
};

// The extremes of every value the viewer can show; the seeds only start the search.
struct Extremes {
    double MXmax = -1000000, MXmin = 1000000;
    double QYmax = -1000000, QYmin = 1000000;
    double TZmax = -1000000, TZmin = 1000000;
    void add(double shear, double torque, double moment);
};

struct Scales {
    double BAND = 0;
    double SCALE_MX = 0, SCALE_QY = 0, SCALE_TZ = 0;
    double XSCALE = 0, X0 = 0;
};

// The band over the largest magnitude of a quantity. A quantity that is zero everywhere (the
// torques of a straight bridge) has no magnitude and is drawn on a unit scale.
double band_scale(double band, double largest, double smallest);
// One scale per quantity reaching an eighth of the picture's height; the girder over 85 % of
// the picture width from 10 % of it (a girder of no length on a unit scale).
Scales make_scales(const Extremes& e, double picture_width, double picture_height, double girder_length);

struct Model {
    viewers::ViewerProject project;
    int16_t M = 0, NS_2 = 0, NG = 0;
    vb::Array<int16_t> isup_2;     // (0 To NS_2): the support nodes
    vb::Array<float> LL;           // (0 To M)
    vb::Array<double> XNODE;       // (0 To M+1)
    bool stage_list_shown = true;  // false after the service-load combinations
    int16_t NSTAGE = 0, KDECK = 0;
    vb::Array<int16_t> GirderList; // (0 To GirderCount)
    int16_t GirderCount = 0;
    vb::Array<int16_t> IAN;        // (0 To M+1)
    Extremes extremes;
    ForceSet total, secondary;     // the chosen girder and stage

    // The stages offered: KDECK+1 to NSTAGE.
    std::vector<int16_t> stage_list() const;
    // The position of a girder number in GirderList, 0 when it is not there.
    int16_t girder_position(int16_t girder) const;
};

// The loading of the window after the common start, file by file; each throws vb::FileError.
void read_girder_model(Model& m);      // .0AA: M, NS_2, NG, isup_2, LL, XNODE
void read_stages(Model& m);            // .CB2, .0P5: NSTAGE, KDECK, whether stages are offered
void read_girders(Model& m);           // .0A4: GirderList
void read_anchorages(Model& m);        // .NAG: IAN
void scan_stage_forces(Model& m);      // .GEL: the extremes of the total forces
void scan_secondary_forces(Model& m);  // .JX2: the extremes of the secondary forces
void trace_extremes(const Model& m);

// The forces of the JJ-th girder of the list at stage nst, total and secondary, with their
// trace lines, then smoothed at the nodes. The arrays change only when both files gave their
// block. Throws vb::FileError.
void read_chosen_forces(Model& m, int16_t nst, int16_t JJ);

// Makes the end values continuous at the interior nodes that are neither supports nor
// anchorages: both take their mean. With `at_supports` a support node takes the mean too, as
// the stage force file holds its moments (only an anchorage keeps its jump there), so that the
// secondary moments stand on the footing of the total ones.
void Soften(Forces& values, const Model& m, bool at_supports = false);

// Base lines, titles, node lines and, for SHOW_KIND 1 (total) or 2 (secondary), the diagrams.
void P_Force_DRAWING(forms::PictureBox& picture, const Model& m, const Scales& s, int16_t SHOW_KIND);

// The read-out table under the picture: section, moment, shear and torque, left and right of
// the node under the pointer.
struct ReadOut {
    std::array<std::string, 4> left, right;
    bool values = false;   // the force columns are set too (a kind has been chosen)
};
// The node whose zone holds the picture abscissa x (the higher one on a boundary), with the
// values of SHOW_KIND; nothing when no zone holds x.
std::optional<ReadOut> read_out(const Model& m, const Scales& s, int16_t SHOW_KIND, float x);

}  // namespace jasko
