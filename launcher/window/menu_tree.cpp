#include "launcher/window/menu_tree.h"

namespace launcher {
namespace {

constexpr const char* kOldService = "依据老公路规范 JTJ 023-85";
constexpr const char* kNewService = "依据新公路规范 JTG D62-2004";

const MenuItemSpec kTree[] = {
    {"form2_m1", "原始数据", nullptr},
    {"form2_m11", "新建或已建 000 文件", "form2_m1"},
    {"form2_m12", "新建或已建 PRE 文件", "form2_m1"},
    {"form2_m10", "估计钢索根数", "form2_m1"},

    {"form2_m2", "使用荷载计算", nullptr},
    {"form2_m21", "首次计算", "form2_m2"},
    {"form2_m22", "调整中墩偏心", "form2_m2"},
    {"form2_m221", "再次计算", "form2_m2"},
    {"form2_m23", "弯矩包络图", "form2_m2"},
    {"form2_m24", "剪力包络图", "form2_m2"},
    {"form2_m25", "扭矩包络图", "form2_m2"},
    {"form2_m26", "主梁内力数据", "form2_m2"},
    {"form2_m26a", kOldService, "form2_m26"},
    {"form2_m261", "极限状态法", "form2_m26a"},
    {"form2_m262", "容许应力法", "form2_m26a"},
    {"form2_m263", "组合前单项内力", "form2_m26a"},
    {"form2_m264", "弯矩-剪力包络值", "form2_m26a"},
    {"form2_m26b", kNewService, "form2_m26"},
    {"form2_m2610", "基本组合", "form2_m26b"},
    {"form2_m2620", "标准值效应组合", "form2_m26b"},
    {"form2_m2630", "短期效应组合", "form2_m26b"},
    {"form2_m2640", "长期效应组合", "form2_m26b"},
    {"form2_m2650", "偶然组合", "form2_m26b"},
    {"form2_m2662", "组合前单项内力", "form2_m26b"},
    {"form2_m2670", "弯矩-剪力包络值", "form2_m26b"},
    {"form2_m265", "全桥扭矩包络值", "form2_m2"},
    {"form2_m266", "各种组合的内力包络图比较", "form2_m2"},
    {"form2_m271", "  支座负反力检查", "form2_m2"},
    {"form2_m27", "  墩台受力数据", "form2_m2"},
    {"form2_m29", "  预拱度、预扭转角依据", "form2_m2"},
    {"form2_m28", "影响线图", "form2_m2"},
    {"form2_m281", "生成图形文件", "form2_m28"},
    {"form2_m282", "墩台受力影响线", "form2_m28"},
    {"form2_m283", "主梁内力影响线", "form2_m28"},
    {"form2_m284", "主梁挠度影响线", "form2_m28"},
    {"L_distri", "各跨内力横向分配影响线", "form2_m2"},
    {"form2_m291", "翼板共同作用宽度图", "form2_m2"},
    {"T_precast", "T 型梁的预制宽度", "form2_m2"},

    {"form2_m3", "普通配筋", nullptr},
    {"form2_m31", "按强度及抗裂性配筋", "form2_m3"},
    {"form2_m32", "配筋计算结果", "form2_m3"},
    {"form2_m33", "配筋计算结果图示", "form2_m3"},

    {"form2_m4", "预应力计算", nullptr},
    {"form2_m43", "首次计算压力线", "form2_m4"},
    {"form2_m44", "调索或调结构", "form2_m4"},
    {"form2_m45", "再次计算压力线", "form2_m4"},
    {"form2_m46", "应力计算、强度计算", "form2_m4"},

    {"form2_m5", "预应力生成数据", nullptr},
    {"form2_m53", "所需最小预加力", "form2_m5"},
    {"form2_m54", "钢索坐标-长度-伸长量", "form2_m5"},
    {"form2_m541", "钢索加密坐标表", "form2_m5"},
    {"form2_m55", "钢索空间等效作用力", "form2_m5"},
    {"form2_m56", "  各阶段支座受力", "form2_m5"},
    {"form2_m561", "  各阶段支座负反力检查", "form2_m5"},
    {"form2_m562", "  各阶段恒、预挠度扭转角检查", "form2_m5"},
    {"form2_m566", "  各阶段恒、预支座上位移", "form2_m5"},
    {"form2_m563", "  墩台受力数据", "form2_m5"},
    {"form2_m564", "  预拱度、预扭转角依据", "form2_m5"},
    {"form2_m57", "各阶段各主梁累计恒、预内力", "form2_m5"},
    {"form2_m50", "主梁内力数据", "form2_m5"},
    {"form2_m50a", kOldService, "form2_m50"},
    {"form2_m59", "极限状态法组合内力", "form2_m50a"},
    {"form2_m510", "容许应力法组合内力", "form2_m50a"},
    {"form2_m511", "组合前单项内力", "form2_m50a"},
    {"form2_m512", "弯矩-剪力包络值", "form2_m50a"},
    {"form2_m50b", kNewService, "form2_m50"},
    {"form2_m590", "基本组合", "form2_m50b"},
    {"form2_m5100", "标准值效应组合", "form2_m50b"},
    {"form2_m5110", "短期效应组合", "form2_m50b"},
    {"form2_m5120", "长期效应组合", "form2_m50b"},
    {"form2_m5130", "偶然组合", "form2_m50b"},
    {"form2_m5140", "弯矩-剪力包络值", "form2_m50b"},
    {"form2_m5150", "组合前单项内力", "form2_m50b"},
    {"form2_m513", "全桥扭矩包络值", "form2_m5"},
    {"form2_m514", "  各阶段各主梁混凝土主应力", "form2_m5"},
    {"form2_m58", "  各阶段钢索有效张力、钢索最大应力", "form2_m5"},
    {"form2_m515", "  强度计算结果", "form2_m5"},

    {"form2_m6", "预应力生成图形", nullptr},
    {"form2_m61", "弯矩包络图", "form2_m6"},
    {"form2_m62", "剪力包络图", "form2_m6"},
    {"form2_m63", "扭矩包络图", "form2_m6"},
    {"form2_m631", "各种组合的内力包络图比较", "form2_m6"},
    {"form2_m64", "  平面网格模型", "form2_m6"},
    {"form2_m65", "  分阶段施工图", "form2_m6"},
    {"form2_m66", "  钢索大样图", "form2_m6"},
    {"form2_m67", "压力线图", "form2_m6"},
    {"form2_m671", "近期压力线图", "form2_m67"},
    {"form2_m672", "远期压力线图", "form2_m67"},
    {"form2_m68", "各阶段弯矩图", "form2_m6"},
    {"form2_m69", "各阶段挠度图", "form2_m6"},
    {"form2_m70", "上下缘应力、主应力图", "form2_m6"},
    {"form2_m71", "强度验算结果图", "form2_m6"},
    {"form2_m80", "总预内力、次预内力图", "form2_m6"},

    {"form2_m7", "返回", nullptr},
};

const char* const kOldEdition[] = {
    "form2_m261", "form2_m262", "form2_m263", "form2_m264",
    "form2_m59",  "form2_m510", "form2_m511", "form2_m512",
};

const char* const kNewEdition[] = {
    "form2_m2610", "form2_m2620", "form2_m2630", "form2_m2640", "form2_m2650",
    "form2_m2662", "form2_m2670", "form2_m590",  "form2_m5100", "form2_m5110",
    "form2_m5120", "form2_m5130", "form2_m5140", "form2_m5150",
};

const char* const kAccidental[] = {"form2_m2650", "form2_m5130"};

}  // namespace

std::span<const MenuItemSpec> main_menu_tree() { return kTree; }
std::span<const char* const> old_edition_items() { return kOldEdition; }
std::span<const char* const> new_edition_items() { return kNewEdition; }
std::span<const char* const> accidental_combination_items() { return kAccidental; }

}  // namespace launcher
