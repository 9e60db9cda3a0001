#include "prestress_input/stage_editor/p5_stage.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/number_list.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/stage_editor/load_dialogs.h"
#include "prestress_input/stage_editor/stage_form_parts.h"
#include "prestress_input/stage_editor/stage_moves.h"
#include "prestress_input/stage_editor/travellers.h"
#include "prestress_input/stages/stage_files.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/stages/stage_save.h"
#include "prestress_input/tendons/editor.h"
#include "runtime/files/files.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

using namespace stage_form;

namespace {

forms::FormOpener& pier_editor() {
    static forms::FormOpener opener{"stage pier editor"};
    return opener;
}

const std::string kLoadCountMessage = "集中荷载数不能大于 40，请重新输入！";
// The stage count typed without a stage file, and the day at the end of a stage.
const vb::NumberBounds kStageCountRange{.low = 1, .high = 1000, .name = "计算阶段数"};
const vb::NumberBounds kDayRange{.low = 0, .high = 1000, .name = "阶段末天数"};

}  // namespace

void P5_stage::set_pier_editor(forms::FormOpener::Open opener) { pier_editor() = std::move(opener); }

void P5_stage::set_load_dialogs(forms::FormOpener::Open vertical, forms::FormOpener::Open horizontal) {
    vertical_dialog_ = std::move(vertical);
    horizontal_dialog_ = std::move(horizontal);
}

