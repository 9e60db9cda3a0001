#include "viewers/jasko/prestress_forces.h"

#include <algorithm>

#include "runtime/forms/color.h"
#include "runtime/forms/picture.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace jasko {

namespace {

constexpr int kFile = 5;
constexpr const char* kGirderHeader = "########  主梁";
constexpr int kGirderHeaderChars = 12;

vb::TextFiles& io() { return vb::program_files(); }

// Passes over the lines of .GEL up to the next girder header (its first 12 characters, blanks
// removed at both ends, "########  主梁").
void girder_header(const std::string& path) {
    if (!viewers::find_line(kFile, kGirderHeader, kGirderHeaderChars))
        throw vb::FileError("文件 " + path + " 中找不到主梁记录“" + kGirderHeader + "”");
}
// Passes over the lines of .GEL up to the next stage header (its first non-blank character "第").
void stage_header(const std::string& path) {
    if (!viewers::find_line(kFile, "第", 1)) throw vb::FileError("文件 " + path + " 中找不到计算阶段记录“第”");
}

void redim(ForceSet& f, int M) {
    for (Forces* a : {&f.MX, &f.QY, &f.TZ}) a->redim(0, 2 * M);
}

// The eight groups of a stage block of .GEL, each a title line and its values: dead-load
// shear, torque, moment (2M each) and axial force (M), then the same four of the prestress.
// The prestress shear, torque and moment go to `forces`; the titles of the groups named by
// `traced` go to the trace file.
void read_stage_block(const Model& m, ForceSet& forces, bool (*traced)(int group)) {
    Forces work;
    for (int group = 1; group <= 8; ++group) {
        const std::string title = io().line_input(kFile);
        if (traced(group)) viewers::trace({title});
        const int n = group == 4 || group == 8 ? m.M : 2 * m.M;
        Forces& target = group == 5 ? forces.QY : group == 6 ? forces.TZ : group == 7 ? forces.MX : work;
        target.redim(0, n);
        viewers::read_double10(n, target, kFile);
    }
}

// The two records of element e in .JX2: its number, then shear, torque, moment and axial force
// at the left end, and the four at the right end; the number and the axial forces are passed.
void read_secondary_element(int e, ForceSet& forces) {
    double passed = 0;
    io().read(kFile, passed);
    for (int end : {2 * e - 1, 2 * e}) io().input(kFile, forces.QY(end), forces.TZ(end), forces.MX(end), passed);
}

// .JX2 holds, for each stage after the deck stage, a block for every girder that jx computed:
// for a hollow-slab project every slab's girders, not only the listed ones. So its blocks are
// found by their headers: the stage record "@@@@@@@@  计算阶段" and the girder record " 主梁"
// with the girder's number, followed by two column titles.
const char* const kSecondaryStage = "@@@@@@@@  计算阶段";

void secondary_stage(const std::string& path, int stage) {
    if (!viewers::find_line(kFile, kSecondaryStage, 14))
        throw vb::FileError("文件 " + path + " 中找不到计算阶段" + std::to_string(stage) + "的记录“" + kSecondaryStage + "”");
}

void secondary_girder(const std::string& path, int stage, int girder) {
    while (!io().eof(kFile)) {
        const std::string line = vb::Trim(io().line_input(kFile));
        if (vb::Left(line, 14) == kSecondaryStage) break;
        if (vb::Left(line, 2) == "主梁" && vb::Val(vb::Mid(line, 3)) == girder) {
            viewers::skip_lines(kFile, 2);
            return;
        }
    }
    throw vb::FileError("文件 " + path + " 的计算阶段" + std::to_string(stage) + "中找不到主梁" + std::to_string(girder) +
                        "的次内力");
}

void add_extremes(Extremes& e, const ForceSet& f, int from, int to) {
    for (int i = from; i <= to; ++i) e.add(f.QY(i), f.TZ(i), f.MX(i));
}

}  // namespace

void Extremes::add(double shear, double torque, double moment) {
    QYmax = std::max(QYmax, shear), QYmin = std::min(QYmin, shear);
    TZmax = std::max(TZmax, torque), TZmin = std::min(TZmin, torque);
    MXmax = std::max(MXmax, moment), MXmin = std::min(MXmin, moment);
}

double band_scale(double band, double largest, double smallest) { return band / viewers::scale_span(largest, smallest); }

Scales make_scales(const Extremes& e, double picture_width, double picture_height, double girder_length) {
    Scales s;
    s.BAND = 0.125 * picture_height;
    s.SCALE_MX = band_scale(s.BAND, e.MXmax, e.MXmin);
    s.SCALE_QY = band_scale(s.BAND, e.QYmax, e.QYmin);
    s.SCALE_TZ = band_scale(s.BAND, e.TZmax, e.TZmin);
    s.XSCALE = 0.85 * picture_width / (girder_length == 0 ? 1 : girder_length);
    s.X0 = 0.1 * picture_width;
    return s;
}

