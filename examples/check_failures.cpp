#include "examples/check_failures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "examples/report_lines.h"

namespace examples {

StressVerdicts stress_verdicts(const std::vector<std::string>& report) {
    StressVerdicts v;
    // Girder by girder of a service stage of the new code edition, one line per check item; the
    // heading of the service stages lists the items ("...应满足:").
    std::map<std::pair<int, int>, int> items_passed;
    int stage = 0, girder = 0, items = 0;
    bool in_items = false;
    for (const std::string& line : report) {
        if (line.find("应满足:") != std::string::npos) ++items;
        if (line.find("计算时段") != std::string::npos && line.find("应力检算") != std::string::npos) {
            stage = number_after(line, "计算时段");
            in_items = false;
        }
        const int named = number_after(line, "本主梁");
        if (named != 0) girder = named;
        const std::pair key{stage, girder};
        if (named != 0 && line.find("没有超限应力") != std::string::npos) {
            v.verdicts.try_emplace(key, true);
        } else if (line.find("超限截面") != std::string::npos || line.find("超限(") != std::string::npos) {
            v.verdicts[key] = false;
            ++v.failure_lists;
        } else if (named != 0 && line.find("应力检查结果") != std::string::npos) {
            in_items = true;
            items_passed[key] = 0;
        } else if (in_items && line.find("不满足") != std::string::npos) {
            v.verdicts[key] = false;
            ++v.failure_lists;
        } else if (in_items && line.find("都满足") != std::string::npos) {
            ++items_passed[key];
        }
    }
    for (const auto& [key, passed] : items_passed)
        if (!v.verdicts.count(key) && items > 0 && passed == items) v.verdicts[key] = true;
    return v;
}

namespace {

long lines_with(const std::vector<std::string>& lines, const char* mark) {
    return std::count_if(lines.begin(), lines.end(),
                         [&mark](const std::string& line) { return line.find(mark) != std::string::npos; });
}

}  // namespace

long reinforcement_failures(const std::vector<std::string>& report) {
    long failures = 0;
    for (const char* mark : {"不满足", "开平方出错", "大于许可值", "999999"}) failures += lines_with(report, mark);
    return failures;
}

double closest_stirrups(const std::vector<std::string>& report) {
    double closest = 9999;
    for (std::size_t at = 0; at < report.size(); ++at) {
        if (report[at].find("抗剪箍筋、抗扭箍筋间距") == std::string::npos || at + 3 >= report.size()) continue;
        // The table's second heading line names each column's unit: a spacing or a number of bars.
        std::istringstream units(report[at + 3]);
        std::vector<bool> spacing;
        for (std::string unit; units >> unit;) spacing.push_back(unit.rfind("间距", 0) == 0);
        for (at += 4; at < report.size(); ++at) {
            std::istringstream row(report[at]);
            std::vector<double> values;
            for (double v = 0; row >> v;) values.push_back(v);
            if (values.size() != spacing.size() + 1) break;
            for (std::size_t column = 0; column < spacing.size(); ++column)
                if (spacing[column]) closest = std::min(closest, values[column + 1]);
        }
    }
    return closest;
}

long prestress_check_failures(const process::testing::ProgramFolder& prog, const std::string& project) {
    const auto count = lines_with;
    long failures = count(prog.read_lines(project + ".MOY"), "超过了许可拉应力");
    const bool old_edition = std::filesystem::exists(prog.path() + "/" + project + ".AUK");
    const StressVerdicts report = stress_verdicts(prog.read_lines(project + (old_edition ? ".AUK" : ".AU2")));
    failures += report.failure_lists;
    // Every girder in every stage of the accumulated stage forces has its verdict in the report;
    // one that has none (an empty or cut report) counts as a failure.
    const std::vector<std::string> stage_forces = prog.read_lines(project + ".GEL");
    std::set<int> stages;
    for (const std::string& line : stage_forces)
        if (line.find("计算时段末") != std::string::npos) stages.insert(number_after(line, "第"));
    const long girders = count(stage_forces, "########  主梁");
    const long verdicts = static_cast<long>(report.verdicts.size());
    failures += std::max(0L, girders * static_cast<long>(stages.size()) - verdicts);
    if (girders == 0 || stages.empty()) ++failures;  // nothing to count the verdicts against
    // The strength design of the prestressed girders: its unmet clauses and bars that cannot be
    // placed; a missing or empty report does not pass.
    const std::vector<std::string> strength = prog.read_lines(project + ".SKL");
    failures += strength.empty() ? 1 : reinforcement_failures(strength);
    return failures;
}

}  // namespace examples
