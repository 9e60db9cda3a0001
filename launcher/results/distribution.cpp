#include "launcher/results/distribution.h"

#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace launcher {
namespace {

constexpr int kFile = 2;

void open_input(vb::TextFiles& files, const std::string& path) { project::open_project_file(files, path, kFile); }

// Reads records until one that, without its leading blanks, begins with the text; `count`
// such records in all.
void skip_past(vb::TextFiles& files, std::string_view text, int32_t count = 1) {
    for (int32_t found = 0; found < count;)
        if (vb::LTrim(files.line_input(kFile)).starts_with(text)) ++found;
}

// The number that begins the next record, as the nearest 16-bit integer; the rest of the record
// (the label the writer puts behind a count, or values the view does not use) is passed over.
int16_t first_item(vb::TextFiles& files) {
    return vb::CInt(project::leading_numbers(files.line_input(kFile), 1).front());
}

template <class T>
T item(vb::TextFiles& files) {
    T value{};
    files.input(kFile, value);
    return value;
}

}  // namespace

std::vector<float> read_real10(vb::TextFiles& files, int file, int16_t n) {
    std::vector<float> values;
    for (int16_t i = 0; i < n; ++i) {
        float v = 0;
        files.input(file, v);
        values.push_back(v);
    }
    return values;
}

std::vector<int16_t> read_int10(vb::TextFiles& files, int file, int16_t n) {
    std::vector<int16_t> values;
    for (const float v : read_real10(files, file, n)) values.push_back(vb::CInt(v));
    return values;
}

DistributionProject read_distribution_project(const std::string& stem) {
    DistributionProject p;
    p.counts = project::read_general_counts(stem + ".0AA");
    p.NG = p.counts.NG;
    {
        vb::TextFiles files;
        open_input(files, stem + ".IN1");
        while (files.line_input(kFile).find("(MID(I)") == std::string::npos) {
        }
        // One record per span: MID, ISTAN and the plan radius RSPAN (999970 on a straight span).
        for (int16_t i = 0; i < p.counts.NSPAN_2; ++i) p.MID.push_back(first_item(files));
    }
    {
        vb::TextFiles files;
        open_input(files, stem + ".0A4");
        if (vb::Left(files.line_input(kFile), 3) == "HOL") {
            files.line_input(kFile);
            const auto counts = read_int10(files, kFile, 2);
            p.NG = static_cast<int16_t>(counts[0] * (counts[1] + 1));
        }
    }
    {
        vb::TextFiles files;
        open_input(files, stem + ".0A3");
        item<float>(files);
        p.section_kind = vb::Trim(item<std::string>(files));
        files.line_input(kFile);
        files.line_input(kFile);
        skip_past(files, "NTS");
        first_item(files);
        files.line_input(kFile);
        p.KTS = read_int10(files, kFile, static_cast<int16_t>(p.counts.M + 1));
        skip_past(files, "DKMAX");
        p.DKMAX = item<float>(files);
    }
    {
        vb::TextFiles files;
        open_input(files, stem + ".SE1");
        skip_past(files, "((SC0(K,J),J=1,NG+2),K=1,NTS)");
        for (int16_t k = 0; k < p.counts.NTS; ++k)
            p.SC0.push_back(read_real10(files, kFile, static_cast<int16_t>(p.NG + 2)));
    }
    return p;
}

SpanOrdinates read_span_ordinates(const std::string& path, int32_t span, int16_t ng) {
    vb::TextFiles files;
    open_input(files, path);
    skip_past(files, "((MX", span);
    SpanOrdinates o;
    const int16_t points = static_cast<int16_t>(ng + 2);
    for (int16_t i = 0; i < ng; ++i) o.MX.push_back(read_real10(files, kFile, points));
    files.line_input(kFile);
    for (int16_t i = 0; i < ng; ++i) o.QY.push_back(read_real10(files, kFile, points));
    return o;
}

