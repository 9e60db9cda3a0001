#include "structure_input/end_of_input/girder_depths.h"

#include <string>

#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// The depths of girders 1..NG at one node, read from its .GRD record.
RealArray read_GRD_node(int file, int16_t NG) {
    files().line_input(file);
    files().line_input(file);
    RealArray depths;
    depths.redim(1, NG);
    for (int j = 1; j <= NG; ++j) {
        double ys[6] = {};
        for (int line = 0; line < 2; ++line) {
            double x = 0;
            std::string label;
            for (int i = 0; i < 3; ++i) files().read(file, x);
            for (int i = 0; i < 3; ++i) files().read(file, ys[3 * line + i]);
            files().read(file, label);
        }
        double n = 0;
        files().read(file, n);
        for (int i = 0; i < 2 * static_cast<int>(n); ++i) {
            double v = 0;
            files().read(file, v);
        }
        depths(j) = AMAX(ys[3], ys[4], ys[5]) - ys[1];
    }
    return depths;
}

}  // namespace

double AMAX(double y1, double y2, double y3) {
    double Ymax = -1e10;
    if (!(y1 <= -1e10)) Ymax = y1;
    if (Ymax < y2) Ymax = y2;
    if (Ymax < y3) Ymax = y3;
    return Ymax;
}

void write_HA4(const std::string& grd_path, int grd_file, int ha4_file, int16_t NG, int16_t IHH_M, const RealArray& XCL) {
    const int nodes = XCL.ubound();
    files().open(grd_path, vb::OpenMode::Input, grd_file);
    files().print(ha4_file, {"M + 1 个截面、各主梁全高"});
    for (int i = 1; i <= nodes; ++i) write_real_array10(NG, read_GRD_node(grd_file, NG), ha4_file);
    files().close(grd_file);
    files().print(ha4_file, {"IHH_M ---- 沿桥梁设计中心线、按整米点加密点数"});
    files().print(ha4_file, {IHH_M});
    files().print(ha4_file, {"每一整米点加密点处，各主梁的梁全高："});

    files().open(grd_path, vb::OpenMode::Input, grd_file);
    RealArray behind = read_GRD_node(grd_file, NG);
    write_real_array10(NG, behind, ha4_file);
    if (nodes >= 2) {
        RealArray ahead = read_GRD_node(grd_file, NG);
        int i = 1;
        for (int p = 2; p <= IHH_M; ++p) {
            const double x = p == IHH_M ? XCL(nodes) : p - 1;
            while (!(XCL(i) < x && x <= XCL(i + 1)) && i + 1 < nodes) {
                behind = ahead;
                ahead = read_GRD_node(grd_file, NG);
                ++i;
            }
            RealArray row;
            row.redim(1, NG);
            for (int j = 1; j <= NG; ++j)
                row(j) = behind(j) + (x - XCL(i)) * (ahead(j) - behind(j)) / (XCL(i + 1) - XCL(i));
            write_real_array10(NG, row, ha4_file);
        }
    }
    files().close(grd_file);
}

}  // namespace qorvi
