#include "prestress_input/stages/stage_save.h"

#include <functional>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/stages/stage_files.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"

namespace dalmetorn::stages {
namespace {

std::string blank_led(int v) { return vb::Str(int32_t{v}); }

// Counts how often the complete stages install each of the items 1..count and reports, with
// `head`, those installed never and those installed more than once.
void report_installs(const StageData& s, int count, const std::function<void(int ks, std::vector<int>&)>& installed,
                     const std::string& never, const std::string& twice) {
    std::vector<int> times(static_cast<size_t>(std::max(count, 0)) + 1, 0);
    std::vector<int> listed;
    for (int ks = 1; ks <= s.NDONE; ++ks) {
        listed.clear();
        installed(ks, listed);
        for (int item : listed)
            if (item >= 1 && item <= count) ++times[static_cast<size_t>(item)];
    }
    for (const auto& [text, wanted] : {std::pair{never, 0}, std::pair{twice, 2}}) {
        IntArray list;
        list.redim(1, std::max(count, 1));
        int16_t n = 0;
        for (int item = 1; item <= count; ++item)
            if (wanted == 0 ? times[static_cast<size_t>(item)] < 1 : times[static_cast<size_t>(item)] > 1)
                list(++n) = static_cast<int16_t>(item);
        if (n > 0) forms::MsgBox(text + "\r\n" + format_int_list(n, list));
    }
}

}  // namespace

bool save_stage_input(const PrestressData& d, StageData& s, const StructurePiers& piers) {
    const std::string upto = "至第 " + blank_led(s.NDONE) + " 阶段，主梁";
    const int girders = std::min<int>(tendon_girder_count(d), s.tendon_girders());
    for (int jg = 1; jg <= girders && jg <= d.tendons.NTEN.ubound(); ++jg) {
        const int label = d.G_NUMBER.holds(jg) ? d.G_NUMBER(jg) : jg;
        report_installs(
            s, d.tendons.NTEN(jg),
            [&](int ks, std::vector<int>& out) {
                for (int n = 1; n <= s.NCIN(jg, ks); ++n) out.push_back(s.KCIN(n, jg, ks));
            },
            upto + blank_led(label) + " 的下述钢索未被安装：", upto + blank_led(label) + " 的下述钢索被重复安装：");
    }
    report_installs(
        s, d.M,
        [&](int ks, std::vector<int>& out) {
            for (int n = 1; n <= s.NSEG(ks); ++n) out.push_back(s.KSEG(n, ks));
        },
        upto + "下述主梁节段未被安装：", upto + "下述主梁节段被重复安装：");

    const std::string question = "\r\n\r\n是否决定暂时停止输入、保存已有数据？  ";
    if (s.KDECK == 0 && forms::MsgBox("提醒：   桥面恒载尚未安装！" + question, forms::vbYesNo) != forms::vbYes)
        return false;
    if (s.KDECK != 0 && s.NDONE < s.NSTAGE &&
        forms::MsgBox("提醒：   第" + blank_led(s.NDONE + 1) + " 计算阶段的数据输入尚未完成。" + question, forms::vbYesNo) !=
            forms::vbYes)
        return false;

    if (!write_stage_files_reported(d, s, piers)) return false;
    // The stage files are saved whether or not the bundle follows them: the message of a bundle
    // that could not be rebuilt is followed by what the project now holds.
    if (!assemble_pre_file(d.ProjectFolder, d.MainName))
        forms::MsgBox(" 分阶段施工数据文件 " + d.MainName + ".05P 和 " + d.MainName + ".0P5 已经保存；预应力数据文件 " + d.MainName +
                      ".PRE 未更新，仍是上次保存的内容；下次打开该工程时，将询问是否用这两个文件更新它。");
    return true;
}

}  // namespace dalmetorn::stages
