#include "engines/fauk/new_edition_report.h"

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"

namespace fauk::new_edition {

namespace {

// What the reports say of each check item.
struct ItemText {
    const char* criterion;    // the criterion's text line in the service headings
    const char* condition;    // its condition line, before the tab
    const char* reference;    // after the tab
    const char* label;        // in the limits record of a slot
    const char* formula;      // in the formula record of a slot
    const char* kind;         // in the girder's results
    const char* requirement;
    const char* member;       // the member line of the results (none for items 9 and 10)
    const char* failing;      // the condition line of the results when sections fail
    const char* passing;      // and when none does
};

const ItemText kItemText[kItems + 1] = {
    {},
    {"全预应力,预制构件,在短期效应组合下正截面拉应力应满足:", "       σst+0.85σpc≧0", "   JTG D62-2004 (6.3.1-1)",
     "正拉≧", "(6.3.1-1)", "正截面拉应力", "抗裂性要求:", "全预应力预制构件,短期效应组合下",
     " σst+0.85σpc ≥ 0  (JTG D62-2004,公式 6.3.1-1)", " σst+0.85σpc ≥ 0  (JTG D62-2004,公式 6.3.1-1)"},
    {"全预应力,现浇或砂浆接缝的纵向分块构件,在短期效应组合下正截面拉应力应满足:", "       σst+0.80σpc≧0",
     "   JTG D62-2004 (6.3.1-2)", "正拉≧", "(6.3.1-2)", "正截面拉应力", "抗裂性要求:",
     "全预应力现浇或砂浆接缝的纵向分块构件,短期效应组合下", " σst+0.80σpc ≥ 0  (JTG D62-2004,公式 6.3.1-2)",
     " σst+0.80σpc ≥ 0  (JTG D62-2004,公式 6.3.1-2)"},
    {"部分预应力 A 类构件,在短期效应组合下正截面拉应力应满足:", "       σst+σpc ≧0.7ftk", "   JTG D62-2004 (6.3.1-3)",
     "正拉≧", "(6.3.1-3)", "正截面拉应力", "抗裂性要求:", "部分预应力 A 类  构件,短期效应组合下",
     " σst+σpc ≥ 0.7ftk  (JTG D62-2004,公式 6.3.1-3)", " σst+σpc ≥ 0.7ftk  (JTG D62-2004,公式 6.3.1-3)"},
    {"但在长期效应组合下正截面拉应力应满足:", "       σlt+σpc≧0", "   JTG D62-2004 (6.3.1-4)", "正拉≧", "(6.3.1-4)",
     "正截面拉应力", "抗裂性要求:", "部分预应力 A 类构件,长期效应组合下", " σlt+σpc ≥ 0  (JTG D62-2004,公式 6.3.1-4)",
     " σlt+σpc ≥ 0  (JTG D62-2004,公式 6.3.1-4)"},
    {"全预应力,预制构件,在短期效应组合下斜截面主拉应力应满足:", "       σtp ≧0.6ftk", "   JTG D62-2004 (6.3.1-5)",
     "主拉≧", "(6.3.1-5)", "斜截面主拉应力", "抗裂性要求:", "全预应力预制构件,短期效应组合下",
     " σtp ≥ 0.6ftk  (JTG D62-2004,公式 6.3.1-5)", " σtp ≥ 0.6ftk  (JTG D62-2004,公式 6.3.1-5)"},
    {"全预应力,现浇(包括预制拼装)构件,在短期效应组合下斜截面主拉应力应满足:", "       σtp ≧0.4ftk",
     "   JTG D62-2004 (6.3.1-6)", "主拉≧", "(6.3.1-6)", "斜截面主拉应力", "抗裂性要求:",
     "全预应力现浇(包括预制拼装)构件,短期效应组合下", " σtp ≥ 0.4ftk  (JTG D62-2004,公式 6.3.1-6)",
     " σtp ≥ 0.4ftk  (JTG D62-2004,公式 6.3.1-6)"},
    {"部分预应力,预制构件,在短期效应组合下斜截面主拉应力应满足:", "       σtp ≧0.7ftk", "   JTG D62-2004 (6.3.1-7)",
     "主拉≧", "(6.3.1-7)", "斜截面主拉应力", "抗裂性要求:", "部分预应力 A 类预制构件,短期效应组合下",
     " σtp ≥ 0.7ftk  (JTG D62-2004,公式 6.3.1-7)", " σtp ≥ 0.7ftk  (JTG D62-2004,公式 6.3.1-7)"},
    {"部分预应力,现浇(包括预制拼装)构件,在短期效应组合下斜截面主拉应力应满足:", "       σtp ≧0.5ftk",
     "  JTG D62-2004 (6.3.1-8)", "主拉≧", "(6.3.1-8)", "斜截面主拉应力", "抗裂性要求",
     "部分预应力 A 类现浇(包括预制拼装)构件,短期效应组合下", " σtp ≥ 0.5ftk  (JTG D62-2004,公式 6.3.1-8)",
     " σtp ≥ 0.5ftk  (JTG D62-2004,公式 6.3.1-8)"},
    {"标准值组合下，未开裂构件，正截面压应力应满足:", "       σkc+σpt ≦ 0.5fck", "   JTG D62-2004 (7.1.5-1)", "正压≦",
     "(7.1.5-1)", "正截面压应力", "要求", nullptr, " σkc + σpt ≤ 0.5fck  (JTG D62-2004,公式 7.1.5-1)",
     " σkc + σpt ≤ 0.5fck   (JTG D62-2004,公式 7.1.5-1)"},
    {"标准值组合下，主压应力应满足:", "       σcp  ≦ 0.6fck", "   JTG D62-2004 (7.1.6-1)", "主压≦", "(7.1.6-1)",
     "斜截面主压应力", "要求", nullptr, " σcp ≤ 0.6fck  (JTG D62-2004,公式 7.1.6-1)",
     " σcp ≤ 0.6fck  (JTG D62-2004,公式 7.1.6-1)"},
};

// A text as a literal of a format.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

const char* const kPointNames[3] = {"上沿", "形心", "下沿"};

}  // namespace

void write_title(const std::string& title16, const std::string& main_name) {
    ftn::write(kAU2,
               "('        ━━━━━━━━━━━━━━━━━━━━━━━',/,'                   桥    名 :  ',1A16,/,"
               "'                   文 件 名 :  ',1A4,'.AU2',/,'        ━━━━━━━━━━━━━━━━━━━━━━━')",
               title16, main_name);
}

void write_strengths(float fck, float ftk) {
    ftn::write(kAU2,
               "(' 混凝土的轴心抗压强度标准值   fck=',1F10.4,' (Mpa)',/,' 混凝土的轴心抗拉强度标准值   ftk=',1F10.4,"
               "' (Mpa)',/,/)",
               fck, ftk);
}

void construction_stage_heading(int unit, int32_t stage) {
    ftn::write(unit, "(/,'@@@@@@@@@@@ 计算时段',I3,' (施工阶段) 应力检算 @@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@')", stage);
}

void service_stage_heading(int unit, int32_t stage) {
    ftn::write(unit, "(/,'@@@@@@@@@@@ 计算时段',I3,' (使用阶段) 应力检算 @@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/)",
               stage);
}

void construction_girder_heading(int32_t girder) {
    ftn::write(kAU2, "('    主梁',I4,'  =================================','=============================')", girder);
}

void service_girder_heading(int unit, int32_t girder) {
    ftn::write(unit, "(/,'    主梁',I4,'  ===============================','=============================')", girder);
}

void write_construction_lists(int32_t girder, float fck, float ftk, const std::vector<int32_t>& compression,
                              const std::vector<int32_t>& tension) {
    ftn::write_list(kAU2);
    if (!compression.empty()) {
        ftn::write(kAU2, "(' 本主梁',I4,' 法向压应力超限(0.7*fck=',1F8.3,'Mpa)截面:  ')", girder, 0.7f * fck);
        ftn::write(kAU2, "(10I6)", compression);
    }
    if (!tension.empty()) {
        ftn::write(kAU2, "(' 本主梁',I4,' 法向拉应力超限(1.15*ftk=',1F8.3,'Mpa)截面:  ')", girder, 1.15f * ftk);
        ftn::write(kAU2, "(10I6)", tension);
    }
    if (compression.empty() && tension.empty()) ftn::write(kAU2, "(' 本主梁',I4,' 没有超限应力。  ')", girder);
    ftn::write(kAU2,
               "(/,' 注：      梁顶最小正应力、最大正应力和','梁底最小正应力、最大正应力四点围成的四边形区域，',/,"
               "'是沿梁高各点正应力值出现的区域')");
}

void write_service_headings(const std::vector<int32_t>& items, const Limits& limits) {
    ftn::write(kAU2,
               "(4X,' 应力单位--(Mpa)',/,'  (2)若计算截面有锚固点, 则同时验算锚固点左、右截面',/,"
               "'  (3)所有的拉应力，均取各工况下最小值；',/,'     所有的压应力，均取各工况下最大值')");
    const char* percents = "(/,'%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%',/)";
    ftn::write(kAU2, percents);
    ftn::write(kAU2, "('以下为使用阶段应力检算')");
    for (int32_t item : items) {
        const ItemText& t = kItemText[item];
        ftn::write(kAU2,
                   "(1I4,1F10.3,/," + quoted(t.criterion) + ",/," + quoted(std::string(t.condition) + "\t" + t.reference) +
                       ")",
                   item, limits[item]);
    }
    ftn::write(kAU2, percents);

    ftn::write(kAU1,
               "(/,/,' 使用阶段应力检算:',/,'  (1) 应力检算内容:',/,4X,"
               "' σst--- 短效正拉, 短期效应组合下混凝土法向拉应力，','新桥规6.3.1条',/,4X,"
               "' σlt--- 长效正拉, 长期效应组合下混凝土法向拉应力，','新桥规6.3.1条',/,4X,"
               "' σpt--- 预正拉, 预加力作用下混凝土法向拉应力，','新桥规6.1.5条',/,4X,"
               "' σpc--- 预正压, 预加力作用下混凝土法向压应力，','新桥规6.1.5条',/,4X,"
               "' σtps--- 短预主拉, 短期效应组合和预加力产生的混凝土','主拉应力，新桥规6.3.3条',/,4X,"
               "' σcps--- 短预主压, 短期效应组合和预加力产生的混凝土','主压应力，新桥规6.3.3条、7.1.6条',/,4X,"
               "' σcpk--- 标预主压, 标准值组合和预加力产生的混凝土','主压应力，新桥规6.3.3条、7.1.6条',/,4X,"
               "' σkc--- 标正压, 标准值组合下混凝土法向压应力，','新桥规7.1.3条')");

    ftn::write_list(kAU3, "使用荷载标准值组合和预加力效应叠加应力包络图");
}

void write_slot_table(int32_t node, const std::array<float, 3>& depths, const SlotEnvelopes& e) {
    for (int p = 0; p < 3; ++p) {
        const Envelope& v = e[p];
        check_row(".AU1", node, p + 1,
                  {{"到梁顶距离", "F7.3", depths[p]},
                   {"短效正拉 σst", "F8.3", v.sst},
                   {"长效正拉 σlt", "F8.3", v.slt},
                   {"预正拉 σpt", "F8.3", v.spt},
                   {"预正压 σpc", "F8.3", v.spc},
                   {"短预主拉 σtps", "F8.3", v.stps},
                   {"短预主压 σcps", "F8.3", v.scps},
                   {"标预主压 σcpk", "F8.3", v.scpk},
                   {"标正压 σkc", "F8.3", v.skc}});
    }
    ftn::write(kAU1,
               "('截面 距梁顶 短效正拉 长效正拉 预正拉  预正压',' 短预主拉 短预主压 标预主压 标正压',/,14X,'σst',10X,"
               "'σlt',10X,'σpt',9X,'σpc',8X,'σtps',7X,'σcps',7X,'σcpk',7X,'σkc')");
    ftn::write(kAU1, "(' 号   (M)     (Mpa)   (Mpa)   (Mpa)   ','(Mpa)   (Mpa)   (Mpa)   (Mpa)   (Mpa)')");
    for (int p = 0; p < 3; ++p) {
        const Envelope& v = e[p];
        if (p == 0)
            ftn::write(kAU1, "(I3,F7.3,8F8.3)", node, depths[p], v.sst, v.slt, v.spt, v.spc, v.stps, v.scps, v.scpk,
                       v.skc);
        else
            ftn::write(kAU1, "(3X,F7.3,8F8.3)", depths[p], v.sst, v.slt, v.spt, v.spc, v.stps, v.scps, v.scpk, v.skc);
    }
    ftn::write_list(kAU1);
}

void write_slot_limits(int32_t node, const std::vector<int32_t>& items, const Limits& limits) {
    // One labelled limit per active item, the first after one blank, the others after two.
    std::string format = "(/,'截面',1I3";
    std::string formulas = "('公式',3X,'";
    std::vector<float> values;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemText& t = kItemText[items[i]];
        format += std::string(",'") + (i == 0 ? " " : "  ") + t.label + "',1F6.3";
        formulas += std::string(i == 0 ? " " : "     ") + t.formula;
        values.push_back(limits[items[i]]);
    }
    ftn::write(kAU2, format + ")", node, values);
    ftn::write(kAU2, formulas + "')");
}

