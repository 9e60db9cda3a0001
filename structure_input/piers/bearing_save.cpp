#include "structure_input/piers/bearing_save.h"

#include <optional>

#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/moduli.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_elements.h"
#include "structure_input/piers/pier_file.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

constexpr int kOutputFile = 8;

std::string number(int32_t n) { return vb::Str(n); }
std::string support_text(int16_t k) { return "第" + number(k) + " 个墩台"; }

// The bridge must not slide away as a whole: refused when every bearing slides freely along,
// or every one across; a warning when every bearing of the intermediate supports slides
// across. A pier fixed to the girder anywhere holds the bridge, and no check is made.
bool sliding_check() {
    const StructureData& d = data();
    int A = 0, AL = 0, AT = 0, I = 0, IT = 0;
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) {
        if (d.BERINGTYPE(k) == 3) return true;
        const int16_t b = d.BERINGNUMBER(k);
        const bool intermediate = k > 1 && k < d.NSPAN + 1;
        A += b;
        if (intermediate) I += b;
        for (int j = 1; j <= b; ++j) {
            AL += d.BERINGSLIDE(k, j, 2);
            AT += d.BERINGSLIDE(k, j, 1);
            if (intermediate) IT += d.BERINGSLIDE(k, j, 1);
        }
    }
    if (AL == A) {
        forms::MsgBox("请检查全桥的支座是否全部顺桥向自由滑动\r\n全部支座都顺桥向自由滑动，将导致计算失败！");
        return false;
    }
    if (AT == A) {
        forms::MsgBox("请检查全桥的支座是否全部横桥向自由滑动\r\n全部支座都横桥向自由滑动，将导致计算失败！");
        return false;
    }
    if (d.NSPAN >= 2 && IT == I)
        forms::MsgBox(
            "请检查全部中墩的支座是否都横桥向自由滑动\r\n"
            "全部中墩支座都横桥向自由滑动，有可能导致桥梁的侧向爬移，请慎重考虑！");
    return true;
}

}  // namespace

std::string crowded_column_message(int16_t k, int16_t column) {
    return support_text(k) + "的第" + number(column) + " 根独立柱上的支座多于 4 个！\r\n请修改支座布置！";
}

std::string support_refusal(int16_t k) {
    StructureData& d = data();
    const int16_t kind = d.BERINGTYPE(k);
    const int16_t b = d.BERINGNUMBER(k);
    if (kind <= 2) {
        if (b < 0 || b > kMaxBearings) return support_text(k) + "的" + bearing_count_message();
        if (kind <= 1) {
            if (d.BERINGABH(k, 3) < 0.0001) return "第 " + number(k) + " 个墩台的橡胶支座厚度不得小于 0 ！请重新输入";
            if (d.BERINGABH(k, 1) <= 0 || (kind == 0 && d.BERINGABH(k, 2) <= 0))
                return support_text(k) + "的" + std::string(kBearingSizeMessage);
        }
        for (int16_t j = 1; j <= b; ++j)
            if (d.BERINGSECTION(k, j) < 1 || d.BERINGSECTION(k, j) > d.M + 1)
                return support_text(k) + "的第" + number(j) + " 个支座所在截面号不在 1 至" + number(d.M + 1) +
                       " 之间！\r\n请修改输入数据！";
        if (shows_distances(d.PILETYPE(k)))
            if (const int16_t c = set_column_bearings(k)) return crowded_column_message(k, c);
    } else if (kind > 4) {
        return support_text(k) + "的支座类型尚未选择！";
    }
    const bool h_pier = d.PILETYPE(k) == H_TWIN_CIRCLE || d.PILETYPE(k) == H_TWIN_RECT;
    const std::string_view heights = pier_height_refusal(d.PILETYPE(k), d.PILEDATA(k, h_pier ? 3 : 4), d.PILEDATA(k, 4));
    if (!heights.empty()) return support_text(k) + "：" + std::string(heights);
    return "";
}

bool save_pier_files() {
    StructureData& d = data();
    if (!sliding_check()) return false;
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) {
        const std::string refusal = support_refusal(k);
        if (refusal.empty()) continue;
        forms::MsgBox(refusal);
        return false;
    }
    const std::optional<double> E = concrete_modulus_e(d.MC, d.DesignCode);
    if (!E) return false;
    const double G = *concrete_modulus_g(d.MC, d.DesignCode);
    // The relation of every multi-column support is set before the kinds without an entered
    // layout get their bearings, and is not set again after.
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k)
        if (shows_distances(d.PILETYPE(k)) && d.BERINGTYPE(k) > 2) set_column_bearings(k);
    for (int16_t k = 1; k <= d.NSPAN + 1; ++k) set_fixed_and_free_bearings(k);
    for (const auto& [extension, write] :
         {std::pair<const char*, std::function<void()>>{".0A9", [] { write_0A9(kOutputFile); }},
          {".001", [E, G] { write_001(kOutputFile, *E, G); }}}) {
        const std::string path = project_file(extension);
        if (const std::optional<std::string> failure = write_replacing(path, kOutputFile, write)) {
            forms::MsgBox(" 文件 " + path + " 无法写入：\r\n " + *failure);
            return false;
        }
    }
    return write_000();
}

}  // namespace qorvi
