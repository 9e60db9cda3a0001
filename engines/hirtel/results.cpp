// The results of hirtel: the pressure-line file .HIR (its principles, the tendon counts per
// element, and per processed stage and listed girder the axial forces, the moment envelope and
// the zone table) and the drawings HIR1 and HIR2, one band per listed girder showing its depth,
// supports, centroid line, pressure line and limit lines.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engines/hirtel/hirtel.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace hirtel {

using engine::LAYER;
using engine::PLOTS;
using engine::PLOTS_within;

void write_principles() {
    ftn::write(kHIR,
               "('     压力线检算原则:',/,'=============','==========================================================="
               "',/,'  (1)只对成桥以后, 即桥面铺装完成以后的各施工阶段用压力线','检算各主梁的',/,' 上下缘应力;',/,"
               "'  (2)压力线限制区的计算考虑了全部恒载、活载和徐变',/,'  (3)恒载、活载的组合按容许应力法, 即:',/,"
               "'     组合 1: 恒+汽+冲击力',/,'     组合 2: (恒+挂)/1.2',/,"
               "'     组合 3: 恒+汽+冲击力+温升温降+日照+支座沉降',/,'     如有特挂, 组合 4: (恒+特挂)/1.2',/,"
               "'  (4)由于徐变, 恒载弯矩、预应力弯矩随时间发展而变化,',/,"
               "'     取桥面铺装施工后每一阶段末的恒载弯矩参加 (2) 的组合;',/,'  (5)成桥以前的应力状况, 请运行 FAUK.EXE',"
               "' 后阅读文件 *.AUK ',/)");
}

void write_tendon_header(const Hirtel& h) {
    for (int32_t g = 1; g <= h.NG; ++g) {
        const int32_t p = prestress::represented_position(h.girders.G_NUMBER, h.girders.NG_TRUE, g);
        if (p == 0) continue;
        ftn::write(kHIR, "('    主梁',I3,' 内索数:')", g);
        ftn::write(kHIR, "(' CMEM=',10I4)", h.CMEM.section(1, h.M, p));
    }
}

void write_axial_forces(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g) {
    ftn::write(kHIR, "(A)", std::string());
    ftn::write(kHIR, "(' 主梁',I3,' 各单元轴向预压应力之和 (KN) (在第',I3,' 施工阶段末)')", h.girders.G_NUMBER(IGP), ISTAGE);
    ftn::write(kHIR, "(' FF=',5F10.1)", g.FF.section(1, h.M));
}

