// The stage drawings: per listed girder the accumulated dead-load (left half) and prestress
// (right half) moments, one band per stage; over all stages the deflections of the inner and the
// outer girder (GED1) and the twist of the cross-section (GED2). Positive values plot below the
// base line. Every coordinate stays non-negative (a value that would fall below the frame is
// drawn on its edge), and a drawing whose extremes are equal keeps a finite scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/gelt/gelt.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace gelt {

using engine::LAYER;
using engine::NNUMBER;
using engine::PLOT;
using engine::PLOTS;

namespace {

void text(int unit, float x, float y, float h, const std::string& t, float angle = 0) {
    engine::SYMBOL(unit, x, y, h, t, angle, static_cast<int32_t>(ftn::width(t)));
}

void frame_lines(int unit, float height) {
    const float xs[5] = {0, 0, 96, 96, 0}, ys[5] = {0, height, height, 0, 0};
    PLOTS(unit, xs, ys, 5);
    PLOT(unit, 0, height - 3, 96, height - 3);
}

// The words of a girder's line in the legend of the deflection drawing.
std::string legend_words(int32_t girder) {
    const std::string number = std::to_string(girder);
    return "G." + number + " 主梁 " + number;
}

std::string script_name(const Gelt& g, const std::string& drawing) {
    return g.project.path + drawing + ".SCR";
}

}  // namespace

float scale(float room, float largest, float smallest) {
    const float spread = largest - smallest;
    if (spread >= 1.0e-10f) return room / spread;
    if (largest < smallest) return 0;
    const float magnitude = std::max(std::fabs(largest), std::fabs(smallest));
    return magnitude >= 1.0e-10f ? room / magnitude : 0.0f;
}

float horizontal_scale(const Gelt& g) {
    const float length = g.M >= 1 ? g.X(2 * g.M) : 0.0f;
    return length > 0 ? 40 / length : 0.0f;
}

std::string drawing_name(int32_t k) { return (k < 10 ? "GEL" : "GE") + std::to_string(k); }

MomentDrawing::MomentDrawing(const Gelt& g, int32_t IG, int32_t k) : g_(g), IG_(IG) {
    const std::string name = drawing_name(k);
    ftn::open(kMoments, script_name(g, name), ftn::Status::Replace);
    ftn::write(kLog, "(/,' 产生分阶段施工弯矩图文件 ',2A4,'.SCR')", g.project.entry.main_name, name);
    HS_ = 57 / (static_cast<float>(g.stages.NSTAGE) + 1.5f);
    SM_ = scale(HS_, g.extremes.moment_max, g.extremes.moment_min) * 0.7f;
    SX_ = horizontal_scale(g);
}

void MomentDrawing::frame() {
    frame_lines(kMoments, 60);
    text(kMoments, 1.0f, 58.6f, 0.8f, "文件名:");
    text(kMoments, 8.0f, 58.6f, 0.8f, ftn::pad(g_.project.entry.main_name, 4));
    text(kMoments, 1.0f, 57.4f, 0.8f, "主  梁:");
    NNUMBER(kMoments, 8.0f, 57.4f, 1.0f, static_cast<float>(IG_), 0, -1);
    text(kMoments, 15.0f, 57.5f, 1.5f, "MX(恒载)");
    text(kMoments, 60.0f, 57.5f, 1.5f, "MX(预加力)");
    for (int32_t k = 1; k <= g_.stages.NSTAGE; ++k) {
        const float y = 57 - (static_cast<float>(k) - 0.25f) * HS_;
        PLOT(kMoments, 10, y, 50, y);
        PLOT(kMoments, 53, y, 93, y);
        text(kMoments, 1.0f, y, 1.0f, "阶 段");
        NNUMBER(kMoments, 8.0f, y, 1.0f, static_cast<float>(k), 0, -1);
    }
}

void MomentDrawing::curve(int32_t s, const Accumulated& a, float offset) {
    const std::vector<int32_t>& working = g_.report[static_cast<std::size_t>(s - 1)].working;
    const int32_t LAST = working.empty() ? 0 : *std::max_element(working.begin(), working.end());
    if (LAST < 1) return;
    const float y0 = 57 - (static_cast<float>(s) - 0.25f) * HS_;
    std::vector<float> xs(static_cast<std::size_t>(2 * LAST)), ys(xs.size(), y0);
    for (int32_t end = 1; end <= 2 * LAST; ++end) xs[static_cast<std::size_t>(end - 1)] = g_.X(end) * SX_ + offset;
    for (int32_t e : working) {
        if (e < 1 || e > LAST) continue;
        for (int32_t end : {2 * e - 1, 2 * e}) ys[static_cast<std::size_t>(end - 1)] = y0 - a.moment(end) * SM_;
    }
    PLOTS(kMoments, xs.data(), ys.data(), 2 * LAST);
}

