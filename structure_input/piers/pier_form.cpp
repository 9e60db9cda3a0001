#include "structure_input/piers/pier_form.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/design_code.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_elements.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;
constexpr const char* kGradePrompt = "请输入墩身混凝土标号！";
constexpr const char* kHeightPrompt = "请输入本桥最大墩高！";
constexpr const char* kSingleColumnMessage = "如果是单柱，请选择‘单柱’情况的有关选项";

// A number as the boxes show a stored value: a sign place, up to 15 significant digits.
std::string text(double x) { return vb::Str(x); }

void message(const std::string& text) { forms::MsgBox(text); }

const float kOptionTop[kShapeCount] = {270, 600, 900, 1230, 2010, 3120, 3480, 4320, 4680, 5520, 5820, 6930};
const float kLabelLeft[9] = {0, 4920, 6030, 7200, 8430, 9630, 10710, 4920, 6030};
const float kBoxLeft[9] = {0, 5370, 6480, 7740, 8940, 10080, 11160, 5370, 6480};
// Icon boxes beside their shape buttons: top and height.
const float kIconPlace[6][2] = {{240, 1320}, {1680, 1200}, {2940, 960}, {4020, 1080}, {5160, 1080}, {6360, 1200}};

}  // namespace

L_墩台::L_墩台()
    : Form("L_墩台", "墩台几何形状"),
      Command1(add<forms::CommandButton>(
          at("Command1", -1, "确定上面和左边数据                       重新画图", 9900, 5880, 1965, 855))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个墩台", 4920, 6900, 1455, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个墩台", 6480, 6900, 1455, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "墩台输入结束", 8040, 6900, 1455, 495))),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 4920, 480, 6945, 3825))),
      picture(Picture2),
      Frame1(add<forms::Frame>(at("Frame1", -1, "横桥向断面墩台形状示意图", 0, 540, 4785, 7725))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "墩身横截面是实心、空心", 4920, 5880, 4815, 855))),
      Text9(add<forms::TextBox>(at("Text9", -1, "", 1920, 75, 615, 390))),
      Text10(add<forms::TextBox>(at("Text10", -1, "", 3480, 480, 975, 270, &Frame2))),
      Text11(add<forms::TextBox>(at("Text11", -1, "", 6840, 5400, 4815, 390))),
      Text12(add<forms::TextBox>(at("Text12", -1, "", 10560, 30, 735, 390))),
      Text13(add<forms::TextBox>(at("Text13", -1, "", 4320, 30, 585, 435))),
      Label11(add<forms::Label>(at("Label11", -1, "空心截面平均壁厚(m):", 1560, 480, 1935, 255, &Frame2))),
      Label12(add<forms::Label>(at("Label12", -1, "各独立柱中心距(m)", 5040, 5520, 1695, 255))),
      Label14(add<forms::Label>(at("Label14", -1, "", 5400, 60, 1665, 405))) {
    add<forms::Label>(at("Label10", -1, "  墩身混凝土标号      (≥15，≤60)", 120, 90, 1695, 405));
    add<forms::Label>(at("Label15", -1, " 本桥最大墩高       (m)", 2880, 60, 1335, 405));
    add<forms::Label>(at("Label16", -1, "  墩台中心相对桥梁设计中心线的               初始偏心 (m)", 7440, 60, 3015, 405));
    add<forms::Label>(at("Label9", -1,
                         "说明：                    "
                         "对于新建数据文件，为减少数据输入，后一墩台自动取前一墩台的数据，由用户默认或修改。",
                         4920, 7560, 6945, 615));
    for (int k = 1; k <= 8; ++k) {
        const float top = k <= 6 ? 4440 : 4950;
        labels_[static_cast<size_t>(k)] =
            &add<forms::Label>(at("Label" + std::to_string(k), -1, "", kLabelLeft[k], top + 60, 420, 255));
        fields_[static_cast<size_t>(k)] =
            &add<forms::TextBox>(at("Text" + std::to_string(k), -1, "", kBoxLeft[k], top, 600, 330));
    }
    for (int16_t s = 0; s < kShapeCount; ++s)
        add<forms::OptionButton>(
            at("Option1", s, std::string(shape_caption(s)), 2685, kOptionTop[s], 2085, s == 4 ? 495 : 300, &Frame1));
    for (int16_t i = 0; i < 6; ++i)
        add<forms::PictureBox>(at("Picture1", i, "", 120, kIconPlace[i][0], 2600, kIconPlace[i][1], &Frame1));
    add<forms::OptionButton>(at("Option2", 0, "实心截面", 120, 240, 1095, 255, &Frame2));
    add<forms::OptionButton>(at("Option2", 1, "空心截面", 120, 480, 1095, 255, &Frame2));
    Picture2.set_back_color(forms::RGB(255, 255, 255));
    Picture2.set_auto_redraw(true);
    for (int16_t i = 0; i < 6; ++i) {
        Picture1(i).set_back_color(forms::RGB(255, 255, 255));
        Picture1(i).set_auto_redraw(true);
    }

    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Option2.on_click([this](int16_t i) { Option2_Click(i); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Text9.KeyDown = [this](int16_t& key, int16_t) { Text9_KeyDown(key); };
    Text13.KeyDown = [this](int16_t& key, int16_t) { Text13_KeyDown(key); };
    Text12.KeyDown = [this](int16_t& key, int16_t) { Text12_KeyDown(key); };
    for (int k = 1; k <= 8; ++k) field(k).KeyDown = [this, k](int16_t& key, int16_t) { field_KeyDown(k, key); };
}

// ---- Opening -----------------------------------------------------------------------------

void L_墩台::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    use_stored_data = true;
    shown_ = ShownValues();
    inputs_read_ = read_inputs();
    if (!inputs_read_) return;
    d.HHMAX = 0;
    for (int t = 1; t <= d.NTS; ++t)
        if (d.HHS(t) > d.HHMAX) d.HHMAX = d.HHS(t);
    Frame2.set_visible(false);
    picture.sketch_scale = 0;
    d.kp = 1;
    kpmax = 0;
    set_support_values();
}

// Reads the girder line, the section laws, the code edition, the pier file and the girder
// outline of support 1; false after a message when a file the form needs cannot be used.
bool L_墩台::read_inputs() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    int16_t stored_supports = 0;
    bool pier_file_usable = true;
    try {
        stored_supports = read_pier_support_count(kInputFile);
    } catch (const std::exception& e) {
        message(" 墩台支座数据文件 " + project_file(".0A9") + " 无法使用：\r\n " + e.what());
        pier_file_usable = false;
    }
    try {
        open_elevation_counts(kInputFile);
        const int16_t n = d.NSPAN >= stored_supports ? d.NSPAN + 1 : stored_supports + 1;
        d.InputValues.redim(1, kMaxColumns);
        size_support_arrays(n);
        d.isup.redim(1, n);
        skip_to_record(kInputFile, 10, "(mk(j),j=1");
        read_int10(d.NSPAN, d.isup, kInputFile);
        for (int i = d.NSPAN; i >= 1; --i) d.isup(i + 1) = d.isup(i);
        d.isup(1) = 1;
        for (int i = 2; i <= d.NSPAN + 1; ++i) d.isup(i) = static_cast<int16_t>(d.isup(i) + d.isup(i - 1));
        d.LL.redim(1, d.M);
        d.XNODE.redim(1, d.M + 1);
        d.KTS.redim(1, d.M + 1);
        skip_to_record(kInputFile, 14, "(ll(i),i=1,m):");
        read_double10(d.M, d.LL, kInputFile);
        in.close(kInputFile);
        for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
    } catch (const std::exception& e) {
        in.close(kInputFile);
        message(elevation_unusable(e.what()));
        return false;
    }
    try {
        read_section_laws_for_sections(kInputFile, 3);
        read_largest_deck_width(kInputFile);
        for (int i = 1; i <= d.NSPAN + 1; ++i)
            if (d.isup(i) < 1 || d.isup(i) > d.M + 1 || d.KTS(d.isup(i)) < 1 || d.KTS(d.isup(i)) > d.NTS)
                throw vb::FileError("第" + vb::Str(static_cast<int32_t>(i)) + " 个墩台处的截面类型号不在 1 至" +
                                    vb::Str(static_cast<int32_t>(d.NTS)) + " 之间");
    } catch (const std::exception& e) {
        in.close(kInputFile);
        message(" 截面变化规律文件 " + project_file(".0A3") + " 无法使用：\r\n " + e.what());
        return false;
    }
    try {
        read_design_code(kInputFile);
    } catch (const std::exception& e) {
        message(" 可变荷载文件 " + project_file(".0A7") + " 无法使用：\r\n " + e.what());
    }
    d.PierFileFound = false;
    d.PierFileSupports = 0;
    if (pier_file_usable) read_pier_file();
    try {
        read_section_outline(d.KTS(d.isup(1)), picture.outline_x, picture.outline_y, kInputFile);
    } catch (const std::exception& e) {
        message(" 截面几何文件 " + project_file(".002") + " 无法使用：\r\n " + e.what());
        return false;
    }
    return true;
}

