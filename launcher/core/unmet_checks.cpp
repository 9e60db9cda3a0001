#include "launcher/core/unmet_checks.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "runtime/text/codepage.h"

namespace launcher {
namespace {

constexpr std::string_view kReinforcement[] = {"不满足", "开平方出错", "大于许可值", "999999"};
constexpr std::string_view kStresses[] = {"超限截面", "超限(", "不满足"};
constexpr std::string_view kTendonStresses[] = {"超过了许可拉应力"};

std::span<const std::string_view> marks_of(CheckMarks marks) {
    switch (marks) {
    case CheckMarks::Reinforcement: return kReinforcement;
    case CheckMarks::Stresses: return kStresses;
    case CheckMarks::TendonStresses: return kTendonStresses;
    }
    return {};
}

}  // namespace

long unmet_checks(const std::vector<std::string>& report, CheckMarks marks) {
    const auto list = marks_of(marks);
    return std::count_if(report.begin(), report.end(), [&list](const std::string& bytes) {
        std::string line;
        try {
            line = cp936::decode(bytes);
        } catch (const cp936::CodepageError&) {
            line = bytes;  // the ASCII marks are still found
        }
        return std::any_of(list.begin(), list.end(),
                           [&line](std::string_view mark) { return line.find(mark) != std::string::npos; });
    });
}

}  // namespace launcher
