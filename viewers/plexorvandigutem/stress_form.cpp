#include "viewers/plexorvandigutem/stress_form.h"

#include <cmath>

#include "project/naming.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

namespace plexorvandigutem {

namespace {

constexpr const char* kNotCombined = "必须在预应力计算完成之后，才能图示其应力检算结果";
constexpr const char* kReadOut = "########.0##";

forms::Design at(const char* name, int16_t index, const char* caption, float left, float top, float width,
                 float height, forms::Control* container = nullptr) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .container = container};
}

}  // namespace

StressForm::StressForm() : Form("plexorvandigutem", "图示应力检算结果") {
    const char* options[] = {"上沿应力", "形心主应力", "下沿应力", "σst", "σlt", "σpt", "σpc", "σtp ", "σcp", "σkc",
                             "抗裂验算", "正压、主压应力验算"};
    const float option_left[] = {1680, 1680, 1680, 120, 960, 1800, 120, 960, 1800, 120, 4680, 4680};
    const float option_top[] = {120, 420, 720, 120, 120, 120, 480, 480, 480, 840, 120, 480};
    const float option_width[] = {1095, 1290, 1095, 735, 735, 735, 735, 735, 735, 735, 1695, 1695};
    const float option_height[] = {375, 375, 375, 375, 375, 375, 375, 375, 375, 375, 375, 615};
    for (int16_t i = 0; i < 12; ++i)
        add<forms::OptionButton>(at("Option1", i, options[i], option_left[i], option_top[i], option_width[i],
                                    option_height[i], &Frame1));
    Label10.set_back_color(forms::RGB(255, 0, 0));
    Picture1.set_auto_redraw(true);

    add<forms::Label>(at("Label5", 5, " 截面", 120, 6840, 615, 255));
    add<forms::Label>(at("Label6", 5, "", 840, 6840, 615, 255)).set_border_style(1);
    const float row_top[] = {6840, 7200, 7560};
    const char* row_names[] = {"Label5", "Label6", "Label7"};
    const forms::Color row_colours[] = {forms::RGB(0, 255, 0), forms::RGB(0, 0, 255), forms::RGB(0, 255, 255)};
    const float column_left[] = {2760, 4200, 5880, 7320};
    for (int r = 0; r < 3; ++r) {
        add<forms::Label>(at(row_names[r], 0, "", 1530, row_top[r], 1200, 255));
        for (int16_t c = 1; c <= (r == 2 ? 2 : 4); ++c) {
            forms::Label& l = add<forms::Label>(at(row_names[r], c, "", column_left[c - 1], row_top[r], 1335, 255));
            l.set_fore_color(row_colours[r]);
            l.set_border_style(1);
        }
    }

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Picture1.MouseMove = [this](int16_t, int16_t, float x, float) { Picture1_MouseMove(x); };
}

// ---- Loading ----

void StressForm::on_load() {
    viewers::fill_screen(*this);
    for (int16_t i = 3; i <= 9; ++i) Option1(i).set_visible(false);
    for (forms::Label* l : {&Label11, &Label12, &Label13, &Label14, &Label5(4), &Label6(4), &Label5(3), &Label6(3)})
        l->set_visible(false);
    project_ = viewers::open_project();
    stem_ = project::project_stem(project_.ProjectFolder, project_.MainName);
    if (!load_project()) {
        P = StressProject{};
        Combo1.clear();
        Combo2.clear();
    }
}

void StressForm::on_unload(bool&) { vb::program_files().close(viewers::kTraceFile); }