// Reads .0A9 when it exists; a file that cannot be read whole is reported and nothing of it
// stays, so the form starts as on a new project and the file is left as it is.
void L_墩台::read_pier_file() {
    StructureData& d = data();
    if (!file_found(project_file(".0A9"))) return;
    try {
        read_0A9(kInputFile);
        d.PierFileFound = true;
    } catch (const std::exception& e) {
        message(" 墩台支座数据文件 " + project_file(".0A9") + " 无法使用：\r\n " + e.what());
        size_support_arrays(static_cast<int16_t>(d.PILETYPE.ubound()));
        d.MC = 0;
        d.MaxPierHeight = 0;
    }
}

void L_墩台::on_activate() {
    StructureData& d = data();
    if (!inputs_read_) {
        unload();
        return;
    }
    if (d.kp != 1) return;
    show_header();
    if (!d.PierFileFound) {
        for (int k = 1; k <= 8; ++k) {
            label(k).set_visible(false);
            field(k).set_visible(false);
        }
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12, &Text11, &Command1, &Command2,
                                                                         &Command3, &Command4, &Picture2})
            c->set_visible(false);
        // The shape icons need no data: they are there to choose from as the form opens.
        draw_icons();
        Text9.set_focus();
        return;
    }
    // Supports beyond those the file holds start as new ones, copied from the one before.
    kpmax = std::min<int16_t>(static_cast<int16_t>(d.NSPAN + 1), d.PierFileSupports);
    Text9.set_text(text(d.MC));
    Text13.set_text(text(d.MaxPierHeight));
    picture.sketch_scale = sketch_scale_for(d.DKMAX, d.HHMAX + d.MaxPierHeight);
    draw_icons();
    trace({" Option1(Index)   Index=", d.PILETYPE(1)});
    Option1(d.PILETYPE(1)).set_value(true);
    for (forms::CommandButton* c : {&Command2, &Command3, &Command4}) c->set_visible(true);
    Command3.set_enabled(false);
    Command2.set_enabled(true);
    Command4.set_enabled(true);
    Frame2.set_visible(has_body_choice(d.PILETYPE(1)));
    Option2(d.PILEDATA(1, 9) != 0 ? 1 : 0).set_value(true);
    const bool hollow = d.PILEDATA(1, 9) != 0;
    Label11.set_visible(hollow);
    Text10.set_visible(hollow);
    if (hollow) Text10.set_text(text(d.PILEDATA(1, 10)));
    set_support_values();
    d.Edun(d.kp) = d.PILEDATA(d.kp, 11);
    show_support(d.kp);
    Command1_Click();
}

