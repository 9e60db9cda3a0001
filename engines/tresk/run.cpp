// The run of tresk: the general data, the supports and computing sections, the support
// reactions, then per represented girder the kern and envelope tables and the prestress and
// bundle tables of .MIN.
#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engines/shared/curves.h"
#include "engines/tresk/tresk.h"
#include "runtime/fortran/io.h"

namespace tresk {

using engine::skip;

namespace {

constexpr int k0AA = 11, k0A4 = 12, k333 = 13, kLD1 = 14, kPDA = 15, kMIN = 16, k664 = 17, kTRS = 18;

// .0AA with the represented girders of .0A4: the bridge name, the counts, the load class and
// the element lengths.
void read_general_data(Tresk& t) {
    ftn::open(k0AA, t.project.file(".0AA"), ftn::Status::Old);
    ftn::read(k0AA, "(1A16)", t.title);
    engine::read_general_values(k0AA, t);
    t.girders = engine::represented_girders(t.project, k0A4, t.NG);
    t.NG = t.girders.NG;
    skip(k0AA);
    if (t.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", kMaxSupports}, isup_2{"isup_2", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Ints KTS{"KTS", kMaxNodes};
    Vec RR0{"RR0", kMaxNodes};
    engine::read_node_lists(k0AA, isup.section(1, t.NS), isup_2.section(1, t.NS_2), isup_1.section(1, t.NS_2),
                            KTS.section(1, t.M + 1), RR0.section(1, t.M + 1), t.LL.section(1, t.M));
    ftn::close(k0AA);
}

// .333: the supports of the analysis, the computing sections and the support restraints.
// The supports and sections index the node tables (an inner support its neighbours too), the
// section count the section tables: another is refused where it is read.
void read_supports_and_sections(Tresk& t) {
    ftn::open(k333, t.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(k333, 16, "   计算墩台信息 ");
    const engine::ReadPlace supports = engine::next_read(k333);
    for (int k = 1; k <= t.NS_2; ++k) ftn::read_list(k333, t.INS(k, 1), t.INS(k, 2));
    engine::check_support_table(supports.ended(k333), t.INS, t.NS_2, t.M);
    skip(k333, 3);
    ftn::read_list(k333, t.NI);
    engine::refuse_outside(engine::last_read(k333), "计算截面数 NI", t.NI, 1, kMaxNodes);
    skip(k333);
    for (int i = 1; i <= t.NI; ++i) {
        int32_t span = 0;
        ftn::read_list(k333, t.ISEC(i), span);
        engine::refuse_outside(engine::last_read(k333), "ISEC(" + std::to_string(i) + ")", t.ISEC(i), 1, t.M + 1);
    }
    ftn::scan_key(k333, 16, " 截面号       竖");
    for (int k = 1; k <= t.NS_2; ++k) {
        float vertical = 0, longitudinal = 0;
        ftn::read_list(k333, t.SNODE(k), vertical, t.RX(k), longitudinal);
        engine::check_girder_node(engine::last_read(k333), "墩台" + std::to_string(k) + " 的截面号", t.SNODE(k), t.M);
    }
    ftn::close(k333);
}

// .LD1: the support value VSH of each support.
void read_support_values(Tresk& t) {
    ftn::open(kLD1, t.project.file(".LD1"), ftn::Status::Old);
    ftn::scan_key(kLD1, 16, " (VSH(I),MSH(I),");
    Vec triples{"VSH,MSH,TSH", 3 * kMaxSupports};
    ftn::read_list(kLD1, triples.section(1, 3 * t.NS_2));
    for (int k = 1; k <= t.NS_2; ++k) t.VSH(k) = triples(3 * k - 2);
    ftn::close(kLD1);
}

void write_banner(const Tresk& t) {
    ftn::write(kMIN,
               "(/,/,'          ***************************************','********************',/,10X,'*',57X,'*',/,"
               "10X,'*',57X,'*',/,10X,'*',4X,' 桥  名: ',1A16,'  本文件名: ',1A4,'.MIN',/,10X,'*',57X,'*',/,"
               "10X,'*',8X,' 计算为保证不出现拉应力所需最小预加力   ',9X,'*',/,10X,'*',57X,'*',/,10X,'*',57X,'*',/,"
               "'          ***************************************','********************',/,/)",
               t.title, t.project.entry.main_name);
}

// The kern depths and the envelope of every node of one girder.
void write_geometry_table(Tresk& t, int32_t JGN) {
    ftn::write(kMIN,
               "(/,'         主梁',I3,' 各截面的几何数据',/,"
               "'============================================================',/,"
               "'  截面   梁顶到上核心  梁顶到下核心','      最大弯矩        最小弯炬',/,"
               "'             (M)           (M)     ','       (KN*M)          (KN*M)')",
               JGN);
    for (int J = 1; J <= t.M + 1; ++J)
        ftn::write(kMIN, "(I6,1F13.4,1F14.4,2F16.4)", J, t.KTKB(J, 1), t.KTKB(J, 2), t.MMAX(J), t.MMIN(J));
}

// Values of nodes 1..n in rows of `per` with the first and last node of each row.
template <class Values>
void write_rows(int32_t n, int per, const std::string& values_format, Values& values) {
    int32_t rows = n / per;
    if (per * rows < n) ++rows;
    for (int32_t r = 1; r <= rows; ++r) {
        const int32_t first = per * r - per + 1, last = std::min(per * r, n);
        ftn::write(kMIN, "(I3,'--',I3," + values_format + ")", first, last, values.section(first, last));
    }
}

void write_prestress_tables(Tresk& t, int32_t A, float P, float PW) {
    Vec F{"F", kMaxNodes};
    Ints NB{"NB", kMaxNodes};
    std::vector<int32_t> limited;
    ftn::write(kMIN,
               "(/,' 主梁',I4,' 各截面所需最小有效预加力 F (KN)',/,' 截面--截面                     最小有效预加力')",
               A);
    for (int J = 1; J <= t.M + 1; ++J) {
        if (!(t.KTKB(J, 2) > t.KTKB(J, 1)))
            engine::refuse(" 主梁" + std::to_string(t.girders.G_NUMBER(A)) + " 截面" + std::to_string(J) +
                           " 的下核心 KB 不低于上核心 KT, 上下核心距不大于零, 无法估算最小有效预加力");
        const LeastForce least = least_force(t.MMAX(J), t.MMIN(J), t.KTKB(J, 1), t.KTKB(J, 2), t.H(J));
        F(J) = least.F;
        if (least.limited) limited.push_back(J);
        if (t.LD1 == 3 || t.LD1 == 4) F(J) = F(J) * 1.1764705f;
        NB(J) = NGANG(F(J), PW);
    }
    write_rows(t.M + 1, 5, "5F13.1", F);
    ftn::write(kMIN, "(/,' 各截面所需束数( 控制张拉力',F9.1,' KN  预估损失30%)',/,' 截面--截面              最少束数')", P);
    write_rows(t.M + 1, 10, "10I6", NB);
    ftn::write(kMIN, "(/,' 钢束重心须在梁内 (距梁顶、梁底各不小于',F5.2,' M), 由此控制最小有效预加力的截面:')",
               kTendonCover);
    if (limited.empty()) ftn::write(kMIN, "('    无')");
    for (std::size_t i = 0; i < limited.size(); i += 10) {
        std::string line;
        for (std::size_t k = i; k < std::min(limited.size(), i + 10); ++k)
            line += ftn::write_text("(I6)", limited[k]);
        ftn::write(kMIN, "(A)", line);
    }
}

}  // namespace

LeastForce least_force(float Mmax, float Mmin, float KT, float KB, float h) {
    LeastForce r{(Mmax - Mmin) / (KB - KT), false};
    if (!(h > 0.0f)) return r;
    // dp ≤ h - cover under the largest moment, dp ≥ cover under the least one.
    const float deepest = h - kTendonCover, highest = kTendonCover;
    const auto raise = [&](float F) {
        if (F > r.F) r = {F, true};
    };
    if (Mmax > 0.0f && deepest > KT) raise(Mmax / (deepest - KT));
    if (Mmin < 0.0f && KB > highest) raise(-Mmin / (KB - highest));
    return r;
}

int32_t NGANG(float A, float B) {
    const float q = A / B;
    const auto n = static_cast<int32_t>(q);
    return static_cast<float>(n) < q ? n + 1 : n;
}

void KERN12(Tresk& t, int32_t JGN) {
    ftn::rewind(kPDA);
    const int32_t NG = t.NG;
    Vec values{"PDA", 2 * 48};
    for (int32_t node = 1; node <= t.M + 1; ++node) {
        ftn::scan_key(kPDA, 16, " THETA--主座标轴");
        float THETA = 0;
        ftn::read_list(kPDA, THETA);
        float HVI = 0;
        int list = 0;
        for (int32_t count : {NG, NG, NG, NG, 2 * NG, 2}) {  // YCI, ALPHA, HVI, VCI, T1T2, USC VSC
            skip(kPDA);
            ftn::read_list(kPDA, values.section(1, count));
            ++list;
            if (list == 3) HVI = values(JGN);
            if (list == 5) {  // the girders' pairs of top and bottom slab thickness
                const float h = HVI + 0.5f * (values(2 * JGN - 1) + values(2 * JGN));
                t.H(node) = h > 0.0f ? h : 0.0f;
            }
        }
        skip(kPDA);
        ftn::read_list(kPDA, values.section(1, NG));
        t.KTKB(node, 1) = values(JGN);
        skip(kPDA);
        ftn::read_list(kPDA, values.section(1, NG));
        t.KTKB(node, 2) = values(JGN);
    }
}

void MAXMIN(Tresk& t, int32_t A) {
    Vec MA{"MA", kMaxNodes}, MB{"MB", kMaxNodes};
    for (int32_t i = 1; i <= t.NI; ++i) {
        const int32_t base = 27 * ((A - 1) * t.NI + i - 1) + 18;
        int32_t row = 0, number = 0;
        ftn::read_rec(k664, base + 19, "(2I4,2X,1E14.6)", row, number, MA(i));
        engine::refuse_record_actions(k664, base + 19, {MA(i)});
        ftn::read_rec(k664, base + 20, "(2I4,2X,1E14.6)", row, number, MB(i));
        engine::refuse_record_actions(k664, base + 20, {MB(i)});
    }
    Ints S{"S", kMaxSupports};
    for (int32_t k = 1; k <= t.NS_2; ++k) S(k) = static_cast<int32_t>(t.SNODE(k));
    t.X(1) = 0;
    for (int32_t J = 2; J <= t.M + 1; ++J) t.X(J) = t.X(J - 1) + t.LL(J - 1);

    // Within each span: the spline through its computing sections at its interior nodes, a
    // constant through a single section.
    Vec xs{"XS", kMaxNodes}, ya{"MA", kMaxNodes}, yb{"MB", kMaxNodes}, s{"S2", kMaxNodes};
    Vec xx{"X", kMaxNodes}, outa{"MMAX", kMaxNodes}, outb{"MMIN", kMaxNodes};
    for (int32_t k = 1; k <= t.NS_2 - 1; ++k) {
        int32_t CNT = 0;
        for (int32_t i = 1; i <= t.NI; ++i) {
            if (S(k) < t.ISEC(i) && t.ISEC(i) < S(k + 1)) {
                ++CNT;
                xs(CNT) = t.X(t.ISEC(i));
                ya(CNT) = MA(i);
                yb(CNT) = MB(i);
            }
        }
        const int32_t NOUT = S(k + 1) - S(k) - 1;
        if (NOUT <= 0) continue;
        if (CNT == 0)
            engine::refuse(" 第" + std::to_string(k) + "跨 (截面" + std::to_string(S(k)) + "--" +
                           std::to_string(S(k + 1)) + ") 内没有计算截面, 无法给出该跨的弯矩包络");
        for (int32_t n = 1; n <= NOUT; ++n) xx(n) = t.X(S(k) + n);
        if (CNT == 1) {
            for (int32_t n = 1; n <= NOUT; ++n) outa(n) = ya(1), outb(n) = yb(1);
        } else {
            engine::SPRI(CNT, xs, ya, s, NOUT, xx, outa);
            engine::SPRI(CNT, xs, yb, s, NOUT, xx, outb);
        }
        for (int32_t n = 1; n <= NOUT; ++n) {
            t.MMAX(S(k) + n) = outa(n);
            t.MMIN(S(k) + n) = outb(n);
        }
    }

    // Over a support the envelope drops by the rounding of the support reaction of one girder
    // spread over the elements either side.
    auto drop = [&](int32_t support, float a, float b) {
        return engine::peak_allowance(t.VSH(support) / static_cast<float>(t.NG), a, b);
    };
    for (int32_t k = 1; k <= t.NS_2; ++k) {
        if (t.INS(k, 2) == 1 || t.INS(k, 2) == t.NS_2) continue;
        const int32_t c = t.INS(k, 1);
        const float DM = drop(k, t.LL(c - 1), t.LL(c));
        t.MMAX(c) = std::min(t.MMAX(c - 1), t.MMAX(c + 1)) - DM;
        t.MMIN(c) = std::min(t.MMIN(c - 1), t.MMIN(c + 1)) - DM;
    }
    if (t.RX(1) != 0) {
        const float DM = drop(1, t.LL(1), t.LL(1));
        t.MMAX(1) = t.MMAX(2) - DM;
        t.MMIN(1) = t.MMIN(2) - DM;
    } else {
        t.MMAX(1) = t.MMIN(1) = 0;
    }
    const int32_t last = t.M + 1;
    if (t.RX(t.NS_2) != 0) {
        const float DM = drop(t.NS_2, t.LL(t.M), t.LL(t.M));
        t.MMAX(last) = t.MMAX(t.M) - DM;
        t.MMIN(last) = t.MMIN(t.M) - DM;
    } else {
        t.MMAX(last) = t.MMIN(last) = 0;
    }
}

void run() {
    Tresk t;
    t.project = engine::start("TRSK");
    read_general_data(t);
    read_supports_and_sections(t);
    read_support_values(t);
    ftn::open(kPDA, t.project.file(".PDA"), ftn::Status::Old);
    ftn::open(kMIN, t.project.file(".MIN"), ftn::Status::Unknown);
    ftn::open(k664, t.project.file(".664"), ftn::Status::Old, {.access = ftn::Access::Direct, .recl = 80});

    write_banner(t);
    for (int32_t A = 1; A <= t.girders.NG_TRUE; ++A) {
        const int32_t JGN = t.girders.G_NUMBER(A);
        KERN12(t, JGN);
        MAXMIN(t, A);
        write_geometry_table(t, JGN);
    }
    ftn::write(kMIN,
               "(/,/,'  最小有效预加力估算公式:',/,'      最小有效预加力=(最大弯矩 -最小弯矩)/上下核心距',/,/,"
               "'  钢束根数估算公式:',/,'      各截面所需束数=所需最小有效预加力/0.7/','输入的一束钢束控制张拉力',/,"
               "'      上式中除以0.7相当于预估损失 30%',/,/,'  输入的一束 (一个预留孔道内) 钢束的控制张拉力 (KN):')");

    ftn::open(kTRS, t.project.file(".TRS"), ftn::Status::Old);
    float P = 0;
    ftn::read_list(kTRS, P);
    ftn::close(kTRS);
    if (!(P > 0)) engine::refuse(" .TRS 中一束钢束的控制张拉力 P 不大于零, 无法估算所需束数");
    const float PW = 0.7f * P;
    ftn::write(kMIN, "(4X,1F10.2,'  Kn',/,/)", P);

    for (int32_t A = 1; A <= t.girders.NG_TRUE; ++A) {
        KERN12(t, t.girders.G_NUMBER(A));
        MAXMIN(t, A);
        write_prestress_tables(t, A, P, PW);
    }
    ftn::close(kMIN);
    ftn::close(k664);
    ftn::close(kPDA);
    ftn::write(ftn::kConsole, "(/,/,' 请打开文件  ',1A4,'.MIN 了解各主梁各截面所需的钢索数',/,/)", t.project.entry.main_name);
    engine::write_stop_line();
}

}  // namespace tresk