// Reads the project; false, after its message, when the stresses cannot be shown.
bool StressForm::load_project() {
    if (!prestress_combined(stem_)) {
        forms::MsgBox(kNotCombined);
        return false;
    }
    const bool read = viewers::report_failure([this] {
        P = read_stress_project(stem_);
        const bool new_edition = P.DesignCode != 0;
        for (forms::Control* c : {static_cast<forms::Control*>(&Label9), static_cast<forms::Control*>(&Option1(10)),
                                  static_cast<forms::Control*>(&Option1(11))})
            c->set_visible(new_edition);
        for (int32_t i = 1; i <= P.NSTAGE; ++i) Combo1.add_item(vb::Str(i));
        for (int32_t j = 1; j <= P.GirderCount; ++j) Combo2.add_item(vb::Str(int32_t{P.GirderList(j)}));
        double Ra = 0, Rl = 0;
        CONCRETE(P.DesignCode, P.MC, Ra, Rl);
        ra = 0.5 * Ra;
        rl = 0.8 * Rl;
        read_strengths();
    });
    if (!read) return false;
    const double range = P.DesignCode == 1 ? fck - ftk : ra - rl;
    if (!(range > 0)) {
        // Without the strengths the stresses have no scale.
        forms::MsgBox("文件 " + stem_ + (P.DesignCode == 1 ? ".au2" : ".auk") +
                      " 中没有混凝土的强度，无法图示其应力检算结果");
        return false;
    }
    SLscale = 0.8 * Picture1.height() / (1.5 * range);
    STscale = SLscale;
    limits_ = check_limits(fck, ftk);
    ITEM = ITEM_EXA(P.Partial_p, P.PreCast);
    N_ITEM = static_cast<int32_t>(ITEM.size());
    ITEM.insert(ITEM.begin(), 0);
    write_items_trace();
    SECNODE.redim(0, P.section_rows());
    for (auto* ss : {&SS1, &SS2, &SS3, &SS4}) ss->redim(0, P.section_rows());
    return true;
}

// The strengths of the stress check report, with their trace.
void StressForm::read_strengths() {
    const bool new_edition = P.DesignCode == 1;
    const std::string extension = new_edition ? ".au2" : ".auk";
    set_caption("图示应力检算结果         文件：" + stem_ + extension);
    const ReportStrengths s = read_report_strengths(stem_ + extension, new_edition);
    if (s.found) {
        viewers::trace({"b=", s.head});
        viewers::trace({"b=", s.last16});
        viewers::trace({"b=", s.first10});
    }
    if (new_edition) {
        fck = s.compression;
        ftk = s.tension;
        viewers::trace({" fck = Val(a) =", fck});
        viewers::trace({" ftk = Val(a) =", ftk});
    } else {
        ra = s.compression;
        rl = s.tension;
        viewers::trace({" ra = Val(a) =", ra});
        viewers::trace({" rl = Val(a) =", rl});
    }
}

void StressForm::write_items_trace() {
    vb::TextFiles& files = vb::program_files();
    viewers::trace({" (ITEM(I),I=1,N_ITEM)"});
    for (int32_t i = 1; i <= N_ITEM; ++i) files.print(viewers::kTraceFile, {int32_t{ITEM[i]}, vb::join});
    files.print(viewers::kTraceFile);
    viewers::trace({" (STANDARD(ITEM(I)),I=1,N_ITEM)"});
    for (int32_t i = 1; i <= N_ITEM; ++i)
        viewers::trace({limits_.STANDARD_NAME[ITEM[i]], vb::zone, " = ", vb::zone, limits_.STANDARD[ITEM[i]]});
}

// ---- The request ----

void StressForm::Command1_Click() {
    if (Combo1.list_index() < 0) {
        forms::MsgBox("计算阶段必须选择！");
        return;
    }
    if (Combo2.list_index() < 0) {
        forms::MsgBox("主梁号必须选择！");
        return;
    }
    ISTAGE = vb::CInt(vb::Val(Combo1.text()));
    GirderIndex = vb::CInt(vb::Val(Combo2.text()));
    for (int32_t J = 1; J <= P.GirderCount; ++J)
        if (P.GirderList(J) == GirderIndex) {
            GirderIndex = static_cast<int16_t>(J);
            break;
        }
    if (P.DesignCode == 1 && ISTAGE <= P.KDECK && (MODE == 10 || MODE == 11)) {
        forms::MsgBox("第 " + vb::Str(int32_t{ISTAGE}) + " 阶段是施工阶段，不进行使用阶段的抗裂验算、压应力验算");
        return;
    }
    viewers::report_failure([this] { read_stage(); });
}

