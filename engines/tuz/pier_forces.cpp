// The third stage of the run: the forces along every pier body for the dead load, the uniform
// temperature rise and the two vertical temperature modes. The pier-top displacements that
// the girder analysis reported in .333, through the restraint matrices of .PIL, give the
// forces at the top of the body; statics carries them down element by element (with the
// self-weight of the body, every column of it, under dead load). Written to the pier body
// force file .334.
#include <string>
#include <vector>

#include "engines/shared/pier_weight.h"
#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace tuz {

void BFORCE(const Common& c, int K, int N1, int N2, const PierBody& p, const DMat& A1, const double D1[6],
            const DMat& A2, const double D2[6], int FLAG, int NP, int NODE) {
    double Q1[6], Q2[6] = {};
    DMUL(6, 6, 1, &A1(1, 1), D1, Q1);
    if (NP == 2) DMUL(6, 6, 1, &A2(1, 1), D2, Q2);
    double T[6] = {Q1[0] + Q2[0], Q1[5] + Q2[5], Q1[3] + Q2[3], Q1[4] + Q2[4], Q1[2] + Q2[2], -(Q1[1] + Q2[1])};
    if (NP == 2) T[5] += (c.XL(N2) - c.XL(NODE)) * Q2[0] - (c.XL(NODE) - c.XL(N1)) * Q1[0];
    ftn::write(k334, "(/,/,'  墩身',I3,' 各节点的内力; 墩身单元数=',I6)", K, p.NE);
    ftn::write(k334, "(' 截面  竖向轴力    纵向剪力    横向剪力   ',' 绕竖轴扭矩  绕纵轴弯矩  绕横轴弯矩',/,"
                     "'         (KN)        (KN)        (KN)     ','   (KNM)       (KNM)       (KNM)   ')");
    ftn::write(k334, "(I3,2X,6E12.5)", 1, T[0], T[1], T[2], T[3], T[4], T[5]);
    for (int e = 1; e <= p.NE; ++e) {
        if (FLAG == 1) T[0] += engine::pier_element_weight(p.H(e), p.A(e), p.NCOL);
        T[4] += T[2] * p.H(e);
        T[5] -= T[1] * p.H(e);
        ftn::write(k334, "(I3,2X,6E12.5)", e + 1, T[0], T[1], T[2], T[3], T[4], T[5]);
    }
}

namespace {

// The next restraint matrix of .PIL, found by its block key.
void next_matrix(DMat& A) {
    ftn::scan_key(kPILread, 5, " 墩台");
    ftn::read_list(kPILread);
    ftn::read_list(kPILread);
    for (int I = 1; I <= 6; ++I) ftn::read_list(kPILread, A(I, 1), A(I, 2), A(I, 3), A(I, 4), A(I, 5), A(I, 6));
}

// The pier-top displacements of the program supports in one load case of .333.
struct CaseDisplacements {
    std::vector<std::vector<double>> rows;  // per program support, in the restraint order
};

CaseDisplacements dead_load_displacements(const Common& c) {
    CaseDisplacements d;
    ftn::scan_key(k333read, 48, "    恒载作用下墩顶位移:");
    ftn::read_list(k333read);
    for (int k = 1; k <= c.NS_2; ++k) {
        std::vector<double> row(6);
        ftn::read(k333read, "(6E13.6)", row[0], row[1], row[2], row[3], row[4], row[5]);
        d.rows.push_back(row);
    }
    return d;
}

// A temperature group lists the program supports and the span sections in node order, each
// row with its section number; a girder that starts with a cantilever begins with its free
// end. Each program support takes the row of its own node.
CaseDisplacements temperature_displacements(const Common& c, std::size_t width, const std::string& key) {
    ftn::scan_key(k333read, width, key);
    ftn::read_list(k333read);
    std::vector<int32_t> nodes;
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= c.NS_2 + c.NSPAN_2; ++i) {
        int32_t n = 0;
        std::vector<double> row(6);
        ftn::read(k333read, "(1I3,6E12.5)", n, row[0], row[1], row[2], row[3], row[4], row[5]);
        nodes.push_back(n);
        rows.push_back(row);
    }
    CaseDisplacements d;
    for (int k = 1; k <= c.NS_2; ++k) {
        std::size_t at = 0;
        while (at < nodes.size() && nodes[at] != c.isup_2(k)) ++at;
        if (at == nodes.size())
            ftn::fail(".333: no displacement row of support node " + std::to_string(c.isup_2(k)) + " after \"" + key +
                      "\"");
        d.rows.push_back(rows[at]);
    }
    return d;
}