P5_stage::P5_stage()
    : Form("P5_stage", "分阶段施工数据"),
      Label1(add<forms::Label>(at("Label1", -1, "  输入计算阶段数：", 120, 2220, 2175, 375))),
      Text11(add<forms::TextBox>(at("Text11", -1, "", 2400, 2160, 735, 375))),
      Label14(add<forms::Label>(at("Label14", -1, "", 2400, 2220, 735, 375))),
      Label3(add<forms::Label>(at("Label3", -1, "计算阶段  1", 3360, 2220, 1695, 375))),
      Label2(add<forms::Label>(at("Label2", -1, "从上部结构开始施工到本阶段末，是第几天？", 120, 2700, 4815, 375))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 5040, 2640, 975, 375))),
      Label4(add<forms::Label>(at("Label4", -1, "本阶段内新增加或约束条件改变了的墩台个数：", 120, 3120, 4815, 375))),
      Label5(add<forms::Label>(at("Label5", -1, "注：位于同一个横截面下的所有下部结构，称为一个墩或台", 120, 3480, 6615, 375))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 5040, 3060, 975, 375))),
      Command7(add<forms::CommandButton>(at("Command7", -1, "显示", 6120, 3060, 735, 375))),
      Label6(add<forms::Label>(at("Label6", -1, "本计算时段的新增主梁节段数：", 120, 3900, 4815, 375))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 5040, 3840, 975, 375))),
      Label7(add<forms::Label>(at("Label7", -1, "本计算时段的新增主梁节段号：（如果连续几个号相连，如 7  8  9  10，可以输入为 7-10）\r\n", 120, 4320, 6900, 375))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 120, 4680, 6735, 375))),
      Label8(add<forms::Label>(at("Label8", -1, "新增主梁节段到本计算时段结束时的混凝土龄期(天)：（如果 40 个梁段的龄期都是 21 天，可输入为  40*21 ）", 120, 5100, 6735, 555))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 120, 5700, 6735, 375))),
      Label9(add<forms::Label>(at("Label9", -1, "增、减竖向集中荷载数：", 120, 6180, 4815, 375))),
      Text6(add<forms::TextBox>(at("Text6", -1, "", 5040, 6120, 975, 375))),
      Command8(add<forms::CommandButton>(at("Command8", -1, "显示", 6120, 6120, 735, 375))),
      Label10(add<forms::Label>(at("Label10", -1, "增、减水平纵向集中荷载数：", 120, 6600, 4815, 375))),
      Text7(add<forms::TextBox>(at("Text7", -1, "", 5040, 6540, 975, 375))),
      Command9(add<forms::CommandButton>(at("Command9", -1, "显示", 6120, 6540, 735, 375))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "本阶段各主梁安装钢索根数", 7080, 2160, 4335, 3855))),
      Label11(add<forms::Label>(at("Label11", -1, "安装钢索根数：", 120, 300, 2055, 375, &Frame1))),
      Text8(add<forms::TextBox>(at("Text8", -1, "", 2280, 240, 855, 375, &Frame1))),
      Label12(add<forms::Label>(at("Label12", -1, "各钢索编号：（索号相连，如 7  8  9  10，可以输入为 7-10）\r\n", 120, 720, 4095, 585, &Frame1))),
      Text9(add<forms::TextBox>(at("Text9", -1, "", 120, 1320, 4095, 375, &Frame1))),
      Label15(add<forms::Label>(at("Label15", -1, "拆除已经安装钢索根数", 120, 1860, 2055, 375, &Frame1))),
      Text12(add<forms::TextBox>(at("Text12", -1, "0", 2280, 1800, 855, 375, &Frame1))),
      Label16(add<forms::Label>(at("Label16", -1, "被拆除各钢索编号：", 120, 2280, 4095, 375, &Frame1))),
      Text13(add<forms::TextBox>(at("Text13", -1, "", 120, 2640, 4095, 375, &Frame1))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "上一主梁", 120, 3240, 1335, 435, &Frame1))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "下一主梁", 1500, 3240, 1335, 435, &Frame1))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "确定", 2880, 3240, 1335, 435, &Frame1))),
      Label13(add<forms::Label>(at("Label13", -1, "本计算阶段施工支架的拆除范围（输入截面号至截面号，如：7-34，51-77，只输入一个0，表示没有要拆除的支架）", 120, 7020, 6735, 555))),
      Text10(add<forms::TextBox>(at("Text10", -1, "", 120, 7620, 6735, 375))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "本计算阶段是否安装桥面恒载？", 7080, 6120, 4335, 735))),
      Command10(add<forms::CommandButton>(at("Command10", -1, "本阶段挂蓝状态变化情况（无挂蓝或图示挂篮正确，可不点击本按钮）", 7080, 6960, 4335, 615))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "   下一    计算阶段", 120, 8160, 1815, 615))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "   上一    计算阶段", 2040, 8160, 1815, 615))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "返回", 9600, 8160, 1815, 615))),
      Command11(add<forms::CommandButton>(at("Command11", -1, "在当前阶段后面新增加一个阶段", 3960, 8160, 2895, 615))),
      Command12(add<forms::CommandButton>(at("Command12", -1, "撤消当前阶段", 6960, 8160, 1815, 615))),
      Command13(add<forms::CommandButton>(at("Command13", -1, "画图", 10560, 240, 1095, 375))),
      Command14(add<forms::CommandButton>(at("Command14", -1, "  取消  当前图", 10560, 720, 1095, 615))),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 120, 120, 10335, 1935))) {
    add<forms::OptionButton>(at("Option1", 0, "安装", 240, 300, 1335, 315, &Frame2));
    add<forms::OptionButton>(at("Option1", 1, "不安装", 1920, 300, 1335, 315, &Frame2));
    Picture2.set_auto_redraw(true);
    Picture2.set_back_color(forms::Color{0x8000000E});

    auto on_enter = [this](forms::TextBox& box, std::function<void()> action) {
        box.KeyDown = [this, &box, action](int16_t& key, int16_t) {
            if (key != forms::vbKeyReturn) return;
            EDITED = 1;
            if (box.text().empty()) {
                focus(box);
                return;
            }
            action();
        };
    };
    on_enter(Text11, [this] { enter_stage_count(); });
    on_enter(Text1, [this] { enter_day(); });
    on_enter(Text2, [this] { enter_piers(); });
    on_enter(Text3, [this] { enter_segment_count(); });
    on_enter(Text4, [this] { enter_segments(); });
    on_enter(Text5, [this] { enter_ages(); });
    on_enter(Text6, [this] { enter_vertical_count(); });
    on_enter(Text7, [this] { enter_horizontal_count(); });
    on_enter(Text10, [this] { enter_scaffold(); });
    on_enter(Text8, [this] { enter_tendon_count(true); });
    on_enter(Text9, [this] { enter_installed(); });
    on_enter(Text12, [this] { enter_tendon_count(false); });
    on_enter(Text13, [this] { enter_removed(); });
    Option1.on_click([this](int16_t i) { choose_deck(i); });
    Command7.Click = [this] { show_piers(); };
    Command8.Click = [this] { show_vertical_loads(); };
    Command9.Click = [this] { show_horizontal_loads(); };
    Command10.Click = [this] { show_travellers(); };
    Command13.Click = [this] { draw_current(); };
    Command14.Click = [this] { draw_previous(); };
    Command4.Click = [this] { previous_girder(); };
    Command5.Click = [this] { next_girder(); };
    Command6.Click = [this] { confirm_girder(); };
    Command1.Click = [this] { next_stage(); };
    Command2.Click = [this] { previous_stage(); };
    Command11.Click = [this] { insert_stage(); };
    Command12.Click = [this] { delete_stage(); };
    Command3.Click = [this] { save_and_return(); };
    watch_number_boxes(*this);
}

// ---- loading and activation ----

void P5_stage::on_load() {
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    EDITED = 0;
    loaded_ok_ = load_project();
    start_state();
    if (!loaded_ok_) {
        set_visible({&Label1, &Text11}, false);
        return;
    }
    PrestressData& d = D();
    const bool read = stages::read_stage_file(d, S(), stages::structure_piers());
    if (!read && files::find_file(project_file(".05P"))) {
        // A stage file that could not be read (reported) is not taken for a new input: the
        // editor shows nothing that could be saved over it.
        loaded_ok_ = false;
        set_visible({&Label1, &Text11}, false);
        return;
    }
    trace("P5_stage  M=" + vb::print_number(int32_t{d.M}) + "  NS=" + vb::print_number(int32_t{d.NS}) +
          "  NSTAGE=" + vb::print_number(int32_t{S().NSTAGE}));
    if (read)
        if (const std::string changes = stages::stage_girder_changes(d); !changes.empty()) forms::MsgBox(changes);
    if (read) {
        set_visible({&Text11}, false);
        set_visible({&Label14, &Command11, &Command12});
        ISCAFFOLD.redim(1, d.M + 1);
        for (int i = 1; i <= d.M + 1; ++i) ISCAFFOLD(i) = 1;
        for (int ks = 1; ks <= S().NDONE; ++ks)
            for (int n = 1; n <= S().NSCAFOUT(ks); ++n)
                if (S().KSCAFOUT(n, ks) >= 1 && S().KSCAFOUT(n, ks) <= d.M + 1) ISCAFFOLD(S().KSCAFOUT(n, ks)) = 0;
        Stage_show(K());
        Command3.set_enabled(true);
        for (int jg = 1; jg <= S().tendon_girders(); ++jg) S().NCOUT(jg, 1) = 0;
    }
    set_visible({&Command10, &Label16, &Text13}, false);
    // Stage piers given the pier file's data are a change of the stages, to be saved.
    saved_records_ = S().PIERS_RENEWED ? std::vector<std::string>{} : stage_records();
}