std::vector<int16_t> Model::stage_list() const {
    std::vector<int16_t> stages;
    for (int s = KDECK + 1; s <= NSTAGE; ++s) stages.push_back(static_cast<int16_t>(s));
    return stages;
}

int16_t Model::girder_position(int16_t girder) const {
    for (int16_t j = 1; j <= GirderCount; ++j)
        if (GirderList(j) == girder) return j;
    return 0;
}

void read_girder_model(Model& m) {
    const std::string path = m.project.file(".0AA");
    const viewers::GeneralData g = viewers::read_general_data(path, kFile);
    m.M = g.M, m.NS_2 = g.NS_2, m.NG = g.NG;
    m.LL = g.LL;
    m.XNODE = g.XNODE;
    m.isup_2 = viewers::read_support_nodes(path, kFile, m.NS_2);
    m.IAN.redim(0, m.M + 1);
    redim(m.total, m.M);
    redim(m.secondary, m.M);
}

void read_stages(Model& m) {
    m.NSTAGE = m.KDECK = 0;
    m.stage_list_shown = viewers::read_combination_marker(m.project.file(".CB2"), kFile) != "ZELMAT";
    if (!m.stage_list_shown) return;
    const std::string stages = m.project.file(".0P5");
    if (!viewers::file_exists(stages)) return;
    const viewers::StageCounts c = viewers::read_stage_counts(stages, kFile);
    m.NSTAGE = c.NSTAGE, m.KDECK = c.KDECK;
}

void read_girders(Model& m) {
    viewers::GirderList g = viewers::read_girder_list(m.project.file(".0A4"), kFile, m.NG);
    m.GirderCount = g.GirderCount;
    m.GirderList = std::move(g.GirderList);
}

void read_anchorages(Model& m) { m.IAN = viewers::read_anchorage(m.project.file(".NAG"), kFile, m.M); }

void scan_stage_forces(Model& m) {
    // The stages offered, or stage 1 alone when the project has no stage data. A project whose
    // deck stage is its last offers none: its blocks are not read.
    const int first = m.KDECK + 1, last = m.NSTAGE == 0 ? first : m.NSTAGE;
    if (last < first) return;
    const std::string path = m.project.file(".GEL");
    viewers::read_file(path, kFile, [&] {
        ForceSet block;
        for (int j = 1; j <= m.GirderCount; ++j) {
            girder_header(path);
            for (int s = 1; s <= last; ++s) {
                stage_header(path);
                if (s < first) continue;
                read_stage_block(m, block, [](int group) { return group == 4; });
                add_extremes(m.extremes, block, 1, 2 * m.M);
            }
        }
    });
}

void scan_secondary_forces(Model& m) {
    if (m.NSTAGE <= m.KDECK) return;
    const std::string path = m.project.file(".JX2");
    viewers::read_file(path, kFile, [&] {
        ForceSet block;
        redim(block, m.M);
        for (int s = m.KDECK + 1; s <= m.NSTAGE; ++s) {
            secondary_stage(path, s);
            for (int j = 1; j <= m.GirderCount; ++j) {
                secondary_girder(path, s, m.GirderList(j));
                for (int e = 1; e <= m.M; ++e) read_secondary_element(e, block);
                add_extremes(m.extremes, block, 1, 2 * m.M);
            }
        }
    });
}

void trace_extremes(const Model& m) {
    const Extremes& e = m.extremes;
    viewers::trace({"MXmax=", e.MXmax, "   MXmin=", e.MXmin});
    viewers::trace({"QYmax=", e.QYmax, "   QYmin=", e.QYmin});
    viewers::trace({"TZmax=", e.TZmax, "   TZmin=", e.TZmin});
}

