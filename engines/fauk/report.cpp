// The stress report .AUK: the allowable stresses, the rules of the checks, and per stage and
// girder the stress tables with the sections that exceed. The launcher's text viewer and the
// stress viewer find their way through it by the beginnings of the separators ("$$$$$$",
// "%%%%%%%%"), the stage headings ("@@@@@@@@") and the girder headings ("    主梁").
#include <string>

#include "engines/fauk/fauk.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/io.h"

namespace fauk {

namespace {

void write_separator(char c) {
    ftn::write(kAUK, "(/,A,/)", std::string(60, c));
}

}  // namespace

void write_header(const Fauk& f) {
    ftn::write(kAUK,
               "('        ━━━━━━━━━━━━━━━━━━━━━━━',/,'                   桥    名 :  ',1A16,/,"
               "'                   文 件 名 :  ',1A4,'.AUK',/,'        ━━━━━━━━━━━━━━━━━━━━━━━')",
               f.title, f.project.entry.main_name);
}

void write_allowable(const Allowable& a) {
    ftn::write(kAUK, "(' 混凝土的许可压应力           Ra=',F10.4,' (Mpa)',/,' 混凝土的许可拉应力           Rl=',F10.4,"
                     "' (Mpa)')",
               a.Ra, a.Rl);
    if (a.standard_tension) ftn::write(kAUK, "(' (.0P1 未给出混凝土的许可拉应力, A 类部分预应力取 Rl = -0.8 Rlb)')");
    ftn::write(kAUK,
               "(/,' 混凝土主拉应力、主压应力计算依据:',/,'     公路',A1,'桥规 JTJ023-85',A1,"
               "'  公式 5.2.17-1,5.2.17-2',/,' 对于每个主梁的每个计算截面, 计算从梁顶、形心、梁底',/,"
               "'         3 个水平位置处的主拉、主压应力',/,' 符号: 拉应力为 - 、压应力为 +')",
               "\"", "\"");
}

void write_stage_split(const StageCounts& c) {
    ftn::write(kAUK, "(' 前',I3,' 个计算阶段定义为施工阶段。',' 后',I3,' 个计算阶段定义为使用阶段。')", c.NSTD2,
               c.NSTAGE - c.NSTD2);
}

void write_construction_rules() {
    write_separator('$');
    ftn::write(kAUK,
               "(' 施工状态应力检算原则:',/,'  (1)只考虑恒载 (不包括桥面铺装恒载) 和预应力的联合效应',/,4X,"
               "' 正应力     σhx = ((Fxd+Fxp)/A - (Mxd+Mxp)*Y1/I)/1000',/,4X,"
               "' 竖应力     σhy = Fy/B/d/1000 (对于顶面和底面, 取σy=0',/,4X,' 竖向剪应力 τ  = (Qyd +Qyp)*S/B/I',/,4X,"
               "' --主梁横截面所受轴向力 (KN), 包括恒载和预应力所产生的',/,4X,"
               "' Fxd,Mxd,Qyd-- 恒载产生的轴向力(KN),弯矩(KNM),剪力(KN)',/,4X,"
               "' Fxp,Mxp,Qyp-- 预应力产生的轴向力(KN),弯矩(KNM),剪力(KN)',/,4X,' Fxd,Mxd,Qyd,Fxp,Mxp,Qyp 的取值:',/,4X,"
               "'    对于非锚固且非支点截面, 取截面两侧的平均值',/,4X,'    对于锚固截面或支点截面, 分别取截面两侧的值')");
    ftn::write(kAUK,
               "(4X,' A--主梁横截面全面积 (M**2)',/,4X,' Y1--- 主梁计算点对形心的竖直坐标(形心以下为正)(M)',/,4X,"
               "' I---- 考虑有效宽度的主梁横截面主惯性矩 (M**4)',/,4X,' Fy--- 一个腹板内一道竖向预应力筋的拉力(KN)',/,4X,"
               "' B---- 腹板厚(M)',/,4X,' d---- 每道竖向预应力筋的间距(M)',/,4X,' S/B/I -- 沿梁高5个点的值, 从 *.SE4 读来',/,4X,"
               "' 应力单位--(Mpa)',/,'  (2)对于锚固截面或支点截面, 则同时验算截面左、截面右',/,"
               "'  (3)施工阶段的恒载内力和预应力内力读自文件 *.GEL')");
    write_separator('$');
}

void write_service_rules() {
    write_separator('%');
    ftn::write(kAUK,
               "(' 使用阶段应力检算原则:',/,'  (1)考虑全部恒载、活载和预应力的联合效应',/,"
               "'  (2)恒载、活载的组合按容许应力法, 见文件 *.664, 即:',/,'     组合 1: 恒+汽+冲击力',/,"
               "'     组合 2: 恒+汽+冲击力+温升温降+日照+支座沉降',/,'     组合 3: (恒+挂)/1.2',/,"
               "'     如有特挂, 组合 4: (恒+特挂)/1.2',/,'     预应力内力读自文件 *.GEL',/,'  (3)只验算各计算截面的主应力',/,"
               "'  (4)若计算截面有锚固点, 则同时验算锚固点左、右截面')");
    ftn::write(kAUK,
               "('  (5)主应力有关公式:',/,4X,' 正应力     σhx = ((Fxl+Fxp)/A - (Mxl+Mxp)*Y1/I +',' σself)/1000',/,4X,"
               "' 竖应力     σhy = Fy/B/d/1000 (对于顶面和底面, 取σy=0',/,4X,' 竖向剪应力 τ  = (Qyd +Qyp)*S/B/I',/,4X,"
               "' Fxl,Mxl,Qyl -- 恒载和可变荷载产生的轴向力,弯矩,剪力',/,4X,' Fxp,Mxp,Qyp -- 预应力产生的轴向力,弯矩,剪力',/,4X,"
               "' Fxd,Mxd,Qyd 的取值:',/,4X,'     Mxl,Qyl -- *.664 文件情况 1 至情况 6 的值,',/,4X,"
               "'     Fxl -- 若 Mxl,Qyl 为组合 1、3、4, Fxl 取恒载轴向力',/,4X,'     Fxl -- 若 Mxl,Qyl 为组合 2, Fxl 取 *.664 文件中的',"
               "4X,'Fmax、Fmin,',/,4X,' σself -- 日照产生的纵向自应力, 读自文件 *.SE4,',/,4X,"
               "'     若 Mxl,Qyl 为组合 1、3、4, σself 取 0,',/,4X,'     若 Mxl,Qyl 为组合 2, σself 取两种日照模式下最不利者,',/,"
               "'  (6)分别验算沿梁高 5 个水平位置、每个位置在 6 (*2)(*2) 最多',' 24 种工况下的',/,"
               "'  主应力, 取最不利者在下列表中输出。')");
    ftn::write(kAUK,
               "(4X,' Fxp,Mxp,Qyp 的取值:',/,4X,'    对于非锚固且非支点截面, 取截面两侧的平均值',/,4X,"
               "'    对于锚固截面或支点截面, 分别取截面两侧的值',/,4X,' A--主梁横截面全面积 (M**2)',/,4X,"
               "' Y1--- 主梁计算点对形心的竖直坐标(形心以下为正)(M)',/,4X,' I---- 考虑有效宽度的主梁横截面主惯性矩 (M**4)',/,4X,"
               "' Fy--- 每道竖向预应力筋的拉力(KN)',/,4X,' B---- 腹板厚(M)',/,4X,' d---- 每道竖向预应力筋的间距(M)',/,4X,"
               "' Qyl-- 使用阶段恒载和可变荷载产生的剪力 (KN)',/,4X,' Qyp-- K 时段末的预应力剪力   (KN)',/,4X,"
               "' S/B/I -- 沿梁高5个点的值, 从 *.SE4 读来',/,4X,' 应力单位--(Mpa)')");
    ftn::write(kAUK, "(/,'    输出主应力列表中的“荷载情况”数值，是指',' *.664 文件情况 1 至情况 6 ')");
    write_separator('%');
}

void write_stage_heading(int unit, int32_t s, bool construction) {
    ftn::write(unit,
               construction ? "(/,'@@@@@@@@@@@ 计算时段',I3,' (施工阶段) 应力检算 @@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/)"
                            : "(/,'@@@@@@@@@@@ 计算时段',I3,' (使用阶段) 应力检算 @@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/)",
               s);
}

void write_girder_heading(int32_t girder, bool construction) {
    ftn::write(kAUK, "('    主梁',I4,'  ',A)", girder, std::string(construction ? 33 : 31, '='));
}

void write_table_heading(bool construction) {
    if (construction)
        ftn::write(kAUK,
                   "('   截面    到梁顶距离     最小正应力    最大正应力','     最小主应力     最大主应力',/,"
                   "'              (M)          (Mpa)        (Mpa)         (Mpa)','          (Mpa)')");
    else
        ftn::write(kAUK,
                   "('   截面 距梁顶  最小正应力 情况   最大正应力 情况','   最小主应力 情况   最大主应力 情况',/,"
                   "'          (M)      (Mpa)            (Mpa)        ','    (Mpa)            (Mpa)')");
}

void check_row(const char* file, int32_t node, int32_t K, std::initializer_list<RowField> fields) {
    const std::string point = "截面 " + std::to_string(node) + " 检算点 " + std::to_string(K) + " 的";
    for (const RowField& f : fields)
        engine::check_field(point + f.name, file, f.edit, f.value, "请检查截面、荷载、预应力和钢材数据 *.0P9");
}

void write_construction_row(int32_t K, int32_t node, float depth, const PointStress& p) {
    check_row(".AUK", node, K,
              {{"到梁顶距离", "F14.4", depth},
               {"最小正应力", "F14.4", p.smallest},
               {"最大正应力", "F14.4", p.largest},
               {"最小主应力", "F14.4", p.SZL},
               {"最大主应力", "F14.4", p.SZA}});
    if (K == 1) ftn::write(kAUK, "(I6,5F14.4)", node, depth, p.smallest, p.largest, p.SZL, p.SZA);
    else ftn::write(kAUK, "(6X,5F14.4)", depth, p.smallest, p.largest, p.SZL, p.SZA);
}

void write_service_row(int32_t K, int32_t node, float depth, const Extremes& x) {
    check_row(".AUK", node, K,
              {{"到梁顶距离", "F6.3", depth},
               {"最小正应力", "F12.3", x.smallest(K)},
               {"最大正应力", "F12.3", x.largest(K)},
               {"最小主应力", "F12.3", x.SZL(K)},
               {"最大主应力", "F12.3", x.SZA(K)}});
    const char* rest = "F6.3,F12.3,I5,F12.3,I5,F12.3,I5,F12.3,I5)";
    const std::string format = std::string(K == 1 ? "(I6," : "(6X,") + rest;
    if (K == 1)
        ftn::write(kAUK, format, node, depth, x.smallest(K), x.row_smallest(K), x.largest(K), x.row_largest(K), x.SZL(K),
                   x.row_SZL(K), x.SZA(K), x.row_SZA(K));
    else
        ftn::write(kAUK, format, depth, x.smallest(K), x.row_smallest(K), x.largest(K), x.row_largest(K), x.SZL(K),
                   x.row_SZL(K), x.SZA(K), x.row_SZA(K));
}

void write_exceedances(int32_t girder, const std::vector<int32_t>& compression, const std::vector<int32_t>& tension) {
    if (!compression.empty()) {
        ftn::write(kAUK, "(' 本主梁',I4,' 主压应力超限截面:  ')", girder);
        ftn::write(kAUK, "(10I6)", compression);
    }
    if (!tension.empty()) {
        ftn::write(kAUK, "(' 本主梁',I4,' 主拉应力超限截面:  ')", girder);
        ftn::write(kAUK, "(10I6)", tension);
    }
    if (compression.empty() && tension.empty()) ftn::write(kAUK, "(' 本主梁',I4,' 没有超限应力。  ')", girder);
    ftn::write(kAUK,
               "(/,' 注：      梁顶最小正应力、最大正应力和','梁底最小正应力、最大正应力四点围成的四边形区域，',/,"
               "'是沿梁高各点正应力值出现的区域')");
}

}  // namespace fauk