void L_墩台::show_header() {
    const StructureData& d = data();
    Label14.set_caption("  墩台序号：" + vb::Format(static_cast<int32_t>(d.kp), " ###") + "\r\n" + "   所在截面：" +
                        text(d.isup(d.kp)));
}

// The section type, pier top depth and deck centre offset of the current support.
void L_墩台::set_support_values() {
    const StructureData& d = data();
    support_section_type = d.KTS(d.isup(d.kp));
    picture.pier_top_depth = d.HHS(support_section_type) + 0.2;
    picture.deck_centre_offset = (d.BILS(support_section_type) - d.BIRS(support_section_type)) * 0.5;
}

void L_墩台::read_support_outline(int16_t k) {
    const StructureData& d = data();
    try {
        read_section_outline(d.KTS(d.isup(k)), picture.outline_x, picture.outline_y, kInputFile);
    } catch (const std::exception& e) {
        picture.outline_x.clear();
        picture.outline_y.clear();
        message(" 截面几何文件 " + project_file(".002") + " 无法使用：\r\n " + e.what());
    }
}

void L_墩台::draw_icons() {
    for (int16_t i = 0; i < 6; ++i) Picture1(i).cls();
    draw_icon_single_columns(Picture1(0));
    draw_icon_vy_column(Picture1(1));
    draw_icon_h_twin(Picture1(2));
    draw_icon_columns(Picture1(3));
    draw_icon_cap_beam(Picture1(4));
    draw_icon_abutment(Picture1(5));
}

