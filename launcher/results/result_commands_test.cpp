#include "launcher/results/result_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace launcher {
namespace {

using Kind = CommandAction::Kind;

const std::string kStem = "/p/T01";

// Project files in memory: a path (matched as given) and its first record.
class FakeFiles : public ResultFiles {
public:
    std::map<std::string, std::string> first;
    bool path_exists(const std::string& path) override { return first.count(path) > 0; }
    std::string first_record(const std::string& path) override {
        const auto it = first.find(path);
        if (it == first.end()) throw std::runtime_error("文件未找到：" + path);
        return it->second;
    }
};

struct Launcher {
    std::string StageMarker, MYFILE25, FileKind, MYPICT;
    FakeFiles files;
    CommandAction run(std::string_view control, int16_t design_code = 0, std::string marker = "") {
        StageMarker = std::move(marker);
        ResultState state{StageMarker, MYFILE25, FileKind, MYPICT, design_code, kStem, "T01", "/bin/"};
        return run_result_command(control, state, files);
    }
};

// How an item judges the stage: by .cb2 refusing one stage (service items refuse YELMAT,
// prestress items ZELMAT), by .cb2 requiring YELMAT, by the record of .RY5, or not at all.
enum class Judge { RefuseYelmat, RefuseZelmat, RequireYelmat, Ry5Zelmat, Ry5Yelmat, None };

struct TextCase {
    const char* control;
    const char* extension;
    const char* kind;
    Judge judge;
    const char* refusal;
    bool file_first;
};

const char* const kForces = "请选择[预应力生成数据]\\[主梁内力数据]！";
const char* const kRy5Service = "请点击菜单项[预应力生成数据]\\[主梁内力数据]\\[弯矩-剪力包络值]";
const char* const kRy5Prestress = "请点击菜单项[使用荷载计算]\\[主梁内力数据]\\[弯矩-剪力包络值]";

const TextCase kTextCases[] = {
    {"form2_m261", ".666", "666", Judge::RefuseYelmat, kForces, false},
    {"form2_m262", ".664", "664", Judge::RefuseYelmat, kForces, false},
    {"form2_m263", ".CB1", "CB1", Judge::RefuseYelmat, kForces, false},
    {"form2_m2610", ".666", "666", Judge::RefuseYelmat, kForces, false},
    {"form2_m2620", ".664", "664", Judge::RefuseYelmat, kForces, false},
    {"form2_m2630", ".663", "663", Judge::RefuseYelmat, kForces, false},
    {"form2_m2640", ".665", "665", Judge::RefuseYelmat, kForces, false},
    {"form2_m2650", ".667", "667", Judge::RefuseYelmat, kForces, false},
    {"form2_m2662", ".CB1", "CB1", Judge::RefuseYelmat, "请选择[预应力生成数据]\\[主梁内力]\\[组合前单项内力]！", false},
    {"form2_m271", ".TR2", "TR2", Judge::RefuseYelmat, "请选择菜单 [预应力生成数据]\\[支座负反力检查]", false},
    {"form2_m27", ".555", "555", Judge::RefuseYelmat, "请选择[预应力生成数据]\\[墩台受力数据]！", true},
    {"form2_m29", ".555", "556", Judge::RefuseYelmat, "请选择菜单 [预应力生成数据]\\[预拱度、预扭转角依据]", false},
    {"form2_m264", ".RY5", "RY5", Judge::Ry5Zelmat, kRy5Service, false},
    {"form2_m2670", ".RY5", "RY5", Judge::Ry5Zelmat, kRy5Service, false},
    {"form2_m512", ".RY5", "PRY5", Judge::Ry5Yelmat, kRy5Prestress, false},
    {"form2_m5140", ".RY5", "PRY5", Judge::Ry5Yelmat, kRy5Prestress, false},
    {"form2_m59", ".666", "P666", Judge::RequireYelmat, "", false},
    {"form2_m510", ".664", "P664", Judge::RequireYelmat, "", false},
    {"form2_m590", ".666", "P666", Judge::RequireYelmat, "", false},
    {"form2_m5100", ".664", "P664", Judge::RequireYelmat, "", false},
    {"form2_m5110", ".663", "P663", Judge::RequireYelmat, "", false},
    {"form2_m5120", ".665", "P665", Judge::RequireYelmat, "", false},
    {"form2_m5130", ".667", "P667", Judge::RequireYelmat, "", false},
    {"form2_m5150", ".CB1", "CB1", Judge::RefuseZelmat, "请选择[使用荷载计算]\\[主梁内力]\\[组合前单项内力]！", false},
    {"form2_m561", ".JX4", "JX4", Judge::RefuseZelmat, "请选择菜单 [使用荷载计算]\\[支座负反力检查]", false},
    {"form2_m563", ".555", "P555", Judge::RefuseZelmat, "请选择[使用荷载计算]\\[墩台受力数据]！", true},
    {"form2_m564", ".555", "P556", Judge::RefuseZelmat, "请选择菜单 [使用荷载计算]\\[预拱度、预扭转角依据]", false},
    {"form2_m265", ".AUB", "AUB", Judge::None, "", false},
    {"form2_m32", ".773", "773", Judge::None, "", false},
    {"form2_m53", ".min", "min", Judge::None, "", false},
    {"form2_m54", ".ACT", "ACT", Judge::None, "", false},
    {"form2_m541", ".SUO", "SUO", Judge::None, "", false},
    {"form2_m55", ".NAG", "NAG", Judge::None, "", false},
    {"form2_m56", ".JX5", "JX5", Judge::None, "", false},
    {"form2_m562", ".JX3", "JX3", Judge::None, "", false},
    {"form2_m566", ".FR5", "FR5", Judge::None, "", false},
    {"form2_m57", ".GEL", "GEL", Judge::None, "", false},
    {"form2_m511", ".CB1", "CB1", Judge::None, "", false},
    {"form2_m513", ".AUB", "AUB", Judge::None, "", false},
    {"form2_m514", ".AUK", "AUK", Judge::None, "", false},
    {"form2_m58", ".MOY", "MOY", Judge::None, "", false},
    {"form2_m515", ".SKL", "SKL", Judge::None, "", false},
};

// The three stages a project can be in: no combination yet, the service-load chain last, the
// prestress chain last. The stage is written into .cb2, or for the envelope items into .RY5.
const char* const kStages[] = {"", "ZELMAT", "YELMAT"};

TEST(ResultTextCommands, EveryItemUnderEveryStageWithAndWithoutItsFile) {
    for (const TextCase& c : kTextCases) {
        for (const std::string stage : kStages) {
            for (const bool present : {false, true}) {
                Launcher l;
                const bool by_ry5 = c.judge == Judge::Ry5Zelmat || c.judge == Judge::Ry5Yelmat;
                const std::string file = kStem + c.extension;
                if (present) l.files.first[file] = by_ry5 ? " " + stage + "  运行之后生成本文件" : "head";
                if (!by_ry5 && !stage.empty()) l.files.first[kStem + ".cb2"] = "  " + stage + "  运行结果";
                const CommandAction a = l.run(c.control);
                const std::string where = std::string(c.control) + " stage=" + stage + " present=" + std::to_string(present);

                std::string refusal;
                switch (c.judge) {
                case Judge::RefuseYelmat: refusal = stage == "YELMAT" ? c.refusal : ""; break;
                case Judge::RefuseZelmat: refusal = stage == "ZELMAT" ? c.refusal : ""; break;
                case Judge::RequireYelmat:
                    if (stage != "YELMAT" || !present) refusal = "预应力计算阶段的 " + file + " 文件尚未生成！";
                    break;
                case Judge::Ry5Zelmat: refusal = present && stage != "ZELMAT" ? c.refusal : ""; break;
                case Judge::Ry5Yelmat: refusal = present && stage != "YELMAT" ? c.refusal : ""; break;
                case Judge::None: break;
                }
                if (c.file_first && !present) refusal = "";   // the missing file comes first
                if (refusal.empty() && !present) refusal = "文件 " + file + " 尚未生成！";

                EXPECT_EQ(l.MYFILE25, file) << where;
                if (refusal.empty()) {
                    EXPECT_EQ(a.kind, Kind::TextViewer) << where;
                    EXPECT_EQ(l.FileKind, c.kind) << where;
                } else {
                    EXPECT_EQ(a.kind, Kind::Message) << where;
                    EXPECT_EQ(a.text, refusal) << where;
                    EXPECT_EQ(l.FileKind, "") << where;
                }
            }
        }
    }
}

TEST(ResultTextCommands, StageMarkerIsTheFirstSixCharactersOfTheMarkerFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZELMAT  运行结果", "ZELMAT"}, {"  YELMAT  运行结果", "YELMAT"}, {"ZEL", "ZEL"}, {"", ""}};
    for (const auto& [record, marker] : cases) {
        Launcher l;
        l.files.first[kStem + ".cb2"] = record;
        l.run("form2_m261", 0, "YELMAT");
        EXPECT_EQ(l.StageMarker, marker) << record;
    }
}

TEST(ResultTextCommands, StageMarkerRefreshAndCodeEdition) {
    Launcher l;
    l.files.first[kStem + ".666"] = "";
    // A marker from an earlier project stays while the project has no .cb2.
    EXPECT_EQ(l.run("form2_m261", 0, "YELMAT").text, kForces);
    EXPECT_EQ(l.StageMarker, "YELMAT");
    // An empty .cb2 empties it.
    l.files.first[kStem + ".cb2"] = "";
    EXPECT_EQ(l.run("form2_m261", 0, "YELMAT").kind, Kind::TextViewer);
    EXPECT_EQ(l.StageMarker, "");
    // The principal stress report follows the code edition: .AU2 under the new one.
    l.files.first[kStem + ".AUK"] = "";
    EXPECT_EQ(l.run("form2_m514", 1).text, "文件 /p/T01.AU2 尚未生成！");
    EXPECT_EQ(l.run("form2_m514", 0).kind, Kind::TextViewer);
    EXPECT_EQ(l.MYFILE25, "/p/T01.AUK");
}

struct DrawingCase {
    const char* control;
    const char* script;           // the script present
    const char* stage_file;       // the stage file present
    const char* stage_record;     // its first record
    Kind kind;
    const char* text;
};

const char* const kMx01Caption = "                         当前图形文件名： T01MX01.SCR";

const DrawingCase kDrawingCases[] = {
    {"form2_m23", "MX01", ".ry5", " YELMAT  运行之后生成本文件", Kind::Message,
     "使用荷载计算阶段的弯矩包络图已经被预应力计算阶段的图形取代！\r\n\r\n请选择 预应力生成图形\\弯矩包络图"},
    {"form2_m61", "MX01", ".ry5", " YELMAT  运行之后生成本文件", Kind::Drawing, kMx01Caption},
    {"form2_m23", "MX01", ".ry5", " ZELMAT  运行之后生成本文件", Kind::Drawing, kMx01Caption},
    {"form2_m61", "MX01", ".ry5", " ZELMAT  运行之后生成本文件", Kind::Message,
     "预应力计算阶段的弯矩包络图尚未生成！\r\n请首先选择 预应力计算\\首次计算压力线 \r\n计算之后再选择 预应力生成图形\\弯矩包络图"},
    {"form2_m23", "MX01", "", "", Kind::Drawing, kMx01Caption},
    {"form2_m24", "QY01", "", "", Kind::Message, "文件未找到：/p/T01.ry5"},   // the failure described
    {"form2_m62", "QY01", "", "", Kind::Message,
     "预应力计算阶段的剪力包络图尚未生成！\r\n请首先选择 预应力计算\\首次计算压力线 \r\n计算之后再选择 预应力生成图形\\剪力包络图"},
    // The torque envelope is judged by .aub, not by .ry5.
    {"form2_m25", "TZ00", ".ry5", " YELMAT  运行之后生成本文件", Kind::Drawing,
     "                         当前图形文件名： T01TZ00.SCR"},
    {"form2_m63", "TZ00", ".aub", " YELMAT  运行之后生成本文件", Kind::Drawing,
     "                         当前图形文件名： T01TZ00.SCR"},
    {"form2_m65", "FIG1", "", "", Kind::Drawing, "                         当前图形文件名： T01FIG1.SCR"},
    {"form2_m283", "MQ01", "", "", Kind::InfluenceDrawing, ""},
    {"form2_m69", "GEL1", "", "", Kind::Message, "文件 /p/T01GED1.SCR 尚未生成！"},
    {"form2_m284", "MQ01", "", "", Kind::Message, "文件 /p/T01DF01.SCR 尚未生成！"},
};

TEST(DrawingCommands, StageFilesDecideWhichEnvelopeIsShown) {
    for (const DrawingCase& c : kDrawingCases) {
        Launcher l;
        l.files.first[kStem + c.script + ".SCR"] = "LAYER";
        if (*c.stage_file) l.files.first[kStem + c.stage_file] = c.stage_record;
        const CommandAction a = l.run(c.control);
        EXPECT_EQ(a.kind, c.kind) << c.control << " " << c.stage_record;
        EXPECT_EQ(a.text, c.text) << c.control << " " << c.stage_record;
        if (a.kind == Kind::Drawing || a.kind == Kind::InfluenceDrawing) {
            EXPECT_EQ(l.MYPICT, kStem + c.script + ".SCR") << c.control;
        }
    }
}

struct ProgramCase {
    const char* control;
    std::vector<const char*> files;  // extensions present
    const char* marker;              // StageMarker before the command
    const char* cb2;                 // first record of .cb2, nullptr: none
    const char* program;             // started, or nullptr
    bool hidden;
    const char* message;
};

TEST(ProgramCommands, PreconditionsAndProgramPaths) {
    const ProgramCase cases[] = {
        {"form2_m11", {}, "", nullptr, "/bin/qorvi", false, ""},
        {"form2_m22", {}, "", nullptr, "/bin/qorvi", true, ""},
        {"form2_m281", {}, "", nullptr, "/bin/RY4", false, ""},
        {"T_precast", {}, "", nullptr, "/bin/drosinkalvet", false, ""},
        // The prestress force viewer starts without a check, on any project.
        {"form2_m80", {}, "", nullptr, "/bin/jasko", false, ""},
        {"form2_m44", {}, "", nullptr, nullptr, false,
         "预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件"},
        {"form2_m44", {".0p2"}, "", nullptr, "/bin/dalmetorn", true, ""},
        {"form2_m266", {}, "", nullptr, nullptr, false, "文件 /p/T01.666 及其它内力组合文件，尚未生成！"},
        {"form2_m631", {".666"}, "", nullptr, "/bin/balnutrekos", false, ""},
        // The marker is judged as it stands, not refreshed.
        {"form2_m33", {}, "YELMAT", "ZELMAT  运行结果", nullptr, false,
         "这是一个预应力梁，\r\n请选择菜单 [预应力生成图形]\\[强度验算结果图]"},
        {"form2_m33", {}, "ZELMAT", "YELMAT  运行结果", "/bin/vostrigal", false, ""},
        {"form2_m70", {}, "", nullptr, nullptr, false, "预应力梁的应力、强度计算尚未完成！"},
        {"form2_m70", {".SKL"}, "", nullptr, "/bin/plexorvandigutem", false, ""},
        // The strength result clears the marker first: without .cb2 it is judged empty.
        {"form2_m71", {".SKL"}, "ZELMAT", nullptr, "/bin/vostrigal", false, ""},
        {"form2_m71", {".SKL"}, "", "ZELMAT  运行结果", nullptr, false,
         "这是一个钢筋混凝土梁，\r\n请选择菜单 [普通配筋]\\[配筋计算结果图示]"},
        {"form2_m71", {}, "", nullptr, nullptr, false, "预应力梁的强度检算结果文件 /p/T01.SKL 尚未生成！"},
    };
    for (const ProgramCase& c : cases) {
        Launcher l;
        for (const char* e : c.files) l.files.first[kStem + e] = "";
        if (c.cb2) l.files.first[kStem + ".cb2"] = c.cb2;
        const CommandAction a = l.run(c.control, 0, c.marker);
        if (c.program) {
            EXPECT_EQ(a.kind, Kind::StartProgram) << c.control;
            EXPECT_EQ(a.program, c.program) << c.control;
            EXPECT_EQ(a.hidden, c.hidden) << c.control;
        } else {
            EXPECT_EQ(a.kind, Kind::Message) << c.control;
            EXPECT_EQ(a.text, c.message) << c.control;
        }
    }
    EXPECT_EQ(Launcher().run("L_distri").kind, Kind::Distribution);
    EXPECT_FALSE(is_result_command("form2_m67"));
    EXPECT_FALSE(is_result_command("form2_m7"));
}

}  // namespace
}  // namespace launcher