namespace {

// The frame holds the head and a band's spacing above every axis and below the last one.
float frame_height(const Hirtel& h) { return kHead + kBand * static_cast<float>(h.girders.NG_TRUE + 1); }

// The axis of the band of list place IGP: the first one a band's spacing below the head.
float axis_level(const Hirtel& h, int32_t IGP) { return frame_height(h) - kHead - kBand * static_cast<float>(IGP); }

void text(float x, float y, float height, const std::string& t) {
    engine::SYMBOL(kDrawing, x, y, height, t, 0, static_cast<int32_t>(ftn::width(t)));
}

// Drawing units per metre: the deepest girder of the bridge is drawn 5 units deep.
float vertical_scale(const Hirtel& h) { return h.HMAX > 0 ? 5.0f / h.HMAX : 0.0f; }

// Drawing x of node n: the bridge spans 82 units from x = 8.
float node_x(const Hirtel& h, int32_t n) {
    const float length = h.XN(h.M + 1);
    return kOriginX + (length > 0 ? h.XN(n) * (kLength / length) : 0.0f);
}

// The node of element end l: the left end of element k (l = 2k - 1) at node k, its right end at
// node k + 1.
int32_t end_node(int32_t l) { return (l + 1) / 2 + (l % 2 == 0 ? 1 : 0); }

// One polyline through the 2M element ends at the depths `v`, whole within a band's spacing above
// and below the axis, the same room for every girder, and cut beyond it: a limit line far off its
// girder (a small axial force makes the limit eccentricities large) does not run through the
// head, across other bands or off the drawing.
void end_line(const Hirtel& h, float YG, const Vec& v) {
    Vec xs{"xs", 2 * kMaxElements}, ys{"ys", 2 * kMaxElements};
    const float VSCALE = vertical_scale(h);
    for (int32_t l = 1; l <= 2 * h.M; ++l) {
        xs(l) = node_x(h, end_node(l));
        ys(l) = YG - v(l) * VSCALE;
    }
    PLOTS_within(kDrawing, &xs(1), &ys(1), 2 * h.M, {0, YG - kBand, kFrameWidth, YG + kBand});
}

// The row of one element end: its depths, and where its limits were worked the depth of the
// bottom face, the fibre stresses (MPa) and the note.
std::string zone_row(const Hirtel& h, const GirderState& g, int32_t l) {
    std::string row = l % 2 == 1 ? ftn::write_text("(I3)", (l + 1) / 2) : "   ";
    row += ftn::write_text("(5F10.4)", g.U2(l), g.U1(l), g.PL(l), g.L1(l), g.L2(l));
    if (g.WORKED(l) == 0) return row;
    const int32_t n = end_node(l);
    row += ftn::write_text("(F10.4,2F10.3)", g.YCI(n) + g.YB(n), g.STOP(l) / 1000, g.SBOT(l) / 1000);
    const ZoneFaces f{static_cast<Face>(g.FACE(l, 1)), static_cast<Face>(g.FACE(l, 2)), static_cast<Face>(g.FACE(l, 3)),
                      static_cast<Face>(g.FACE(l, 4))};
    const std::string note =
        zone_note({g.U1(l), g.L1(l), g.U2(l), g.L2(l)}, f, g.PL(l), {g.STOP(l), g.SBOT(l)}, h.SIGT);
    return note.empty() ? row : row + "  " + note;
}

void write_zone_table(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g) {
    const int32_t girder = h.girders.G_NUMBER(IGP);
    ftn::write(kHIR,
               "(/,' 主梁',I3,' 压力线与压力线限制区:',/,' 注: 如果某截面存在锚固点, 该截面前、后的压力线限制区宽度',"
               "'可能不同',/,'     并且压力线在该截面不连续',/,"
               "'     上限由下缘应力条件 (最大弯矩) 求得, 下限由上缘应力条件 (最小弯矩) 求得;',/,"
               "'     界限在截面以外, 而截面内的压力线都满足该条件时, 取截面边缘, 行末注明取顶面或取底面;',/,"
               "'     截面内的压力线都不满足该条件时, 该条件控制, 界限照列, 行末注明在顶面以上或在底面以下;',/,"
               "'     上缘应力、下缘应力为压力线在该处时最小弯矩下的上缘应力和最大弯矩下的下缘应力',/,"
               "'     (MPa, 压为正, 容许拉应力',F7.3,'); 某缘受拉, 或压力线在限制区外而两缘无拉应力时, 行末注明')",
               girder, h.SIGT / 1000);
    ftn::write(kHIR,
               "(' 主梁',I4,' (在第',I3,' 施工阶段末)',/,'截面   上限 2    上限 1   压力线  ','   下限 1    下限 2',"
               "'      底面  上缘应力  下缘应力  说明')",
               girder, ISTAGE);
    for (int32_t l = 1; l <= 2 * h.M; ++l) ftn::write(kHIR, "(A)", zone_row(h, g, l));
}

void draw_band(const Hirtel& h, int32_t IGP, const GirderState& g) {
    const float YG = axis_level(h, IGP);
    const float VSCALE = vertical_scale(h);
    LAYER(kDrawing, 7, 7);
    engine::ARROW(kDrawing, kOriginX, YG, 91.5f, YG, 1);
    engine::ARROW(kDrawing, kOriginX, YG, kOriginX, YG - 6.5f, 1);
    text(91.5f, YG - 0.5f, 1, "Z");
    text(8.5f, YG - 7, 1, "Y");
    text(2, YG + 1, 0.6f, "GIRDER");
    engine::NNUMBER(kDrawing, 6, YG + 1, 0.6f, static_cast<float>(h.girders.G_NUMBER(IGP)), 0, -1);

    // The girder's depth at every node, its bottom line and supports, and its centroid line.
    const int32_t nodes = h.M + 1;
    Vec xs{"xs", kMaxElements + 1}, bottom{"bottom", kMaxElements + 1}, centroid{"centroid", kMaxElements + 1};
    for (int32_t n = 1; n <= nodes; ++n) {
        xs(n) = node_x(h, n);
        bottom(n) = YG - (g.YCI(n) + g.YB(n)) * VSCALE;
        centroid(n) = YG - g.YCI(n) * VSCALE;
        engine::PLOT(kDrawing, xs(n), YG, xs(n), bottom(n));
    }
    PLOTS(kDrawing, &xs(1), &bottom(1), nodes);
    for (int32_t j = 1; j <= h.NS_2; ++j) engine::DREI_closed(kDrawing, xs(h.isup_2(j)), bottom(h.isup_2(j)), 0, 0.5f);
    PLOTS(kDrawing, &xs(1), &centroid(1), nodes);

    LAYER(kDrawing, 1, 1);
    end_line(h, YG, g.PL);
    if (std::fabs(h.SIGT) >= 0.00001f) {
        LAYER(kDrawing, 2, 2);
        end_line(h, YG, g.U2);
        end_line(h, YG, g.L2);
    }
    LAYER(kDrawing, 3, 3);
    end_line(h, YG, g.U1);
    end_line(h, YG, g.L1);
    LAYER(kDrawing, 0, 7);
}

// The words for the limits `numbers` ("1、2", "1" or "2") of one side (`upper`) at the face f.
std::string face_words(bool upper, const std::string& numbers, Face f) {
    const std::string limit = std::string(upper ? "上限" : "下限") + numbers;
    const std::string fibre = upper ? "下缘" : "上缘";  // the fibre the limit guards
    switch (f) {
        case Face::HeldAtTop: return limit + "取顶面, " + fibre + "不控制";
        case Face::HeldAtBottom: return limit + "取底面, " + fibre + "不控制";
        case Face::AboveTop: return limit + "在顶面以上, " + fibre + "控制";
        case Face::BelowBottom: return limit + "在底面以下, " + fibre + "控制";
        case Face::Inside: break;
    }
    return {};
}

// The words for limits 1 and 2 of one side: one item when both stand at the same face.
void side_words(bool upper, Face limit1, Face limit2, std::vector<std::string>& items) {
    if (limit1 == limit2) {
        if (limit1 != Face::Inside) items.push_back(face_words(upper, "1、2", limit1));
        return;
    }
    for (const auto& [numbers, f] : {std::pair{"2", limit2}, std::pair{"1", limit1}})
        if (f != Face::Inside) items.push_back(face_words(upper, numbers, f));
}

// The words for a fibre in tension.
std::string tension_words(const std::string& fibre, float stress, float SIGT) {
    return stress < SIGT ? fibre + "拉应力超过容许值" : fibre + "受拉, 未超过容许值";
}

}  // namespace

