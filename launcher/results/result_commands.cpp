#include "launcher/results/result_commands.h"

#include <algorithm>
#include <stdexcept>

#include "launcher/core/run_chains.h"
#include "runtime/text/strings.h"

namespace launcher {
namespace {

using Kind = CommandAction::Kind;

constexpr const char* kYelmat = "YELMAT";
constexpr const char* kZelmat = "ZELMAT";
constexpr const char* kCaptionLabel = "                         当前图形文件名： ";

// ---- Result text commands ----

enum class TextPattern {
    ServiceStage,          // refused when the marker says YELMAT
    Envelope,              // judged by the first record of .RY5
    PrestressCombination,  // shown only when the marker says YELMAT
    PrestressStage,        // refused when the marker says ZELMAT
    FileOnly,              // no stage test
};

struct TextCommand {
    const char* control;
    TextPattern pattern;
    const char* extension;  // nullptr: by the code edition (.AUK or .AU2)
    const char* kind;
    const char* refusal = "";
    bool file_first = false;          // the missing file is reported before the stage test
    const char* envelope_stage = "";  // Envelope: the stage whose record shows the file
};

constexpr const char* kServiceForces = "请选择[预应力生成数据]\\[主梁内力数据]！";
constexpr const char* kServiceEnvelope = "请点击菜单项[预应力生成数据]\\[主梁内力数据]\\[弯矩-剪力包络值]";
constexpr const char* kPrestressEnvelope = "请点击菜单项[使用荷载计算]\\[主梁内力数据]\\[弯矩-剪力包络值]";

const TextCommand kTextCommands[] = {
    // Service-load stage.
    {"form2_m261", TextPattern::ServiceStage, ".666", "666", kServiceForces},
    {"form2_m262", TextPattern::ServiceStage, ".664", "664", kServiceForces},
    {"form2_m263", TextPattern::ServiceStage, ".CB1", "CB1", kServiceForces},
    {"form2_m2610", TextPattern::ServiceStage, ".666", "666", kServiceForces},
    {"form2_m2620", TextPattern::ServiceStage, ".664", "664", kServiceForces},
    {"form2_m2630", TextPattern::ServiceStage, ".663", "663", kServiceForces},
    {"form2_m2640", TextPattern::ServiceStage, ".665", "665", kServiceForces},
    {"form2_m2650", TextPattern::ServiceStage, ".667", "667", kServiceForces},
    {"form2_m2662", TextPattern::ServiceStage, ".CB1", "CB1", "请选择[预应力生成数据]\\[主梁内力]\\[组合前单项内力]！"},
    {"form2_m271", TextPattern::ServiceStage, ".TR2", "TR2", "请选择菜单 [预应力生成数据]\\[支座负反力检查]"},
    {"form2_m27", TextPattern::ServiceStage, ".555", "555", "请选择[预应力生成数据]\\[墩台受力数据]！", true},
    {"form2_m29", TextPattern::ServiceStage, ".555", "556", "请选择菜单 [预应力生成数据]\\[预拱度、预扭转角依据]"},
    // Envelope values.
    {"form2_m264", TextPattern::Envelope, ".RY5", "RY5", kServiceEnvelope, false, kZelmat},
    {"form2_m2670", TextPattern::Envelope, ".RY5", "RY5", kServiceEnvelope, false, kZelmat},
    {"form2_m512", TextPattern::Envelope, ".RY5", "PRY5", kPrestressEnvelope, false, kYelmat},
    {"form2_m5140", TextPattern::Envelope, ".RY5", "PRY5", kPrestressEnvelope, false, kYelmat},
    // Prestress combinations.
    {"form2_m59", TextPattern::PrestressCombination, ".666", "P666"},
    {"form2_m510", TextPattern::PrestressCombination, ".664", "P664"},
    {"form2_m590", TextPattern::PrestressCombination, ".666", "P666"},
    {"form2_m5100", TextPattern::PrestressCombination, ".664", "P664"},
    {"form2_m5110", TextPattern::PrestressCombination, ".663", "P663"},
    {"form2_m5120", TextPattern::PrestressCombination, ".665", "P665"},
    {"form2_m5130", TextPattern::PrestressCombination, ".667", "P667"},
    // Prestress stage.
    {"form2_m5150", TextPattern::PrestressStage, ".CB1", "CB1", "请选择[使用荷载计算]\\[主梁内力]\\[组合前单项内力]！"},
    {"form2_m561", TextPattern::PrestressStage, ".JX4", "JX4", "请选择菜单 [使用荷载计算]\\[支座负反力检查]"},
    {"form2_m563", TextPattern::PrestressStage, ".555", "P555", "请选择[使用荷载计算]\\[墩台受力数据]！", true},
    {"form2_m564", TextPattern::PrestressStage, ".555", "P556", "请选择菜单 [使用荷载计算]\\[预拱度、预扭转角依据]"},
    // File only.
    {"form2_m265", TextPattern::FileOnly, ".AUB", "AUB"},
    {"form2_m32", TextPattern::FileOnly, ".773", "773"},
    {"form2_m53", TextPattern::FileOnly, ".min", "min"},
    {"form2_m54", TextPattern::FileOnly, ".ACT", "ACT"},
    {"form2_m541", TextPattern::FileOnly, ".SUO", "SUO"},
    {"form2_m55", TextPattern::FileOnly, ".NAG", "NAG"},
    {"form2_m56", TextPattern::FileOnly, ".JX5", "JX5"},
    {"form2_m562", TextPattern::FileOnly, ".JX3", "JX3"},
    {"form2_m566", TextPattern::FileOnly, ".FR5", "FR5"},
    {"form2_m57", TextPattern::FileOnly, ".GEL", "GEL"},
    {"form2_m511", TextPattern::FileOnly, ".CB1", "CB1"},
    {"form2_m513", TextPattern::FileOnly, ".AUB", "AUB"},
    {"form2_m514", TextPattern::FileOnly, nullptr, "AUK"},
    {"form2_m58", TextPattern::FileOnly, ".MOY", "MOY"},
    {"form2_m515", TextPattern::FileOnly, ".SKL", "SKL"},
};

// ---- Drawing commands ----

enum class DrawingPattern {
    ServiceEnvelope,    // refused when the stage file's record says YELMAT
    PrestressEnvelope,  // shown only when the stage file's record says YELMAT
    Other,              // shown with the main window hidden
    InfluenceLine,      // shown over the main window
};

struct DrawingCommand {
    const char* control;
    DrawingPattern pattern;
    const char* drawing;
    const char* stage_file = "";
    const char* first = "";
    const char* last = "";
};

const DrawingCommand kDrawingCommands[] = {
    {"form2_m23", DrawingPattern::ServiceEnvelope, "MX01", ".ry5",
     "使用荷载计算阶段的弯矩包络图已经被预应力计算阶段的图形取代！", "请选择 预应力生成图形\\弯矩包络图"},
    {"form2_m24", DrawingPattern::ServiceEnvelope, "QY01", ".ry5",
     "使用荷载计算阶段的剪力包络图已经被预应力计算阶段的图形取代！", "请选择 预应力生成图形\\剪力包络图"},
    {"form2_m25", DrawingPattern::ServiceEnvelope, "TZ00", ".aub",
     "使用荷载计算阶段的扭矩包络图已经被预应力计算阶段的图形取代！", "请选择 预应力生成图形\\扭矩包络图"},
    {"form2_m61", DrawingPattern::PrestressEnvelope, "MX01", ".ry5",
     "预应力计算阶段的弯矩包络图尚未生成！", "计算之后再选择 预应力生成图形\\弯矩包络图"},
    {"form2_m62", DrawingPattern::PrestressEnvelope, "QY01", ".ry5",
     "预应力计算阶段的剪力包络图尚未生成！", "计算之后再选择 预应力生成图形\\剪力包络图"},
    {"form2_m63", DrawingPattern::PrestressEnvelope, "TZ00", ".aub",
     "预应力计算阶段的扭矩包络图尚未生成！", "计算之后再选择 预应力生成图形\\扭矩包络图"},
    {"form2_m64", DrawingPattern::Other, "PMGG"},
    {"form2_m65", DrawingPattern::Other, "FIG1"},
    {"form2_m66", DrawingPattern::Other, "CAB1"},
    {"form2_m671", DrawingPattern::Other, "HIR1"},
    {"form2_m672", DrawingPattern::Other, "HIR2"},
    {"form2_m68", DrawingPattern::Other, "GEL1"},
    {"form2_m69", DrawingPattern::Other, "GED1"},
    {"form2_m282", DrawingPattern::InfluenceLine, "SS01"},
    {"form2_m283", DrawingPattern::InfluenceLine, "MQ01"},
    {"form2_m284", DrawingPattern::InfluenceLine, "DF01"},
};

// The one command that reports a failure to read its stage file instead of ignoring it.
constexpr std::string_view kReportsStageFileFailure = "form2_m24";

// ---- Program commands ----

enum class Precondition { None, DataEntryFile, CombinationFile, ServiceMarker, StrengthFile, StrengthResult };

struct ProgramCommand {
    const char* control;
    const char* program;  // as the program folder spells it
    bool hidden;
    Precondition precondition;
    bool writes_project = false;  // an input program or one that writes drawings or data there
};

const ProgramCommand kProgramCommands[] = {
    {"form2_m11", "qorvi.exe", false, Precondition::None, true},
    {"form2_m12", "dalmetorn.exe", false, Precondition::None, true},
    {"form2_m22", "qorvi.exe", true, Precondition::None, true},
    {"form2_m44", "dalmetorn.exe", true, Precondition::DataEntryFile, true},
    {"form2_m281", "RY4.exe", false, Precondition::None, true},
    {"form2_m291", "trelvimoskand.exe", false, Precondition::None},
    {"T_precast", "drosinkalvet.exe", false, Precondition::None, true},
    {"form2_m266", "balnutrekos.exe", false, Precondition::CombinationFile},
    {"form2_m631", "balnutrekos.exe", false, Precondition::CombinationFile},
    {"form2_m33", "vostrigal.exe", false, Precondition::ServiceMarker},
    {"form2_m70", "plexorvandigutem.exe", false, Precondition::StrengthFile},
    {"form2_m71", "vostrigal.exe", false, Precondition::StrengthResult},
    {"form2_m80", "jasko.exe", false, Precondition::None},
};

constexpr std::string_view kDistribution = "L_distri";

template <class T, size_t N>
const T* find_command(const T (&table)[N], std::string_view control) {
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [&](const T& c) { return control == c.control; });
    return it == std::end(table) ? nullptr : it;
}

CommandAction message(std::string text) { return {.kind = Kind::Message, .text = std::move(text)}; }

std::string missing_file(const std::string& path) { return "文件 " + path + " 尚未生成！"; }

// The first six characters of a file's first record after its leading blanks.
std::string stage_record(ResultFiles& files, const std::string& path) {
    return vb::Left(vb::LTrim(files.first_record(path)), 6);
}

// ".ry5" or ".aub" of a drawing: a failure to read it counts as a record of no stage.
std::string stage_record_or_none(ResultFiles& files, const std::string& path) {
    try {
        return stage_record(files, path);
    } catch (const std::exception&) {
        return "";
    }
}

CommandAction show_file(ResultState& state, ResultFiles& files, const char* kind) {
    if (!files.path_exists(state.MYFILE25)) return message(missing_file(state.MYFILE25));
    state.FileKind = kind;
    return {.kind = Kind::TextViewer};
}

CommandAction run_text(const TextCommand& c, ResultState& state, ResultFiles& files) {
    const std::string extension = c.extension ? c.extension : (state.DesignCode == 1 ? ".AU2" : ".AUK");
    state.MYFILE25 = state.ProjectStem + extension;
    switch (c.pattern) {
    case TextPattern::ServiceStage:
    case TextPattern::PrestressStage: {
        if (c.file_first && !files.path_exists(state.MYFILE25)) return message(missing_file(state.MYFILE25));
        refresh_stage_marker(state, files);
        const char* refused = c.pattern == TextPattern::ServiceStage ? kYelmat : kZelmat;
        if (state.StageMarker == refused) return message(c.refusal);
        return show_file(state, files, c.kind);
    }
    case TextPattern::Envelope: {
        if (!files.path_exists(state.MYFILE25)) return message(missing_file(state.MYFILE25));
        if (stage_record_or_none(files, state.MYFILE25) != c.envelope_stage) return message(c.refusal);
        state.FileKind = c.kind;
        return {.kind = Kind::TextViewer};
    }
    case TextPattern::PrestressCombination:
        refresh_stage_marker(state, files);
        if (state.StageMarker != kYelmat || !files.path_exists(state.MYFILE25))
            return message("预应力计算阶段的 " + state.MYFILE25 + " 文件尚未生成！");
        state.FileKind = c.kind;
        return {.kind = Kind::TextViewer};
    case TextPattern::FileOnly:
        return show_file(state, files, c.kind);
    }
    return {};
}

CommandAction run_drawing(const DrawingCommand& c, ResultState& state, ResultFiles& files) {
    state.MYPICT = state.ProjectStem + c.drawing + ".SCR";
    if (!files.path_exists(state.MYPICT)) return message(missing_file(state.MYPICT));
    const CommandAction shown{.kind = Kind::Drawing,
                              .text = kCaptionLabel + state.MainName + c.drawing + ".SCR"};
    switch (c.pattern) {
    case DrawingPattern::ServiceEnvelope: {
        std::string stage;
        const std::string stage_file = state.ProjectStem + c.stage_file;
        if (c.control == kReportsStageFileFailure) {
            try {
                stage = stage_record(files, stage_file);
            } catch (const std::exception& e) {
                return message(e.what());
            }
        } else {
            stage = stage_record_or_none(files, stage_file);
        }
        if (stage == kYelmat) return message(std::string(c.first) + "\r\n\r\n" + c.last);
        return shown;
    }
    case DrawingPattern::PrestressEnvelope:
        if (stage_record_or_none(files, state.ProjectStem + c.stage_file) == kYelmat) return shown;
        return message(std::string(c.first) + "\r\n请首先选择 预应力计算\\首次计算压力线 \r\n" + c.last);
    case DrawingPattern::Other:
        return shown;
    case DrawingPattern::InfluenceLine:
        return {.kind = Kind::InfluenceDrawing};
    }
    return {};
}

CommandAction run_program(const ProgramCommand& c, ResultState& state, ResultFiles& files) {
    const std::string stem = state.ProjectStem;
    switch (c.precondition) {
    case Precondition::None:
        break;
    case Precondition::DataEntryFile:
        if (!files.path_exists(stem + ".0p2"))
            return message("预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件");
        break;
    case Precondition::CombinationFile:
        if (!files.path_exists(stem + ".666")) return message("文件 " + stem + ".666 及其它内力组合文件，尚未生成！");
        break;
    case Precondition::ServiceMarker:
        if (state.StageMarker == kYelmat)
            return message("这是一个预应力梁，\r\n请选择菜单 [预应力生成图形]\\[强度验算结果图]");
        break;
    case Precondition::StrengthFile:
        if (!files.path_exists(stem + ".SKL")) return message("预应力梁的应力、强度计算尚未完成！");
        break;
    case Precondition::StrengthResult:
        state.MYFILE25 = stem + ".SKL";
        state.StageMarker.clear();
        refresh_stage_marker(state, files);
        if (state.StageMarker == kZelmat)
            return message("这是一个钢筋混凝土梁，\r\n请选择菜单 [普通配筋]\\[配筋计算结果图示]");
        if (!files.path_exists(state.MYFILE25))
            return message("预应力梁的强度检算结果文件 " + state.MYFILE25 + " 尚未生成！");
        break;
    }
    return {.kind = Kind::StartProgram, .program = program_path(state.ProgramFolder, c.program), .hidden = c.hidden};
}

}  // namespace

void refresh_stage_marker(ResultState& state, ResultFiles& files) {
    const std::string path = state.ProjectStem + ".cb2";
    if (!files.path_exists(path)) return;
    try {
        state.StageMarker = vb::Left(vb::Trim(files.first_record(path)), 6);
    } catch (const std::exception&) {
        state.StageMarker.clear();
    }
}

bool is_result_command(std::string_view control) {
    return find_command(kTextCommands, control) || find_command(kDrawingCommands, control) ||
           find_command(kProgramCommands, control) || control == kDistribution;
}

bool writes_project(std::string_view control) {
    const auto* c = find_command(kProgramCommands, control);
    return c != nullptr && c->writes_project;
}

CommandAction run_result_command(std::string_view control, ResultState& state, ResultFiles& files) {
    if (const auto* c = find_command(kTextCommands, control)) return run_text(*c, state, files);
    if (const auto* c = find_command(kDrawingCommands, control)) return run_drawing(*c, state, files);
    if (const auto* c = find_command(kProgramCommands, control)) return run_program(*c, state, files);
    if (control == kDistribution) return {.kind = Kind::Distribution};
    return {};
}

}  // namespace launcher
