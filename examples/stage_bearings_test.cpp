// The stage analysis of the prestressed examples with their bearings moved across the girder
// lines: every position computes (lurko2, nagi and jx each end with the stop line), and the
// support reactions follow the bearing continuously, without a jump where it comes onto a line,
// leaves it or passes beyond the outer one. And the restraints of the stages as the engines
// take them: a restraint value that is neither the rigid code nor a stiffness is refused where
// it is read, and a stage that its supports leave free in a direction is refused naming the
// stage, its supports and the direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// The engines of one pass of the stage analysis, and those whose files it reads before it.
const std::vector<std::string> kStructure = {"hob", "tuz", "wul"};
const std::vector<std::string> kStages = {"lurko2", "nagi", "jx"};

// A reaction of .JX4 as printed (five significant digits) and the unit of its last digit.
struct Printed {
    double value = 0, unit = 0;
};

Printed printed(const std::string& field) {
    const std::size_t e = field.find('E');
    const int exponent = std::stoi(field.substr(e + 1));
    return {std::stod(field), std::pow(10.0, exponent - 5)};
}

// Every total vertical reaction of every stage in .JX4, in the order printed.
std::vector<Printed> reactions(const ProgramFolder& program, const std::string& example) {
    std::vector<Printed> values;
    for (const std::string& line : program.read_lines("EXAMPLE/" + example + ".JX4")) {
        const std::size_t at = line.find("合  计");
        if (at == std::string::npos) continue;
        char field[32] = {};
        if (std::sscanf(line.c_str() + at + std::string("合  计").size(), "%31s", field) == 1)
            values.push_back(printed(field));
    }
    return values;
}

// A record of .0P5 changed: its number (from 1), its start and what replaces that.
using Change = std::tuple<int, std::string, std::string>;

// An example laid out with its structure analysed, ready for the stage analysis again and again:
// each pass starts from the files as the structure left them (nagi takes the losses of a stage
// analysis left in the folder), with records of .0P5 changed.
class StageFolder {
public:
    explicit StageFolder(const std::string& example) : example_(example) {
        examples::lay_out_example(program_, example, {".000", ".PRE"});
        for (const std::string& engine : kStructure) {
            const auto run = program_.run(program_.copy_program(engine));
            EXPECT_EQ(run.status, 0) << engine << run.err;
            ready_ = ready_ && run.status == 0;
        }
        for (const std::string& engine : kStages) program_.copy_program(engine);
        for (const auto& entry : std::filesystem::directory_iterator(program_ / "EXAMPLE"))
            files_[entry.path().filename().string()] = files::read_file(entry.path().string());
    }

    const ProgramFolder& program() const { return program_; }
    bool ready() const { return ready_; }

    // The stage analysis with the records of .0P5 changed: the status of the first engine that
    // failed (0 when all ended well), and its log's last record in `failed`.
    int run(const std::vector<Change>& changes, std::string& failed) {
        std::vector<std::filesystem::path> made;
        for (const auto& entry : std::filesystem::directory_iterator(program_ / "EXAMPLE"))
            if (!files_.count(entry.path().filename().string())) made.push_back(entry.path());
        for (const auto& path : made) std::filesystem::remove(path);
        for (const auto& [name, bytes] : files_) program_.write("EXAMPLE/" + name, bytes);
        for (const auto& [record, from, to] : changes) examples::change_record(program_, example_ + ".0P5", record, from, to);
        for (const std::string& engine : kStages) {
            const auto run = program_.run(program_ / engine);
            const std::vector<std::string> log = program_.read_lines("EXAMPLE/" + log_of(engine));
            if (run.status != 0 || !examples::has_stop_line(log)) {
                failed = engine + ": " + (log.empty() ? run.err : log.back());
                return run.status == 0 ? -1 : run.status;
            }
        }
        return 0;
    }

private:
    static std::string log_of(const std::string& engine) {
        static const std::map<std::string, std::string> logs = {
            {"lurko2", "LUR2.DAT"}, {"nagi", "NAGI.DAT"}, {"jx", "JXJX.DAT"}};
        return logs.at(engine);
    }

    ProgramFolder program_;
    std::string example_;
    bool ready_ = true;
    std::map<std::string, std::string> files_;  // the example's files as the structure left them
};

