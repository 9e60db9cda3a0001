#include "structure_input/diaphragms/diaphragm_outline.h"

#include <optional>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/geometry.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/diaphragms/diaphragm_files.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

std::string number(int n) { return vb::Str(static_cast<int32_t>(n)); }

// Opens a project file that must exist.
void open_project_file(const std::string& extension, int file) {
    const std::string path = project_file(extension);
    if (!open_if_exists(path, file)) throw vb::FileError("文件未找到：" + path);
}

// Reads on until the n-th record whose first letters are the key.
void skip_to_block(int n, const std::string& key, int file, const std::string& what) {
    for (int found = 0; found < n;) {
        if (files().eof(file)) throw vb::FileError("文件中没有截面类型" + number(n) + " 的" + what);
        if (vb::Left(files().line_input(file), static_cast<int32_t>(key.size())) == key) ++found;
    }
}

Contour points_of(const OutlineContour& c) {
    Contour points;
    for (size_t i = 0; i < c.x.size(); ++i) points.push_back({c.x[i], c.y[i]});
    return points;
}

// n points from two value lists, each after one label record, every coordinate within the
// section's reach.
Contour read_points(vb::RecordReader& r, int n) {
    OutlineContour c;
    for (std::vector<double>* values : {&c.x, &c.y}) {
        r.text();
        *values = r.list_within(n, kOutlineReach, "截面轮廓坐标");
    }
    return points_of(c);
}

Polyline closed(const Contour& points, bool start_in_line_colour) {
    Polyline line{{points.back()}, start_in_line_colour};
    line.points.insert(line.points.end(), points.begin(), points.end());
    return line;
}

Contour first_points(const Contour& points, size_t n) {
    return Contour(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(n, points.size())));
}

// The gaps before gap d (1..d-1) with the flag given.
int gaps_flagged(int d, int16_t flag) {
    int n = 0;
    for (int i = 1; i < d; ++i) n += data().GapFlag(i) == flag ? 1 : 0;
    return n;
}

// The open gap between two boxes: the outer contour from point s to s + 7 above the level of
// point 10 of the nearest cell to its left, closed along that level.
Polyline open_gap(const SectionOutline& o, int s, int cell) {
    const double level = cell > 0 ? o.inner_point(10, cell).y : 0;
    auto cut = [&](int a, int b) {
        const OutlinePoint& p = o.outer_point(a);
        const OutlinePoint& q = o.outer_point(b);
        // A level segment has no crossing: its own end on the gap's side stands for it.
        OutlinePoint at{a == s ? p.x : q.x, level};
        x_at_y_on_segment(level, p.x, p.y, q.x, q.y, at.x);
        return at;
    };
    Contour points{cut(s, s + 1)};
    for (int k = s + 1; k <= s + 6; ++k) points.push_back(o.outer_point(k));
    points.push_back(cut(s + 6, s + 7));
    return closed(points, false);
}

}  // namespace

const OutlinePoint& SectionOutline::outer_point(int k) const {
    if (k < 1 || k > static_cast<int>(outer.size()))
        throw vb::FileError("截面外轮廓没有第" + number(k) + " 点");
    return outer[static_cast<size_t>(k - 1)];
}

const OutlinePoint& SectionOutline::inner_point(int k, int c) const {
    if (c < 1 || c > static_cast<int>(inner.size()) || k < 1 || k > static_cast<int>(inner[static_cast<size_t>(c - 1)].size()))
        throw vb::FileError("截面内轮廓" + number(c) + " 没有第" + number(k) + " 点");
    return inner[static_cast<size_t>(c - 1)][static_cast<size_t>(k - 1)];
}

int16_t count_002_blocks(int file) {
    const std::string kind = files().line_input(file);
    if (vb::Left(kind, 3) != section_kind())
        throw vb::FileError("文件中的截面类别“" + vb::Trim(kind) + "”与截面变化规律中的不同");
    int16_t blocks = 0;
    while (!files().eof(file))
        if (vb::Left(files().line_input(file), 10) == "##########") ++blocks;
    return blocks;
}

void sect_read(int16_t t, int file, SectionOutline& outline) {
    open_project_file(".002", file);
    closing_after(file, [&] {
        const int inner_points = section_is("TTT") ? 0 : section_is("QAR") ? 12 : 10;
        const std::vector<OutlineContour> contours = read_outline_block(t, inner_points, file);
        outline.outer = points_of(contours.front());
        outline.inner.clear();
        for (size_t c = 1; c < contours.size(); ++c) outline.inner.push_back(points_of(contours[c]));
    });
}

