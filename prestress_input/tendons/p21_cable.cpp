#include "prestress_input/tendons/p21_cable.h"

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/symmetry.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/p2_cable.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

const std::string nl = "\r\n";
constexpr int16_t kCurrent = 12, kOther = 14;

TendonData& T() { return data().tendons; }
std::string P(int v) { return vb::CStr(int32_t{v}); }

// Closes the shape dialog of the input method.
void close_shape_dialog(p2_cable& ed) {
    ed.point_dialog().unload();
}

}  // namespace

int16_t relation_fault_class() {
    const EditorState& e = editor();
    for (int16_t c = 1; c <= 6; ++c)
        for (int kind = 1; kind <= 6; ++kind)
            if (e.CABLE_FLAG3[c][kind] > 0) return c;
    return 0;
}

std::string check_fault_list(int16_t k, int16_t jg) {
    const EditorState& e = editor();
    std::string list;
    auto line = [&list](const std::string& text) { list += text + nl + nl; };
    if (e.CABLE_ERR1 >= 1) {
        if (e.CABLE_FLAG1[1] > 0) line(" 错误：钢索左端点所在截面号不得小于 1！");
        if (e.CABLE_FLAG1[2] > 0) line(" 错误：钢索右端点所在截面不得大于 " + P(data().M + 1) + " ！");
        if (e.CABLE_FLAG1[3] > 0) line(" 错误：钢索左端点截面号不得大于等于右端点截面号！");
        return list;
    }
    if (e.CABLE_ERR2 >= 1) {
        if (e.CABLE_FLAG2[1] > 0) line(" 错误：某个控制点截面号在梁的长度范围之外！");
        if (e.CABLE_FLAG2[2] > 0) line(" 错误：控制点截面号应该从小到大！");
        if (e.CABLE_FLAG2[3] > 0) line(" 错误：最后一个转点到钢索右端点的距离小于或等于 0！");
        if (e.CABLE_FLAG2[4] > 0) line(" 错误：某个中间转点的竖向弯曲半径或切线长度小于或等于 0.01！");
        if (e.CABLE_FLAG2[5] > 0)
            line(" 错误：钢索 " + P(k) + " 相邻转点的弯曲段互相重叠 (切线长度之和大于其间导线的长度)，钢索无法布置！");
        return list;
    }
    if (e.CABLE_ERR3 < 1) return list;
    const std::string r = P(T().Ntext7(k, jg));
    const std::string A = " 错误：钢索 " + P(k) + " 与参照钢索 " + r, B = " 钢索 " + P(k) + " 与参照钢索 " + r;
    const std::string C = " 错误：钢索 " + P(k), D = " 钢索 " + P(k);
    struct Rule {
        int16_t c, kind;
        std::string text;
    };
    const Rule rules[] = {
        {1, 1, A + " 的长度不相等，不满足对称起码条件！"},
        {1, 2, A + " 的控制点数不相等，不满足对称起码条件！"},
        {1, 3, A + " 的控制点间距不对称，不满足对称起码条件！"},
        {1, 4, B + " 的对应控制点竖坐标不对称，不满足对称条件！"},
        {2, 1, A + " 的左右端截面之间梁长不相等，不满足对称起码条件！"},
        {2, 2, A + " 的中间转点数不相等，不满足对称起码条件！"},
        {2, 3, A + " 的各中间转点间距不对称，不满足对称条件！"},
        {2, 4, A + " 的各中间转点竖坐标不对称，不满足对称条件！"},
        {2, 5, A + " 的各中间转点半径长度不对称，不满足对称条件！"},
        {3, 1, A + " 的左右端截面之间梁长不相等，不满足相同起码条件！"},
        {3, 2, A + " 的控制点数不相等，不满足相同起码条件！"},
        {3, 3, A + " 的控制点间距不对应相等，不满足相同起码条件！"},
        {3, 4, A + " 的控制点竖坐标不对应相等，不满足相同起码条件！"},
        {4, 1, A + " 的左右端截面之间梁长不相等，不满足相同起码条件！"},
        {4, 2, A + " 的中间转点数不相等，不满足相同起码条件！"},
        {4, 3, A + " 的各中间转点间距不对应相等，不满足相同条件！"},
        {4, 4, A + " 的各中间转点竖坐标不对应相等，不满足相同条件！"},
        {4, 5, A + " 的各中间转点半径长度不对应相等，不满足相同条件！"},
        {5, 1, C + " 的各控制点间距不对称，不满足自身对称条件！"},
        {5, 2, C + " 的各控制点竖坐标不对称，不满足自身对称条件！"},
        {6, 1, C + " 的各中间转点间距不对称，不满足自身对称条件！"},
        {6, 2, C + " 的各中间转点竖坐标不对称，不满足自身对称条件！"},
        {6, 3, D + " 的各中间转点半径长度不对称，不满足自身对称条件！"},
    };
    for (const Rule& rule : rules)
        if (e.CABLE_FLAG3[rule.c][rule.kind] > 0) line(rule.text);
    return list;
}