void StressForm::read_stage() {
    const std::string& stem = stem_;
    const int32_t capacity = P.section_rows();
    if (P.DesignCode != 1) {
        const bool service = ISTAGE > P.KDECK;
        const ReportRows rows = read_report_rows(stem + ".auk", ISTAGE, GirderIndex, service, capacity);
        take_report_rows(rows, MODE + 1, service);
        CONSTRU_STRESS(static_cast<int32_t>(rows.rows.size()), SS1, SS2, SS3, SS4);
        report_cut(rows);
        return;
    }
    if (ISTAGE <= P.KDECK) {
        const ReportRows rows = read_report_rows(stem + ".au2", ISTAGE, GirderIndex, false, capacity);
        take_report_rows(rows, MODE + 1, false);
        CONSTRU_STRESS(static_cast<int32_t>(rows.rows.size()), SS1, SS2, SS3, SS4);
        report_cut(rows);
        return;
    }
    Label11.set_visible(false);
    Label12.set_visible(false);
    TPFACTOR_ = TPFACTOR(P.Partial_p, P.PreCast);
    if (MODE < 3) {
        const Extremes e = read_extremes(stem + ".au3", ISTAGE, P.KDECK, GirderIndex, capacity);
        const int32_t n = static_cast<int32_t>(e.rows.size());
        // The level of the display chosen (the top edge until one is chosen, as in every
        // other display): its greatest and least stress.
        const int column = 2 * MODE;
        for (int32_t i = 1; i <= n; ++i) {
            SECNODE(i) = e.SECNODE[i - 1];
            SS1(i) = e.rows[i - 1][column];
            SS2(i) = e.rows[i - 1][column + 1];
        }
        STRESS_ENV_maxmin(n, SS1, SS2);
        return;
    }
    const ReportRows rows = read_service_table(stem + ".au1", ISTAGE, P.KDECK, GirderIndex, P.IANN);
    const int32_t n = static_cast<int32_t>(rows.rows.size());
    for (int32_t i = 1; i <= n; ++i) {
        const SectionRow& r = rows.rows[i - 1];
        SECNODE(i) = r.node;
        if (MODE == 10) {
            const auto crack = [&](int level) {
                const LevelStresses& l = r.level[level];
                return crack_value(P.Partial_p, P.PreCast, l.SST, l.SLT, l.SPC, ftk);
            };
            SS1(i) = crack(1);
            SS2(i) = r.level[2].STP;
            SS3(i) = crack(3);
        } else {
            SS1(i) = r.level[1].SKC + r.level[1].SPT;
            SS2(i) = r.level[2].SCPK;
            SS3(i) = r.level[3].SKC + r.level[3].SPT;
        }
    }
    STRESS_ENV_DRAWING(n, SS1, SS2, SS3);
    show_service_check();
}

// The clause texts of the check just drawn.
void StressForm::show_service_check() {
    Label11.set_visible(true);
    Label12.set_visible(true);
    if (MODE == 10) {
        Label11.set_caption(crack_normal_text(ITEM[1]));
        Label12.set_caption(principal_tension_text(ITEM[N_ITEM - 2]));
    } else {
        Label11.set_caption(kCompressionNormalText);
        Label12.set_caption(kCompressionPrincipalText);
    }
}

// The rows of .AU2 or .AUK into the curves of the chosen level: the minimum and maximum
// principal stress, the minimum normal stress and, in a service stage, the maximum one.
void StressForm::take_report_rows(const ReportRows& rows, int32_t level, bool service) {
    const int32_t n = static_cast<int32_t>(rows.rows.size());
    for (int32_t i = 1; i <= n; ++i) {
        SECNODE(i) = rows.rows[i - 1].node;
        if (level < 1 || level > 3) continue;
        const LevelStresses& l = rows.rows[i - 1].level[level];
        SS1(i) = l.SPT;
        SS2(i) = l.SPC;
        SS3(i) = l.SKC;
        if (service) SS4(i) = l.SLT;
    }
}

void StressForm::report_cut(const ReportRows& rows) {
    if (!rows.cut) return;
    forms::MsgBox("第" + vb::Str(int32_t{ISTAGE}) + " 阶段第" + vb::Str(int32_t{GirderIndex}) +
                  " 个主梁的截面多于" + vb::Str(P.section_rows()) + " 个，只图示了前" +
                  vb::Str(P.section_rows()) + " 个截面");
}

void StressForm::Command2_Click() { unload(); }

// ---- Display choice and drawings ----

