#include "project/tendon_agreement.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "project/file_values.h"
#include "project/naming.h"
#include "project/records.h"
#include "project/tendon_geometry.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {
namespace {

using detail::Comparison;
using detail::count_of;
using detail::Cursor;
using detail::data_girder;
using detail::hollow_slab_girders;
using detail::numbers_of;
using detail::Unreadable;

enum : int { kSpline = 1, kPolyline = 3 };

// A tendon as the files hold it. Spline points are (node, ordinate); polyline turning points
// (Z, ordinate, radius), the ends' ordinates apart.
struct Tendon {
    std::vector<double> ends;   // left node, right node, left and right jacking codes
    double left_force = 0, right_force = 0, area = 0;
    int count = 0;              // control points, or turning points between the ends
    std::vector<std::vector<double>> points;
    double left_y = 0, right_y = 0;
    double left_z = 0, right_z = 0;
    bool z_known = true, radius_known = true;   // an older editable file keeps distances or tangents
};
using Girder = std::vector<Tendon>;

struct Tendons {
    int method = 0;
    double radius = 0;
    int maximum = 0;
    std::vector<double> xnode;   // 1-based: xnode[1] = 0
    std::vector<Girder> girders;
};

// The abscissa of a node along the girder, from the element lengths of the editable file.
double node_z(const Tendons& t, double node) {
    const auto n = static_cast<size_t>(std::lround(node));
    return n >= 1 && n < t.xnode.size() ? t.xnode[n] : 0.0;
}

// The editable tendon file: head, then the girder blocks as far as they go (an intermediate
// save ends within the last one; girders after it have no tendons).
Tendons read_editable(const std::vector<std::string>& records) {
    Cursor in(records);
    Tendons t;
    const int elements = count_of(in.numbers(1)[0]);
    t.xnode.assign(2, 0.0);
    while (static_cast<int>(t.xnode.size()) < elements + 2)
        for (double length : in.numbers(1)) {
            if (static_cast<int>(t.xnode.size()) >= elements + 2) break;
            t.xnode.push_back(t.xnode.back() + length);
        }
    t.method = in.whole();
    double version = 0;
    if (t.method == kPolyline) {
        const std::vector<double> radius = numbers_of(vb::Trim(vb::Left(in.line(), 8)));
        t.radius = radius.empty() ? 0 : radius[0];
        version = radius.size() > 1 ? radius[1] : 0;
    }
    t.maximum = in.whole();
    const int girders = in.whole();
    in.line();
    auto xnode = [&](double node) { return node_z(t, node); };
    for (int g = 1; g <= girders && !in.done(); ++g) {
        in.line();
        const int count = in.whole();
        Girder& girder = t.girders.emplace_back();
        for (int k = 1; k <= count && !in.done() && vb::Trim(in.peek()).ends_with("3--自身对称"); ++k) {
            in.line();
            const std::vector<std::string_view> shape = items_of(in.line());
            const std::string flag = shape.size() > 1 ? vb::Trim(std::string(shape[1])) : "";
            Tendon& tendon = girder.emplace_back();
            const std::vector<double> ends = in.numbers(4);
            tendon.ends.assign(ends.begin(), ends.begin() + 4);
            tendon.left_z = ends.size() >= 6 ? ends[4] : xnode(ends[0]);
            tendon.right_z = ends.size() >= 6 ? ends[4] + ends[5] : xnode(ends[1]);
            if (ends.size() == 4) version = 5.0;
            else if (ends.size() == 6) version = flag == "T" || flag == "R" ? 5.3 : 5.1;
            const std::vector<double> forces = in.numbers(3);
            tendon.left_force = forces[0], tendon.right_force = forces[1], tendon.area = forces[2];
            tendon.count = in.whole();
            if (t.method == kSpline) {
                for (int p = 1; p <= tendon.count; ++p) {
                    const std::vector<double> point = in.numbers(2);
                    tendon.points.push_back({point[0], point[1]});
                }
                continue;
            }
            tendon.z_known = version == 5.3;
            tendon.radius_known = version == 5.3 || version == 5.1;
            for (int p = 1; p <= tendon.count && (version == 5.3 || version == 5.1 || version == 5.0); ++p) {
                const std::vector<double> point = in.numbers(3);
                tendon.points.push_back({point[0], point[1], point[2]});
            }
            const std::vector<double> ys = in.numbers(2);
            tendon.left_y = ys[0], tendon.right_y = ys[1];
        }
    }
    return t;
}

// The engine tendon file: head, then one block per girder of the bridge.
Tendons read_engine(const std::vector<std::string>& records) {
    Cursor in(records);
    Tendons t;
    in.line();
    t.method = in.whole();
    if (t.method == kPolyline) t.radius = in.numbers(1)[0];
    t.maximum = in.whole();
    while (!in.done() && in.peek().starts_with("主梁 ")) {
        in.line();
        const int count = in.whole();
        Girder& girder = t.girders.emplace_back();
        for (int k = 1; k <= count; ++k) {
            in.line();
            Tendon& tendon = girder.emplace_back();
            const std::vector<double> ends = in.numbers(4);
            tendon.ends.assign(ends.begin(), ends.begin() + 4);
            const std::vector<double> forces = in.numbers(3);
            tendon.left_force = forces[0], tendon.right_force = forces[1], tendon.area = forces[2];
            tendon.count = in.whole();
            for (int p = 1; p <= tendon.count; ++p) {
                const std::vector<double> point = in.numbers(t.method == kSpline ? 2 : 4);
                if (t.method == kSpline) tendon.points.push_back({point[0], point[1]});
                else tendon.points.push_back({point[1], point[2], point[3]});
            }
            if (t.method != kPolyline) continue;
            const std::vector<double> ys = in.numbers(2);
            tendon.left_y = ys[0], tendon.right_y = ys[1];
        }
    }
    return t;
}

std::string girder_name(size_t b) { return "主梁 " + vb::Str(static_cast<int32_t>(b + 1)); }
std::string tendon_name(size_t b, size_t k) { return girder_name(b) + " 钢索 " + vb::Str(static_cast<int32_t>(k + 1)); }

const Tendon* editable_tendon(const Tendons& edit, size_t g, size_t k) {
    return g < edit.girders.size() && k < edit.girders[g].size() ? &edit.girders[g][k] : nullptr;
}
size_t editable_count(const Tendons& edit, size_t g) { return g < edit.girders.size() ? edit.girders[g].size() : 0; }

// .0P2 against .02P: every value the engines read of it.
std::string engine_file_differs(const Tendons& edit, const Tendons& engine, size_t per) {
    Comparison c;
    c.values("钢索输入方式", edit.method, engine.method, 0);
    // .02P keeps the radius to the first eight characters of its line.
    if (edit.method == kPolyline) c.values("钢索竖向弯曲半径", edit.radius, engine.radius, 0.0005 + 1e-5 * std::abs(edit.radius));
    c.values("一片主梁内计划布置的最大钢索数", edit.maximum, engine.maximum, 0);
    const size_t blocks = engine.girders.size();
    for (size_t b = 0; b < blocks && c.found.empty(); ++b) {
        const size_t g = data_girder(b, blocks, per);
        const Girder& girder = engine.girders[b];
        if (girder.size() != editable_count(edit, g)) {
            c.values(girder_name(b) + " 的钢索数", static_cast<double>(editable_count(edit, g)), static_cast<double>(girder.size()), 0);
            break;
        }
        for (size_t k = 0; k < girder.size() && c.found.empty(); ++k) {
            const Tendon& e = *editable_tendon(edit, g, k);
            const Tendon& p = girder[k];
            const std::string who = tendon_name(b, k);
            const char* ends[] = {" 的左端节点号", " 的右端节点号", " 的左端张拉代码", " 的右端张拉代码"};
            for (size_t i = 0; i < 4; ++i) c.values(who + ends[i], e.ends[i], p.ends[i], 0);
            c.values(who + " 的左端初始张拉力", e.left_force, p.left_force, 0.05);
            c.values(who + " 的右端初始张拉力", e.right_force, p.right_force, 0.05);
            c.values(who + " 的钢索面积", e.area, p.area, 0.05);
            c.values(who + (edit.method == kSpline ? " 的控制点个数" : " 的导线转点个数"), e.count, p.count, 0);
            if (!c.found.empty()) break;
            for (size_t i = 0; i < e.points.size() && i < p.points.size(); ++i) {
                const std::string at = who + (edit.method == kSpline ? " 控制点 " : " 导线转点 ") + vb::Str(static_cast<int32_t>(i + 1));
                if (edit.method == kSpline) {
                    c.values(at + " 的节点号", e.points[i][0], p.points[i][0], 0);
                    c.values(at + " 的竖座标", e.points[i][1], p.points[i][1], 0.00005);
                    continue;
                }
                if (e.z_known) c.values(at + " 的纵座标", e.points[i][0], p.points[i][0], 0.00005);
                c.values(at + " 的竖座标", e.points[i][1], p.points[i][1], 0.00005);
                if (e.radius_known) c.values(at + " 的竖向弯曲半径", e.points[i][2], p.points[i][2], 0.005);
            }
            if (edit.method != kPolyline) continue;
            c.values(who + " 起点的竖座标", e.left_y, p.left_y, 0.00005);
            c.values(who + " 终点的竖座标", e.right_y, p.right_y, 0.00005);
        }
    }
    for (size_t g = blocks; per == 0 && g < edit.girders.size() && c.found.empty(); ++g)
        c.values(girder_name(g) + " 的钢索数", static_cast<double>(editable_count(edit, g)), 0, 0);
    return c.found;
}

// The ordinates the tendon's geometry gives at the ascending abscissae X, the first and the
// last at its ends, as the engines' files hold them: the spline through the control points, or
// the polyline's legs and the bends of its turning points. Nothing when the editable file does
// not keep what the geometry needs (an older file's polyline without its turning points'
// distances and radii, fewer than two control points or control points that do not ascend).
std::optional<std::vector<double>> ordinates_at(const Tendons& edit, const Tendon& e, const std::vector<double>& X) {
    const int16_t m = static_cast<int16_t>(X.size());
    if (m < 2) return std::nullopt;
    std::vector<double> due(X.size());
    if (edit.method == kSpline) {
        const int16_t n = static_cast<int16_t>(e.points.size());
        if (n < 2) return std::nullopt;
        RealArray zc, yc, work, at, Y;
        zc.redim(1, n), yc.redim(1, n), work.redim(1, n), at.redim(1, m), Y.redim(1, m);
        for (int16_t i = 1; i <= n; ++i) zc(i) = node_z(edit, e.points[i - 1][0]), yc(i) = e.points[i - 1][1];
        for (int16_t i = 1; i <= m; ++i) at(i) = X[i - 1];
        if (!spline_evaluate(n, zc, yc, work, m, at, Y)) return std::nullopt;
        for (int16_t i = 1; i <= m; ++i) due[i - 1] = Y(i);
        return due;
    }
    if (!e.z_known || !e.radius_known) return std::nullopt;
    std::vector<double> Z{e.left_z}, Ys{e.left_y};
    for (const std::vector<double>& point : e.points) Z.push_back(point[0]), Ys.push_back(point[1]);
    Z.push_back(e.right_z), Ys.push_back(e.right_y);
    std::vector<Bend> bends;
    for (size_t j = 1; j + 1 < Z.size(); ++j)
        polyline_arc_points({0, Z[j - 1], Z[j], Z[j + 1]}, {0, Ys[j - 1], Ys[j], Ys[j + 1]}, e.points[j - 1][2], bends.emplace_back());
    for (size_t i = 1; i + 1 < X.size(); ++i) due[i] = polyline_ordinate(e.left_z, e.left_y, e.right_z, e.right_y, bends, X[i], 0);
    due.front() = e.left_y, due.back() = e.right_y;
    return due;
}

// Each ordinate against the one the geometry gives at its abscissa, `where` naming the place.
template <class Where>
void compare_ordinates(Comparison& c, const Tendons& edit, const Tendon& e, const std::vector<double>& X,
                       const std::vector<double>& ordinates, double tolerance, Where where) {
    const std::optional<std::vector<double>> due = ordinates_at(edit, e, X);
    for (size_t i = 0; due && i < due->size() && i < ordinates.size(); ++i) c.values(where(i), (*due)[i], ordinates[i], tolerance);
}

// The block heads of .YYY and .ATR: one block per girder of the bridge, "%%%..." and the
// tendon count, then per tendon its title and the record of its numbers, and its own lines.
// `tendon_lines` gives the lines that follow the numbers of a tendon.
template <class Lines, class Check>
std::string node_file_differs(const std::vector<std::string>& records, const Tendons& edit, const Tendons& engine,
                              size_t per, size_t head_numbers, Lines tendon_lines, Check check) {
    Cursor in(records);
    Comparison c;
    const size_t blocks = engine.girders.size();
    for (size_t b = 0; b < blocks && c.found.empty(); ++b) {
        in.line();
        const size_t g = data_girder(b, blocks, per);
        const int count = in.whole();
        c.values(girder_name(b) + " 的钢索数", static_cast<double>(editable_count(edit, g)), count, 0);
        for (size_t k = 0; k < static_cast<size_t>(count) && c.found.empty(); ++k) {
            in.line();
            const std::vector<double> head = in.numbers(head_numbers);
            const Tendon& e = *editable_tendon(edit, g, k);
            std::vector<std::string> lines;
            for (int n = tendon_lines(head, e); n > 0; --n) lines.push_back(in.line());
            check(c, tendon_name(b, k), e, head, lines);
        }
    }
    if (c.found.empty() && !in.done()) c.found = "文件在最后一个主梁之后还有数据";
    return c.found;
}

// .YYY: the end nodes of each tendon and its ordinates at the nodes, ten to a line; the
// ordinates at the nodes of the control points (spline) and at the ends (polyline) are the
// points' own.
std::string ordinate_file_differs(const std::vector<std::string>& records, const Tendons& edit, const Tendons& engine,
                                  size_t per) {
    auto lines = [](const std::vector<double>& head, const Tendon&) {
        const int nodes = count_of(head[3]) - count_of(head[2]) + 1;
        return nodes > 0 ? (nodes + 9) / 10 : 0;
    };
    auto check = [&](Comparison& c, const std::string& who, const Tendon& e, const std::vector<double>& head,
                     const std::vector<std::string>& rows) {
        c.values(who + " 的左端节点号", e.ends[0], head[2], 0);
        c.values(who + " 的右端节点号", e.ends[1], head[3], 0);
        if (!c.found.empty()) return;
        std::vector<double> ordinates;
        for (const std::string& row : rows)
            for (double y : numbers_of(row)) ordinates.push_back(y);
        auto at_node = [&](double node, double y, const std::string& what) {
            const auto i = static_cast<size_t>(std::lround(node - e.ends[0]));
            if (i < ordinates.size()) c.values(who + what, y, ordinates[i], 0.00011);
        };
        if (edit.method == kSpline) {
            for (size_t p = 0; p < e.points.size(); ++p)
                at_node(e.points[p][0], e.points[p][1], " 在控制点 " + vb::Str(static_cast<int32_t>(p + 1)) + " 的竖座标");
        } else {
            at_node(e.ends[0], e.left_y, " 起点的竖座标");
            at_node(e.ends[1], e.right_y, " 终点的竖座标");
        }
        std::vector<double> X;
        for (int node = count_of(head[2]); node <= count_of(head[3]); ++node) X.push_back(node_z(edit, node));
        compare_ordinates(c, edit, e, X, ordinates, 0.00011, [&](size_t i) {
            return who + " 在节点 " + vb::Str(static_cast<int32_t>(count_of(head[2]) + static_cast<int>(i))) + " 的竖座标";
        });
    };
    return node_file_differs(records, edit, engine, per, 4, lines, check);
}

// .ATR: the point count of each tendon and, for polyline tendons, seven lines per turning
// point, the third of which begins with the angle and the radius.
std::string arc_file_differs(const std::vector<std::string>& records, const Tendons& edit, const Tendons& engine,
                             size_t per) {
    auto lines = [&](const std::vector<double>& head, const Tendon&) {
        return edit.method == kPolyline ? 7 * std::max(count_of(head[2]), 0) : 0;
    };
    auto check = [&](Comparison& c, const std::string& who, const Tendon& e, const std::vector<double>& head,
                     const std::vector<std::string>& rows) {
        c.values(who + (edit.method == kSpline ? " 的控制点个数" : " 的导线转点个数"), e.count, head[2], 0);
        if (!e.radius_known) return;
        for (size_t p = 0; p < e.points.size() && 7 * p + 2 < rows.size(); ++p) {
            const std::vector<double> arc = numbers_of(rows[7 * p + 2]);
            if (arc.size() >= 2)
                c.values(who + " 导线转点 " + vb::Str(static_cast<int32_t>(p + 1)) + " 的竖向弯曲半径", e.points[p][2], arc[1], 0.005);
        }
    };
    return node_file_differs(records, edit, engine, per, 3, lines, check);
}

// .SUO: after its notes, one block per girder with tendon input; per tendon its coordinate
// count and rows of ten stations (Z, Y1, Y2, HH and an empty line). The first and the last
// station are the tendon's ends, at their Z and, for polyline tendons, their ordinates.
std::string coordinate_table_differs(const std::vector<std::string>& records, const Tendons& edit) {
    Cursor in(records);
    Comparison c;
    while (!in.done() && !in.peek().starts_with("%%%%")) in.line();
    size_t g = 0;
    for (; c.found.empty(); ++g) {
        in.line();   // the line of percent signs before each girder and after the last
        if (in.done()) break;
        const int count = in.whole();
        c.values(girder_name(g) + " 的钢索数", static_cast<double>(editable_count(edit, g)), count, 0);
        for (size_t k = 0; k < static_cast<size_t>(count) && c.found.empty(); ++k) {
            in.line();
            const int stations = count_of(in.numbers(3)[2]);
            std::vector<double> z, y1;
            for (int row = 0; row * 10 < stations; ++row) {
                for (double v : numbers_of(vb::Mid(in.line(), 4))) z.push_back(v);
                for (double v : numbers_of(vb::Mid(in.line(), 4))) y1.push_back(v);
                in.line(), in.line(), in.line();
            }
            in.line();
            const Tendon& e = *editable_tendon(edit, g, k);
            const std::string who = tendon_name(g, k);
            if (z.empty() || y1.empty()) continue;
            c.values(who + " 起点的纵座标", e.left_z, z.front(), 0.0006);
            c.values(who + " 终点的纵座标", e.right_z, z.back(), 0.0006);
            const bool spline = edit.method == kSpline;
            if (spline && e.points.empty()) continue;
            c.values(who + " 起点的竖座标", spline ? e.points.front()[1] : e.left_y, y1.front(), 0.00055);
            c.values(who + " 终点的竖座标", spline ? e.points.back()[1] : e.right_y, y1.back(), 0.00055);
            // The stations are kept to three decimals: the ordinate at a rounded station may
            // differ by its slope times half a millimetre more.
            compare_ordinates(c, edit, e, z, y1, 0.001, [&](size_t i) { return who + " 在纵座标" + vb::Str(z[i]) + " 处的竖座标"; });
        }
    }
    for (; g < edit.girders.size() && c.found.empty(); ++g)
        c.values(girder_name(g) + " 的钢索数", static_cast<double>(editable_count(edit, g)), 0, 0);
    return c.found;
}

}  // namespace