std::vector<std::string> P5_stage::stage_records() {
    if (S().NDONE < 1) return {};
    StageData copy = S();
    std::vector<std::string> reports;
    return stages::stage_file_records(D(), copy, stages::structure_piers(), reports).editable;
}

// The close box takes the way 返回 takes: the shown stage is stored (a refused box keeps the
// window open), and stage data that differ from those loaded are saved, or dropped, as the
// engineer answers.
void P5_stage::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode != forms::UnloadMode::Form || !loaded_ok_) return;
    if (!store_shown_stage(false)) {
        cancel = true;
        return;
    }
    if (stage_records() == saved_records_) return;
    const int answer = forms::MsgBox("各施工、使用阶段数据已经修改，尚未保存！" + nl + nl + "是否保存修改？（选择“否”将放弃修改）",
                                     forms::vbYesNoCancel, "关闭窗口");
    if (answer == forms::vbYes)
        cancel = !save();
    else
        cancel = answer != forms::vbNo;
}

// The structure, design, tendon and pier data of the project, the precast note and the scales
// of the picture. False (reported) when the project cannot be read.
bool P5_stage::load_project() {
    PrestressData& d = D();
    int16_t t_method = stages::kCastInPlaceT;
    structure_ = structure_stamp(d, stages::kStageStructureFiles);
    try {
        if (std::optional<std::string> missing = stages::load_stage_structure(d, stages::structure_piers(), t_method)) {
            forms::MsgBox(*missing);
            return false;
        }
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
        return false;
    }
    if ((d.SECTION == "TTT" && t_method == stages::kPrecastT) || d.SECTION == "HOL") {
        const char* lines[] = {
            "    对于预制 T 梁或预制空心板桥，有两个问题必须注意。", "",
            "    （一）程序规定：第一施工阶段是梁的预制阶段。", "",
            "    预制阶段的力学模型是：各预制梁都安放在墩顶支座上；每跨预制梁除梁端",
            "通过横隔板相互连接外，中间相互不连接。这个力学模型既保证了在自重、预应力",
            "作用下，各预制梁的变形相互独立，也保证了预制梁不会发生侧向倾覆。", "",
            "    （二）预制阶段墩顶支座是否允许滑动以及滑动方向，应当仔细考虑。", "",
            "    实际上梁是在模型中或地面上预制、张拉预应力的，模型或地面的摩阻力会",
            "造成暂时的预应力损失。在预制梁的吊装过程中，模型或地面的摩阻力消失，相",
            "关的预应力损失同时消失。也就是说，支承条件对预应力基本不发生影响。",
            "    另外，预制 T 梁或预制空心板的支座通常是采用普通板式橡胶支座，双向",
            "都不可以自由滑动。为了模拟实际的张拉、吊装状态，在输入数据时，每一预制",
            "跨一端的支座必须是双向都不可以自由滑动，而另一端的支座必须是纵向可以自由",
            "滑动。到了实现连续化、张拉连续预应力钢筋的计算阶段，再把纵向自由滑动支",
            "座改为与成桥后的使用状态一致。"};
        std::string note;
        for (const char* line : lines) note += std::string(line) + nl;
        forms::MsgBox(note);
    }
    double deepest = 0;
    for (int it = 1; it <= d.HGIRDER.ubound(1); ++it)
        for (int jg = 1; jg <= d.HGIRDER.ubound(2); ++jg) deepest = std::max(deepest, d.HGIRDER(it, jg));
    const double length = d.M >= 1 ? d.XNODE(d.M + 1) : 0;
    XSCALE = length > 0 ? 0.9 * Picture2.width() / length : 0;
    YSCALE = deepest > 0 ? 0.6 * Picture2.height() / deepest : 0;
    XORIGIN = 0.05 * Picture2.width();
    YTOP = 0.2 * Picture2.height();
    NGIN = 1;
    NGIN_MAX = 0;
    IMEM.redim(1, std::max<int>({d.M, d.tendons.NTENMAX, 1}));
    ISCAFFOLD.redim(1, d.M + 1);
    return true;
}

