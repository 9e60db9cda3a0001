#include "project/prestress_fit.h"

#include <cmath>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {

std::string element_length_changes(const std::vector<double>& entered, const std::vector<double>& now) {
    std::string lines;
    int changed = 0;
    for (size_t i = 0; i < entered.size() && i < now.size(); ++i) {
        // The file keeps a length to a few decimals.
        if (std::abs(entered[i] - now[i]) <= 0.0005 + 1e-6 * std::abs(now[i])) continue;
        if (++changed <= 5)
            lines += "\r\n 单元" + vb::Str(static_cast<int32_t>(i + 1)) + " ：钢索按" + vb::Str(entered[i]) + " m 输入，现为" +
                     vb::Str(now[i]) + " m";
    }
    if (changed > 5) lines += "\r\n 等共" + vb::Str(int32_t{changed}) + " 个单元";
    return lines;
}

std::string prestress_misfit(const std::string& folder, const std::string& main_name, const std::vector<double>& now) {
    const TextFile file = read_text_file(project_file(folder, main_name, ".02P"));
    if (!file.found || !file.fault.empty() || file.records.empty()) return {};
    const double elements = leading_numbers(file.records[0], 1)[0];
    std::vector<double> entered;
    for (size_t r = 1; r < file.records.size() && static_cast<double>(entered.size()) < elements; ++r)
        for (std::string_view item : items_of(file.records[r])) {
            if (!starts_number(item)) return {};
            entered.push_back(vb::Val(item));
        }
    const std::string head = " 预应力钢索几何数据文件 " + file.path + " 是按原来的主梁输入的";
    const std::string check = "\r\n 钢索端点和控制点的节点号不变，其位置随新的主梁改变；\r\n"
                              " 请进入预应力数据输入，检查各钢索以及按这些钢索输入的各施工阶段数据";
    if (elements != static_cast<double>(now.size()))
        return head + "：原来的主梁有" + vb::Str(elements) + " 个单元，现在有" + vb::Str(static_cast<int32_t>(now.size())) +
               " 个" + check;
    const std::string changes = element_length_changes(entered, now);
    if (changes.empty()) return {};
    return head + "，以下单元的长度已经改变：" + changes + check;
}

}  // namespace project
