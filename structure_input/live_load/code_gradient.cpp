#include "structure_input/live_load/code_gradient.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/textfile.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/loads/load_files.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;   // .0A1 and .0A6 while they are read

// Table 4.3.10-3, concrete structures (°C).
constexpr double kConcreteT1 = 25, kConcreteT2 = 6.7;
constexpr double kThinAsphaltT1 = 20, kThinAsphaltT2 = 6.7;   // 50 mm of asphalt concrete
constexpr double kThickAsphaltT1 = 14, kThickAsphaltT2 = 5.5;  // 100 mm
constexpr double kThinAsphalt = 0.05, kThickAsphalt = 0.1;     // m
// The heaviest asphalt concrete of table 4.2.1 (kN/m³): a heavier pavement is cement concrete.
constexpr double kHeaviestAsphalt = 24;
// The depth of the T2 point, and the A of a girder 400 mm deep or more (m).
constexpr double kT2Depth = 0.1, kFullA = 0.3;
// The negative difference is the positive one times this (4.3.10, 3).
constexpr double kNegativeFactor = -0.5;

double rounded(double v) { return std::round(v * 1000) / 1000; }

std::string millimetres(double m) { return vb::CStr(std::round(m * 1000)); }

// The file of the extension opened for input under kInputFile; false when the project has none.
bool open_project_file(const char* extension) {
    const std::optional<std::string> found = files::find_file(project_file(extension));
    if (!found) return false;
    vb::program_files().open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
    return true;
}

// The surfacing of the project's .0A6; nothing when the file is missing or cannot be read.
std::optional<Surfacing> project_surfacing() {
    vb::TextFiles& in = vb::program_files();
    try {
        if (!open_project_file(".0A6")) return std::nullopt;
        StructureData arrays;   // the file's arrays, apart from the window's data
        DeadLoad load;
        const int16_t M = read_dead_load(kInputFile, load, arrays);
        in.close(kInputFile);
        double sum = 0;
        for (int i = 1; i <= M + 1; ++i) sum += arrays.H0(i);
        return Surfacing{load.DP, sum / (M + 1)};
    } catch (const std::exception&) {
        in.close(kInputFile);
        return std::nullopt;
    }
}

// The least node depth of the project's .0A1; nothing when the file is missing or cannot be read.
std::optional<double> least_girder_depth() {
    vb::TextFiles& in = vb::program_files();
    try {
        if (!open_project_file(".0A1")) return std::nullopt;
        vb::RecordReader r(in, kInputFile, "立面数据文件");
        r.label("nspan,M,NHG:");
        const int M = r.whole(r.values(3)[1], 1, 32767, "单元数");
        while (r.next() != "(HH(i),i=1,m+1)") {
        }
        const std::vector<double> depths = r.list(M + 1);
        in.close(kInputFile);
        return *std::min_element(depths.begin(), depths.end());
    } catch (const std::exception&) {
        in.close(kInputFile);
        return std::nullopt;
    }
}

// Curve k (1 positive, 2 negative) as the points, spacings and temperatures of a segment.
void store_segment(IntArray& points, RealTable& spacing, RealTable& value, int k, const std::vector<double>& spacings,
                   const std::vector<double>& values) {
    points(k) = static_cast<int16_t>(values.size());
    for (size_t i = 0; i < spacings.size(); ++i) spacing(static_cast<int>(i + 1), k) = spacings[i];
    for (size_t i = 0; i < values.size(); ++i) value(static_cast<int>(i + 1), k) = values[i];
}

}  // namespace

CodeGradient code_gradient(const std::optional<Surfacing>& surfacing, const std::optional<double>& least_depth) {
    CodeGradient g;
    if (!surfacing) {
        g.T1 = kThickAsphaltT1, g.T2 = kThickAsphaltT2;
        g.surfacing = "桥面铺装未输入，按 100 mm 沥青混凝土";
    } else if (surfacing->thickness <= 0) {
        g.T1 = kConcreteT1, g.T2 = kConcreteT2;
        g.surfacing = "桥面无铺装层，按水泥混凝土铺装";
    } else if (surfacing->unit_weight > kHeaviestAsphalt) {
        g.T1 = kConcreteT1, g.T2 = kConcreteT2;
        g.surfacing = "水泥混凝土铺装";
    } else {
        const double t = std::clamp(surfacing->thickness, kThinAsphalt, kThickAsphalt);
        const double f = (t - kThinAsphalt) / (kThickAsphalt - kThinAsphalt);
        g.T1 = rounded(kThinAsphaltT1 + f * (kThickAsphaltT1 - kThinAsphaltT1));
        g.T2 = rounded(kThinAsphaltT2 + f * (kThickAsphaltT2 - kThinAsphaltT2));
        g.surfacing = millimetres(surfacing->thickness) + " mm 沥青混凝土铺装";
    }
    if (least_depth) {
        g.A = std::clamp(*least_depth - kT2Depth, 0.0, kFullA);
        g.lower_spacing = std::clamp(*least_depth - kT2Depth - g.A, 0.0, 0.1);
    }
    return g;
}

CodeGradient project_code_gradient() { return code_gradient(project_surfacing(), least_girder_depth()); }

std::string code_gradient_note(const CodeGradient& g) {
    return "JTG D60-2004 第 4.3.10 条（" + g.surfacing + "）：梁顶 T1 = " + vb::CStr(g.T1) + "°Ｃ，梁顶以下 100 mm 处 T2 = " +
           vb::CStr(g.T2) + "°Ｃ，再向下 A = " + millimetres(g.A) + " mm 处为 0；负温差为正温差乘以 -0.5";
}

void propose_code_curves(StructureData& d, int16_t model, const CodeGradient& g) {
    if (model != live_load::kOneCurve && model != live_load::kTwoSegments) return;
    for (int k = 1; k <= 2; ++k) {
        const double f = k == 1 ? 1 : kNegativeFactor;
        if (d.TempCurvePoints(k) == 0)
            store_segment(d.TempCurvePoints, d.TempCurveSpacing, d.TempCurveValue, k, {kT2Depth, g.A},
                          {rounded(f * g.T1), rounded(f * g.T2), 0});
        if (model == live_load::kTwoSegments && d.TempLowerPoints(k) == 0)
            store_segment(d.TempLowerPoints, d.TempLowerSpacing, d.TempLowerValue, k, {g.lower_spacing}, {0, 0});
    }
}

}  // namespace qorvi