void P5_stage::start_state() {
    S() = StageData{};
    K() = 1;
    DAYS_ACCEPTED = 0;
    Label3.set_back_color(forms::QBColor(13));
    Label3.set_caption("计算阶段  1");
    Text1.set_text("");
    for (forms::CommandButton* b : {&Command1, &Command2, &Command3}) b->set_enabled(false);
    set_visible({&Command7, &Command8, &Command9, &Command11, &Command12, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7,
          &Label8, &Label9, &Label10, &Label13, &Label14, &Frame1, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7,
          &Text10},
         false);
    set_visible({&Label1, &Text11});
}

void P5_stage::on_activate() {
    if (!loaded_ok_ || K() != 1 || DAYS_ACCEPTED != 0) return;
    if (S().HAS_05P) {
        Label14.set_caption(blank_led(S().NSTAGE));
        NGIN = 1;
        pic_kstage(1, 1);
        Command1.set_enabled(true);
        if (EDITED == 0) focus(Text1);
    } else {
        if (S().NSTAGE == 0) {
            Text11.set_text("");
            focus(Text11);
        }
        Option1(1).set_value(true);
    }
}

// ---- showing a stage ----

void P5_stage::Stage_show(int16_t k) {
    StageData& s = S();
    const PrestressData& d = D();
    set_visible({&Label2, &Label3, &Text1});
    Label3.set_back_color(forms::QBColor(k % 2 == 0 ? 10 : 13));
    Label3.set_caption("计算阶段  " + plain(k));
    Text1.set_text(blank_led(s.DAY(k)));
    set_visible({&Label4, &Label5, &Text2, &Label6, &Text3});
    Text2.set_text(blank_led(s.NDT(k)));
    Text3.set_text(blank_led(s.NSEG(k)));
    const bool segments = s.NSEG(k) >= 1;
    set_visible({&Label7, &Label8, &Text4, &Text5}, segments);
    if (segments) {
        Text4.set_text(format_stage_list(s.NSEG(k), s.KSEG, [k](auto& a, int n) { return a(n, k); }));
        Text5.set_text(format_stage_list(s.NSEG(k), s.AGE, [k](auto& a, int n) { return a(n, k); }));
    }
    for (int n = 1; n <= IMEM.ubound(); ++n) IMEM(n) = 0;
    const vb::Array<int16_t> cast = cast_counts(s, k, d.M);
    IntArray twice;
    twice.redim(1, std::max<int>(d.M, 1));
    int16_t doubled = 0;
    for (int n = 1; n <= d.M; ++n) {
        IMEM(n) = cast(n);
        if (cast(n) > 1) twice(++doubled) = static_cast<int16_t>(n);
    }
    if (doubled > 0) forms::MsgBox(" 下述主梁节段被重复安装:" + nl + format_int_list(doubled, twice));
    set_visible({&Label9, &Text6, &Label10, &Text7});
    Text6.set_text(blank_led(s.NVLOAD(k)));
    Text7.set_text(blank_led(s.NHLOAD(k)));
    set_visible({&Frame1, &Label11});
    Command4.set_enabled(false);
    Command5.set_enabled(true);
    Command6.set_enabled(true);
    NGIN = 1;
    set_frame_caption();
    show_girder_lists(1);
    const bool scaffold = d.design.KSCAFFOLD == 1 || s.KSCAFFOLD_05P == 1;
    set_visible({&Label13, &Text10}, scaffold);
    if (scaffold) Text10.set_text(format_stage_list(s.NSCAFOUT(k), s.KSCAFOUT, [k](auto& a, int n) { return a(n, k); }));
    Command1.set_enabled(true);
    Option1(k == s.KDECK ? 0 : 1).set_value(true);
}

void P5_stage::set_frame_caption() {
    Frame1.set_caption("计算阶段 " + plain(K()) + " 主梁 " + plain(D().G_NUMBER(NGIN)) + " 安装的钢索");
}

// The count boxes and, for positive counts, the list boxes of girder jg.
void P5_stage::show_girder_lists(int16_t jg) {
    const StageData& s = S();
    const int16_t k = K();
    Text8.set_text(blank_led(s.NCIN(jg, k)));
    set_visible({&Label12, &Text9}, s.NCIN(jg, k) >= 1);
    if (s.NCIN(jg, k) >= 1)
        Text9.set_text(format_stage_list(s.NCIN(jg, k), s.KCIN, [jg, k](auto& a, int n) { return a(n, jg, k); }));
    Text12.set_text(blank_led(s.NCOUT(jg, k)));
    set_visible({&Label16, &Text13}, s.NCOUT(jg, k) >= 1);
    if (s.NCOUT(jg, k) >= 1)
        Text13.set_text(format_stage_list(s.NCOUT(jg, k), s.KCOUT, [jg, k](auto& a, int n) { return a(n, jg, k); }));
}

// ---- the stage fields ----