p21_cable::p21_cable()
    : Form("p21_cable", "钢索数据检查"),
      Label1(add<forms::Label>(at("Label1", -1, " 提示：  当前钢索错误信息如下", 120, 120, 6600, 375))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 120, 540, 6600, 3000))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 6900, 2640, 1500, 495))) {
    Text1.set_multi_line(true);
    Text1.set_scroll_bars(2);
    const char* answers[] = {"修改该钢索", "删除该钢索 ", "取消该钢索的对称、相同、自身对称特性 ",
                             "强制该钢索与参照钢索对称、相同或者自身对称 "};
    for (int16_t i = 0; i < 4; ++i) add<forms::OptionButton>(at("Option1", i, answers[i], 6900, 540 + 500.0f * i, 3600, 420));
    Command1.Click = [this] { Command1_Click(); };
}

void p21_cable::on_load() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move(0.3f * W, 0.3f * H, 0.7f * W, 0.4f * H);
    for (int16_t i = 0; i < 4; ++i) Option1(i).set_value(false);
    Label1.set_caption("主梁 " + P(jg) + " 钢索 " + P(k) + " 错误信息:");
    Text1.set_text(check_fault_list(k, jg));
    const EditorState& e = editor();
    if (e.CABLE_ERR1 >= 1 || e.CABLE_ERR2 >= 1 || e.CABLE_ERR3 < 1) return;
    const int16_t c = relation_fault_class();
    const std::string r = P(t.Ntext7(k, jg));
    if (c == 1 || c == 2) {
        Option1(2).set_caption("取消该钢索与参照钢索 " + r + " 的对称特性");
        Option1(3).set_caption("强制该钢索与参照钢索 " + r + " 对称");
    } else if (c == 3 || c == 4) {
        Option1(2).set_caption("取消该钢索与参照钢索 " + r + " 的相同特性");
        Option1(3).set_caption("强制该钢索与参照钢索 " + r + " 相同");
    } else if (c == 5 || c == 6) {
        Option1(2).set_caption("取消该钢索的自身对称特性");
        Option1(3).set_caption("强制该钢索的右半部对称于左半部");
    }
    Option1(2).set_visible(true);
    Option1(3).set_visible(true);
}

void p21_cable::Command1_Click() {
    TendonData& t = T();
    const EditorState& e = editor();
    p2_cable& ed = forms::instance<p2_cable>();
    const int16_t k = t.k, jg = t.NGIN;
    if (Option1(0).value()) {
        unload();
        if (e.CABLE_ERR1 == 1 && ed.Text4(0).can_focus()) ed.Text4(0).set_focus();
        if ((e.CABLE_ERR2 > 0 || e.CABLE_ERR3 == 1) && !ed.point_dialog().loaded()) ed.show_point_dialog();
    } else if (Option1(1).value()) {
        unload();
        close_shape_dialog(ed);
        ed.delete_current_tendon();
    } else if (Option1(2).value()) {
        unload();
        close_shape_dialog(ed);
        t.KTEN(k, jg) = kUnique;
        t.Ntext7(k, jg) = t.NNT(k, jg);
        ed.OPT2_SHOW(kUnique);
        ed.ANCHO_DATA_SHOW(k, jg);
        ed.Frame6.set_visible(true);
        ed.NTEXT72_DATA_SHOW(k, jg);
        ed.All_Cable_drawing(static_cast<int16_t>(k - 1), jg, kOther);
        ed.A_cable_drawing(k, jg, kCurrent);
    } else if (Option1(3).value()) {
        if (t.KMETHOD == kSpline)
            apply_tendon_symmetry_ends(t.KTEN(k, jg));
        else
            apply_tendon_symmetry_points(t.KTEN(k, jg));
        ed.redraw_current();
        unload();
    } else {
        forms::MsgBox("对于指出的钢索错误，必须作处选择处理！");
    }
}

}  // namespace dalmetorn
