// The text of nagi's result files: the banners and heads of the tendon report .ACT and the stage
// action file .NAG and the per-tendon part of .ACT.
#include <cmath>
#include <string>

#include "engines/nagi/nagi.h"
#include "engines/shared/frame.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/io.h"

namespace nagi {

namespace {

// A tendon to be jacked at both ends whose anchored tensions never change over.
constexpr const char* kTooShort =
    "(/,'  主梁',I3,' 钢索',I3,' 长度太短, 不须两端张拉,',' 请修改原始数据文件 *.PRE。',/,"
    "'  程序暂时按节点号小的一端张拉计算钢索作用力和拉伸长度、','超张拉后放松长度。',/)";

// A value of a tendon's part of .ACT leaves a blank before it in its field, so that moyx and sklo
// read the fields apart: one that fills its field, or that the field cannot hold, is refused,
// naming it, before anything of the tendon is written.
void check_field(int32_t g, int32_t k, const char* what, const char* field, float value) {
    engine::check_field("主梁 " + std::to_string(g) + " 钢索 " + std::to_string(k) + " 的" + what, ".ACT", field,
                        value, "请检查预应力设计数据 *.0P1、钢索数据 *.0P2 和钢索坐标 *.YYY");
}

void check_tendon_fields(int32_t g, int32_t k, const Tendon& t, const Friction& f) {
    check_field(g, k, "钢索有效长度 (M)", "F10.4", f.ELEN);
    check_field(g, k, "全索空间转角(弧度)", "F10.6", f.SANG);
    check_field(g, k, "钢索横截面积(CM**2)", "F10.4", t.AREA);
    for (int32_t J = t.M1; J <= t.M2; ++J) {
        check_field(g, k, "钢索竖座标 Y", "F15.4", t.YTEN(J));
        check_field(g, k, "初始张力", "F15.4", f.TTEN(J));
    }
    for (int i = 1; i <= 4; ++i) check_field(g, k, "张拉端伸长量 (MM)", "F10.4", f.ELONG[i]);
    for (int i = 1; i <= 2; ++i) check_field(g, k, "超张拉后放松量 (MM)", "F10.4", f.RELEASE[i]);
}

void banner(int unit, const std::string& main_name, const char* extension) {
    ftn::write(unit,
               std::string("(/,/,20X,'@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,/,20X,'        文件名:  ',1A4,'") +
                   extension + "',/,/,20X,'@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,/)",
               main_name);
}

// The losses that the actions count; the rule of the tendons tensioned in turn in the symbols
// of the project's code edition; what a tendon taken out gives back.
void losses_considered(int unit, int32_t edition) {
    const std::string rule = edition == 1 ? "按 JTG D62-2004 第 6.2.5 条: σl4 = (m-1)/(2m)·αEp·σpc, αEp = Ep/Ec"
                                          : "按 JTJ 023-85: σs4 = (m-1)/(2m)·ny·σh, ny = Ey/Eh";
    const std::string stress = edition == 1 ? "σpc" : "σh";
    ftn::write(unit,
               "(/,'  在计算每一主梁内钢索对该主梁的作用力时, 考虑了:',/,'  ①钢筋应力摩擦损失',/,"
               "'  ②锚具变形、钢筋回缩和接缝压缩值产生的钢筋应力损失',/,'  ③钢筋的松弛产生的钢筋应力损失',/,/,"
               "'  如果程序段 JX.EXE 已被运行过, 则还考虑了:',/,'  ④混凝土弹性压缩产生的钢筋应力损失 ',/,"
               "'  ⑤混凝土收缩和徐变产生的钢筋应力损失 ',/,/,'  不论程序段 JX.EXE 是否已被运行过, 都考虑了:',/,"
               "'  ⑥同一施工阶段内逐根张拉的钢索, 后张拉钢索使先张拉钢索产生的混凝土弹性压缩损失',/,'    " +
                   rule + "',/,'    m 为通过该单元的本阶段钢索根数, " + stress +
                   " 为这 m 根钢索(扣除摩擦、回缩损失后)在其重心处产生的混凝土法向应力',/,"
                   "'    m 和 " + stress + " 按整体构件计: 箱梁、弧底箱梁、板梁和现浇 T 梁取全截面各梁肋的钢索和截面,',/,"
                   "'    预制 T 梁和空心板各梁只计本梁',/,"
                   "'  拆除的钢索放松其当时的张力, 即锚固后的张力减去以上各项损失; 其余钢索因此恢复的',/,"
                   "'    混凝土弹性压缩, 由 JX.EXE 该阶段的应变计入④')");
}

}  // namespace

void write_report_heads(Common& c) {
    const std::string& name = c.project.entry.main_name;
    banner(kLog, name, ".ACT");
    banner(kACT, name, ".ACT");
    banner(kNAG, name, ".NAG");
    ftn::write(kACT,
               "('  计算原则:',/,'  ━━━━━━━━━━━━━━━━━━━━━━━━━━━━',/,"
               "'  (1)钢索有效长度、全索空间转角的计算考虑了梁的水平弯曲','和腹板倾斜',/,"
               "'  (2)钢索座标: 竖座标是从顶板顶面开始、垂直于梁底面向下量起',/,'为正, 横座标是沿桥梁设计中心线计算的。',/,/)");
    ftn::write_list(kACT, " 沿桥梁设计中心线, 各节点截面到截面 1 的距离 (M):");
    ftn::write(kACT, "(' Z=',5F10.4)", c.Z.section(1, c.M + 1));
    losses_considered(kACT, c.edition);
    losses_considered(kNAG, c.edition);
}

void WTENDON(Common& c, int32_t g, bool IPRINT, Friction& f) {
    std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
    for (int32_t k = 1; k <= static_cast<int32_t>(tendons.size()); ++k) {
        Tendon& t = tendons[static_cast<std::size_t>(k - 1)];
        FRIC(g, k, c.girder, c.loss, t, f);
        if (IPRINT) check_tendon_fields(g, k, t, f);
        if (IPRINT) {
            ftn::write_list(kACT, "    @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
            ftn::write(kACT,
                       "(I6,'  -------钢索号',/,2I6,' --起点截面、终点截面',/,F10.4,' ----钢索有效长度 (M)',/,"
                       "F10.6,' ----全索空间转角(弧度)',/,F10.4,' ----钢索横截面积(CM**2)')",
                       k, t.M1, t.M2, f.ELEN, f.SANG, t.AREA);
            ftn::write(kACT, "(' 钢索竖座标 Y (从顶板顶面开始并垂直梁底面向下量起为正):')");
            ftn::write(kACT, "(5F15.4)", t.YTEN.section(t.M1, t.M2));
        }
        if (f.ISHORT != 0) ftn::write(kLog, kTooShort, g, k);
        if (!IPRINT) continue;
        ftn::write(kACT, "(' 钢索在各截面的初始张力 (此时仅扣除了摩擦、回缩、松弛损失):')");
        ftn::write(kACT, "(5F15.4)", f.TTEN.section(t.M1, t.M2));
        if (t.left == t.right)
            ftn::write(kACT,
                       "(' 张拉端伸长量( 按超张拉系数',F5.3,' 计算 ):',/,' 左端=',F10.4,' MM','  右端=',F10.4,"
                       "' MM  (节点号小的一端首先张拉)',/,' 左端=',F10.4,' MM','  右端=',F10.4,"
                       "' MM  (节点号大的一端首先张拉)',/,' 超张拉后放松量:',/,' 左端=',F10.4,' MM','  右端=',F10.4,"
                       "' MM')",
                       c.loss.OVERT, f.ELONG[1], f.ELONG[2], f.ELONG[3], f.ELONG[4], f.RELEASE[1], f.RELEASE[2]);
        else
            ftn::write(kACT,
                       "(' 张拉端伸长量( 按超张拉系数',F5.3,' 计算 ):',/,' 左端=',F10.4,' MM','  右端=',F10.4,' MM',/,"
                       "' 超张拉后放松量:',/,' 左端=',F10.4,' MM','  右端=',F10.4,' MM')",
                       c.loss.OVERT, f.ELONG[1], f.ELONG[2], f.RELEASE[1], f.RELEASE[2]);
        // The tendon jacked from one end in place of two: said beside its elongations, where the
        // user reads them (the log goes with a successful run).
        if (f.ISHORT != 0) ftn::write(kACT, kTooShort, g, k);
        // The friction pass keeps the tendon's slope dy/dx; the report gives the angle it makes.
        Vec angle{"angle", 251};
        for (int32_t J = t.M1; J <= t.M2; ++J) angle(J) = std::atan(f.ATEN(J));
        ftn::write(kACT, "(' 钢索对水平座标轴的倾角 (弧度)')");
        ftn::write(kACT, "(5E15.6)", angle.section(t.M1, t.M2));
    }
}

}  // namespace nagi