void MomentDrawing::stage(int32_t s, const Accumulated& dead, const Accumulated& prestress) {
    LAYER(kMoments, 7, 7);
    if (s == 1) frame();
    curve(s, dead, 10);
    curve(s, prestress, 53);
}

void MomentDrawing::close() { ftn::close(kMoments); }

namespace {

// The deflection and twist drawings over all stages.
class DeflectionDrawings {
public:
    explicit DeflectionDrawings(const Gelt& g) : g_(g), nodes_(static_cast<std::size_t>(g.M + 1)) {
        const float N = static_cast<float>(std::max(g.stages.NSTAGE, 1));
        HT_ = 10 * (N + 1.5f);
        SX_ = horizontal_scale(g);
        DH_ = label_height();
        // Each stage has a panel of its own between the legend below the title line and the
        // frame's bottom; its curves, from the highest point to the lowest, keep to the panel
        // less the two rows of values printed below them.
        panel_ = (HT_ - kTop - kBottom) / N;
        const float room = std::max(panel_ - 12 * DH_ - 2 * kMargin, 1.0f);
        const float up_d = std::max(0.0f, -g.extremes.deflection_min), down_d = std::max(0.0f, g.extremes.deflection_max);
        const float up_t = std::max(0.0f, -g.extremes.rotation_min), down_t = std::max(0.0f, g.extremes.rotation_max);
        SD_ = scale(room, down_d, -up_d);
        const float spread = up_t + down_t;
        ST_ = spread >= 1.0e-10f ? room / spread : SD_;
        above_[0] = up_d * SD_;
        above_[1] = up_t * ST_;
    }

    void frame() {
        for (int unit : {kDeflections, kTwist}) {
            frame_lines(unit, HT_);
            text(unit, 1.0f, HT_ - 1.4f, 0.8f, "文件名:");
            text(unit, 8.0f, HT_ - 1.4f, 0.8f, ftn::pad(g_.project.entry.main_name, 4));
            if (unit == kDeflections) {
                text(unit, 1.0f, HT_ - 2.6f, 0.8f, "挠  度");
                // The legend: each girder's line after its words, which begin with the curves'
                // own label ("G.1") so that the launcher's viewer, which draws the texts that
                // begin with a letter, shows them too.
                text(unit, 10.0f, HT_ - 4, 0.8f, legend_words(1));
                LAYER(unit, 1, 1);
                PLOT(unit, 20, HT_ - 3.6f, 40, HT_ - 3.6f);
                LAYER(unit, 2, 2);
                PLOT(unit, 55, HT_ - 3.6f, 75, HT_ - 3.6f);
                LAYER(unit, 7, 7);
                text(unit, 45.0f, HT_ - 4, 0.8f, legend_words(g_.NG));
            } else {
                text(unit, 1.0f, HT_ - 2.6f, 0.8f, "扭  转");
            }
            text(unit, 15.0f, HT_ - 2.5f, 1.5f, "施加恒载之后");
            text(unit, 60.0f, HT_ - 2.5f, 1.5f, "施加预应力之后");
        }
        for (int32_t k = 1; k <= g_.stages.NSTAGE; ++k) {
            for (int unit : {kDeflections, kTwist}) {
                const float y = base(unit, k);
                PLOT(unit, 10, y, 50, y);
                PLOT(unit, 53, y, 93, y);
                text(unit, 1.0f, y, 1.0f, "阶 段");
                NNUMBER(unit, 8.0f, y, 1.0f, static_cast<float>(k), 0, -1);
            }
        }
    }

    void stage(int32_t s) {
        const StageReport& st = g_.report[static_cast<std::size_t>(s - 1)];
        draw(st, st.after_dead, s, 10, true);
        draw(st, st.after_prestress, s, 53, false);
    }

private:
    static constexpr float kTop = 5;       // the title band and the legend below it
    static constexpr float kBottom = 1;
    static constexpr float kMargin = 0.5f;

    // The label height: the smallest drawn element length, at most 0.5.
    float label_height() const {
        float DH = 0.5f;
        for (const StageReport& st : g_.report)
            for (int32_t e = 1; e <= g_.M; ++e)
                if (works(st, e)) DH = std::min(DH, g_.LL(e) * SX_);
        return DH;
    }

    // The base line of stage k in a drawing: as far below its panel's top as its curves rise.
    float base(int unit, int32_t k) const {
        return HT_ - kTop - (static_cast<float>(k) - 1) * panel_ - kMargin - above_[unit == kDeflections ? 0 : 1];
    }
    struct Node {
        float first = 0, last = 0, rotation = 0;  // deflections of girder 1 and NG, rotation
    };

    float x(int32_t node, float offset) const {
        const float at = node <= g_.M ? g_.X(2 * node - 1) : g_.X(2 * g_.M);
        return at * SX_ + offset;
    }

    bool works(const StageReport& st, int32_t e) const {
        return e >= 1 && e <= g_.M && st.working[static_cast<std::size_t>(e - 1)] != 0;
    }