void P5_stage::enter_stage_count() {
    if (S().HAS_05P) return;
    int16_t n = 0;
    if (!typed_whole(Text11, n, kStageCountRange)) return;
    if (n < kStageCountRange.low) {
        forms::MsgBox("计算阶段数至少为 " + vb::CStr(static_cast<int32_t>(kStageCountRange.low)) + "，请重新输入！");
        focus(Text11);
        return;
    }
    if (!within(Text11, n, kStageCountRange)) return;
    const PrestressData& d = D();
    StageData& s = S();
    s.size({.stages = static_cast<int16_t>(n + stages::kExtraStages), .elements = d.M, .piers = d.NS,
            .girders = stages::tendon_girder_count(d), .tendons = d.tendons.NTENMAX, .left = d.design.NLbsk,
            .right = d.design.NRbsk});
    s.NSTAGE = n;
    Text11.set_visible(false);
    Label1.set_caption(" 计算阶段   1");
    for (int i = 1; i <= d.M + 1; ++i) ISCAFFOLD(i) = 1;
    set_visible({&Label2, &Text1});
    focus(Text1);
}

// The refusal of a stage-end day, empty when it is accepted; a day before the start is refused
// by the day's range.
static std::string day_refusal(int16_t day) {
    if (day > 1000) return "任何阶段末天数，都不要大于 1000 " + nl + "请重新输入！";
    if (K() > 1 && day < S().DAY(K() - 1))
        return "到本阶段末天数，应当大于到上阶段末天数 （" + blank_led(S().DAY(K() - 1)) + " ）" + nl + "请重新输入！";
    return "";
}

// The highest number of segments the current stage can add.
static int16_t segment_limit() {
    return static_cast<int16_t>(K() == 1 ? D().M : D().M - S().NSEGSUM(K() - 1));
}

// The count of piers or abutments added or changed in the current stage, 0 to NS; false
// (reported, the focus in the box) otherwise.
static bool pier_count(forms::TextBox& box, int16_t& n) {
    const vb::NumberBounds range{.low = 0, .high = static_cast<double>(D().NS), .name = "新增墩台个数"};
    if (!typed_whole(box, n, range)) return false;
    if (n > D().NS) {
        forms::MsgBox("本阶段新增墩台的个数，不应当大于墩台的总个数！" + nl + "请重新输入");
        box.set_text("");
        focus(box);
        return false;
    }
    return within(box, n, range);
}

// The count of segments the current stage adds, 0 to the segments not yet cast; false
// (reported, the focus in the box) otherwise.
static bool segment_count(forms::TextBox& box, int16_t& n) {
    const int16_t limit = segment_limit();
    const vb::NumberBounds range{.low = 0, .high = static_cast<double>(std::max<int16_t>(limit, 0)), .name = "新增主梁节段数"};
    if (!typed_whole(box, n, range)) return false;
    if (n > limit) {
        forms::MsgBox("本阶段最多新增" + blank_led(limit) + " 个梁段" + nl + "请重新输入");
        box.set_text("");
        focus(box);
        return false;
    }
    return within(box, n, range);
}

void P5_stage::enter_day() {
    int16_t day = 0;
    if (!typed_whole(Text1, day, kDayRange)) return;
    if (day > 1000) {
        forms::MsgBox(day_refusal(day));
        Text1.set_text("");
        focus(Text1);
        return;
    }
    if (!within(Text1, day, kDayRange)) return;
    ++DAYS_ACCEPTED;
    if (const std::string refusal = day_refusal(day); !refusal.empty()) {
        forms::MsgBox(refusal);
        focus(Text1);
        return;
    }
    S().DAY(K()) = day;
    set_visible({&Label4, &Label5, &Text2, &Command7});
    Command7.set_enabled(true);
    Text2.set_text(on_file() ? blank_led(S().NDT(K())) : "");
    focus(Text2);
}

void P5_stage::enter_piers() {
    int16_t n = 0;
    if (!pier_count(Text2, n)) return;
    S().NDT(K()) = n;
    if (n != 0) {
        show_piers();
        return;
    }
    set_visible({&Label6, &Text3});
    Text3.set_text(on_file() ? blank_led(S().NSEG(K())) : "");
    focus(Text3);
}

void P5_stage::pier_input_returned() {
    set_visible({&Label6, &Text3});
    if (!S().HAS_05P) Text3.set_text("");
    focus(Text3);
}

void P5_stage::enter_segment_count() {
    int16_t n = 0;
    if (!segment_count(Text3, n)) return;
    StageData& s = S();
    s.NSEG(K()) = n;
    if (n < 1) {
        set_visible({&Label7, &Text4, &Label8, &Text5}, false);
        set_visible({&Label9, &Text6, &Command8});
        Command8.set_enabled(true);
        Text6.set_text(on_file() ? blank_led(s.NVLOAD(K())) : "");
        focus(Text6);
        return;
    }
    set_visible({&Label7, &Text4});
    Text4.set_text(on_file() ? format_stage_list(n, s.KSEG, [this](auto& a, int i) { return a(i, K()); }) : "");
    focus(Text4);
}

