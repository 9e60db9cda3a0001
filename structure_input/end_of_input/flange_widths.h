// Effective flange widths: the rules that turn the net overhang width Bi of a girder's flange
// into its effective net overhang width Bm (by program span or support, equivalent span,
// coefficient tables and transition lengths), the cutting of a girder's I-shape back to its
// effective widths, and the effective flange width file MainName.Bm4 that the section-property
// engine hob reads.
//
// Flange order everywhere: 1 left top, 2 right top, 3 left bottom, 4 right bottom.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "structure_input/core/structure_data.h"
#include "structure_input/end_of_input/general_data_file.h"
#include "structure_input/end_of_input/girder_shapes.h"

namespace qorvi {

using Widths = std::array<double, 4>;  // flanges 1..4 at [0..3]

// XGIRDER(i, j): the distance along girder j from node 1 to node i, on the girder's own line.
RealTable girder_abscissae(const StructureData& d, const SectionFile& f);

// The width rules of one bridge.
class WidthRules {
public:
    WidthRules(const ProgramSupports& s, int16_t NSPAN, const RealTable& XGIRDER, bool solid_slab)
        : s_(s), NSPAN_(NSPAN), XGIRDER_(XGIRDER), solid_slab_(solid_slab) {}

    // Bm of girder j at node i. A node after the last program support takes the support rule
    // of the last program support.
    Widths widths(int i, int j, const Widths& Bi) const;

    double l_equiv_span(int j, int k) const;
    double l_equiv_support(int j, int k) const;
    void i1i2(int idun, int& I1, int& I2) const;
    static double Bm_midspan(double b, double l);
    static double Bm_support(double b, double l);
    void transition_lengths(int j, int k, double b, double& aL, double& aR, double& L) const;
    double Bm_along_span(int i, int j, int k, double Bs1, double Bmid, double Bs2, double aL, double aR,
                         double L) const;

private:
    double along(int i, int j) const { return XGIRDER_(i, j); }
    const ProgramSupports& s_;
    int16_t NSPAN_;
    const RealTable& XGIRDER_;
    bool solid_slab_;
};

// Cuts girder j's outline (points 1..20 of x and y) back to the effective widths Bm, by the
// section kind: "BOX", "QAR", "TTT" ("PLA" changes nothing). `node` is the section block of
// the node, whose deck line the top points of box and T girders follow; OpenCell flags the
// box spaces. A vertical line where a height is needed is refused (message, EndStopped).
void cut_outline(const std::string& kind, int j, int16_t NG, const Widths& Bm, RealArray& x, RealArray& y,
                 const SectionBlock& node, const IntArray& OpenCell);

// Writes .Bm4 (open for output under bm4_file) from .GRD (open for input under grd_file) for
// the kinds "BOX", "QAR", "PLA" and "TTT": per node and girder the net and effective widths,
// the two edge lines and the cut outline.
void write_Bm4(int grd_file, int bm4_file, const SectionFile& f, const WidthRules& rules);

// The hollow slab: per node its .GRD record and its .Bm4 record (net widths as effective widths,
// outlines uncut), from the I-girder outlines of .002.
void write_hollow_files(int grd_file, int bm4_file, const SectionFile& f);

}  // namespace qorvi