SpanSection read_span_section(const std::string& stem, const DistributionProject& p, int32_t span) {
    SpanSection s;
    const int16_t node = p.MID.at(static_cast<size_t>(span - 1));
    {
        vb::TextFiles files;
        open_input(files, stem + ".se5");
        for (int32_t block = 0; block <= p.counts.M; ++block) {
            s.node = first_item(files);  // the node number, then "---- 截面号"
            const auto centre = read_real10(files, kFile, 3);
            s.Xc = centre[0], s.Yc = centre[1], s.theta = centre[2];
            s.girders.clear();
            for (int16_t g = 0; g < p.NG; ++g) {
                const int16_t m = first_item(files);
                Outline o{read_real10(files, kFile, m), {}};
                o.y = read_real10(files, kFile, m);
                s.girders.push_back(std::move(o));
            }
            if (s.node == node) break;
        }
    }
    {
        vb::TextFiles files;
        open_input(files, stem + ".002");
        const int16_t type = p.KTS.at(static_cast<size_t>(node - 1));
        for (int32_t found = 0; found < type;)
            if (vb::Left(files.line_input(kFile), 10) == "##########") ++found;
        files.line_input(kFile);
        const int16_t m = first_item(files);  // the point count, then "---- 截面外轮廓节点数"
        files.line_input(kFile);
        s.outer.x = read_real10(files, kFile, m);
        files.line_input(kFile);
        s.outer.y = read_real10(files, kFile, m);
        if (vb::Left(p.section_kind, 3) == "BOX") {
            const int16_t cells = first_item(files);  // then "---- 截面内轮廓个数"
            for (int16_t c = 0; c < cells; ++c) {
                Outline o;
                files.line_input(kFile);
                o.x = read_real10(files, kFile, 10);
                files.line_input(kFile);
                o.y = read_real10(files, kFile, 10);
                s.cells.push_back(std::move(o));
            }
        }
    }
    return s;
}

std::vector<float> UU(const std::vector<float>& x, const std::vector<float>& y) {
    const size_t n = x.size();
    std::vector<float> u(n, 0.0f), w(n, 0.0f);
    if (n < 3) return u;
    for (size_t p = 1; p + 1 < n; ++p) {
        const float h1 = x[p] - x[p - 1], h2 = x[p + 1] - x[p];
        const float e = 2 * (h1 + h2) + h1 * w[p - 1];
        w[p] = -h2 / e;
        u[p] = (6 * ((y[p + 1] - y[p]) / h2 - (y[p] - y[p - 1]) / h1) - h1 * u[p - 1]) / e;
    }
    for (size_t p = n - 2; p >= 1; --p) {
        u[p] = u[p] + w[p] * u[p + 1];
        if (p == 1) break;
    }
    return u;
}

std::vector<float> SPRI(const std::vector<float>& x, const std::vector<float>& y, int32_t samples, float dx) {
    std::vector<float> fy(static_cast<size_t>(samples), 0.0f);
    const size_t n = x.size();
    if (n == 0 || samples < 1) return fy;
    const std::vector<float> u = UU(x, y);
    size_t b = 1;
    for (int32_t c = 2; c <= samples - 1 && n >= 2; ++c) {
        const float X = x[0] + dx * static_cast<float>(c - 1);
        if (X > x[b] && b + 1 < n) ++b;
        while (x[b] == x[b - 1] && b + 1 < n) ++b;
        const float h = x[b] - x[b - 1];
        const float r = x[b] - X, l = X - x[b - 1];
        fy[static_cast<size_t>(c - 1)] = u[b - 1] * r * r * r / (6 * h) + u[b] * l * l * l / (6 * h) +
                                         (y[b] / h - h * u[b] / 6) * l + (y[b - 1] / h - h * u[b - 1] / 6) * r;
    }
    fy[0] = y[0];
    fy[static_cast<size_t>(samples - 1)] = y[n - 1];
    return fy;
}

}  // namespace launcher