void P5_stage::enter_segments() {
    StageData& s = S();
    const int16_t k = K();
    IntArray list;
    int16_t c = 0;
    if (!checked_list(Text4, s.NSEG(k), "输入的新增主梁节段号的个数，不等于新增主梁节段数 " + plain(s.NSEG(k)) + " ，请重新输入！",
                      "主梁节段号", 1, D().M, list, c))
        return;
    for (int i = 1; i <= c; ++i) s.KSEG(i, k) = list(i);
    for (int i = 1; i <= c; ++i) {
        const int16_t seg = list(i);
        if (IMEM(seg) != 0) {
            if (!s.HAS_05P) forms::MsgBox("主梁节段号 " + plain(seg) + " 被重复安装！请重新输入！");
        } else {
            IMEM(seg) = 1;
        }
    }
    int16_t marked = 0;
    for (int n = 1; n <= D().M; ++n)
        if (IMEM(n) > 0) ++marked;
    s.NSEGSUM(k) = marked;
    set_visible({&Label8, &Text5});
    Text5.set_text(on_file() ? format_stage_list(c, s.AGE, [k](auto& a, int i) { return a(i, k); }) : "");
    focus(Text5);
}

void P5_stage::enter_ages() {
    StageData& s = S();
    const int16_t k = K();
    IntArray list;
    const int16_t c = list_of(Text5, list);
    if (c != s.NSEG(k)) {
        forms::MsgBox("输入的新增主梁节段龄期的个数，不等于新增主梁节段数 " + plain(s.NSEG(k)) + " ，请重新输入！");
        focus(Text5);
        return;
    }
    for (int i = 1; i <= c; ++i) s.AGE(i, k) = list(i);
    set_visible({&Label9, &Text6, &Command8});
    Command8.set_enabled(true);
    Text6.set_text(on_file() ? blank_led(s.NVLOAD(k)) : "");
    focus(Text6);
}

// A load count from its box: at most 40 loads, none below 0; false (reported) otherwise.
static bool load_count(forms::TextBox& box, int16_t& n) {
    const vb::NumberBounds range{.low = 0, .high = stages::kMaxLoads, .name = "集中荷载数"};
    if (!typed_whole(box, n, range)) return false;
    if (n > stages::kMaxLoads) {
        forms::MsgBox(kLoadCountMessage);
        box.set_text("");
        focus(box);
        return false;
    }
    return within(box, n, range);
}

void P5_stage::enter_vertical_count() {
    int16_t n = 0;
    if (!load_count(Text6, n)) return;
    if (n != 0) show_vertical_loads();
    else S().NVLOAD(K()) = n;
    set_visible({&Label10, &Text7, &Command9});
    Command9.set_enabled(true);
    Text7.set_text(on_file() ? blank_led(S().NHLOAD(K())) : "");
    focus(Text7);
}

void P5_stage::enter_horizontal_count() {
    int16_t n = 0;
    if (!load_count(Text7, n)) return;
    if (n != 0) show_horizontal_loads();
    else S().NHLOAD(K()) = n;
    open_tendon_frame();
}

// The scaffold removal list of the current stage: sections 1..M + 1 (a lone 0: none), at
// most M + 1 of them. False (reported, the focus in the box) when refused; nothing is stored.
static bool store_scaffold(forms::TextBox& box, vb::Array<int16_t>* standing) {
    const int16_t M = D().M;
    IntArray list;
    list.redim(1, kListSize);
    int16_t c = 0;
    std::string text = box.text();
    if (!input_int_list(text, c, list)) {
        focus(box);
        return false;
    }
    if (c > M + 1) {
        forms::MsgBox("拆除支架的截面数不能大于截面总数" + blank_led(M + 1) + " ，请重新输入！");
        focus(box);
        return false;
    }
    if (!checked_list(box, c, "", "截面号", 0, M + 1, list, c)) return false;
    S().NSCAFOUT(K()) = c;
    for (int i = 1; i <= c; ++i) {
        S().KSCAFOUT(i, K()) = list(i);
        if (standing && list(i) > 0) (*standing)(list(i)) = 0;
    }
    return true;
}

void P5_stage::enter_scaffold() {
    if (store_scaffold(Text10, &ISCAFFOLD)) Command1.set_enabled(true);
}

void P5_stage::choose_deck(int16_t index) {
    StageData& s = S();
    const int16_t k = K();
    if (index == 0) {
        if (s.KDECK > 0 && s.KDECK != k) {
            const std::string text = "桥面恒载已经选择在第 " + blank_led(s.KDECK) + " 计算阶段安装了。" + nl + nl +
                                     "如果要改变为本安装阶段，请点击 [确定]" + nl + nl + "否则，请点击 [取消]" + nl + nl;
            if (forms::MsgBox(text, forms::vbOKCancel, "改变桥面恒载安装阶段") == forms::vbOK) s.KDECK = k;
        } else {
            s.KDECK = k;
        }
    } else if (s.KDECK > 0 && s.KDECK == k) {
        const std::string text = "桥面恒载已经选择在本计算阶段安装了。" + nl + nl + "如果要改变为不在本阶段安装，请点击 [确定]" +
                                 nl + nl + "否则，请点击 [取消]" + nl + nl;
        if (forms::MsgBox(text, forms::vbOKCancel, "改变桥面恒载安装阶段") == forms::vbOK) s.KDECK = 0;
    }
}

void P5_stage::show_piers() {
    int16_t n = 0;
    if (!pier_count(Text2, n)) return;
    S().NDT(K()) = n;
    if (n <= 0) return;
    pier_editor()().show(forms::vbModal);
}