void L_墩台::draw_sketch(int16_t shape) {
    const StructureData& d = data();
    picture.eccentricity = d.Edun(d.kp);
    sketch_support(picture, shape, sketch_dims, d.DKMAX);
}

// ---- Fields per shape ----------------------------------------------------------------------

void L_墩台::show_shape_labels(int16_t shape) {
    if (shape < 0 || shape >= kShapeCount) return;
    for (int k = 1; k <= 8; ++k) {
        const std::string_view caption = field_label(shape, k);
        if (!caption.empty()) label(k).set_caption(std::string(caption));
        label(k).set_visible(!caption.empty());
    }
    Label12.set_visible(shows_distances(shape));
}

void L_墩台::show_shape_boxes(int16_t shape) {
    if (shape < 0 || shape >= kShapeCount) return;
    for (int k = 1; k <= 8; ++k) field(k).set_visible(!field_label(shape, k).empty());
    Text11.set_visible(shows_distances(shape));
}

void L_墩台::show_support(int16_t k) {
    StructureData& d = data();
    Text12.set_text(text(d.PILEDATA(k, 11)));
    d.Edun(k) = d.PILEDATA(k, 11);
    const int16_t shape = d.PILETYPE(k);
    Option1(shape).set_value(true);
    Picture2.set_visible(true);
    sketch_dims = SketchDims();
    for (int j = 1; j <= 8; ++j) sketch_dims.P[static_cast<size_t>(j)] = d.PILEDATA(k, j);
    if (has_columns(shape)) sketch_dims.N = vb::CInt(d.PILEDATA(k, 1));
    if (shows_distances(shape))
        for (int j = 1; j <= sketch_dims.N - 1; ++j) sketch_dims.spacing.push_back(d.InputValues(j) = d.PILE78CC(k, j));
    draw_sketch(shape);
    show_shape_labels(shape);
    show_shape_boxes(shape);
    if (shape != EMBANKMENT_ABUTMENT) {
        for (int j = 1; j <= 8; ++j)
            if (!field_label(shape, j).empty()) field(j).set_text(text(d.PILEDATA(k, j)));
        if (shows_distances(shape)) {
            std::string list;
            for (double distance : sketch_dims.spacing) list += "  " + vb::Format(distance, "##0.0##");
            shown_.show(Text11, list, sketch_dims.spacing);
        }
        field(1).set_focus();
    }
    Command1.set_visible(true);
    Frame2.set_visible(has_body_choice(shape));
    if (!has_body_choice(shape)) return;
    const bool hollow = d.PILEDATA(k, 9) != 0;
    Option2(hollow ? 1 : 0).set_value(true);
    Label11.set_visible(hollow);
    Text10.set_visible(hollow);
    if (hollow) shown_.show(Text10, vb::Format(d.PILEDATA(k, 10), "#.0#"), {d.PILEDATA(k, 10)});
}

// ---- Shape choice and confirmation ----------------------------------------------------------

int16_t L_墩台::chosen_shape() const {
    for (int16_t s = 0; s < kShapeCount; ++s)
        if (Option1(s).value()) return s;
    return -1;
}

void L_墩台::Option1_Click(int16_t s) {
    StructureData& d = data();
    // A height typed but not yet confirmed with Enter is taken as the shape is chosen.
    if (picture.sketch_scale == 0 && !Text13.text().empty() && !take_height()) {
        for (int16_t i = 0; i < kShapeCount; ++i) Option1(i).set_value(false);
        return;
    }
    if (picture.sketch_scale == 0) {
        forms::MsgBox("请先输入最大墩高！", forms::vbExclamation, "墩台数据");
        for (int16_t i = 0; i < kShapeCount; ++i) Option1(i).set_value(false);
        return;
    }
    support_section_type = d.KTS(d.isup(d.kp));
    d.PILETYPE(d.kp) = s;
    Picture2.set_visible(true);
    sketch_dims = default_dims(s, d.MaxPierHeight);
    for (size_t j = 0; j < sketch_dims.spacing.size(); ++j) d.InputValues(static_cast<int>(j + 1)) = sketch_dims.spacing[j];
    draw_sketch(s);
    show_shape_labels(s);
    show_shape_boxes(s);
    if (s != EMBANKMENT_ABUTMENT) {
        for (int k = 1; k <= 8; ++k)
            if (!field_label(s, k).empty() || (s == MULTI_RECT && k == 3)) field(k).set_text("");
        field(1).set_focus();
    }
    if (has_body_choice(s)) {
        Option2(0).set_value(false);
        Option2(1).set_value(false);
    }
    Frame2.set_visible(has_body_choice(s));
    if (!has_body_choice(s)) {
        for (forms::CommandButton* c : {&Command1, &Command2}) {
            c->set_visible(true);
            c->set_enabled(true);
        }
        return;
    }
    for (forms::CommandButton* c : {&Command1, &Command2, &Command3, &Command4}) {
        c->set_visible(true);
        c->set_enabled(false);
    }
    Label11.set_visible(false);
    Text10.set_visible(false);
}