    // Nodes whose values are printed: those next to a working element, each clear of the one
    // printed before it (two nodes closer than three label heights, as at a pier, print one).
    std::vector<bool> labelled(const StageReport& st, float offset) const {
        std::vector<bool> out(nodes_.size(), false);
        float last = -1.0e10f;
        for (int32_t node = 1; node <= g_.M + 1; ++node) {
            if (!works(st, node - 1) && !works(st, node)) continue;
            if (x(node, offset) - last < 3 * DH_) continue;
            out[static_cast<std::size_t>(node - 1)] = true;
            last = x(node, offset);
        }
        return out;
    }

    void draw(const StageReport& st, const std::vector<DeflectionRow>& rows, int32_t s, float offset, bool labels) {
        const float y0 = base(kDeflections, s), t0 = base(kTwist, s), DH = DH_;
        std::fill(nodes_.begin(), nodes_.end(), Node{});
        std::vector<float> y1(nodes_.size(), y0), yN(nodes_.size(), y0), yT(nodes_.size(), t0);
        for (const DeflectionRow& r : rows) {
            if (r.node < 1 || r.node > g_.M + 1) continue;
            const std::size_t i = static_cast<std::size_t>(r.node - 1);
            nodes_[i] = {r.deflection.front(), r.deflection.back(), r.rotation};
            y1[i] = y0 - nodes_[i].first * SD_;
            yN[i] = y0 - nodes_[i].last * SD_;
            yT[i] = t0 - nodes_[i].rotation * ST_;
        }
        const int32_t M = g_.M;
        const auto segments = [&](int unit, const std::vector<float>& y) {
            for (int32_t e = 1; e <= M; ++e)
                if (works(st, e))
                    PLOT(unit, x(e, offset), y[static_cast<std::size_t>(e - 1)], x(e + 1, offset),
                         y[static_cast<std::size_t>(e)]);
        };
        const std::vector<bool> numbered = labelled(st, offset);
        // The two rows of values of a node stand below the lower of its two points, the outer
        // girder's nearer: neither crosses a curve, nor the other.
        const auto lower = [&](std::size_t i) { return std::min(y1[i], yN[i]); };
        const float x1 = x(1, offset) - 2 * DH;

        LAYER(kDeflections, 1, 1);
        LAYER(kTwist, 1, 1);
        segments(kDeflections, y1);
        if (labels) text(kDeflections, x1, y0 - 12 * DH, DH, "G.1", 90);
        for (int32_t node = 1; node <= M + 1; ++node) {
            const std::size_t i = static_cast<std::size_t>(node - 1);
            if (numbered[i]) NNUMBER(kDeflections, x(node, offset), lower(i) - 12 * DH, DH, nodes_[i].first, 90, 3);
        }

        LAYER(kDeflections, 2, 2);
        LAYER(kTwist, 2, 2);
        if (labels) {
            text(kDeflections, x1, y0 - 6 * DH, DH, "G.", 90);
            NNUMBER(kDeflections, x1, y0 - 4 * DH, DH, static_cast<float>(g_.NG), 90, -1);
        }
        segments(kDeflections, yN);
        segments(kTwist, yT);
        for (int32_t node = 1; node <= M + 1; ++node) {
            const std::size_t i = static_cast<std::size_t>(node - 1);
            if (!numbered[i]) continue;
            NNUMBER(kDeflections, x(node, offset), lower(i) - 6 * DH, DH, nodes_[i].last, 90, 3);
            NNUMBER(kTwist, x(node, offset), yT[i] - 6 * DH, DH, nodes_[i].rotation, 90, 3);
        }
    }

    const Gelt& g_;
    std::vector<Node> nodes_;
    float HT_ = 0, SX_ = 0, SD_ = 0, ST_ = 0, DH_ = 0.5f, panel_ = 10;
    float above_[2] = {0, 0};   // how far the curves rise above their base line: deflection, twist
};

}  // namespace

void draw_deflections(const Gelt& g) {
    const std::string& main = g.project.entry.main_name;
    ftn::open(kDeflections, script_name(g, "GED1"), ftn::Status::Replace);
    ftn::open(kTwist, script_name(g, "GED2"), ftn::Status::Replace);
    ftn::write(kLog, "(/,' 产生分阶段施工内外侧主梁挠度图 ',2A4,'.SCR',/,' 产生分阶段施工主梁横截面扭转图 ',2A4,'.SCR')",
               main, std::string("GED1"), main, std::string("GED2"));
    DeflectionDrawings d(g);
    LAYER(kDeflections, 7, 7);
    LAYER(kTwist, 7, 7);
    for (int32_t s = 1; s <= g.stages.NSTAGE; ++s) {
        if (s == 1) d.frame();
        d.stage(s);
    }
    ftn::close(kDeflections);
    ftn::close(kTwist);
}

}  // namespace gelt