void P5_stage::show_vertical_loads() { show_load_dialog(vertical_dialog_, Text6, S().NVLOAD); }

void P5_stage::show_horizontal_loads() { show_load_dialog(horizontal_dialog_, Text7, S().NHLOAD); }

// The count of the box opens the dialog of as many loads. A dialog left without "确定" stores
// no load, so the count goes back to the loads stored before: a count kept without its loads
// would save loads of zeros, on girder 0.
void P5_stage::show_load_dialog(const forms::FormOpener& dialog, forms::TextBox& box, vb::Array<int16_t>& loads) {
    int16_t n = 0;
    if (!load_count(box, n)) return;
    const int16_t before = loads(K());
    loads(K()) = n;
    if (n == 0) return;
    forms::Form& form = dialog();
    form.show(forms::vbModal);
    if (const auto* shown = dynamic_cast<const LoadDialog*>(&form); shown && shown->confirmed()) return;
    loads(K()) = before;
    box.set_text(blank_led(before));
}

void P5_stage::show_travellers() {
    traveller_dialog_().show(forms::vbModal);
    pic_kstage(K(), NGIN);
}

// ---- moving between stages ----

// Stores the shown stage; false (reported, the focus in the box concerned) when a box is refused.
// Only the boxes shown and filled in are stored: a hidden box may still hold another stage's text.
bool P5_stage::store_shown_stage(bool next) {
    StageData& s = S();
    const PrestressData& d = D();
    const int16_t k = K();
    auto filled = [](const forms::TextBox& box) { return box.visible() && !box.text().empty(); };
    int16_t v = 0;
    if (filled(Text1)) {
        if (!typed_whole(Text1, v, kDayRange)) return false;
        if (const std::string refusal = day_refusal(v); !refusal.empty()) {
            forms::MsgBox(refusal);
            focus(Text1);
            return false;
        }
        if (!within(Text1, v, kDayRange)) return false;
        s.DAY(k) = v;
    }
    if (filled(Text2)) {
        if (!pier_count(Text2, v)) return false;
        s.NDT(k) = v;
    }
    if (filled(Text3)) {
        if (!segment_count(Text3, v)) return false;
        s.NSEG(k) = v;
    }
    if (s.NSEG(k) > 0 && Text4.visible() && Text5.visible()) {
        v = s.NSEG(k);
        IntArray list;
        int16_t c = 0;
        if (!checked_list(Text4, v, "本阶段输入新增主梁节段编号的个数，不等于新增主梁节段数！" + nl + "请修改数据！", "主梁节段号", 1,
                          d.M, list, c))
            return false;
        for (int i = 1; i <= c; ++i) s.KSEG(i, k) = list(i);
        if (list_of(Text5, list) != v) {
            forms::MsgBox("本阶段输入新增主梁节段混凝土龄期的个数，不等于新增主梁节段数！" + nl + "请修改数据！");
            focus(Text5);
            return false;
        }
        for (int i = 1; i <= c; ++i) s.AGE(i, k) = list(i);
    }
    for (auto [box, loads] : {std::pair{&Text6, &s.NVLOAD}, std::pair{&Text7, &s.NHLOAD}}) {
        if (!filled(*box)) continue;
        if (!load_count(*box, v)) return false;
        (*loads)(k) = v;
    }
    if (next && !s.HAS_05P && !Option1(0).value() && !Option1(1).value()) {
        forms::MsgBox("请选择本阶段是否安装桥面恒载");
        return false;
    }
    if (Frame1.visible() && filled(Text8)) {
        // The tendon lists shown for the current girder are stored with it, each count only
        // with a list of as many tendons.
        const std::string girder = "主梁 " + blank_led(NGIN);
        const std::string tail = " ！" + nl + "请修改数据！";
        if (!store_girder(Lists::installed, Text8, Text9, NGIN, k, count_message(girder + " 安装钢索编号", "该主梁安装钢索根数", tail)) ||
            (filled(Text12) &&
             !store_girder(Lists::removed, Text12, Text13, NGIN, k, count_message(girder + " 拆除钢索编号", "该主梁拆除钢索根数", tail))))
            return false;
    }
    if ((d.design.KSCAFFOLD == 1 || s.KSCAFFOLD_05P == 1) && Text10.visible() && !store_scaffold(Text10, nullptr))
        return false;
    return true;
}