std::string zone_note(const Limits& z, const ZoneFaces& f, float PL, const FibreStresses& s, float SIGT) {
    std::vector<std::string> items;
    side_words(true, f.U1, f.U2, items);
    side_words(false, f.L1, f.L2, items);
    if (s.top < 0) items.push_back(tension_words("上缘", s.top, SIGT));
    if (s.bottom < 0) items.push_back(tension_words("下缘", s.bottom, SIGT));
    // A line beyond a face that holds the zone lies outside the zone shown while the stresses
    // hold: said, so that it is not read as a failure.
    if (s.top >= 0 && s.bottom >= 0 && (PL < z.U1 || PL > z.L1)) items.push_back("压力线在限制区外, 两缘无拉应力");
    std::string note;
    for (const std::string& item : items) note += (note.empty() ? "" : "; ") + item;
    return note;
}

void open_drawing(const Hirtel& h, int32_t ISTAGE, const std::string& name) {
    if (ftn::is_open(kDrawing)) ftn::close(kDrawing);
    ftn::open(kDrawing, h.project.path + name + ".SCR", ftn::Status::Replace);
    const float H = frame_height(h);
    LAYER(kDrawing, 7, 7);
    const float xs[5] = {0, 0, kFrameWidth, kFrameWidth, 0}, ys[5] = {0, H, H, 0, 0};
    PLOTS(kDrawing, xs, ys, 5);
    text(28, H - 2, 1, "文  件  名: ");
    text(40, H - 2, 1, ftn::pad(h.project.entry.main_name, 4) + name + ".SCR");
    text(10, H - 4, 1, "第");
    engine::NNUMBER(kDrawing, 14, H - 4, 1, static_cast<float>(h.DAYS(ISTAGE)), 0, -4);
    text(20, H - 4, 1, "天的压力线及限制区图");
}

void ZTZBCL(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g) {
    write_zone_table(h, ISTAGE, IGP, g);
    draw_band(h, IGP, g);
    ftn::write(kLog, "(A)", std::string());
    ftn::write(kLog, "(15X,'----------主梁',I3,' 的压力线及其限制区图已完成')", h.girders.G_NUMBER(IGP));
}

}  // namespace hirtel