void write_point_verdict(int p, const std::vector<int32_t>& items, const Verdict& v) {
    std::vector<float> values;
    for (int32_t item : items) values.push_back(v.value(item));
    ftn::write(kAU2, "(1A4," + std::to_string(values.size()) + "E14.6)", kPointNames[p], values);
}

void write_girder_results(int32_t girder, const std::vector<int32_t>& items,
                          const std::vector<std::vector<int32_t>>& failing) {
    ftn::write(kAU2, "(/,'本主梁 ',1I3,' 应力检查结果：')", girder);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemText& t = kItemText[items[i]];
        const std::string member = t.member ? quoted(t.member) + ",/," : "";
        const std::vector<int32_t>& nodes = failing[i];
        if (nodes.empty()) {
            ftn::write(kAU2, "(/," + quoted(std::string("所有截面的") + t.kind + "都满足" + t.requirement) + ",/," + member +
                                 quoted(t.passing) + ")");
        } else {
            ftn::write(kAU2,
                       "(/,'下列 ',1I3," + quoted(std::string(" 个截面的") + t.kind + "不满足" + t.requirement) + ",/," +
                           member + quoted(t.failing) + ")",
                       static_cast<int32_t>(nodes.size()));
            ftn::write(kAU2, "(10I6)", nodes);
        }
    }
}

void write_slot_extremes(int32_t IANN, const std::vector<int32_t>& nodes, const std::vector<SlotExtremes>& extremes) {
    ftn::write_list(kAU3, "IANN:");
    ftn::write(kAU3, "(10I6)", IANN);
    ftn::write_list(kAU3, "(IIII(I),I=1,IANN)");
    ftn::write(kAU3, "(10I6)", std::vector<int32_t>(nodes.begin(), nodes.begin() + IANN));
    ftn::write_list(kAU3);
    ftn::write(kAU3, "('        STMAX        STMIN        SZMAX','        SZMIN        SBMAX        SBMIN')");
    for (int32_t s = 0; s < IANN; ++s) {
        const SlotExtremes& x = extremes[s];
        ftn::write(kAU3, "(6E13.6)", x.STMAX, x.STMIN, x.SZMAX, x.SZMIN, x.SBMAX, x.SBMIN);
    }
}

void write_log_end(const std::string& main_name) {
    ftn::write_list(engine::kLogUnit);
    ftn::write(engine::kLogUnit, "(/,/,'  主应力验算结果列于文件  ',1A4,'.AU2',/,/)", main_name);
}

}  // namespace fauk::new_edition