// Positions 1 mm apart near a girder line, as offsets from it (m). With `pair`, the abutment's
// second bearing moves with the first, that far beside it (m).
struct Window {
    float line;  // m from the pier centre
    std::vector<float> offsets;
    std::optional<float> pair = std::nullopt;
};

// An abutment bearing's record of .0P5: its number, its start (section and eccentricity from
// the pier centre) and the side of the pier centre it stands on.
struct Bearing {
    int record;
    std::string section, intact;
    int side;
};

// The abutment bearings moved across the girder lines: near a line the first one alone (its
// abutment's reactions then change with it), between lines all of them alike, each on its side.
struct Sweep {
    std::string example;
    std::vector<Bearing> bearings;
    std::vector<Window> near;
    std::vector<float> between;  // coarser positions between the lines, m from the pier centre
};

std::string eccentricity(float e) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", e);
    return text;
}

TEST(StageBearings, EveryPositionComputesAndTheReactionsFollowTheBearingContinuously) {
    // F03's girder lines stand at -3.35, 0 and 3.35 m, WK's at ±0.7, ±2.1, ±3.5 and ±5.275 m
    // from the pier centres of its abutments. Near a line the positions are 1 mm apart: where the
    // bearing comes near the line (12 to 9 mm off it), the last millimetres before it stands on
    // it (inside the deck), where it stands on it or beyond the outer one, and 0.2 m inside it;
    // and the two bearings of an abutment 30 mm apart beside the middle line, the one nearer it
    // 0.2 m and a few millimetres from it. Between lines, all the abutments' bearings 0.19 m from
    // a line, and where they stopped the analysis on nodes of their own a few centimetres from
    // the outer lines.
    const std::vector<float> near_line = {-0.012f, -0.011f, -0.010f, -0.009f};
    const std::vector<float> reaching = {-0.004f, -0.003f, -0.002f, -0.001f, 0};
    const std::vector<float> on_line = {-0.001f, 0, 0.001f};
    const std::vector<float> inside = {-0.203f, -0.202f, -0.201f, -0.200f, -0.199f, -0.198f, -0.197f};
    const std::vector<float> pair_inside = {0.197f, 0.198f, 0.199f, 0.200f, 0.201f, 0.202f, 0.203f};
    const std::vector<float> pair_reaching = {0.005f, 0.004f, 0.003f, 0.002f, 0.001f, 0};
    const Sweep sweeps[] = {
        {"F03",
         {{20, "1", "3.0", 1}, {19, "1", "-3.0", -1}, {96, "25", "3.0", 1}, {95, "25", "-3.0", -1}},
         {{3.35f, near_line}, {3.35f, reaching}, {3.35f, on_line}, {3.35f, inside},
          {0, pair_inside, 0.03f}, {0, pair_reaching, 0.03f}},
         {3.16f, 3.31f}},
        {"WK",
         {{20, "1", "5.0", 1}, {19, "1", "-5.0", -1}, {111, "25", "5.0", 1}, {110, "25", "-5.0", -1}},
         {{5.275f, reaching}, {5.275f, on_line}, {3.5f, on_line}, {5.275f, inside}},
         {5.08f, 5.24f}},
    };
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.example);
        StageFolder folder(s.example);
        if (!folder.ready()) continue;
        // The reactions with the first bearing (all of them when `all`) e m from the pier centre on
        // its side, with `pair` the second bearing that far beside the first (none when a pass
        // failed).
        const auto at = [&](float e, bool all = false, std::optional<float> pair = std::nullopt) {
            std::vector<Change> changes;
            const auto place = [&](const Bearing& b, float to) {
                changes.push_back(
                    {b.record, b.section + "    " + b.intact + " ", b.section + "    " + eccentricity(to) + " "});
            };
            for (const Bearing& b : s.bearings) {
                place(b, b.side * e);
                if (!all) break;
            }
            if (pair) place(s.bearings[1], e + *pair);
            std::string failed;
            const int status = folder.run(changes, failed);
            EXPECT_EQ(status, 0) << "bearings at " << (all ? "±" : "") << e << " m: " << failed;
            return status == 0 ? reactions(folder.program(), s.example) : std::vector<Printed>{};
        };
        for (const Window& w : s.near) {
            std::vector<std::vector<Printed>> results;
            for (float d : w.offsets) results.push_back(at(w.line + d, false, w.pair));
            // 1 mm further on moves every reaction by what the last millimetre did, within the
            // rounding of the three values printed.
            for (std::size_t i = 1; i + 1 < results.size(); ++i) {
                if (results[i - 1].empty() || results[i].empty() || results[i + 1].empty()) continue;
                ASSERT_EQ(results[i - 1].size(), results[i].size());
                ASSERT_EQ(results[i + 1].size(), results[i].size());
                for (std::size_t r = 0; r < results[i].size(); ++r) {
                    const double bend = results[i + 1][r].value - 2 * results[i][r].value + results[i - 1][r].value;
                    // Each value is rounded by up to half its last digit, which grows where
                    // the values cross a power of ten.
                    const double rounding =
                        results[i - 1][r].unit / 2 + results[i][r].unit + results[i + 1][r].unit / 2;
                    EXPECT_LE(std::fabs(bend), rounding + 1e-9)
                        << "reaction " << r + 1 << " with the bearing at " << w.line + w.offsets[i] << " m: "
                        << results[i - 1][r].value << ", " << results[i][r].value << ", " << results[i + 1][r].value;
                }
            }
        }
        for (float e : s.between) at(e, true);
    }
}