void P5_stage::next_stage() {
    StageData& s = S();
    focus(Text1);
    if (!store_shown_stage(true)) return;
    if (K() < s.NSTAGE) {
        ++K();
        NGIN_MAX = 0;
        if (K() <= s.NDONE) {
            Stage_show(K());
            pic_kstage(K(), NGIN);
            Command2.set_enabled(true);
            return;
        }
        Label3.set_back_color(forms::QBColor(K() % 2 == 0 ? 10 : 13));
        Label3.set_caption("计算阶段  " + plain(K()));
        Text1.set_text(on_file() ? blank_led(s.DAY(K())) : "");
        focus(Text1);
        Label1.set_caption(" 计算阶段" + vb::Format(int32_t{K()}, "###"));
        set_visible({&Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label13, &Frame1, &Text2, &Text3, &Text4,
              &Text5, &Text6, &Text7, &Text10},
             false);
        for (forms::CommandButton* b : {&Command7, &Command8, &Command9, &Command1, &Command3}) b->set_enabled(false);
        Command2.set_enabled(true);
    } else {
        if (s.NSTAGE < s.KDECK + 2)
            forms::MsgBox("本程序要求：桥面铺装完成之后，至少还要有 2 个计算阶段，" + nl +
                          "程序将其中一个阶段视为近期使用阶段，将另一个阶段视为远期使用阶段" + nl + "以考察收缩、徐变的不同影响。" +
                          nl + nl + "如果不满足上述要求，程序运行将出错。" + nl + nl +
                          "请增加新的计算阶段。或者点击[返回]，然后再进入[各施工、使用阶段数据输入]，" + nl +
                          "修改安装桥面恒载的阶段号");
        Command1.set_enabled(false);
        Command3.set_enabled(true);
    }
    Option1(K() == s.KDECK ? 0 : 1).set_value(true);
    Command10.set_visible(false);
    if (K() >= 2) set_visible({&Label15, &Text12});
}

void P5_stage::previous_stage() {
    if (!store_shown_stage(false)) return;
    if (K() > 1) {
        --K();
        NGIN_MAX = 0;
        Stage_show(K());
        pic_kstage(K(), NGIN);
        if (K() == 1) Command2.set_enabled(false);
    }
    Command10.set_visible(false);
}

void P5_stage::insert_stage() {
    StageData& s = S();
    const int16_t k = K();
    if (s.NSTAGE + 1 > s.NSTAGE_CAP) {
        forms::MsgBox("运行一次本程序，只能再增加 5 个计算阶段。\n\r如果还想再多增加计算阶段，请点击[下页]、[确定]、[预应力数据输入结束]；\n\r然后重新运行本程序即可。");
        return;
    }
    std::string text = "如果在当前阶段后面新增加一个第 " + blank_led(k + 1) + " 计算阶段" + nl;
    if (k != s.NSTAGE)
        text += "原来第 " + blank_led(k + 1) + " 至第" + blank_led(s.NSTAGE) + " 计算阶段的数据" + "顺序后延到第 " +
                blank_led(k + 2) + " 至第" + blank_led(s.NSTAGE + 1) + " 计算阶段" + nl;
    text += "新增计算阶段的各项数据全部显示为 0 （可以修改）" + nl + nl + "是否决定增加？";
    if (forms::MsgBox(text, forms::vbYesNo, "新增计算阶段") != forms::vbYes) return;
    insert_stage_after(s, k);
    K() = static_cast<int16_t>(k + 1);
    Label14.set_caption(blank_led(s.NSTAGE));
    Stage_show(K());
    pic_kstage(K(), NGIN);
    Command2.set_enabled(true);
}

void P5_stage::delete_stage() {
    StageData& s = S();
    const int16_t k = K();
    if (s.NSTAGE <= 1) {
        forms::MsgBox("只有一个计算阶段，不能撤消！");
        return;
    }
    const std::string text = "如果撤消当前阶段，原来第 " + blank_led(k + 1) + " 至第" + blank_led(s.NSTAGE) + " 计算阶段的数据" +
                             "顺序提前到第 " + blank_led(k) + " 至第" + blank_led(s.NSTAGE - 1) + " 计算阶段" + nl +
                             "被撤消的当前阶段的各项数据全部丢失" + nl + nl + "是否决定撤消？";
    if (forms::MsgBox(text, forms::vbYesNo, "撤消当前阶段") != forms::vbYes) return;
    dalmetorn::delete_stage(s, k);
    // After the last stage is deleted the stage before it becomes the current one.
    if (K() > s.NSTAGE) K() = s.NSTAGE;
    Label14.set_caption(blank_led(s.NSTAGE));
    if (K() <= s.NDONE) {
        Stage_show(K());
    } else {
        // The current stage is not complete: it is entered again from its day.
        Stage_show(K());
        Command1.set_enabled(false);
    }
    Command2.set_enabled(K() > 1);
    pic_kstage(K(), NGIN);
}

void P5_stage::save_and_return() {
    // What the boxes show is taken first, as on the way to another stage; stage data as they
    // were loaded are not written again, unless the engines' stage file is not the one they give
    // now (its copies of the piers, bearings or travellers out of date, or edited by hand): the
    // way the end of the input names to bring it up to date.
    if (!store_shown_stage(false)) return;
    if ((stage_records() != saved_records_ || engine_file_stale()) && !save()) return;
    unload();
}

bool P5_stage::engine_file_stale() {
    if (S().NDONE < 1) return false;
    StageData copy = S();
    try {
        return stages::engine_stage_file_differs(D(), copy, stages::structure_piers()).has_value();
    } catch (const vb::FileError&) {
        return true;
    }
}

bool P5_stage::save() {
    try {
        require_unchanged(D(), structure_, "各施工阶段数据", "阶段数据文件", "各施工、使用阶段数据输入");
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
        return false;
    }
    return stages::save_stage_input(D(), S(), stages::structure_piers());
}

}  // namespace dalmetorn