void QARC_read(int16_t ks, int file, SectionOutline& outline) {
    const StructureData& d = data();
    open_project_file(".04A", file);
    closing_after(file, [&] {
        vb::RecordReader r(files(), file, "截面类型数组文件");
        skip_to_block(ks, "KS=", file, "下圆弧数据");
        r.text();
        r.values_within(4, kOutlineReach, "圆弧中心坐标");
        trace({"read_double10   0"});
        outline.arc_outer = read_points(r, 42);  // the arc-bottom outline's 42 points
        trace({"read_double10   1"});
        trace({"read_double10   2"});
        outline.cell_bottoms.clear();
        for (int c = 1; c <= d.NG - 1; ++c) {
            if (!r.next().starts_with("j=")) throw r.fault("不是第" + number(c) + " 个箱室的开头");
            read_points(r, 12);
            trace({"read_double10   3"});
            trace({"read_double10   4"});
            r.text();
            const int n = r.whole(r.values(1).front(), 0, 32767, "下圆弧底线节点数");
            outline.cell_bottoms.push_back(read_points(r, n));
            trace({"read_double10   5"});
            trace({"read_double10   6"});
        }
    });
}

std::vector<Polyline> section_lines(const SectionOutline& o) {
    std::vector<Polyline> lines;
    const bool arc = section_is("QAR");
    const Contour& outer = arc ? o.arc_outer : o.outer;
    if (!outer.empty()) {
        Polyline line{{outer.front()}, true};
        line.points.insert(line.points.end(), outer.begin(), outer.end());
        lines.push_back(line);
    }
    if (section_is("TTT")) return lines;
    for (size_t c = 0; c < o.inner.size(); ++c) {
        if (!arc) {
            lines.push_back(closed(first_points(o.inner[c], 10), false));
            continue;
        }
        lines.push_back({first_points(o.inner[c], 10), false});
        if (c < o.cell_bottoms.size()) lines.push_back({o.cell_bottoms[c], false});
    }
    return lines;
}

std::vector<Polyline> diaphragm_lines(const SectionOutline& o, int16_t j) {
    const StructureData& d = data();
    std::vector<Polyline> lines;
    const bool T = section_is("TTT"), hollow = section_is("HOL"), arc = section_is("QAR");
    if (!T && !hollow && !arc && !section_is("BOX")) return lines;
    const int gaps = hollow ? (d.nhol + 1) * d.NG - 1 : d.NG - 1;
    const double least = T ? 0.001 : 0.01;
    for (int gap = 1; gap <= gaps; ++gap) {
        if (d.THG(gap, j) < least) continue;
        if (T) {
            const int e = 12 * gap - 3;
            Contour points;
            for (int k = e + 1; k <= e + 10; ++k) points.push_back(o.outer_point(k));
            const double lower = o.outer_point(e).y - d.HHG(gap, j);
            points.insert(points.begin(), OutlinePoint{points.front().x, lower});
            points.push_back({points.back().x, lower});
            lines.push_back(closed(points, false));
            continue;
        }
        const int cell = gaps_flagged(gap + 1, 0);
        if (d.GapFlag(gap) == 1) {
            if (!hollow) {
                lines.push_back(open_gap(o, 7 + 8 * gaps_flagged(gap, 1), cell));
                continue;
            }
            const int s = 6 + 8 * gaps_flagged(gap, 1);
            Contour points;
            for (int k = s; k <= s + 7; ++k) points.push_back(o.outer_point(k));
            lines.push_back(closed(points, false));
            continue;
        }
        o.inner_point(10, cell);  // the cell must have its ten points
        const Contour& contour = o.inner[static_cast<size_t>(cell - 1)];
        if (!arc) {
            lines.push_back(closed(first_points(contour, 10), true));
            continue;
        }
        lines.push_back({first_points(contour, 10), false});
        if (static_cast<size_t>(cell) <= o.cell_bottoms.size())
            lines.push_back({o.cell_bottoms[static_cast<size_t>(cell - 1)], false});
    }
    return lines;
}

namespace {

struct Place {
    double x0, y0, scale;
    forms::Pt at(const OutlinePoint& p) const {
        return {static_cast<float>(x0 + p.x * scale), static_cast<float>(y0 + p.y * scale)};
    }
};

Place place(const forms::PictureBox& picture, double scale) {
    const StructureData& d = data();
    return {0.5 * picture.width() + 0.5 * (d.BILS(1) - d.BIRS(1)) * scale, 0.1 * picture.height(), scale};
}

void draw(forms::PictureBox& picture, const Place& p, const Polyline& line, forms::Color colour) {
    if (line.points.empty()) return;
    picture.pset(p.at(line.points.front()), line.start_in_line_colour ? colour : forms::kForeColor);
    for (size_t i = 1; i < line.points.size(); ++i) picture.line_to(p.at(line.points[i]), colour);
}

}  // namespace

void transdrawing(forms::PictureBox& picture, const SectionOutline& outline, double scale) {
    picture.cls();
    const Place p = place(picture, scale);
    for (const Polyline& line : section_lines(outline)) draw(picture, p, line, forms::QBColor(2));
}

void hgb_drawing(forms::PictureBox& picture, const SectionOutline& outline, int16_t j, double scale) {
    picture.set_current_x(0);
    picture.set_current_y(0);
    picture.print("一个红色闭合线代表一块横隔板");
    const Place p = place(picture, scale);
    for (const Polyline& line : diaphragm_lines(outline, j)) draw(picture, p, line, forms::QBColor(12));
}

}  // namespace qorvi