// The restraints of the stages: a value that is neither the rigid code -1 nor a stiffness is
// refused by the first engine that reads it, naming the file, the record and the value; a stage
// whose supports and scaffolding hold nothing in a direction is refused by jx naming the stage,
// its supports and the direction (F03 stands on scaffolding up to stage 3).
TEST(StageBearings, RestraintsThatCannotBeComputedAreRefusedNamingWhatTheyAre) {
    StageFolder folder("F03");
    if (!folder.ready()) return;
    // The first bearing of every pier held across (and the piers' bearings held along), freed.
    const std::vector<Change> free_across = {{19, "1    -3.0    .0   -1.0", "1    -3.0    .0   .0"},
                                             {38, "9    -1.25    -1.0   -1.0", "9    -1.25    -1.0   .0"},
                                             {80, "17    -1.25    -1.0   -1.0", "17    -1.25    -1.0   .0"},
                                             {95, "25    -3.0    .0   -1.0", "25    -3.0    .0   .0"},
                                             {137, "17    -1.25    .0   -1.0", "17    -1.25    .0   .0"}};
    const std::vector<Change> free_along = {{38, "9    -1.25    -1.0", "9    -1.25    .0"},
                                            {39, "9    1.25    -1.0", "9    1.25    .0"},
                                            {80, "17    -1.25    -1.0", "17    -1.25    .0"},
                                            {81, "17    1.25    -1.0", "17    1.25    .0"}};
    struct Case {
        std::vector<Change> changes;
        std::string engine, says;
    };
    const std::string file = folder.program() / "EXAMPLE/F03.0P5";
    const Case cases[] = {
        {{{19, "1    -3.0    .0   -1.0   -1.0", "1    -3.0    .0   -1.0   -1.1"}}, "lurko2",
         " 文件 " + file + " 第 19 行: 截面 1 处墩台支点 1 沿竖轴的约束=-1.1 应为 -1 (刚性) 或不小于 0 的刚度, 程序无法计算"},
        {{{20, "1    3.0    .0   .0", "1    3.0    .0   -0.5"}}, "lurko2",
         " 文件 " + file + " 第 20 行: 截面 1 处墩台支点 2 沿横轴的约束=-0.5 应为 -1 (刚性) 或不小于 0 的刚度, 程序无法计算"},
        {free_across, "jx",
         " 计算阶段 3 本阶段的墩台支座(截面 1 偏心 0, 截面 9 偏心 0, 截面 17 偏心 0, 截面 25 偏心 0)及支架均不约束横向变位, "
         "结构在该方向约束不足，请检查墩台、支座及施工阶段的约束条件"},
        {free_along, "jx",
         " 计算阶段 3 本阶段的墩台支座(截面 1 偏心 0, 截面 9 偏心 0, 截面 17 偏心 0, 截面 25 偏心 0)及支架均不约束纵向变位, "
         "结构在该方向约束不足，请检查墩台、支座及施工阶段的约束条件"},
    };
    for (const Case& c : cases) {
        std::string failed;
        EXPECT_NE(folder.run(c.changes, failed), 0) << c.says;
        EXPECT_EQ(failed, c.engine + ": " + c.says);
    }
}

}  // namespace