void StressForm::Option1_Click(int16_t Index) {
    MODE = Index;
    const bool checks = Index > 2;
    for (int16_t i = 0; i <= 2; ++i) Label7(i).set_visible(checks);
    Label5(0).set_fore_color(forms::QBColor(10));
    Label5(0).set_caption(checks ? "上缘法向应力" : "最大应力");
    Label6(0).set_fore_color(forms::QBColor(9));
    Label6(0).set_caption(checks ? "形心主应力" : "最小应力");
    if (checks) {
        Label7(0).set_fore_color(forms::QBColor(11));
        Label7(0).set_caption("下缘法向应力");
    }
}

double StressForm::x_of(int32_t i) const { return P.XNODE(SECNODE(i)) * XSCALE + X0; }

// Sections i and i+1 lie at the two ends of one element of the girder (a node number the girder
// does not have joins nothing).
bool StressForm::joined(int32_t i) const {
    return SECNODE(i) + 1 == SECNODE(i + 1) && P.XNODE.holds(SECNODE(i)) && P.XNODE.holds(SECNODE(i + 1));
}

void StressForm::curve(int32_t count, const vb::Array<double>& values, double base, double scale, int colour) {
    for (int32_t i = 1; i < count; ++i) curve_segment(i, values, base, scale, colour);
}

// The segment of a curve from check section i to i+1, when they are joined.
void StressForm::curve_segment(int32_t i, const vb::Array<double>& values, double base, double scale, int colour) {
    if (!joined(i)) return;
    Picture1.line({static_cast<float>(x_of(i)), static_cast<float>(base - values(i) * scale)},
                  {static_cast<float>(x_of(i + 1)), static_cast<float>(base - values(i + 1) * scale)},
                  forms::QBColor(colour));
}

void StressForm::limit_line(double y, int colour) {
    Picture1.line({static_cast<float>(X0), static_cast<float>(y)},
                  {static_cast<float>(0.95 * Picture1.width()), static_cast<float>(y)}, forms::QBColor(colour));
}

void StressForm::text_at(double y, const std::string& text) {
    Picture1.set_current_x(0);
    Picture1.set_current_y(static_cast<float>(y));
    Picture1.print(text);
}

// The height of a limit's text, which stands 100 twips above its line like the zero line's
// text at `zero_text_y`. A limit so near the zero line that the two texts would overlap has
// its text moved clear of the zero line's, to the side the limit lies on.
double StressForm::limit_text_y(double text_y, double zero_text_y, double limit) const {
    const double line = Picture1.text_height();
    if (std::abs(text_y - zero_text_y) >= line) return text_y;
    return limit < 0 ? zero_text_y + line : zero_text_y - line;
}

// A vertical mark at every node over each band (fractions of the picture's height).
void StressForm::node_marks(std::initializer_list<std::pair<double, double>> bands) {
    const double H = Picture1.height();
    for (int32_t n = 1; n <= P.M + 1; ++n) {
        const float x = static_cast<float>(P.XNODE(n) * XSCALE + X0);
        for (const auto& [from, to] : bands)
            Picture1.line({x, static_cast<float>(from * H)}, {x, static_cast<float>(to * H)}, forms::QBColor(14));
    }
}

void StressForm::common_steps() {
    Option1(1).set_caption("形心主应力");
    Label3.set_caption(" 截面左应力值");
    Label4.set_caption(" 截面右应力值");
    for (forms::Label* l : {&Label13, &Label14, &Label5(4), &Label5(3)}) l->set_visible(false);
    XSCALE = 0.8 * Picture1.width() / P.XNODE(P.M + 1);
    X0 = 0.15 * Picture1.width();
}

void StressForm::STRESS_ENV_maxmin(int32_t IANN, const vb::Array<double>& STmax, const vb::Array<double>& STmin) {
    drawn_ = IANN;
    common_steps();
    const double H = Picture1.height();
    Y2 = 0.65 * H;
    Y1 = Y2 - fck * SLscale;
    Y3 = Y2 - ftk * SLscale;
    viewers::trace({"形心主应力  Public Sub  STRESS_ENV_maxmin()"});
    viewers::trace({"SLscale=", SLscale});
    viewers::trace({"ftk=", ftk});
    Picture1.cls();
    for (double y : {Y1, Y2, Y3}) limit_line(y, 12);
    text_at(Y1 - 100, "fck= " + vb::Format(fck, "###.###"));
    text_at(Y2 - 100, "  f=  0.0");
    text_at(Y3 - 100, "ftk= " + vb::Format(ftk, "###.###"));
    node_marks({{0.1, 0.9}});
    // The two curves segment by segment: the greatest stress, then the least.
    for (int32_t i = 1; i < IANN; ++i) {
        curve_segment(i, STmax, Y2, SLscale, 10);
        curve_segment(i, STmin, Y2, SLscale, 9);
    }
}