void L_墩台::Option2_Click(int16_t index) {
    Command1.set_visible(true);
    Command1.set_enabled(true);
    Label11.set_visible(index == 1);
    Text10.set_visible(index == 1);
}

std::optional<double> L_墩台::value(int k) const { return shown_.value(field(k)); }

// True when every field given holds text; else the focus goes to Text1 or to the first empty
// field, and false.
bool L_墩台::filled(const std::vector<int>& fields, bool focus_first_field) {
    for (int k : fields) {
        if (!field(k).text().empty()) continue;
        field(focus_first_field ? 1 : k).set_focus();
        return false;
    }
    return true;
}

void L_墩台::Command1_Click() {
    StructureData& d = data();
    const int16_t kp = d.kp;
    set_support_values();
    const std::optional<double> eccentricity = box_number(Text12, kPierEccentricity, shown_);
    if (!eccentricity) return;
    d.PILEDATA(kp, 11) = d.Edun(kp) = *eccentricity;
    const int16_t s = chosen_shape();
    const bool hollow = has_body_choice(s) && !Option2(0).value();
    std::optional<double> wall;
    if (hollow && !(wall = box_number(Text10, kPierWallThickness, shown_))) return;
    if (s >= 0 && !confirm_shape(s)) return;
    if (hollow) {
        d.PILEDATA(kp, 9) = 1;
        d.PILEDATA(kp, 10) = *wall;
    } else {
        d.PILEDATA(kp, 9) = 0;
        d.PILEDATA(kp, 10) = 0;
    }
    if (kp >= 1 && kp < d.NSPAN + 1) Command2.set_enabled(true);
    if (kp == d.NSPAN + 1) Command4.set_enabled(true);
}

// Checks the fields of the shape and stores them for the current support, then redraws;
// false when a field is refused.
bool L_墩台::confirm_shape(int16_t s) {
    StructureData& d = data();
    const int16_t kp = d.kp;
    if (shows_distances(s)) return confirm_columns(s);
    std::vector<int> shown;
    for (int k = 1; k <= 8; ++k)
        if (!field_label(s, k).empty()) shown.push_back(k);
    std::array<double, 9> v{};
    if (!filled(shown, true) || !take_fields(s, shown, v)) return false;
    if ((s == H_TWIN_CIRCLE || s == H_TWIN_RECT) && v[4] <= 0.001) {
        message("H 形墩墩顶横梁到墩顶面的距离 H1，必须大于 0\r\n请重新输入！");
        return false;
    }
    const std::string_view heights = pier_height_refusal(s, v[s == H_TWIN_CIRCLE || s == H_TWIN_RECT ? 3 : 4], v[4]);
    if (!heights.empty()) {
        message(std::string(heights));
        return false;
    }
    if (has_columns(s)) {
        const double n = v[1];
        if (n > kMaxColumns || n < 1) {
            message(n > kMaxColumns ? too_many_columns_message() : std::string(kNoColumnMessage));
            field(1).set_focus();
            return false;
        }
    }
    if (s != EMBANKMENT_ABUTMENT) {
        d.PILETYPE(kp) = s;
        sketch_dims = SketchDims();
        for (int k : shown) d.PILEDATA(kp, k) = sketch_dims.P[static_cast<size_t>(k)] = v[static_cast<size_t>(k)];
        if (has_columns(s)) sketch_dims.N = static_cast<int16_t>(v[1]);
    }
    Picture2.cls();
    draw_sketch(s);
    return true;
}

