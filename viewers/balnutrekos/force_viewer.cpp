#include "viewers/balnutrekos/force_viewer.h"

#include <cmath>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "viewers/common/live_load_head.h"
#include "viewers/common/project_files.h"

using forms::MsgBox;
using viewers::trace;

namespace balnutrekos {
namespace {

constexpr int kFile = 5, kGirderFile = 1;

// The combination file, its file number and its legend column, in the order they are read.
struct Combination {
    const char* extension;
    int file;
    int column;
};
constexpr Combination kCombinations[] = {{".666", 66, 0}, {".664", 64, 1}, {".663", 63, 3}, {".665", 65, 2}, {".667", 67, 4}};

// The colour of each legend column's curves.
const forms::Color kColumnColor[] = {forms::QBColor(5), forms::QBColor(10), forms::QBColor(13), forms::QBColor(11),
                                     forms::QBColor(9)};

constexpr float kColumnX[] = {2040, 3600, 5160, 6720, 8280};

// LD3 of .0A7: the seventh of the values of record 4.
int16_t read_special_vehicle(const std::string& path) {
    vb::Array<float> values;
    values.redim(0, 7);
    viewers::read_file(path, kFile, [&] {
        viewers::skip_lines(kFile, 3);
        viewers::read_real10(7, values, kFile);
    });
    return vb::CInt(values(7));
}

std::string first_record(const std::string& path) {
    vb::TextFiles& files = vb::program_files();
    std::string record;
    viewers::read_file(path, kFile, [&] {
        if (!files.eof(kFile)) record = files.line_input(kFile);
    });
    return record;
}

}  // namespace

ForceViewer::ForceViewer() : Form("balnutrekos", "各种组合下计算内力比较") {
    set_border_style(forms::vbFixedDialog);
    min_button = max_button = false;
    set_back_color(forms::vbHighlightText);
    Picture1.set_auto_redraw(true);
    const char* forces[] = {"弯矩", "剪力", "扭矩", "扭矩"};
    const float option_x[] = {1080, 2085, 3075, 4080};
    for (int16_t i = 0; i < 4; ++i)
        add<forms::OptionButton>({.name = "Option1", .index = i, .caption = forces[i], .left = option_x[i], .top = 120,
                                  .width = 735, .height = 420, .container = &Frame1});
    const char* titles[] = {" 极限状态组合", "   弹性组合", " 长期效应组合", " 短期效应组合", "   偶然组合"};
    for (int16_t c = 0; c < 5; ++c) {
        add<forms::CheckBox>({.name = "Check1", .index = c, .left = kColumnX[c] + 480, .top = 6000, .width = 255, .height = 255});
        add<forms::Label>({.name = "Label5", .index = c, .caption = titles[c], .left = kColumnX[c], .top = 6360, .width = 1395, .height = 255});
    }
    add<forms::Label>({.name = "Label5", .index = 5, .caption = " 截面", .left = 1200, .top = 6360, .width = 735, .height = 255});
    for (int16_t c = 0; c <= 5; ++c) {
        const float left = c < 5 ? kColumnX[c] : 1200, width = c < 5 ? 1395 : 735;
        add<forms::Label>({.name = "Label6", .index = c, .left = left, .top = 6720, .width = width, .height = 255});
        add<forms::Label>({.name = "Label7", .index = c, .left = left, .top = 7080, .width = width, .height = 255});
    }
    for (forms::Label* l : {&Label3, &Label4}) l->set_border_style(1);
    for (int16_t c = 0; c <= 5; ++c)
        for (auto* labels : {&Label5, &Label6, &Label7}) (*labels)(c).set_border_style(1);
    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    Picture1.MouseMove = [this](int16_t, int16_t, float x, float) { Picture1_MouseMove(x); };
}

viewers::ViewerProject ForceViewer::open_project() { return viewers::common_start(*this); }

void ForceViewer::on_load() {
    project_ = open_project();
    set_caption("各种组合下计算内力包络图比较     文件：" + project_.file(""));
    trace({"FilePath=", project_.ProjectFolder});
    trace({"FileName=", project_.MainName});
    loaded_ = viewers::report_failure([this] { Form_Load(); });
    if (!loaded_) forms::End();
}

void ForceViewer::Form_Load() {
    // General data: the arrays take the counts of .0AA.
    const viewers::GeneralData general = viewers::read_general_data(project_.file(".0AA"), kFile);
    Stations& s = stations_;
    s.M = general.M;
    s.NS_2 = general.NS_2;
    NSPAN_2 = general.NSPAN_2;
    NG = general.NG;
    s.isup_2 = viewers::read_support_nodes(project_.file(".0AA"), kFile, s.NS_2);
    // The shear is evened out over every inner support from the nodes on either side of it.
    for (int k = 2; k <= s.NS_2 - 1; ++k) {
        if (s.isup_2(k) >= 2 && s.isup_2(k) <= s.M) continue;
        throw vb::FileError("文件 " + project_.file(".0AA") + " 中的墩台节点号 isup_2(" + std::to_string(k) +
                            ")=" + std::to_string(s.isup_2(k)) + " 不在 2 至 " + std::to_string(s.M) + " 之间");
    }
    LL = general.LL;
    s.Z = general.XNODE;
    for (CurveSet& set : sets_) set.redim(s.M + 1);
    trace({"Z(M+1)=", s.Z(s.M + 1)});

    // The computing sections of the influence-line file, on the same girder model.
    const viewers::LiveLoadHead head = viewers::read_live_load_head(project_.file(".LD1"), kFile);
    if (head.M != s.M || head.NS_2 != s.NS_2 || head.NSPAN_2 != NSPAN_2)
        throw vb::FileError("文件 " + project_.file(".LD1") + " 与 " + project_.file(".0AA") + " 的梁格模型不一致");
    NG = head.NG;
    s.NI = head.NI;
    INF = head.INF;
    s.ZI.redim(0, s.NI);
    for (int k = 1; k <= s.NI; ++k) s.ZI(k) = s.Z(INF(k, 1));
    // Sections may lie at every node, so a curve set holds NI section values as well as the
    // M + 1 node values.
    for (CurveSet& set : sets_) set.redim(std::max<int>(s.M + 1, s.NI));

    // The first and last section node of each span, for the trace.
    vb::Array<int16_t, 2> I1I2;
    I1I2.redim(0, NSPAN_2, 0, 2);
    for (int span = 1; span <= NSPAN_2 - 1; ++span) {
        if (span == 1 && s.NI >= 1) I1I2(1, 1) = INF(1, 1);
        for (int d = 1; d <= s.NI - 1; ++d)
            if (INF(d, 2) == span && INF(d + 1, 2) != span) {
                I1I2(span, 2) = INF(d, 1);
                I1I2(span + 1, 1) = INF(d + 1, 1);
            }
    }
    if (NSPAN_2 >= 1 && s.NI >= 1) I1I2(NSPAN_2, 2) = INF(s.NI, 1);
    trace({" I1I2(i, 1), I1I2(i, 2)"});
    for (int span = 1; span <= NSPAN_2; ++span) trace({I1I2(span, 1), I1I2(span, 2)});

    LD3 = read_special_vehicle(project_.file(".0A7"));
    DesignCode = viewers::read_design_code(project_.file(".0A7"), kFile);
    first_record(project_.file(".0A3"));

    const std::string marker = first_record(project_.file(".CB2"));
    trace({marker});
    trace({vb::Left(vb::Trim(marker), 6)});
    if (vb::Left(vb::Trim(marker), 6) == "ZELMAT") {
        NSTAGE = KDECK = 0;
        Combo1.set_visible(false);
        Label1.set_visible(false);
        trace({"NSTAGE=", int32_t{0}});
        trace({"NSTD2=", int32_t{0}});
    } else if (viewers::file_exists(project_.file(".0P5"))) {
        const viewers::StageCounts stages = viewers::read_stage_counts(project_.file(".0P5"), kFile);
        NSTAGE = stages.NSTAGE;
        KDECK = stages.KDECK;
        Combo1.set_visible(true);
        Label1.set_visible(true);
        for (int stage = KDECK + 1; stage <= NSTAGE; ++stage) Combo1.add_item(vb::Str(int32_t{stage}));
    }

    const viewers::GirderList girders = viewers::read_girder_list(project_.file(".0A4"), kGirderFile, NG);
    SectionKind = girders.SectionKind;
    NG = girders.NG;
    GirderCount = girders.GirderCount;
    GirderList = girders.GirderList;
    for (int i = 1; i <= GirderCount; ++i) Combo2.add_item(vb::Str(int32_t{GirderList(i)}));

    if (box_like(SectionKind)) {
        Option1(3).set_visible(true);
        Option1(2).set_caption("左剪力流");
        Option1(3).set_caption("右剪力流");
    } else {
        Option1(3).set_visible(false);
        Option1(2).set_caption("扭矩");
    }

    viewers::read_file(project_.file(".666"), 66, [this] { extremes_ = scan_extremes(66, box_like(SectionKind)); });
    const Extremes& e = extremes_;
    trace({"MXmax=", e.MXmax, "   MXmin=", e.MXmin});
    trace({"QYmax=", e.QYmax, "   QYmin=", e.QYmin});
    trace({"QLmax=", e.QLmax, "   QLmin=", e.QLmin});
    trace({"QRmax=", e.QRmax, "   QRmin=", e.QRmin});

    // The legend.
    for (auto* labels : {&Label5, &Label6, &Label7}) (*labels)(0).set_fore_color(kColumnColor[0]);
    for (int c = 2; c <= 4; ++c) set_column(c, false, 0);
    if (DesignCode == 1) {
        Label5(0).set_caption("   基本组合");
        Label5(1).set_caption("   弹性组合");
        set_column(1, true, kColumnColor[1]);
        set_column(2, true, kColumnColor[2]);
        set_column(3, true, kColumnColor[3]);
        if (LD3 == 1) set_column(4, true, kColumnColor[4]);
    } else if (DesignCode == 0) {
        Label5(0).set_caption(" 极限状态组合");
        Label5(1).set_caption(" 容许应力组合");
    }
}

// Shows or hides a legend column: its tick box and its three labels, which take the colour.
void ForceViewer::set_column(int c, bool shown, forms::Color color) {
    const auto i = static_cast<int16_t>(c);
    Check1(i).set_visible(shown);
    for (auto* labels : {&Label5, &Label6, &Label7}) {
        (*labels)(i).set_visible(shown);
        if (shown) (*labels)(i).set_fore_color(color);
    }
}

void ForceViewer::Command1_Click() {
    if (!loaded_) return;
    const std::string stage_text = Combo1.list(Combo1.list_index());
    if (Combo2.list_index() < 0) {
        MsgBox("主梁号必须选择！");
        return;
    }
    const bool staged = NSTAGE != 0 || KDECK != 0;
    // Staged files need the stage to find the girder's block.
    if (staged && Combo1.list_index() < 0) {
        MsgBox("计算阶段必须选择！");
        return;
    }
    if (const char* problem = smoothing_problem(stations_)) {
        MsgBox(problem);
        return;
    }
    const int32_t girder = static_cast<int32_t>(vb::Val(Combo2.list(Combo2.list_index())));
    int32_t GirderPos = 0;
    for (int i = 1; i <= GirderCount && GirderPos == 0; ++i)
        if (GirderList(i) == girder) GirderPos = i;
    const int32_t stage = static_cast<int32_t>(vb::Val(stage_text));

    // The files of the code edition: .666 and .664, then .663 and .665, then .667.
    std::vector<const Combination*> chosen;
    for (const Combination& c : kCombinations)
        if ((c.column < 2 || DesignCode == 1) && (c.column != 4 || LD3 == 1)) chosen.push_back(&c);
    std::vector<OpenCombination> open;
    for (const Combination* c : chosen) open.push_back({c->file, &sets_[static_cast<size_t>(c->column)]});
    vb::TextFiles& files = vb::program_files();
    const bool read = viewers::report_failure([&] {
        for (const Combination* c : chosen) {
            const std::string path = project_.file(c->extension);
            files.open(files::find_file(files::native_path(path)).value_or(path), vb::OpenMode::Input, c->file);
        }
        const bool last_block = GirderPos == GirderCount && (NSTAGE == 0 || stage == NSTAGE);
        read_girder_rows(open, stations_.NI, box_like(SectionKind),
                         skip_count(stations_.NI, GirderPos, GirderCount, staged, stage, KDECK), last_block);
    });
    for (const Combination& c : kCombinations) files.close(c.file);
    if (!read) return;
    for (const OpenCombination& o : open) spring_all(*o.set);
    In_Force_DRAWING();
}

void ForceViewer::spring_all(CurveSet& set) {
    for (vb::Array<double>* curve : {&set.Ms61, &set.Ms62}) {
        trace({"M=", int32_t{stations_.M}, "  NI=", int32_t{stations_.NI}});
        spring_M(*curve, stations_);
    }
    for (vb::Array<double>* curve : {&set.Qs61, &set.Qs62, &set.QLs61, &set.QLs62, &set.QRs61, &set.QRs62})
        spring_Q(*curve, stations_);
}

void ForceViewer::Option1_Click(int16_t index) { In_Force = index; }

bool ForceViewer::column_drawn(int c) const {
    if (Check1(static_cast<int16_t>(c)).value() != 1) return false;
    if (c >= 2 && DesignCode != 1) return false;
    return c != 4 || LD3 == 1;
}

void ForceViewer::In_Force_DRAWING() {
    const double W = Picture1.width(), H = Picture1.height();
    int ticked = 0;
    for (int16_t c = 0; c <= 4; ++c) ticked += Check1(c).value();
    if ((DesignCode == 0 && Check1(0).value() != 1 && Check1(1).value() != 1) || (DesignCode == 1 && ticked == 0))
        MsgBox("请选择要显示的图形!否则将没有任何内力图被画出");

    const Stations& s = stations_;
    const int M = s.M;
    XSCALE = horizontal_scale(W, s.Z(M + 1));
    X0 = 0.1 * W;
    Extremes& e = extremes_;
    if ((In_Force == 2 || In_Force == 3) && box_like(SectionKind)) {
        if (e.QLmax < e.QRmax) e.QLmax = e.QRmax;
        if (std::abs(e.QRmin) > std::abs(e.QLmin)) e.QLmin = e.QRmin;
    }
    switch (In_Force) {
    case 0: YSCALE = vertical_scale(H, e.MXmax, e.MXmin); break;
    case 1: YSCALE = vertical_scale(H, e.QYmax, e.QYmin); break;
    case 2:
    case 3: YSCALE = vertical_scale(H, e.QLmax, e.QLmin); break;
    default: break;
    }
    trace({"In_Force=", int32_t{In_Force}});
    trace({"YSCALE=", YSCALE});
    Y0 = 0.5 * H;
    Picture1.cls();
    const auto x_of = [this](double z) { return static_cast<float>(z * XSCALE + X0); };
    const auto y_of = [this](double v) { return static_cast<float>(v * YSCALE + Y0); };
    Picture1.line({static_cast<float>(X0), static_cast<float>(Y0)}, {static_cast<float>(0.9 * W), static_cast<float>(Y0)},
                  forms::QBColor(12));
    for (int i = 1; i <= M + 1; ++i)
        Picture1.line({x_of(s.Z(i)), static_cast<float>(0.1 * H)}, {x_of(s.Z(i)), static_cast<float>(0.9 * H)},
                      forms::QBColor(14));
    for (int j = 1; j <= M; ++j) {
        const float x1 = x_of(s.Z(j)), x2 = x_of(s.Z(j + 1));
        for (int c = 0; c <= 4; ++c) {
            if (!column_drawn(c)) continue;
            const CurveSet& set = sets_[static_cast<size_t>(c)];
            const vb::Array<double>& max = set.largest(In_Force);
            const vb::Array<double>& min = set.smallest(In_Force);
            Picture1.line({x1, y_of(max(j))}, {x2, y_of(max(j + 1))}, kColumnColor[c]);
            Picture1.line({x1, y_of(min(j))}, {x2, y_of(min(j + 1))}, kColumnColor[c]);
        }
    }
}

void ForceViewer::Picture1_MouseMove(float X) {
    if (!loaded_) return;
    const int M = stations_.M;
    const int node = node_under(X, stations_.Z, LL, M, XSCALE, X0);
    // Every node passed over before the one found empties the read-out.
    for (int i = 1; i < (node == 0 ? M + 2 : node); ++i)
        for (int16_t c = 0; c <= 5; ++c) {
            Label6(c).set_caption("");
            Label7(c).set_caption("");
        }
    if (node == 0) return;
    Label6(5).set_caption(vb::Str(int32_t{node}));
    Label7(5).set_caption(vb::Str(int32_t{node}));
    for (int c = 0; c <= (LD3 == 1 ? 4 : 3); ++c) {
        const CurveSet& set = sets_[static_cast<size_t>(c)];
        Label6(static_cast<int16_t>(c)).set_caption(readout(set.smallest(In_Force)(node)));
        Label7(static_cast<int16_t>(c)).set_caption(readout(set.largest(In_Force)(node)));
    }
}

}  // namespace balnutrekos
