#include "launcher/core/chain_table.h"

#include <array>

#include "runtime/text/chars.h"

namespace launcher {
namespace {

using B = BarAtLaunch;
using P = BarWhilePolling;
using L = RunLogAtLaunch;

const std::array kServiceLoadSteps{
    StepSpec{.slot = Slot::ServiceLoadFirstPos, .program = {"hob.exe"}, .log = "hob.dat",
             .launch = -1, .first = 1, .last = 51, .bar_at_success = 20,
             .failure_message = {"HOB.EXE运行出错！\r\n再见！"},
             .second_failure_message = "首次计算出错",
             .bar_at_launch = B::Show, .bar_while_polling = P::PollCount},
    StepSpec{.slot = Slot::ServiceLoadPos, .program = {"tuz.exe"}, .log = "tuz.dat",
             .launch = 1, .first = 2, .last = 102, .bar_at_success = 21,
             .failure_message = {"TUZ.EXE运行出错！"}},
    StepSpec{.slot = Slot::ServiceLoadPos, .program = {"wul.exe"}, .log = "wul.dat",
             .launch = -3, .first = 104, .last = 153, .bar_at_success = 20,
             .failure_message = {"WUL.EXE运行出错！"}},
    StepSpec{.slot = Slot::ServiceLoadPos, .program = {"mef.exe"}, .log = "mef.dat",
             .launch = -4, .first = 204, .last = 504, .bar_at_success = 20,
             .failure_message = {"MEF.EXE运行出错！"}},
    StepSpec{.slot = Slot::ServiceLoadPos, .program = {"ry5.exe"}, .log = "ry5.dat",
             .launch = -5, .first = 506, .last = 556, .bar_at_success = 8,
             .failure_message = {"ry5.EXE运行出错！"}, .bar_while_polling = P::Add20},
    StepSpec{.slot = Slot::ServiceLoadPos, .program = {"aub.exe"}, .log = "aub.dat",
             .launch = -6, .first = 605, .last = 655, .bar_at_success = 10,
             .failure_message = {"AUB.EXE运行出错！"}},
};

const std::array kRcSteps{
    StepSpec{.slot = Slot::RcPos, .program = {"fimbrulotsan.exe"}, .log = "fim.dat",
             .launch = -1000, .first = -349, .last = 0, .bar_at_launch = B::Hide},
    StepSpec{.slot = Slot::RcPos, .program = {"zonx.exe", "zonx_2.exe"}, .log = "hul.dat",
             .launch = 10, .first = 11, .last = 301,
             .failure_message = {"zonx.EXE运行出错！\r\n再见！", "zonx_2.EXE运行出错！\r\n再见！"},
             .bar_at_launch = B::Hide},
};

const std::array kTendonSteps{
    StepSpec{.slot = Slot::TendonPos, .program = {"z_tresk1.exe"}, .log = "trs1.dat",
             .launch = -3, .first = 50, .last = 100, .failure_kind = "min",
             .bar_at_launch = B::Hide},
    StepSpec{.slot = Slot::TendonPos, .program = {"tresk.exe"}, .log = "trsk.dat",
             .launch = -4, .first = 150, .last = 201, .failure_kind = "min",
             .bar_at_launch = B::Hide},
};

const std::array kPressureLineSteps{
    StepSpec{.slot = Slot::Sta2, .program = {"lurko2.exe"}, .log = "lur2.dat",
             .launch = -10, .first = 31, .last = 301,
             .failure_message = {"lurko2.EXE运行出错！\r\n再见！"}, .failure_kind = "ex2",
             .bar_at_launch = B::Show, .bar_value_at_launch = 12, .keep_log_at_success = true},
    // The first tendon pass starts from the project's data alone: the stage analysis of the run
    // before (.JX0 with its end mark) would put that run's stage losses into this one, so that
    // every run on the same data gave other results.
    StepSpec{.slot = Slot::Sta3, .program = {"nagi.exe"}, .log = "nagi.dat",
             .launch = -10, .first = 1, .last = 21, .bar_at_success = 12,
             .failure_message = {"nagi.EXE运行出错！\r\n再见！"}, .remove_before_start = ".JX0"},
    StepSpec{.slot = Slot::Sta3, .program = {"jx.exe"}, .log = "jxjx.dat",
             .launch = -20, .first = 31, .last = 351, .bar_at_success = 12,
             .failure_message = {"jx.EXE运行出错！\r\n再见！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"nagi.exe"}, .log = "nagi.dat",
             .launch = -30, .first = 361, .last = 381, .bar_at_success = 12,
             .failure_message = {"nagi.EXE运行出错！\r\n再见！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"jx.exe"}, .log = "jxjx.dat",
             .launch = -40, .first = 391, .last = 711, .bar_at_success = 12,
             .failure_message = {"jx.EXE运行出错！\r\n再见！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"nagi.exe"}, .log = "nagi.dat",
             .launch = -50, .first = 721, .last = 741, .bar_at_success = 12,
             .failure_message = {"nagi.EXE运行出错！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"jx.exe"}, .log = "jxjx.dat",
             .launch = -60, .first = 751, .last = 1071, .bar_at_success = 12,
             .failure_message = {"jx.EXE运行出错！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"gelt.exe"}, .log = "gelt.dat",
             .launch = -70, .first = 1081, .last = 1101, .bar_at_success = 12,
             .failure_message = {"gelt.EXE运行出错！\r\n再见！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"YELMAT.EXE"}, .log = "ymat.dat",
             .launch = -80, .first = 1111, .last = 1131, .bar_at_success = 12,
             .failure_message = {"YELMAT.EXE运行出错！\r\n再见！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"ry5.exe"}, .log = "ry5.dat",
             .launch = -90, .first = 1141, .last = 1161,
             .failure_message = {"ry5.EXE运行出错！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"aub.exe"}, .log = "aub.dat",
             .launch = -100, .first = 1181, .last = 1201,
             .failure_message = {"AUB.EXE运行出错！"}},
    StepSpec{.slot = Slot::Sta3, .program = {"hirtel.exe"}, .log = "hrtl.dat",
             .launch = -110, .first = 1221, .last = 1251, .bar_at_success = 12,
             .failure_message = {"hirtel.EXE运行出错！\r\n再见！"}},
};

const std::array kPressureLineRerunSteps{
    StepSpec{.slot = Slot::Sta5, .program = {"lurko2.exe"}, .log = "lur2.dat",
             .launch = -1, .first = 1, .last = 299, .bar_at_success = 10,
             .failure_message = {"lurko2.EXE运行出错！\r\n再见！"},
             .bar_at_launch = B::Show, .bar_value_at_launch = 10},
    StepSpec{.slot = Slot::Sta5, .program = {"nagi.exe"}, .log = "nagi.dat",
             .launch = -20, .first = 301, .last = 321, .bar_at_success = 10,
             .failure_message = {"nagi.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"jx.exe"}, .log = "jxjx.dat",
             .launch = -70, .first = 331, .last = 651, .bar_at_success = 25,
             .failure_message = {"jx.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"gelt.exe"}, .log = "gelt.dat",
             .launch = -90, .first = 681, .last = 731, .bar_at_success = 15,
             .failure_message = {"gelt.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"yelmat.exe"}, .log = "ymat.dat",
             .launch = -100, .first = 781, .last = 981, .bar_at_success = 15,
             .failure_message = {"yelmat.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"ry5.exe"}, .log = "ry5.dat",
             .launch = -110, .first = 1001, .last = 1101, .bar_at_success = 10,
             .failure_message = {"RY5.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"aub.exe"}, .log = "aub.dat",
             .launch = -120, .first = 1121, .last = 1201, .bar_at_success = 5,
             .failure_message = {"AUB.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
    StepSpec{.slot = Slot::Sta5, .program = {"hirtel.exe"}, .log = "hrtl.dat",
             .launch = -130, .first = 1221, .last = 1351, .bar_at_success = 10,
             .failure_message = {"hirtel.EXE运行出错！\r\n再见！"},
             .run_log_at_launch = L::ProgramName},
};

const std::array kStressStrengthSteps{
    StepSpec{.slot = Slot::Sta6, .program = {"fauk.exe", "fauk_2.exe"}, .log = "fauk.dat",
             .launch = -1, .first = 1, .last = 141,
             .failure_message = {"fauk.EXE运行出错！\r\n再见！", "fauk_2.EXE运行出错！\r\n再见！"},
             .bar_at_launch = B::Hide, .delete_log_at_launch = true,
             .run_log_at_launch = L::DesignCode,
             .run_log_after_start = {" fauk.exe; ", " fauk_2.exe; "},
             .run_log_at_success = {"对预应力梁进行应力计算结束  fauk ",
                                    "对预应力梁进行应力计算结束  fauk_2 "}},
    StepSpec{.slot = Slot::Sta6, .program = {"moyx.exe"}, .log = "moyx.dat",
             .launch = -2, .first = 151, .last = 251,
             .failure_message = {"moyx.EXE运行出错！\r\n再见！"},
             .bar_at_launch = B::Hide, .delete_log_at_launch = true,
             .run_log_after_start = {" moyx.exe"},
             .run_log_at_success = {"混凝土主应力、预应力筋应力计算结束 moyx "}},
    StepSpec{.slot = Slot::Sta6, .program = {"sklo.exe", "sklo_2.exe"}, .log = "sklo.dat",
             .launch = -3, .first = 301, .last = 821,
             .failure_message = {"sklo.EXE 运行出错！\r\n再见！", "sklo_2.EXE 运行出错！\r\n再见！"},
             .bar_at_launch = B::Hide, .delete_log_at_launch = true,
             .run_log_after_start = {"sklo.exe", "sklo_2.exe"},
             .run_log_at_success = {"对预应力梁进行应力、强度计算结束  sklo ",
                                    "对预应力梁进行应力、强度计算结束  sklo_2 "}},
};

const CheckedReport kRcReports[] = {
    {{".773"}, CheckMarks::Reinforcement, "[普通配筋]\\[配筋计算结果]"},
};
const CheckedReport kStressStrengthReports[] = {
    {{".AUK", ".AU2"}, CheckMarks::Stresses, "[预应力生成数据]\\[各阶段各主梁混凝土主应力]"},
    {{".MOY"}, CheckMarks::TendonStresses, "[预应力生成数据]\\[各阶段钢索有效张力、钢索最大应力]"},
    {{".SKL"}, CheckMarks::Reinforcement, "[预应力生成数据]\\[强度计算结果]"},
};

// The hint that closes both pressure-line chains.
#define PRESSURE_LINE_HINT                      \
    "请进入菜单项\\预应力生成图形\\压力线图，\r\n" \
    "或者请进入 AUTOCAD ，\r\n"                 \
    "观察近期或远期压力线及压力线限制区图"

const std::array kChains{
    ChainSpec{.id = ChainId::ServiceLoadRun, .steps = kServiceLoadSteps,
              .failed = 0, .closing = 1000, .first_step_done = -2,
              .failure_clears_every_slot = true, .hides_bar_at_failure = true, .bar_from_zero = true,
              .end_message = "使用荷载下结构的首次计算结束\r\n"
                             "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算",
              .end_message_recalculation = "调整中墩偏心后结构计算结束\r\n"
                                           "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算"},
    ChainSpec{.id = ChainId::RcReinforcementRun, .steps = kRcSteps,
              .failed = 400, .closing = 400,
              .end_message = "按强度及抗裂性配筋计算结束", .reports = kRcReports},
    ChainSpec{.id = ChainId::TendonEstimateRun, .steps = kTendonSteps,
              .failed = 0, .closing = 1000, .stops_busy_indicator = false,
              .end_message = "估计钢索根数计算结束, 可以查看各主梁、各截面所需钢索的根数",
              .result_extension = ".min", .result_kind = "min"},
    ChainSpec{.id = ChainId::PressureLineRun, .steps = kPressureLineSteps,
              .failed = 0, .closing = 0, .first_step_done = -2,
              .end_message = "首次计算压力线结束\r\n" PRESSURE_LINE_HINT},
    ChainSpec{.id = ChainId::PressureLineRerun, .steps = kPressureLineRerunSteps,
              .failed = 0, .closing = 0,
              .end_message = "再次计算压力线结束\r\n" PRESSURE_LINE_HINT,
              .position_run_log = "sta(5)="},
    ChainSpec{.id = ChainId::StressStrengthRun, .steps = kStressStrengthSteps,
              .failed = 0, .closing = -4, .last_failure_closes = true,
              .end_message = "应力计算、强度计算结束", .reports = kStressStrengthReports},
};

#undef PRESSURE_LINE_HINT

}  // namespace

const ChainSpec& chain_spec(ChainId id) { return kChains[static_cast<size_t>(id)]; }

std::vector<std::string> chain_programs(ChainId id, int16_t design_code) {
    std::vector<std::string> programs;
    for (const StepSpec& step : chain_spec(id).steps) programs.push_back(program_name(step.program.pick(design_code)));
    return programs;
}

std::string program_name(std::string_view spelled) {
    std::string name = text::ascii_lower(spelled);
    if (name.ends_with(".exe")) name.resize(name.size() - 4);
    return name;
}

}  // namespace launcher