void read_chosen_forces(Model& m, int16_t nst, int16_t JJ) {
    ForceSet total, secondary;
    redim(secondary, m.M);
    const std::string gel = m.project.file(".GEL");
    viewers::read_file(gel, kFile, [&] {
        for (int j = 1; j <= JJ; ++j) {
            girder_header(gel);
            viewers::trace({"GEL0    j=", j});
        }
        for (int s = 1; s <= nst; ++s) {
            stage_header(gel);
            viewers::trace({"GEL1     nst0=", s});
        }
        read_stage_block(m, total, [](int) { return true; });
    });
    const std::string jx2 = m.project.file(".JX2");
    viewers::read_file(jx2, kFile, [&] {
        for (int s = m.KDECK + 1; s <= nst; ++s) secondary_stage(jx2, s);
        secondary_girder(jx2, nst, m.GirderList(JJ));
        for (int e = 1; e <= m.M; ++e) read_secondary_element(e, secondary);
    });
    m.total = std::move(total);
    m.secondary = std::move(secondary);
    viewers::trace({"nst=", nst, "     JJ=", JJ});
    const auto trace_ends = [&](const char* heading, const ForceSet& f) {
        viewers::trace({heading});
        for (int e = 1; e <= std::min<int>(5, m.M); ++e)
            for (int end : {2 * e - 1, 2 * e}) viewers::trace({f.QY(end), f.TZ(end), f.MX(end)});
    };
    trace_ends("QY1         TZ1         MX1", m.total);
    trace_ends("QY2        TZ2         MX2", m.secondary);
    // The total moments of .GEL are already one value at every node without an anchorage,
    // supports included; the secondary ones of .JX2 keep both sides. Both moments take the mean
    // as .GEL does, so that their difference is the primary moment at the nodes too.
    for (Forces* a : {&m.total.MX, &m.secondary.MX}) Soften(*a, m, true);
    for (Forces* a : {&m.total.QY, &m.total.TZ, &m.secondary.QY, &m.secondary.TZ}) Soften(*a, m);
}

void Soften(Forces& values, const Model& m, bool at_supports) {
    for (int i = 2; i <= m.M; ++i) {
        if (m.IAN(i) == i) continue;
        bool support = false;
        for (int k = 1; k <= m.NS_2; ++k) support = support || m.isup_2(k) == i;
        if (support && !at_supports) continue;
        const double a = (values(2 * i - 2) + values(2 * i - 1)) * 0.5;
        values(2 * i - 2) = a;
        values(2 * i - 1) = a;
    }
}

void P_Force_DRAWING(forms::PictureBox& picture, const Model& m, const Scales& s, int16_t SHOW_KIND) {
    using forms::Pt;
    using forms::QBColor;
    const double H = picture.height(), W = picture.width();
    const double Y[3] = {0.25 * H, 0.5 * H, 0.75 * H};
    picture.cls();
    for (double y : Y) picture.line(Pt{float(s.X0), float(y)}, Pt{float(0.95 * W), float(y)}, QBColor(12));
    const auto title = [&](double y, const char* text) {
        picture.set_current_x(100);
        picture.set_current_y(float(y));
        picture.print(text);
    };
    title(Y[0], "预弯矩");
    title(Y[1], "预剪力");
    title(Y[2], "预扭矩");
    title(H - 300, "注：对于箱形梁的一个主梁，预扭矩也可以表达为该主梁的左右剪力流。");
    const auto x_of = [&](int node) { return float(m.XNODE(node) * s.XSCALE + s.X0); };
    for (int i = 1; i <= m.M + 1; ++i) picture.line(Pt{x_of(i), float(0.1 * H)}, Pt{x_of(i), float(0.9 * H)}, QBColor(14));
    if (SHOW_KIND != 1 && SHOW_KIND != 2) return;
    const ForceSet& f = SHOW_KIND == 1 ? m.total : m.secondary;
    const struct {
        const Forces& values;
        double scale, base;
        int color;
    } diagrams[3] = {{f.MX, s.SCALE_MX, Y[0], 5}, {f.QY, s.SCALE_QY, Y[1], 10}, {f.TZ, s.SCALE_TZ, Y[2], 13}};
    for (int e = 1; e <= m.M; ++e)
        for (const auto& d : diagrams)
            picture.line(Pt{x_of(e), float(d.values(2 * e - 1) * d.scale + d.base)},
                         Pt{x_of(e + 1), float(d.values(2 * e) * d.scale + d.base)}, QBColor(d.color));
}

std::optional<ReadOut> read_out(const Model& m, const Scales& s, int16_t SHOW_KIND, float x) {
    std::optional<ReadOut> shown;
    const int last = m.M + 1;
    for (int k = 1; k <= last && m.M > 0; ++k) {
        if (!viewers::node_window(k, m.XNODE, m.LL, m.M, s.XSCALE, s.X0).holds(x)) continue;
        ReadOut r;
        const std::string section = vb::Format(int32_t{k}, "###");
        r.left[0] = k == 1 ? "" : section;
        r.right[0] = k == last ? "" : section;
        if (SHOW_KIND == 1 || SHOW_KIND == 2) {
            const ForceSet& f = SHOW_KIND == 1 ? m.total : m.secondary;
            const Forces* columns[3] = {&f.MX, &f.QY, &f.TZ};
            for (int c = 0; c < 3; ++c) {
                r.left[c + 1] = k == 1 ? "" : vb::Format((*columns[c])(2 * k - 2), "########.0##");
                r.right[c + 1] = k == last ? "" : vb::Format((*columns[c])(2 * k - 1), "########.0##");
            }
            r.values = true;
        }
        shown = r;
    }
    return shown;
}

}  // namespace jasko
