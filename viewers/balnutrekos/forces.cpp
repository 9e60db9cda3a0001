#include "viewers/balnutrekos/forces.h"

#include <cmath>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "viewers/common/viewer.h"

namespace balnutrekos {
namespace {

// One combination row: case and combination number, then moment, shear and the torque (five
// items) or the two shear flows (six items). Entries 1..4 of the result are the reals.
std::vector<double> read_row(int file, bool box_like) {
    vb::TextFiles& files = vb::program_files();
    int32_t case_number = 0, combination = 0;
    files.input(file, case_number, combination);
    std::vector<double> v(box_like ? 5 : 4, 0.0);
    for (size_t i = 1; i < v.size(); ++i) files.read(file, v[i]);
    return v;
}

void skip_records(int file, int32_t n) {
    for (int32_t i = 0; i < n; ++i) vb::program_files().line_input(file);
}

}  // namespace

bool box_like(const std::string& SectionKind) {
    return SectionKind == "QAR" || SectionKind == "BOX" || SectionKind == "HOL";
}

Extremes scan_extremes(int file, bool box) {
    vb::TextFiles& files = vb::program_files();
    Extremes e;
    while (!files.eof(file)) {
        if (!vb::Trim(files.line_input(file)).starts_with("情况 组合")) continue;
        for (int row = 1; row <= 8; ++row) {
            const std::vector<double> v = read_row(file, box);
            switch (row) {
            case 1: if (v[1] > e.MXmax) e.MXmax = v[1]; break;
            case 2: if (v[1] < e.MXmin) e.MXmin = v[1]; break;
            case 5: if (v[2] > e.QYmax) e.QYmax = v[2]; break;
            case 6: if (v[2] < e.QYmin) e.QYmin = v[2]; break;
            case 7:
            case 8:
                if (v[3] > e.QLmax) e.QLmax = v[3];
                if (v[3] < e.QLmin) e.QLmin = v[3];
                if (box) {
                    if (v[4] > e.QRmax) e.QRmax = v[4];
                    if (v[4] < e.QRmin) e.QRmin = v[4];
                }
                break;
            default: break;
            }
        }
    }
    return e;
}

void CurveSet::redim(int upper) {
    for (vb::Array<double>* a : {&Ms61, &Ms62, &Qs61, &Qs62, &QLs61, &QLs62, &QRs61, &QRs62}) a->redim(0, upper);
}

const vb::Array<double>& CurveSet::largest(int16_t In_Force) const {
    switch (In_Force) {
    case 0: return Ms61;
    case 1: return Qs61;
    case 2: return QLs61;
    default: return QRs61;
    }
}

const vb::Array<double>& CurveSet::smallest(int16_t In_Force) const {
    switch (In_Force) {
    case 0: return Ms62;
    case 1: return Qs62;
    case 2: return QLs62;
    default: return QRs62;
    }
}

int32_t skip_count(int32_t NI, int32_t GirderPos, int32_t GirderCount, bool staged, int32_t stage, int32_t KDECK) {
    int32_t skip = 18 + 18 + 27 * NI * (GirderPos - 1);
    if (staged) skip += 27 * NI * GirderCount * (stage - KDECK - 1);
    return skip;
}

void read_girder_rows(const std::vector<OpenCombination>& files, int32_t NI, bool box, int32_t skip, bool last_block) {
    for (const OpenCombination& f : files) skip_records(f.file, skip);
    for (int32_t k = 1; k <= NI; ++k) {
        for (const OpenCombination& f : files) {
            CurveSet& c = *f.set;
            for (int row = 1; row <= 8; ++row) {
                const std::vector<double> v = read_row(f.file, box);
                switch (row) {
                case 1: c.Ms61(k) = v[1]; break;
                case 2: c.Ms62(k) = v[1]; break;
                case 5: c.Qs61(k) = v[2]; break;
                case 6: c.Qs62(k) = v[2]; break;
                case 7:
                    c.QLs61(k) = v[3];
                    if (box) c.QRs61(k) = v[4];
                    break;
                case 8:
                    c.QLs62(k) = v[3];
                    if (box) c.QRs62(k) = v[4];
                    break;
                default: break;
                }
            }
        }
        if (k == NI && last_block) return;
        // The last record of this section's block and the first 18 of the next.
        for (const OpenCombination& f : files) skip_records(f.file, 19);
    }
}

double horizontal_scale(double W, double length) { return 0.8 * W / (length == 0 ? 1 : length); }

double vertical_scale(double H, double max, double min) { return 0.3 * H / viewers::scale_span(max, min); }

int node_under(float X, const vb::Array<double>& Z, const vb::Array<float>& LL, int M, double XSCALE, double X0) {
    for (int i = 1; i <= M + 1; ++i)
        if (viewers::node_window(i, Z, LL, M, XSCALE, X0).holds(X)) return i;
    return 0;
}

std::string readout(double value) { return vb::Format(value, "########.0##"); }

}  // namespace balnutrekos