void StressForm::STRESS_ENV_DRAWING(int32_t IANN, const vb::Array<double>& STmax, const vb::Array<double>& ST0,
                                    const vb::Array<double>& STmin) {
    drawn_ = IANN;
    common_steps();
    const double H = Picture1.height();
    STscale = 0.25 * H / (fck - ftk);
    SLscale = STscale;
    const bool crack = MODE == 10;
    Y1 = (crack ? 0.15 : 0.25) * H;
    Y2 = (crack ? 0.45 : 0.55) * H;
    Y3 = (crack ? 0.75 : 0.85) * H;
    Picture1.cls();
    const auto colour_text = [this](int colour, double y, const std::string& text) {
        Picture1.set_fore_color(forms::QBColor(colour));
        text_at(y, text);
    };
    if (!crack) {
        const double L1 = Y1 - 0.5 * fck * STscale, L2 = Y2 - 0.6 * fck * STscale, L3 = Y3 - 0.5 * fck * STscale;
        for (double y : {Y1, Y2, Y3, L1, L2, L3}) limit_line(y, 12);
        Picture1.set_fore_color(forms::QBColor(0));
        for (double y : {Y1, Y2, Y3}) text_at(y - 100, "           0.0");
        text_at(L1 - 100, "  0.5fck=" + vb::Str(0.5 * fck));
        text_at(L2 - 100, "  0.6fck=" + vb::Str(0.6 * fck));
        text_at(L3 - 100, "  0.5fck=" + vb::Str(0.5 * fck));
        const double lift = 0.2 * fck * STscale + 100;
        colour_text(10, Y1 - lift, "  上缘最大法向应力");
        colour_text(9, Y2 - lift, "  形心最大主应力");
        colour_text(11, Y3 - lift, "  下缘最大法向应力");
    } else {
        Picture1.set_fore_color(forms::QBColor(0));
        for (double y : {Y1, Y2, Y3}) limit_line(y, 12);
        for (double y : {Y1, Y2, Y3}) text_at(y - 100, "           0.0");
        const int16_t item = ITEM[N_ITEM - 2];
        const double V = limits_.STANDARD[item];
        limit_line(Y2 - V * SLscale, 12);
        text_at(limit_text_y(Y2 - V * SLscale - 100, Y2 - 100, V),
                "    " + limits_.STANDARD_NAME[item] + "=" + vb::Format(V, " ##.0#"));
        colour_text(10, Y1 - 500, "  上缘最小法向应力");
        colour_text(9, Y2 - 0.5 * TPFACTOR_ * ftk * SLscale - 500, "  形心最小主应力");
        colour_text(11, Y3 - 500, "  下缘最小法向应力");
    }
    node_marks({{0.1, 0.35}, {0.375, 0.625}, {0.65, 0.9}});
    curve(IANN, STmax, Y1, STscale, 10);
    curve(IANN, ST0, Y2, STscale, 9);
    curve(IANN, STmin, Y3, STscale, 11);
}

