// The first pier result file .555 of wul: its head, the live-load rows of every pier top, and the
// deflections and rotations of the support and mid-span sections.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include "engines/shared/deflection_summary.h"
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul::detail {

bool in_555(const Data& d, Load load) { return load != kSpecial || d.g.LD3 >= 1; }

// ---- .555 ---------------------------------------------------------------------------------

void write_555_head(const Data& d) {
    ftn::write_list(k555, "WUL");
    ftn::write(k555, "('          ***************************************','*********************')");
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, "(10X,'*',5X,1A48,5X,'*',/,29X,'有关墩台的活载计算结果',/,29X,'文件名：',1A4,'.555')", d.title,
               d.project.entry.main_name);
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, "('          ***************************************','*********************')");
    ftn::write(k555, "(/,/,'   说明：本文件汇总了',/,'   (一)\t使用荷载作用下,上部结构相对于','墩台顶面的位移',/,"
                     "'   (二)\t活荷载','对墩台顶的作用力',/,'   (三)\t支点截面及跨中截面的','挠度与转角',/,/,"
                     "'   其中，墩台顶作用力符号定义如下：')");
    ftn::write(k555, "('   坐标轴: 与上部结构相同, 即',/,'     Y --- 竖轴, 向下为正;',/,'     Z --- 纵轴, 沿道路前进方向为正;',/,"
                     "'     X --- 横轴, 面向道路前进方向, 指向右为正;',/,/,'   对墩顶作用力或力矩矢量，与坐标轴方向一致者为正。',/,/,"
                     "'   汽车、挂车、特种挂车和人群按影响线最不利布置，','汽车已计入冲击 (挠度不计);',/,"
                     "'   VS 竖向力, TZ 绕纵轴弯矩, MS 绕横轴弯矩, QZ 沿纵轴剪力;',/,"
                     "'   每一行为同一种布置下的四个作用力;',/,'   第 1、2 行均为竖向力最大的候选布置,',/,"
                     "'   第 5、6 行均为竖向力最小的候选布置。',/,'   挠度以向下为正, 转角为截面绕纵轴的扭转角。',/)");
    ftn::write(k555, "(/,/,'  墩台中心相对桥梁设计中心、剪力中心的偏心(M):')");
    for (int k = 0; k < d.g.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k + 1, d.ED_C[z(k)], d.ED_SC[z(k)]);
    ftn::write(k555, "(/,/,'  支座重心相对桥梁设计中心、剪力中心的预设偏心(M):')");
    for (int k = 0; k < d.g.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k + 1, d.EB_C[z(k)], d.EB_SC[z(k)]);
}

void write_555_piers(const Data& d, const Results& r) {
    static const char* const titles[4] = {"(/,'(5-1) 汽车对墩顶',I3,' 的挠曲扭转作用力(已计入冲击)')",
                                          "(/,'(5-2) 挂车对墩顶',I3,' 的挠曲扭转作用力')",
                                          "(/,'(5-3) 特种挂车对墩顶',I3,' 的挠曲扭转作用力')",
                                          "(/,'(5-4) 人群对墩顶',I3,' 的挠曲扭转作用力')"};
    static const char* const labels[8] = {" VS 为最大时 ", " VS 为最大时 ", " TZ 为最大时 ", " MS 为最大时 ",
                                          " VS 为最小时 ", " VS 为最小时 ", " TZ 为最小时 ", " MS 为最小时 "};
    for (int u = 1; u <= d.g.NS; ++u) {
        ftn::write(k555, "(/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,' 墩台号 =',I3,'  ~~~~~~~~~~~~~~~~~~~~~~~~~~',/)",
                   u);
        int first = 0;
        while (d.isup_1[z(first)] != u) ++first;
        const int node = d.isup_2[z(first)];
        for (int load = 0; load < 4; ++load) {
            if (!in_555(d, static_cast<Load>(load))) continue;
            ftn::write(k555, titles[load], u);
            ftn::write(k555, "(/,'                     竖向力 VS    绕纵轴弯矩TZ  ','绕横轴弯矩MS  沿纵轴剪力QZ',/,"
                             "'                      (KN)           (KN*M)      ','  (KN*M)         (KN)')");
            const Rows rows = pier_rows(d, static_cast<Load>(load), r.piers[z(u - 1)], d.bsc1(node), d.bsc2(node));
            for (int j = 0; j < 8; ++j) {
                const auto& w = rows[z(j)];
                ftn::write(k555, "(2X,A13,2X,4E14.6)", labels[j], w[0], w[1], w[2], w[3]);
            }
        }
    }
    ftn::write(k555, "(/,/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@')");
}

// The live-load rows of one load at a support or mid-span section: the largest deflection,
// the largest and the least rotation, each with the other value of its placing, moved from
// the shear centre to the design centre line.
std::array<std::array<float, 2>, 3> deflection_rows(const Data& d, Load load, const Block& b, int node) {
    const float B1 = d.bsc1(node), B2 = d.bsc2(node), OFFS = d.XSC[z(d.type_of(node) - 1)];
    auto at = [&](const Floats& e, int q) {
        return across(load, d.g, d.wheel_span, d.DL, d.DR, e[z(q)], e[z(q + 1)], B1, B2, d.code_edition);
    };
    std::array<std::array<float, 2>, 3> L{};
    const AcrossPair a1 = at(b[0], 0), a2 = at(b[1], 2), a3 = at(b[2], 2);
    L[0] = {a1.max, a1.at_max.of(b[0][2], b[0][3])};
    L[1] = {a2.at_max.of(b[1][0], b[1][1]), a2.max};
    L[2] = {a3.at_min.of(b[2][0], b[2][1]), a3.min};
    for (auto& row : L) row[0] -= row[1] * OFFS;
    return L;
}

void write_555_deflections(const Data& d, const Results& r) {
    engine::write_deflection_heading(k555, false);
    for (int i = 0; i < d.listed(); ++i) {
        const int node = d.MIDISUP_2[z(i)];
        const bool mid = std::find(d.MID.begin(), d.MID.end(), node) != d.MID.end();
        engine::SectionDeflections rows{};
        rows[0] = {d.SUNDY[z(i)], d.SUNRZ[z(i)]};
        std::size_t k = 1;
        for (int load : {kVehicle, kTrailer, kCrowd})
            for (const auto& row : deflection_rows(d, static_cast<Load>(load), r.deflections[z(i)].block[z(load)], node))
                rows[k++] = row;
        engine::write_section_deflections(k555, node, mid, {d.DEFH2[z(2 * i)], d.DEFH2[z(2 * i + 1)]}, std::nullopt, rows);
    }
    ftn::write(k555, "(A)", std::string(70, '='));
}

}  // namespace wul::detail
