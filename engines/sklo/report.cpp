#include "engines/sklo/report.h"

#include <algorithm>

#include "engines/sklo/clauses.h"
#include "engines/sklo/bar_span.h"
#include "engines/zonx/bars.h"
#include "runtime/fortran/io.h"

namespace sklo {

void SideDesign::raise(const SideDesign& o) {
    top = std::max(top, o.top);
    bottom = std::max(bottom, o.bottom);
    web_shear = std::max(web_shear, o.web_shear);
    web_torsion = std::max(web_torsion, o.web_torsion);
    web_bars = std::max(web_bars, o.web_bars);
    for (int j = 0; j < 4; ++j) flange[j] = std::max(flange[j], o.flange[j]);
}

namespace {

constexpr int u = kReportUnit;
constexpr float kNoSpacing = 9999.0f;

// The rows of a computing section in every table: at an anchorage node the two sides, left
// first; elsewhere one row with what either side needs (the stirrups of the two sides differ
// with their secondary shears).
std::vector<SideDesign> section_rows(const GirderTables& t, std::size_t k) {
    const SectionDesign& d = t.design[k];
    if (t.anchored[k]) return {d.left, d.right};
    SideDesign both = d.left;
    both.raise(d.right);
    return {both};
}

// Bars of area `bar` for the area A; none when no bar is defined.
int32_t bars(float A, float bar) { return bar > 0.0f ? zonx::NGANG(A, bar) : 0; }

// The bars of a bending face in the bar table: a face whose design failed (its report says
// why) shows the failure value, not the bars its failure mark would make.
int32_t face_bars(float A, float bar) { return A >= kFailed ? static_cast<int32_t>(kFailed) : bars(A, bar); }

// The spacing of stirrups of `legs` legs of area `bar` for the requirement per mm.
float spacing(float legs_area, float need) {
    if (!(need > 0.0f)) return kNoSpacing;
    return std::min(legs_area / need, kNoSpacing);
}

float combined(float sv, float st) {
    if (sv == kNoSpacing && st == kNoSpacing) return kNoSpacing;
    return std::min(sv * st / (sv + st), kNoSpacing);
}

void area_table(const GirderTables& t) {
    ftn::write_list(u);
    ftn::write(u, "(' 以下三表中, 非锚固截面列一行, 取该截面左、右两侧所需的较大值; ','锚固截面列两行, 先左侧, 后右侧.')");
    const std::string& kind = t.held_kind;
    if (kind == "PLAT") {
        ftn::write(u, "(1X,'截面  上沿抗弯钢筋  下沿抗弯钢筋      抗剪箍筋      抗扭箍筋','      抗扭纵筋',/,"
                      "'          MM**2          MM**2        MM**2/MM      MM**2/MM','        MM**2')");
    } else if (kind == "TTTT") {
        ftn::write(u, "(1X,'截面  上沿抗弯  下沿抗弯  腹板剪箍  腹板扭箍  腹板扭纵','  顶板扭箍  顶板扭纵',/,"
                      "'       MM**2     MM**2    MM**2/MM   MM**2/MM  MM**2','  MM**2/MM   MM**2')");
    } else {
        ftn::write(u, "('截面  顶板抗弯    底板抗弯   腹板剪箍  左上剪箍','  右上剪箍   左下剪箍  右下剪箍',/,"
                      "'       MM**2       MM**2   MM**2/MM MM**2/MM','  MM**2/MM  MM**2/MM  MM**2/MM')");
    }
    for (std::size_t k = 0; k < t.nodes.size(); ++k) {
        for (const SideDesign& d : section_rows(t, k)) {
            const int32_t node = t.nodes[k];
            if (kind == "PLAT")
                ftn::write(u, "(I4,5E14.5)", node, d.top, d.bottom, d.web_shear, d.web_torsion, d.web_bars);
            else if (kind == "TTTT")
                ftn::write(u, "(I4,2F10.0,5F10.2)", node, d.top, d.bottom, d.web_shear, d.web_torsion, d.web_bars,
                           d.flange[0], d.flange[1]);
            else
                ftn::write(u, "(I4,2F10.0,5F10.2)", node, d.top, d.bottom, d.web_shear, d.flange[0], d.flange[1],
                           d.flange[2], d.flange[3]);
        }
    }
}

void bar_table(const GirderTables& t, std::vector<zonx::UnplacedBars>& unplaced) {
    // A blank line, then the title with its own blank line: the table's first row stands seven
    // records after the area table's last, where the strength viewer counts it.
    ftn::write_list(u);
    ftn::write(u,
               "(/,'        由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'  主梁',I3,' 上、下沿抗弯钢筋的根数、间距、',"
               "'从左悬臂端起布筋范围(即共同作用宽度)',/,'==============================================================')",
               t.girder);
    const std::string& held = t.held_kind;
    if (held == "PLAT" || held == "BOX1" || held == "BOX2" || held == "BOX0")
        ftn::write(u, "('  截面 上沿抗弯 间距    左起布筋范围      ','下沿抗弯 间距    左起布筋范围',/,"
                      "'        (根数)  (MM)    (MM------MM)      ',' (根数)  (MM)    (MM------MM)')");
    else
        ftn::write(u, "('  截面 上沿抗弯 间距    左起布筋范围      ','下沿抗弯',/,"
                      "'        (根数)  (MM)    (MM------MM)      ',' (根数)')");
    for (std::size_t k = 0; k < t.nodes.size(); ++k) {
        const ISection& s = t.sections[k];
        const ISection& first = t.first_girder[k];
        const std::string kind = table_kind(s);
        // Across the deck from its left edge, the left end of girder 1's top slab at the section.
        const float z = -first.U[0];
        // A solid slab's strip lays its bars over the strip itself, from its node 1 to its node 3,
        // the bottom bars too; a girder over its slab's effective width (.111's Bm are the
        // overhangs beyond the web's faces).
        const bool slab = kind == "PLAT";
        const BarSpan top = slab ? BarSpan{s.U[0], s.U[2]} : top_bar_span(s);
        const BarSpan bottom = kind.rfind("BOX", 0) == 0 ? bottom_bar_span(s) : top;
        const float top_start = top.start + z, top_end = top.end + z;
        const float bottom_start = bottom.start + z, bottom_end = bottom.end + z;
        for (const SideDesign& d : section_rows(t, k)) {
            // The bars of one edge over its range and their spacing (`none` when no bar is needed).
            const auto edge = [&](float area, bool top, float start, float end, float none, int32_t& n, float& gap) {
                n = face_bars(area, t.bar_area);
                if (area >= kFailed) {
                    gap = 0.0f;
                    return;
                }
                gap = n < 1 ? none : (end - start) / static_cast<float>(n);
                zonx::mark_unplaced(t.nodes[k], top, t.bar_diameter, end - start, n, gap, unplaced);
            };
            int32_t n_top = 0, n_bottom = 0;
            float gap_top = 0, gap_bottom = 0;
            if (kind == "TTTT") {
                // The bottom bars of a T girder have no placing range of their own: only counted.
                edge(d.top, true, top_start, top_end, top_end - top_start, n_top, gap_top);
                ftn::write(u, "(I5,2X,I6,2X,F5.0,2F9.0,4X,I6)", t.nodes[k], n_top, gap_top, top_start, top_end,
                           face_bars(d.bottom, t.bar_area));
            } else {
                edge(d.top, true, top_start, top_end, kNoSpacing, n_top, gap_top);
                edge(d.bottom, false, bottom_start, bottom_end, kNoSpacing, n_bottom, gap_bottom);
                ftn::write(u, "(I5,2X,I6,2X,F5.0,2F9.0,4X,I6,2X,F5.0,2F9.0)", t.nodes[k], n_top, gap_top, top_start,
                           top_end, n_bottom, gap_bottom, bottom_start, bottom_end);
            }
        }
    }
}

void stirrup_table(const GirderTables& t, std::vector<zonx::TightStirrups>& tight) {
    ftn::write(u,
               "(/,'        由受弯构件正截面和斜截面强度要求决定的钢筋数量',/,'         主梁',I3,"
               "' 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数',/,'==============================================================')",
               t.girder);
    const std::string kind = t.sections.empty() ? t.held_kind : table_kind(t.sections.back());
    if (kind == "PLAT")
        ftn::write(u, "('  截面    剪扭箍筋合并     抗扭纵筋',/,'            间距(MM)        根数')");
    else if (kind == "TTTT")
        ftn::write(u, "(' 截面 腹板剪扭箍  腹板扭纵   顶板扭箍   顶板扭纵',/,'       间距(MM)     根数     间距(MM)     根数')");
    else
        ftn::write(u, "(' 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍',/,"
                      "'       间距(MM)   间距(MM)   间距(MM)   间距(MM)   间距(MM)')");
    const float two_legs = 2.0f * t.stirrup_area, one_leg = t.stirrup_area;
    for (std::size_t k = 0; k < t.nodes.size(); ++k) {
        for (const SideDesign& d : section_rows(t, k)) {
            const int32_t node = t.nodes[k];
            // The spacing of the stirrups in a column, noted where it is too tight to build.
            const auto column = [&](const char* piece, int32_t legs, float s, bool failed) {
                zonx::mark_tight_stirrups(node, piece, legs, s, failed, tight);
                return s;
            };
            const bool web_failed = d.web_shear >= kFailed || d.web_torsion >= kFailed;
            const float web = combined(spacing(two_legs, d.web_shear), spacing(one_leg, d.web_torsion));
            if (kind == "PLAT") {
                ftn::write(u, "(I5,1X,F10.0,I8)", node, column("剪扭箍筋", 2, web, web_failed),
                           bars(d.web_bars, t.torsion_area));
            } else if (kind == "TTTT") {
                const float w = column("腹板剪扭箍", 2, web, web_failed);
                const float f = column("顶板扭箍", 1, spacing(one_leg, d.flange[0]), d.flange[0] >= kFailed);
                ftn::write(u, "(I4,F9.0,I11,F11.0,I9)", node, w, bars(d.web_bars, t.torsion_area), f,
                           bars(d.flange[1], t.torsion_area));
            } else {
                static const char* const plates[4] = {"左上剪箍", "右上剪箍", "左下剪箍", "右下剪箍"};
                const float w = column("腹板剪箍", 2, spacing(two_legs, d.web_shear), d.web_shear >= kFailed);
                float plate[4];
                for (int j = 0; j < 4; ++j)
                    plate[j] = column(plates[j], 2, spacing(two_legs, d.flange[j]), d.flange[j] >= kFailed);
                ftn::write(u, "(I4,F9.0,4F11.0)", node, w, plate[0], plate[1], plate[2], plate[3]);
            }
        }
    }
}

}  // namespace

void write_girder_tables(const GirderTables& t) {
    area_table(t);
    std::vector<zonx::UnplacedBars> unplaced;
    bar_table(t, unplaced);
    std::vector<zonx::TightStirrups> tight;
    stirrup_table(t, tight);
    zonx::write_unplaced_notes(u, t.girder, t.bar_diameter, unplaced);
    zonx::write_tight_stirrup_notes(u, t.girder, t.stirrup_diameter, tight);
    ftn::write_list(u);
    ftn::write_list(u);
}

}  // namespace sklo
