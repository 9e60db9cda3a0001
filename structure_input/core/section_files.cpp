#include "structure_input/core/section_files.h"

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/section_bounds.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

constexpr const char* kParameterFileWords = "截面参数文件";

// A value with one to four decimals.
std::string short_value(double v) { return vb::Format(v, "###.0###"); }

void labelled(const char* label, int n, const RealArray& values, int file) {
    files().print(file, {label});
    write_real_array10(static_cast<int16_t>(n), values, file);
}

// The five values of a cantilever record as its boxes take them: the thicknesses H1, H2, H3
// and the widths of its two segments, the inner one worked out as the rest of the cantilever
// (which may miss 0 by a rounding).
void check_cantilever(const vb::RecordReader& r, const std::vector<double>& values) {
    for (size_t i = 0; i < 3; ++i) r.within(values[i], kSlabThickness, "悬臂厚度");
    r.within(values[3], kSectionWidth, "悬臂宽度");
    r.within(values[4], {-kRoundingSlack, kSectionWidth.high}, "悬臂宽度");
}

}  // namespace

void write_0A4_head(const std::string& kind_record, int16_t NTS, int16_t girders, int file) {
    files().print(file, {kind_record});
    files().print(file, {NTS, "              --NTS"});
    files().print(file, {girders, "          -- ng"});
}

void write_0A4_cantilevers(int16_t k, int file) {
    const StructureData& d = data();
    files().print(file, {"KTS=", k, "         ###############################################"});
    files().print(file, {"LXB,RXB"});
    files().print(file, {d.LXH(1, k), d.LXH(2, k), d.LXH(3, k), d.LXB(1, k), d.LXB(2, k)});
    files().print(file, {d.RXH(1, k), d.RXH(2, k), d.RXH(3, k), d.RXB(1, k), d.RXB(2, k)});
}

void read_0A4_cantilevers(int16_t k, int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, kParameterFileWords);
    const std::string head = r.next();
    if (!head.starts_with("KTS=")) throw r.fault("不是截面类型" + count_text(k) + " 的开头");
    r.whole(r.leading(vb::Trim(head.substr(4))), k, k, "截面类型号");
    r.label("LXB,RXB");
    const std::vector<double> left = r.values(5);
    check_cantilever(r, left);
    const std::vector<double> right = r.values(5);
    check_cantilever(r, right);
    for (int i = 1; i <= 3; ++i) d.LXH(i, k) = left[static_cast<size_t>(i - 1)], d.RXH(i, k) = right[static_cast<size_t>(i - 1)];
    for (int i = 1; i <= 2; ++i) d.LXB(i, k) = left[static_cast<size_t>(i + 2)], d.RXB(i, k) = right[static_cast<size_t>(i + 2)];
}

std::string parameter_file_unusable(const std::string& reason) {
    return " 截面参数文件 " + project_file(".0A4") + " 不完整或已损坏：\r\n " + reason + "\r\n 各截面类型的数据需重新输入";
}

std::string array_file_unusable(const std::string& reason) {
    return " 截面数组文件 " + project_file(".04A") + " 不完整或已损坏：\r\n " + reason + "\r\n 各截面类型的数据需重新输入";
}

std::vector<OutlineContour> read_outline_block(int16_t t, int inner_points, int file) {
    vb::RecordReader r(files(), file, "截面轮廓文件");
    for (int block = 1; block <= t;) {
        if (files().eof(file)) throw vb::FileError("截面轮廓文件中没有截面类型" + count_text(t) + " 的数据");
        if (vb::Left(files().line_input(file), 10) == "##########") ++block;
    }
    r.whole(r.leading(r.next()), t, t, "截面类型号");
    // The outer contour's lists ten values to a record, an inner contour's each on one record.
    auto contour = [&r](int points, bool one_record) {
        OutlineContour c;
        for (std::vector<double>* values : {&c.x, &c.y}) {
            r.text();
            *values = one_record ? r.values_within(points, kOutlineReach, "截面轮廓坐标")
                                 : r.list_within(points, kOutlineReach, "截面轮廓坐标");
        }
        return c;
    };
    std::vector<OutlineContour> contours = {contour(r.whole(r.leading(r.next()), 1, 1000, "截面外轮廓点数"), false)};
    if (inner_points == 0) return contours;
    const int inner = r.whole(r.leading(r.next()), 0, 1000, "截面内轮廓个数");
    for (int c = 1; c <= inner; ++c) contours.push_back(contour(inner_points, true));
    return contours;
}

std::string count_text(int n) { return vb::Str(static_cast<int32_t>(n)); }

std::string count_in_three_columns(int n) {
    const std::string digits = vb::CStr(static_cast<int32_t>(n));
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

void write_002_contour(int16_t k, int points, const RealArray& XOUT, const RealArray& YOUT, int file) {
    files().print(file, {std::string(60, '#')});
    files().print(file, {count_text(k) + "       ---- 截面类型号 "});
    files().print(file, {count_text(points) + "       ---- 截面外轮廓节点数"});
    files().print(file, {"截面外轮廓节点的 X 坐标："});
    write_real_array10(static_cast<int16_t>(points), XOUT, file);
    files().print(file, {"截面外轮廓节点的 Y 坐标："});
    write_real_array10(static_cast<int16_t>(points), YOUT, file);
}

void write_002_slab_lines(int ng, int file) {
    const StructureData& d = data();
    labelled("顶板中心线 ng + 2 个点 XT()", ng + 2, d.XT, file);
    labelled("顶板中心线 ng + 2 个点 YT()", ng + 2, d.YT, file);
    labelled("底板中心线 ng 个点 XB()", ng, d.XB, file);
    labelled("底板中心线 ng 个点 YB()", ng, d.YB, file);
}

void write_002_road_edges(int16_t k, double XBBL, int file) {
    const StructureData& d = data();
    files().print(file, {"*================*"});
    files().print(file, {short_value(XBBL) + "                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)"});
    files().print(file, {short_value(d.BLXS(k)) + "                BL-------左路缘与道路中心之间的宽度"});
    files().print(file, {short_value(d.BRXS(k)) + "                BR-------右路缘与道路中心之间的宽度"});
}

}  // namespace qorvi
