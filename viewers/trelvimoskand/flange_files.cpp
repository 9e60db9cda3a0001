#include "viewers/trelvimoskand/flange_files.h"

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "viewers/common/project_files.h"

namespace trelvimoskand {
namespace {

constexpr std::string_view kSectionBlock = "(BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)";

// n values of the open file, each through a Single.
std::vector<float> reals(int file, int n) {
    vb::Array<float> a;
    a.redim(0, n);
    viewers::read_real10(n, a, file);
    std::vector<float> v;
    for (int i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
}

// n x values, the label record of the y values, then n y values.
Points labelled_points(int file, int n) {
    Points p;
    p.x = reals(file, n);
    vb::program_files().line_input(file);
    p.y = reals(file, n);
    return p;
}

// n values of the open file as Doubles, entries 1..n.
vb::Array<double> doubles(int file, int n) {
    vb::Array<double> a;
    a.redim(0, n);
    viewers::read_double10(n, a, file);
    return a;
}

// The count at the head of the next record.
int16_t count(int file) { return vb::CInt(viewers::read_first_item(file)); }

// Reads records until one whose first characters are the text; false at the end of the file.
bool find_record(int file, std::string_view text) {
    vb::TextFiles& files = vb::program_files();
    while (!files.eof(file))
        if (files.line_input(file).starts_with(text)) return true;
    return false;
}

}  // namespace

FlangeProject read_flange_project(const viewers::ViewerProject& project, int file) {
    vb::TextFiles& files = vb::program_files();
    FlangeProject p;
    const viewers::GeneralData general = viewers::read_general_data(project.file(".0AA"), file);
    p.M = general.M;
    p.NTS = general.NTS;
    p.NG = general.NG;

    viewers::read_file(project.file(".0A3"), file, [&] {
        double option = 0;
        files.input(file, option);
        p.SectionKind = vb::Left(vb::Trim(files.line_input(file)), 3);
        viewers::skip_lines(file, 2);
        if (!find_record(file, "NTS")) throw vb::FileError("文件 " + project.file(".0A3") + " 中没有截面类型数 NTS");
        p.NTS = count(file);
        files.line_input(file);
        vb::Array<int16_t> KTS;
        KTS.redim(0, p.M + 1);
        viewers::read_int10(p.M + 1, KTS, file);
        p.KTS.assign(static_cast<size_t>(p.M) + 2, 0);
        for (int i = 1; i <= p.M + 1; ++i) {
            if (KTS(i) < 1 || KTS(i) > p.NTS)
                throw vb::FileError("文件 " + project.file(".0A3") + " 中节点 " + std::to_string(i) + " 的截面类型号不在 1 到 NTS 之间");
            p.KTS[static_cast<size_t>(i)] = KTS(i);
        }
        if (find_record(file, "DKMAX")) p.DKMAX = static_cast<float>(viewers::read_first_item(file));
    });

    if (p.SectionKind == "HOL") {
        int16_t ng = 0, nhol = 0;
        viewers::read_file(project.file(".0A4"), file, [&] {
            viewers::skip_lines(file, 2);
            files.input(file, ng, nhol);
        });
        p.NG = static_cast<int16_t>(ng * (nhol + 1));
    }

    // Shear centre x of each type from the first table of .se1, centroid x and shear centre y
    // from the table after the heading (its last copy for the centroid).
    const int n = 6 * p.NTS;
    p.xsc.assign(static_cast<size_t>(p.NTS) + 1, 0);
    p.ysc = p.XCC = p.xsc;
    viewers::read_file(project.file(".se1"), file, [&] {
        files.line_input(file);
        vb::Array<double> v = doubles(file, n);
        for (int k = 1; k <= p.NTS; ++k) p.xsc[static_cast<size_t>(k)] = v(6 * (k - 1) + 3);
        if (!viewers::find_line(file, kSectionBlock))
            throw vb::FileError("文件 " + project.file(".se1") + " 中没有 " + std::string(kSectionBlock));
        v = doubles(file, n);
        for (int k = 1; k <= p.NTS; ++k) p.ysc[static_cast<size_t>(k)] = v(6 * (k - 1) + 6);
    });
    viewers::read_file(project.file(".SE1"), file, [&] {
        while (viewers::find_line(file, kSectionBlock)) {
            const vb::Array<double> v = doubles(file, n);
            for (int k = 1; k <= p.NTS; ++k) p.XCC[static_cast<size_t>(k)] = v(6 * (k - 1) + 4);
        }
    });
    return p;
}

float drawing_scale(float width, float DKMAX) {
    return static_cast<float>(width / (DKMAX == 0 ? 1.0 : DKMAX) * 0.7);
}

SectionGroup read_section_group(int file, int16_t NG) {
    vb::TextFiles& files = vb::program_files();
    SectionGroup s;
    s.iisect = count(file);
    files.input(file, s.XC, s.YC, s.THETA);
    for (int g = 1; g <= NG; ++g) {
        const int16_t n = count(file);
        Points p;
        p.x = reals(file, n);
        p.y = reals(file, n);
        s.girders.push_back(std::move(p));
    }
    return s;
}

SectionOutline read_section_outline(const std::string& path, int file, int16_t type, const std::string& SectionKind) {
    vb::TextFiles& files = vb::program_files();
    SectionOutline o;
    viewers::read_file(path, file, [&] {
        for (;;) {
            if (!find_record(file, "##########"))
                throw vb::FileError("文件 " + path + " 中没有截面类型 " + std::to_string(type) + " 的轮廓");
            if (count(file) == type) break;
        }
        const int16_t n = count(file);
        files.line_input(file);
        o.outer = labelled_points(file, n);
        const int points = SectionKind == "QAR" ? 12 : 10;
        if (SectionKind == "BOX" || SectionKind == "HOL" || SectionKind == "QAR") {
            const int16_t cells = count(file);
            for (int c = 1; c <= cells; ++c) {
                files.line_input(file);
                o.inner.push_back(labelled_points(file, points));
            }
        }
    });
    return o;
}

ArcBottom QARC_read(const std::string& path, int file, int16_t ks, int16_t NG) {
    vb::TextFiles& files = vb::program_files();
    ArcBottom a;
    viewers::read_file(path, file, [&] {
        for (int found = 0; found < ks;) {
            if (!find_record(file, "KS="))
                throw vb::FileError("文件 " + path + " 中没有截面类型 " + std::to_string(ks) + " 的圆弧底板");
            ++found;
        }
        viewers::skip_lines(file, 3);
        a.arc = labelled_points(file, 42);
        for (int j = 1; j <= NG - 1; ++j) {
            // The cell's twelve x and y values are passed over.
            viewers::skip_lines(file, 2);
            labelled_points(file, 12);
            files.line_input(file);
            const int16_t n = count(file);
            files.line_input(file);
            a.cells.push_back(labelled_points(file, n));
        }
    });
    return a;
}

}  // namespace trelvimoskand
