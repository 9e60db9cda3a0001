// The files moyx writes: the report .MOY, the tendon stress file .MO1 (80-character records at
// numbers planned by pass 1) and the scratch file .STR, which pass 2 reads back by record number.
#include <string>
#include <vector>

#include "engines/moyx/moyx.h"
#include "runtime/fortran/io.h"

namespace moyx {

int32_t number_records(int32_t n) { return (n - 1) / 20 + 1; }
int32_t stress_records(int32_t n) { return (n - 1) / 6 + 1; }

int32_t tendon_block_records(int32_t LMAX) { return LMAX / 8 + 2; }

void write_report_heading(const Common& c) {
    ftn::write(kMOY,
               "(/,/,'          ==================================','=========================',/,/,16X,"
               "' 桥    名  :   ',2A16,/,16X,' 文 件 名  :   ',1A4,'.MOY',/,16X,"
               "'_______________________________________________',/,/,'          ======================================="
               "','====================',/,/)",
               c.title1, c.title2, c.project.entry.main_name);
}

void write_scratch_heading() {
    ftn::write(kSTR,
               "('计算并记录：',/,'计算阶段号',/,'    主梁号',/,'        截面号',/,'            安装钢索数',/,"
               "'            安装钢索号',/,'            安装钢索位置由使用荷载产生的的混凝土','最大拉应力KN/M**2')");
}

int32_t stress_record(const Common& c, int32_t NST, int32_t JJG, int32_t k) {
    const int32_t node = 3 + c.nsn1 + c.nsn2;
    const int32_t girder = (c.M + 1) * node + 2;
    const int32_t L1 = (NST - c.NSTD2() - 1) * (c.NG_TRUE * girder + 2) + 9;
    const int32_t L2 = (JJG - 1) * girder + 2;
    const int32_t L3 = (k - 1) * node;
    return L1 + L2 + L3;
}

float READSTRESS(const Common& c, int32_t NST, int32_t JJG, int32_t KT, int32_t k) {
    if (NST <= c.NSTD2()) return 0;
    const int32_t L0 = stress_record(c, NST, JJG, k);
    int32_t NT_JJG = 0;
    ftn::read_rec(kSTR, L0 + 3, "(1I4)", NT_JJG);
    std::vector<int32_t> KT_JJG(static_cast<std::size_t>(std::max(NT_JJG, 0)));
    std::vector<float> S(KT_JJG.size());
    if (NT_JJG > 0) {
        ftn::read_rec(kSTR, L0 + 4, "(20I4)", KT_JJG);
        ftn::read_rec(kSTR, L0 + 4 + c.nsn1, "(6E13.6)", S);
    }
    for (std::size_t j = 0; j < KT_JJG.size(); ++j)
        if (KT_JJG[j] == KT) return S[j];
    // The tendon is installed but has no stress at this node: it is taken as free of service
    // stress, and the log says so rather than pass on the value of another tendon.
    ftn::write(kLog, "(' 计算阶段',I4,' 主梁行',I4,' 节点',I5,' 钢索',I4,' 在 .STR 中无记录, 使用荷载应力取 0')", NST,
               JJG, k, KT);
    return 0;
}

}  // namespace moyx
