#include "viewers/trelvimoskand/flange_viewer.h"

#include <cmath>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

using viewers::trace;

namespace trelvimoskand {
namespace {

// .se5 stays open from one click to the next; the other files are read under kFile and
// closed again, .04A under kArcFile.
constexpr int kSectionFile = 4, kFile = 5, kArcFile = 6;

const forms::Color kBlack = forms::QBColor(0), kGreen = forms::QBColor(2), kLightCyan = forms::QBColor(11),
                   kLightRed = forms::QBColor(12), kLightMagenta = forms::QBColor(13), kLightYellow = forms::QBColor(14);

}  // namespace

FlangeViewer::FlangeViewer() : Form("trelvimoskand", "翼板的共同作用宽度    可查阅文件： *.Bm4") {
    Picture1.set_auto_redraw(true);
    Picture1.set_back_color(forms::vbHighlightText);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [] {
        vb::program_files().close_all();
        forms::End();
    };
}

viewers::ViewerProject FlangeViewer::open_project() { return viewers::common_start(*this); }

void FlangeViewer::on_load() {
    project_ = open_project();
    set_caption("翼板的共同作用宽度    可查阅文件：" + project_.file(".Bm4"));
    const bool loaded = viewers::report_failure([this] { data_ = read_flange_project(project_, kFile); });
    if (!loaded) {
        vb::program_files().close(kFile);
        forms::End();
    }
    SCALE = drawing_scale(Picture1.width(), data_.DKMAX);
    Command2.set_enabled(false);
    Text1.set_text(project_.MainName);
    Text2.set_text(project_.ProjectTitle);
    Text3.set_text(project_.ProjectFolder);
}

// "开始": the first section, from the start of .se5.
void FlangeViewer::Command1_Click() {
    vb::TextFiles& files = vb::program_files();
    files.close(kSectionFile);
    if (!viewers::report_failure([&] { 
            const std::string path = project_.file(".se5");
            files.open(files::find_file(files::native_path(path)).value_or(path), vb::OpenMode::Input, kSectionFile);
         })) return;
    X0 = 0.5f * Picture1.width();
    Y0 = 0.2f * Picture1.height();
    if (!read_section()) return;
    draw_section();
    Command1.set_enabled(false);
    Command2.set_enabled(true);
}

// "下一个": the next section of .se5; the last one closes the file and lets the user start again.
void FlangeViewer::Command2_Click() {
    if (!read_section()) return;
    const bool last = section_.iisect == data_.M + 1;
    if (last) vb::program_files().close(kSectionFile);
    X0 = 0.5f * Picture1.width();
    Y0 = 0.2f * Picture1.height();
    draw_section();
    if (last) {
        Command1.set_enabled(true);
        Command2.set_enabled(false);
    }
}

// The next record group of .se5 with the outlines of its section type; a file that fails
// ends the stepping with its message.
bool FlangeViewer::read_section() {
    const bool read = viewers::report_failure([this] {
        section_ = read_section_group(kSectionFile, data_.NG);
        if (section_.iisect < 1 || section_.iisect > data_.M + 1)
            throw vb::FileError("文件 " + project_.file(".se5") + " 中的截面号 " + std::to_string(section_.iisect) +
                                " 不在 1 到 M+1 之间");
        const int16_t type = data_.KTS[static_cast<size_t>(section_.iisect)];
        if (data_.SectionKind == "QAR") arcs_ = QARC_read(project_.file(".04A"), kArcFile, type, data_.NG);
        outline_ = read_section_outline(project_.file(".002"), kFile, type, data_.SectionKind);
    });
    if (!read) stop_stepping();
    return read;
}

void FlangeViewer::stop_stepping() {
    vb::TextFiles& files = vb::program_files();
    for (int file : {kSectionFile, kFile, kArcFile}) files.close(file);
    Command1.set_enabled(true);
    Command2.set_enabled(false);
}

forms::Pt FlangeViewer::at(float x, float y) const { return {X0 + SCALE * x, Y0 + SCALE * y}; }

// Points first..last (1-based) of a polyline: a line to the second, then on to each in turn.
void FlangeViewer::polyline(const Points& p, size_t first, size_t last, forms::Color color) {
    if (last > p.x.size()) last = p.x.size();
    if (first >= last) return;
    Picture1.line(at(p.x[first - 1], p.y[first - 1]), at(p.x[first], p.y[first]), color);
    for (size_t i = first + 1; i < last; ++i) Picture1.line_to(at(p.x[i], p.y[i]), color);
}

void FlangeViewer::draw_section() {
    const float W = Picture1.width(), H = Picture1.height();
    const std::string& kind = data_.SectionKind;
    const int16_t k = data_.KTS[static_cast<size_t>(section_.iisect)];
    Picture1.cls();
    Picture1.set_fore_color(kBlack);
    Picture1.print("截面号：" + vb::print_number(int32_t{section_.iisect}));

    const Points& outer = outline_.outer;
    const size_t nout = outer.x.size();
    if (nout >= 2) X0 = 0.5f * W - SCALE * (outer.x[1] + outer.x[nout - 2]) / 2;
    Y0 = 0.2f * H;

    // The outline: the outer polygon, or the bottom arc of an arc-bottom box; then the cells.
    if (kind == "QAR") {
        polyline(arcs_.arc, 1, 42, kLightRed);
        for (size_t c = 0; c < outline_.inner.size() && c < arcs_.cells.size(); ++c) {
            const Points& cell = outline_.inner[c];
            Picture1.pset(at(cell.x[0], cell.y[0]), kLightRed);
            for (size_t i = 1; i < 10; ++i) Picture1.line_to(at(cell.x[i], cell.y[i]), kLightRed);
            const Points& bottom = arcs_.cells[c];
            if (bottom.x.empty()) continue;
            Picture1.pset(at(bottom.x[0], bottom.y[0]), kLightRed);
            for (size_t i = 1; i < bottom.x.size(); ++i) Picture1.line_to(at(bottom.x[i], bottom.y[i]), kLightRed);
        }
    } else {
        polyline(outer, 1, nout, kLightYellow);
        for (const Points& cell : outline_.inner) {
            Picture1.pset(at(cell.x[9], cell.y[9]), kLightYellow);
            for (size_t i = 0; i < 10; ++i) Picture1.line_to(at(cell.x[i], cell.y[i]), kLightYellow);
        }
    }

    // The bridge design centre line, its name centred above its upper end: the line and the
    // principal axis V, which both begin at that height, run below the name, not through it.
    const std::string centre_line = "桥梁设计中线";
    Picture1.line({X0, 0.1f * H}, {X0, Y0}, kLightCyan);
    Picture1.set_fore_color(kLightCyan);
    Picture1.set_current_x(X0 - Picture1.text_width(centre_line) / 2);
    Picture1.set_current_y(0.1f * H - Picture1.text_height());
    Picture1.print(centre_line);
    Picture1.set_fore_color(kBlack);

    // The principal axes through the centroid, each with its arrowhead and name.
    const float a = 0.03f * data_.DKMAX * SCALE;
    const float t = std::tan(section_.THETA);
    const forms::Pt c = at(section_.XC, section_.YC);
    const auto axis = [&](forms::Pt p1, forms::Pt p2, forms::Pt p3, forms::Pt p4, const char* name) {
        Picture1.set_current_x(p2.x);
        Picture1.set_current_y(p2.y);
        Picture1.print(name);
        Picture1.pset(p1, kLightMagenta);
        for (const forms::Pt& p : {p2, p3, p4, p2}) Picture1.line_to(p, kLightMagenta);
    };
    const forms::Pt u1{0.1f * W, c.y + (0.1f * W - c.x) * t}, u2{0.9f * W, c.y + (0.9f * W - c.x) * t};
    axis(u1, u2, {u2.x - a, u2.y - a / 4}, {u2.x - a, u2.y + a / 4}, "形心主轴 U");
    const forms::Pt v1{c.x - (0.1f * H - c.y) * t, 0.1f * H}, v2{c.x - (0.9f * H - c.y) * t, 0.9f * H};
    axis(v1, v2, {v2.x - a / 4, v2.y - a}, {v2.x + a / 4, v2.y - a}, "形心主轴 V");

    Shear_center(data_.xsc[static_cast<size_t>(k)], data_.ysc[static_cast<size_t>(k)]);
    trace({"iisect=", int32_t{section_.iisect}, "   KTS(iisect)=", int32_t{k}});
    trace({"xsc(KTS(iisect))=", data_.xsc[static_cast<size_t>(k)]});
    trace({"ysc(KTS(iisect))=", data_.ysc[static_cast<size_t>(k)]});

    // Each girder's equivalent I-section with its effective flange widths; an arc-bottom box
    // also shows the outer webs' extra lines dotted.
    const size_t NG = section_.girders.size();
    for (size_t g = 0; g < NG; ++g) {
        const Points& p = section_.girders[g];
        if (kind == "QAR") {
            Picture1.set_draw_style(forms::vbDot);
            if (g == 0 && p.x.size() >= 9) Picture1.line(at(p.x[5], p.y[5]), at(p.x[8], p.y[8]), kGreen);
            if (g == NG - 1 && p.x.size() >= 11) Picture1.line(at(p.x[7], p.y[7]), at(p.x[10], p.y[10]), kGreen);
            Picture1.set_draw_style(forms::vbSolid);
        }
        if (p.x.empty()) continue;
        Picture1.pset(at(p.x.back(), p.y.back()), kGreen);
        for (size_t i = 0; i < p.x.size(); ++i) Picture1.line_to(at(p.x[i], p.y[i]), kGreen);
    }
}

void FlangeViewer::Shear_center(double Xsc, double Ysc) {
    const float xs = static_cast<float>(X0 + SCALE * Xsc), ys = static_cast<float>(Y0 + SCALE * Ysc);
    Picture1.line({xs - 100, ys}, {xs + 100, ys}, kLightRed);
    Picture1.line({xs, ys - 100}, {xs, ys + 100}, kLightRed);
    Picture1.circle({xs, ys}, 50, kLightRed);
}

}  // namespace trelvimoskand