std::optional<std::string> tendon_files_disagree(const std::string& folder, const std::string& main_name) {
    const std::optional<detail::FilePair> pair = detail::file_pair(folder, main_name, ".02P", ".0P2");
    if (!pair) return std::nullopt;
    const TextFile &editable = pair->editable, &engine = pair->engine;
    Tendons edit;
    try {
        edit = read_editable(editable.records);
    } catch (const Unreadable&) {
        return std::nullopt;
    }
    auto disagree = [&](const TextFile& file, const std::string& path, const std::string& what) {
        return " 钢索数据文件 " + editable.path + " 与供计算用的钢索数据文件 " + (file.found ? file.path : path) +
               " 不一致：\r\n " + what + "\r\n 请进入 [预应力钢索几何数据输入]，点击 [钢索输入结束] 保存钢索数据";
    };
    const size_t per = hollow_slab_girders(folder, main_name);
    Tendons engines;
    try {
        if (!engine.fault.empty()) throw Unreadable{engine.fault};
        engines = read_engine(engine.records);
        if (std::string what = engine_file_differs(edit, engines, per); !what.empty()) return disagree(engine, engine.path, what);
    } catch (const Unreadable& x) {
        return disagree(engine, engine.path, "文件不能读出：" + x.what);
    }
    for (const char* extension : {".YYY", ".ATR", ".SUO"}) {
        const std::string path = project_file(folder, main_name, extension);
        const TextFile file = read_text_file(path);
        std::string what;
        try {
            if (!file.found) what = "文件不存在";
            else if (!file.fault.empty()) what = "文件不能读出：" + file.fault;
            else if (extension == std::string(".YYY")) what = ordinate_file_differs(file.records, edit, engines, per);
            else if (extension == std::string(".ATR")) what = arc_file_differs(file.records, edit, engines, per);
            else what = coordinate_table_differs(file.records, edit);
        } catch (const Unreadable& x) {
            what = "文件不能读出：" + x.what;
        }
        if (!what.empty()) return disagree(file, path, what);
    }
    return std::nullopt;
}

}  // namespace project