// One load case: the heading, then per input support its pier block.
void pier_case(const Common& c, const std::string& heading, const CaseDisplacements& d, int FLAG) {
    ftn::write(k334, heading);
    ftn::rewind(k001);
    ftn::rewind(kPILread);
    ftn::scan_key(k001, 24, "##########  墩台身各竖向");
    ftn::read_list(k001);
    DMat A1{"A1", 6, 6}, A2{"A2", 6, 6};
    int p = 0;  // the program supports taken so far
    for (int k = 1; k <= c.NS; ++k) {
        for (int i = 0; i < 3; ++i) ftn::read_list(k001);
        PierBody body;
        read_pier(body, k);
        const int NP = c.NPROG(k);
        next_matrix(A1);
        const std::vector<double>& D1 = d.rows.at(static_cast<std::size_t>(p++));
        std::vector<double> D2(6, 0.0);
        int N1 = 0, N2 = 0;
        if (NP == 2) {
            next_matrix(A2);
            D2 = d.rows.at(static_cast<std::size_t>(p++));
            for (int j = 1; j <= c.NS_2; ++j) {
                if (c.isup_1(j) != k) continue;
                if (N1 == 0) N1 = c.isup_2(j);
                else if (N2 == 0) N2 = c.isup_2(j);
            }
        }
        BFORCE(c, k, N1, N2, body, A1, D1.data(), A2, D2.data(), FLAG, NP, c.isup(k));
    }
}

void write_sign_convention() {
    ftn::write_list(k334);
    ftn::write_list(k334);
    for (const char* line : {"                 墩台身各节点内力符号定义",
                             "   ============================================================", "   坐标轴: 与上部结构相同, 即",
                             "     Y --- 竖轴, 向下为正;", "     Z --- 纵轴, 沿道路前进方向为正;",
                             "     X --- 横轴, 面向道路前进方向, 指向左为正;", "   竖向轴力 --- 墩身受压为正;"})
        ftn::write(k334, "(A)", std::string(line));
    const std::string a = "取一墩身单元, ", b = "轴正向一致者为正; ";
    ftn::write(k334, "('   纵向剪力 --- ',1A14,'上端剪力与 Z ',1A18,/,'   横向剪力 --- ',1A14,'上端剪力与 X ',1A18,/,"
                     "'   绕竖轴扭矩-- ',1A14,'上端扭矩矢量与 Y ',1A18,/,'   绕纵轴弯矩-- ',1A14,'上端弯矩矢量与 Z ',1A18,/,"
                     "'   绕横轴弯矩-- ',1A14,'上端扭矩矢量与 X ',1A18,/,"
                     "'   ============================================================',/)",
               a, b, a, b, a, b, a, b, a, b);
}

}  // namespace

void PILE2(Common& c) {
    ftn::open(k001, c.project.file(".001"), ftn::Status::Old);
    ftn::open(k334, c.project.file(".334"), ftn::Status::Unknown);
    write_sign_convention();
    ftn::open(k333read, c.project.file(".333"), ftn::Status::Old);
    ftn::open(kPILread, c.project.file(".PIL"), ftn::Status::Old);
    const std::string rule = "6X,'===============================================',";
    pier_case(c, "(/,10X,'由于上部结构恒载而在墩台身各节点产生的内力',/," + rule + "'============')",
              dead_load_displacements(c), 1);
    pier_case(c, "(/,10X,'由于上部结构单位温升而在墩台身各节点产生的内力',/," + rule + "'========')",
              temperature_displacements(c, 48, "  由于上部结构均匀温升 1°Ｃ而在墩台和跨中截面产"), 0);
    for (const char* mode : {"(模式一)", "(模式二)"})
        pier_case(c, "(/,10X,'由于上部结构日照温差" + std::string(mode) + "而在墩台身各节点产生的内力',/," + rule + "'============')",
                  temperature_displacements(c, 22, "  由于上部结构竖向温度"), 0);
    ftn::write_list(kLog);
    ftn::write_list(kLog);
    ftn::write(kLog, "('       由于上部结构单位温升、单位日照温差、恒载作用',' 产生的墩台内力',/,/,20X,'       列于文件 *.333',/,/)");
    ftn::close(k001);
    ftn::close(k333read);
    ftn::close(kPILread);
    ftn::close(k334);
}

}  // namespace tuz