// Shapes 7 and 8: N columns at the centre distances of Text11, stored together once every
// check has passed.
bool L_墩台::confirm_columns(int16_t s) {
    StructureData& d = data();
    const int16_t kp = d.kp;
    const std::vector<int> shown = s == MULTI_RECT ? std::vector<int>{1, 2, 4, 7} : std::vector<int>{1, 2, 4};
    std::array<double, 9> v{};
    if (!filled(shown, false) || !take_fields(s, shown, v)) return false;
    const int16_t N = static_cast<int16_t>(std::clamp(v[1], -1.0, kMaxColumns + 1.0));
    if (N < 2) {
        message(kSingleColumnMessage);
        field(1).set_text("");
        field(1).set_focus();
        return false;
    }
    if (N > kMaxColumns) {
        message(too_many_columns_message());
        field(1).set_focus();
        return false;
    }
    if (Text11.text().empty()) {
        Text11.set_focus();
        return false;
    }
    int16_t count = 0;
    std::vector<double> distances;
    if (!shown_.list(Text11, count, distances)) count = 0;
    if (N != count + 1) {
        message("应当输入" + vb::Str(static_cast<int32_t>(N - 1)) + " 个独立柱中心距！请修改输入！");
        Text11.set_focus();
        return false;
    }
    if (!values_within(distances, kColumnDistance, Text11)) return false;
    d.PILETYPE(kp) = s;
    sketch_dims = SketchDims();
    for (int k : shown)
        if (k != 1) d.PILEDATA(kp, k) = sketch_dims.P[static_cast<size_t>(k)] = v[static_cast<size_t>(k)];
    d.PILEDATA(kp, 1) = sketch_dims.P[1] = N;
    sketch_dims.N = N;
    sketch_dims.spacing = distances;
    for (int j = 1; j <= N - 1; ++j) d.PILE78CC(kp, j) = d.InputValues(j) = distances[static_cast<size_t>(j - 1)];
    Picture2.cls();
    draw_sketch(s);
    return true;
}

// ---- Moving between supports ----------------------------------------------------------------

void L_墩台::Command2_Click() {
    StructureData& d = data();
    if (d.kp <= d.NSPAN) {
        ++d.kp;
        show_header();
        Command3.set_visible(true);
        if (d.kp == d.NSPAN + 1) {
            Command2.set_enabled(false);
            Command4.set_visible(true);
            Command4.set_enabled(true);
        }
        set_support_values();
        d.Edun(d.kp) = d.PILEDATA(d.kp, 11);
        read_support_outline(d.kp);
        trace({"kp=", d.kp, "  kpmax=", kpmax});
        if (d.kp > kpmax) {
            for (int16_t s = 0; s < kShapeCount; ++s) Option1(s).set_value(false);
            Option2(0).set_value(false);
            Option2(1).set_value(false);
            for (forms::Control* c : std::initializer_list<forms::Control*>{&Label11, &Text10, &Label12, &Text11,
                                                                             &Command1, &Frame2})
                c->set_visible(false);
            for (int k = 1; k <= 8; ++k) {
                label(k).set_visible(false);
                field(k).set_visible(false);
            }
            Picture2.cls();
            kpmax = d.kp;
            show_support(static_cast<int16_t>(d.kp - 1));
            Command1.set_enabled(true);
            Command1_Click();
        } else {
            show_support(d.kp);
            Command1.set_enabled(true);
            Command1_Click();
            d.Edun(d.kp) = d.PILEDATA(d.kp, 11);
        }
    }
    set_navigation_buttons();
}

// The previous-support button is usable whenever there is a support before the current one,
// whatever the shape shown last did to the buttons.
void L_墩台::set_navigation_buttons() {
    if (data().kp > 1) Command3.set_enabled(true);
}

void L_墩台::Command3_Click() {
    StructureData& d = data();
    if (d.kp <= 1) return;
    if (d.kp > d.NSPAN + 1) d.kp = static_cast<int16_t>(d.NSPAN + 1);
    --d.kp;
    show_header();
    Command3.set_enabled(d.kp > 1);
    if (d.kp < d.NSPAN + 1) Command2.set_enabled(true);
    set_support_values();
    d.Edun(d.kp) = d.PILEDATA(d.kp, 11);
    read_support_outline(d.kp);
    show_support(d.kp);
    Command1_Click();
    set_navigation_buttons();
}