void StressForm::CONSTRU_STRESS(int32_t IANN1, const vb::Array<double>& SS1_, const vb::Array<double>& SS2_,
                                const vb::Array<double>& SS3_, const vb::Array<double>& SS4_) {
    drawn_ = IANN1;
    const bool new_edition = P.DesignCode != 0;
    const bool service = ISTAGE > P.KDECK;
    Option1(1).set_caption("形心应力");
    Label3.set_caption(" 截面左主应力");
    Label4.set_caption(" 截面右主应力");
    Label13.set_visible(true);
    Label13.set_caption(" 截面左法向应力");
    Label14.set_visible(true);
    Label14.set_caption(" 截面右法向应力");
    for (int16_t c : {3, 4}) {
        Label5(c).set_visible(true);
        Label5(c).set_fore_color(forms::QBColor(5));
    }
    Label11.set_visible(false);
    if (new_edition) {
        Label6(3).set_visible(false);
        Label6(4).set_visible(false);
        Label12.set_visible(true);
        Label12.set_caption("预应力混凝土梁，在施工阶段截面边缘法向应力应当满足的要求，见新规范 7.2.8条");
    } else {
        if (service)
            for (int16_t c : {3, 4}) {
                Label6(c).set_visible(true);
                Label6(c).set_fore_color(forms::QBColor(13));
            }
        Label12.set_visible(false);
    }
    const double W = Picture1.width(), H = Picture1.height();
    XSCALE = 0.8 * W / P.XNODE(P.M + 1);
    X0 = 0.15 * W;
    Y2 = 0.65 * H;
    const bool new_limits = P.DesignCode == 1;
    const double Y4 = Y2 - SLscale * 1.15 * ftk;
    if (new_limits) {
        Y1 = Y2 - SLscale * 0.7 * fck;
        Y3 = Y2 - SLscale * 0.7 * ftk;
    } else {
        Y1 = Y2 - ra * SLscale;
        Y3 = Y2 - rl * SLscale;
    }
    Picture1.cls();
    for (double y : {Y1, Y2, Y3}) limit_line(y, 12);
    if (new_limits) {
        limit_line(Y4, 12);
        text_at(Y1 - 100, " 0.7fck= " + vb::Format(0.7 * fck, "###.###"));
        text_at(Y2 - 100, "           0.0");
        text_at(Y3 - 100, " 0.7ftk= " + vb::Format(0.7 * ftk, "###.###"));
        text_at(Y4, "1.15ftk= " + vb::Format(1.15 * ftk, "###.###"));
    } else {
        text_at(Y1 - 100, " 0.5Rab= " + vb::Format(ra, "###.###"));
        text_at(Y2 - 100, "           0.0");
        text_at(Y3 - 100, " 0.8Rlb= " + vb::Format(rl, "###.###"));
    }
    node_marks({{0.1, 0.9}});
    curve(IANN1, SS3_, Y2, SLscale, 13);
    if (P.DesignCode == 0 && service) curve(IANN1, SS4_, Y2, SLscale, 5);
    curve(IANN1, SS1_, Y2, SLscale, 9);
    curve(IANN1, SS2_, Y2, SLscale, 10);
}

// ---- Read-out ----

void StressForm::Picture1_MouseMove(float X) {
    const bool service = ISTAGE > P.KDECK;
    const bool new_edition = P.DesignCode == 1;
    const auto show = [](forms::Label& l, double v) { l.set_caption(vb::Format(v, kReadOut)); };
    for (int32_t k = 1; k <= P.NI; ++k) {
        const int16_t n = P.INF(k, 1);
        if (n < 1 || !P.XNODE.holds(n)) continue;
        const Zone zone = node_zone(P, n);
        if (X < zone.from * XSCALE + X0 || X > zone.to * XSCALE + X0) continue;
        Label6(5).set_caption(vb::Str(int32_t{n}));
        const auto [b, a] = sides_at_node(SECNODE, drawn_, n);
        if (b == 0) continue;
        if (new_edition && service) {
            show(Label5(1), SS1(b));
            show(Label6(1), SS2(b));
            show(Label5(2), SS1(a));
            show(Label6(2), SS2(a));
            if (MODE == 10 || MODE == 11) {
                show(Label7(1), SS3(b));
                show(Label7(2), SS3(a));
            }
            continue;
        }
        if (new_edition && (MODE == 10 || MODE == 11)) continue;
        show(Label5(1), SS2(b));
        show(Label6(1), SS1(b));
        show(Label5(2), SS2(a));
        show(Label6(2), SS1(a));
        const bool old_service = !new_edition && service;
        show(Label5(3), old_service ? SS4(b) : SS3(b));
        show(Label5(4), old_service ? SS4(a) : SS3(a));
        if (old_service) {
            show(Label6(3), SS3(b));
            show(Label6(4), SS3(a));
        }
    }
}

}  // namespace plexorvandigutem