void L_墩台::Command4_Click() {
    StructureData& d = data();
    if (Text9.text().empty()) {
        message(kGradePrompt);
        Text9.set_focus();
        return;
    }
    if (!take_grade()) return;
    if (Text13.text().empty()) {
        message(kHeightPrompt);
        Text13.set_focus();
        return;
    }
    if (!take_height()) return;
    Command2_Click();
    for (int i = 1; i <= d.NSPAN + 1; ++i) d.Edun(i) = d.PILEDATA(i, 11);
    hide();
    bearing_form_().show(forms::vbModeless);
    trace({"Edun:"});
    for (int i = 1; i <= d.NSPAN + 1; ++i) trace({" Edun(i)=", d.Edun(i)});
}

// ---- Enter in the boxes -------------------------------------------------------------------

void L_墩台::Text9_KeyDown(int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (Text9.text().empty()) {
        message(kGradePrompt);
        Text9.set_focus();
        return;
    }
    if (take_grade()) Text13.set_focus();
}

// MC from the grade box, a whole number from 15 to 60 as its label says; false after the
// refusal's message.
bool L_墩台::take_grade() {
    const std::optional<double> grade = box_number(Text9, kPierGrade, shown_);
    if (!grade) return false;
    data().MC = static_cast<int16_t>(*grade);
    return true;
}

// MaxPierHeight from its box, and the scale of the sketches that follows from it; false after
// the refusal's message.
bool L_墩台::take_height() {
    StructureData& d = data();
    const std::optional<double> height = box_number(Text13, kPierHeight, shown_);
    if (!height) return false;
    d.MaxPierHeight = *height;
    picture.sketch_scale = sketch_scale_for(d.DKMAX, d.HHMAX + d.MaxPierHeight + 0.2);
    return true;
}

// The dimensions of the shape typed in the fields given, each within its range (values[k] for
// field k); false after a refusal.
bool L_墩台::take_fields(int16_t shape, const std::vector<int>& fields, std::array<double, 9>& values) {
    for (int k : fields) {
        const std::optional<double> v = box_number(field(k), field_bounds(shape, k), shown_);
        if (!v) return false;
        values[static_cast<size_t>(k)] = *v;
    }
    return true;
}

void L_墩台::Text13_KeyDown(int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (Text13.text().empty()) {
        Text13.set_focus();
        return;
    }
    if (take_height()) Text12.set_focus();
}

void L_墩台::Text12_KeyDown(int16_t& key) {
    StructureData& d = data();
    if (key != forms::vbKeyReturn) return;
    if (Text12.text().empty()) {
        Text12.set_focus();
        return;
    }
    const std::optional<double> eccentricity = box_number(Text12, kPierEccentricity, shown_);
    if (!eccentricity || !take_height()) return;
    d.Edun(d.kp) = *eccentricity;
    Picture2.set_visible(true);
    draw_icons();
    for (int16_t s = 0; s < kShapeCount; ++s) Option1(s).set_value(false);
}

void L_墩台::field_KeyDown(int k, int16_t& key) {
    const StructureData& d = data();
    if (key != forms::vbKeyReturn) return;
    forms::TextBox& box = field(k);
    if (box.text().empty()) {
        box.set_focus();
        return;
    }
    const int16_t stored = d.PILETYPE(d.kp);
    const bool columns = shows_distances(stored);
    const int16_t s = chosen_shape();
    auto chosen = [s](std::initializer_list<int> shapes) {
        for (int shape : shapes)
            if (s == shape) return true;
        return false;
    };
    forms::Control* next = nullptr;
    switch (k) {
        case 1:
            if (columns && value(1) == 1) {
                message(kSingleColumnMessage);
                box.set_text("");
                box.set_focus();
                return;
            }
            next = &field(2);
            break;
        case 2: next = &field(columns ? 4 : 3); break;
        case 3: next = &field(4); break;
        case 4:
            if (chosen({4}))
                next = &field(5);
            else if (chosen({0, 1, 2, 3, 6, 8, 9, 10}))
                next = &field(7);
            else if (chosen({7}))
                next = &Text11;
            break;
        case 5: next = &field(6); break;
        case 6: next = &field(7); break;
        case 7:
            if (chosen({1, 2, 3, 4, 10}))
                next = &field(8);
            else if (chosen({8}))
                next = &Text11;
            break;
        default: break;
    }
    if (next) next->set_focus();
}

}  // namespace qorvi
