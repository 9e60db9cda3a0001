#include "viewers/vostrigal/strength_model.h"

#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "viewers/common/live_load_head.h"
#include "viewers/common/project_files.h"

namespace vostrigal {
namespace {

constexpr int kFile = 5, kSteelFile = 1;

using viewers::trace;

// The headings of table A by layout, and of the crack-control table D.
const char* area_heading(Layout layout) {
    switch (layout) {
    case Layout::TBeam: return "截面  上沿抗弯  下沿抗弯";
    case Layout::Slab: return "截面  上沿抗弯钢筋  下沿";
    default: return "截面  顶板抗弯    底板";
    }
}
constexpr const char* kCrackHeading = "截面  顶板另加纵向钢筋  根数";

// Finds the next line that begins with the heading (blanks removed at both ends).
bool find_heading(const std::string& heading, int chars = 0) {
    return viewers::find_line(kFile, heading, chars > 0 ? chars : vb::Len(heading));
}

// One row of n values, C1..Cn, through the Single buffer of the viewer.
struct Row {
    vb::Array<float> C;
    Row() { C.redim(0, 10); }
    void read(int n) { viewers::read_real10(n, C, kFile); }
    double operator()(int k) const { return C(k); }
    int16_t integer(int k) const { return vb::CInt(C(k)); }
    int32_t whole(int k) const { return vb::CLng(C(k)); }
};

// A candidate replaces a maximum when it is greater, both in single precision, and is not the
// value of a failing section.
void consider(double& maximum, double candidate) {
    if (static_cast<float>(candidate) > static_cast<float>(maximum) && candidate < 999999) maximum = candidate;
}

// Every block of the result file: the node of each row and the largest bending area, stirrup
// amount and torsion bar area; with crack blocks (.773) the crack-control areas count too.
void scale_pass(StrengthModel& m, const std::string& path, bool crack_blocks) {
    const Layout layout = layout_of(m.SectionKind);
    viewers::read_file(path, kFile, [&] {
        Row r;
        while (find_heading(area_heading(layout))) {
            viewers::skip_lines(kFile, 1);
            for (int i = 1; i <= m.IANN; ++i) {
                r.read(layout == Layout::Slab ? 6 : 8);
                m.IIII(i) = r.integer(1);
                consider(m.MXmax, r(2));
                consider(m.MXmax, r(3));
                switch (layout) {
                case Layout::TBeam:
                    consider(m.QYmax, r(4) + r(5));
                    consider(m.QYmax, r(7));
                    consider(m.TZmax, r(6));
                    consider(m.TZmax, r(8));
                    break;
                case Layout::Slab:
                    consider(m.QYmax, r(4) + r(5));
                    consider(m.TZmax, r(6));
                    break;
                default:
                    for (int k = 4; k <= 8; ++k) consider(m.QYmax, r(k));
                }
            }
            if (crack_blocks && find_heading(kCrackHeading)) {
                viewers::skip_lines(kFile, 1);
                for (int i = 1; i <= m.IANN; ++i) {
                    r.read(5);
                    consider(m.MXmax, r(2));
                    consider(m.MXmax, r(4));
                }
            }
        }
    });
}

// The grade number and diameter of a steel: the first items of the next two lines.
void read_grade(int16_t& grade, float& diameter) {
    grade = vb::CInt(viewers::read_first_item(kSteelFile));
    diameter = static_cast<float>(viewers::read_first_item(kSteelFile));
}

// The steel grades and diameters: .0P9 of a prestressed girder, else .HUL.
void read_steel_data(StrengthModel& m) {
    if (m.NSTAGE != 0) {
        viewers::read_file(m.project.file(".0P9"), kSteelFile, [&] {
            viewers::skip_lines(kSteelFile, 1);
            read_grade(m.BendGrade, m.BendDia);
            viewers::skip_lines(kSteelFile, 2);
            read_grade(m.StirGrade, m.StirDia);
            viewers::skip_lines(kSteelFile, 1);
            read_grade(m.TorGrade, m.TorDia);
        });
        m.GradeName = {"", "  R235", "HRB335", "HRB400", " KL400", ""};
        return;
    }
    viewers::read_file(m.project.file(".HUL"), kSteelFile, [&] {
        viewers::skip_lines(kSteelFile, 2);
        read_grade(m.StirGrade, m.StirDia);
        viewers::skip_lines(kSteelFile, 1);
        read_grade(m.BendGrade, m.BendDia);
        viewers::skip_lines(kSteelFile, 2);
        // Only the open sections' reinforcement input holds the torsion bars.
        if (m.SectionKind == "TTT" || m.SectionKind == "PLA") read_grade(m.TorGrade, m.TorDia);
        viewers::skip_lines(kSteelFile, 2);
        m.CrackDia = static_cast<float>(viewers::read_first_item(kSteelFile));
    });
}

void set_grade_names(StrengthModel& m) {
    if (m.DesignCode == 0)
        m.GradeName = {m.GradeName[0], "  I级", " II级", "III级", " IV级", "  5号"};
    else if (m.DesignCode == 1)
        m.GradeName = {m.GradeName[0], "R235", "HRB335", "HRB400", "KL400", m.GradeName[5]};
}

void allocate_girder_tables(StrengthModel& m) {
    const int n = m.IANN;
    for (vb::Array<double>* a : {&m.Ms1, &m.Ms2, &m.Mc1, &m.Mc2, &m.Qs1, &m.Qs2, &m.Qs3, &m.Qs4, &m.Qs5})
        a->redim(0, n);
    m.TopBar.redim(0, n, 0, 2);
    m.BotBar.redim(0, n, 0, 2);
    m.Nc1.redim(0, n);
    m.Nc2.redim(0, n);
    for (vb::Array<int32_t>* a : {&m.Sp1, &m.Sp2, &m.Sp3, &m.Sp4, &m.Sp5}) a->redim(0, n);
}

// One group of tables of the result file into the per-girder arrays; false when a heading
// was not found before the end of the file.
bool read_group(StrengthModel& m, Layout layout) {
    Row r;
    if (!find_heading(area_heading(layout))) return false;
    viewers::skip_lines(kFile, 1);
    for (int i = 1; i <= m.IANN; ++i) {
        r.read(layout == Layout::Slab ? 6 : 8);
        m.Ms1(i) = r(2);
        m.Ms2(i) = r(3);
        switch (layout) {
        case Layout::Box:
            m.Qs1(i) = r(4), m.Qs2(i) = r(5), m.Qs3(i) = r(6), m.Qs4(i) = r(7), m.Qs5(i) = r(8);
            break;
        case Layout::TBeam:
            m.Qs1(i) = r(4) + r(5), m.Qs2(i) = r(6), m.Qs3(i) = r(7), m.Qs4(i) = r(8);
            break;
        default:
            m.IIII(i) = r.integer(1);
            m.Qs1(i) = r(4) + r(5), m.Qs2(i) = r(6);
        }
    }
    viewers::skip_lines(kFile, 7);
    for (int i = 1; i <= m.IANN; ++i) {
        r.read(layout == Layout::TBeam ? 6 : 9);
        m.TopBar(i, 1) = r.whole(2);
        m.TopBar(i, 2) = r.whole(3);
        m.BotBar(i, 1) = r.whole(6);
        if (layout != Layout::TBeam) m.BotBar(i, 2) = r.whole(7);
    }
    viewers::skip_lines(kFile, 6);
    vb::Array<int32_t>* spacing[] = {&m.Sp1, &m.Sp2, &m.Sp3, &m.Sp4, &m.Sp5};
    const int columns = layout == Layout::Box ? 6 : layout == Layout::TBeam ? 5 : 3;
    for (int i = 1; i <= m.IANN; ++i) {
        r.read(columns);
        for (int k = 2; k <= columns; ++k) (*spacing[k - 2])(i) = r.whole(k);
    }
    if (layout == Layout::Slab) trace({"NSTAGE=", m.NSTAGE, "    顶板另加纵向钢筋"});
    if (m.NSTAGE == 0) {
        if (!(layout == Layout::Slab ? find_heading("截面  顶板", 6) : find_heading(kCrackHeading))) return false;
        viewers::skip_lines(kFile, 1);
        for (int i = 1; i <= m.IANN; ++i) {
            r.read(5);
            m.Mc1(i) = r(2), m.Nc1(i) = r.whole(3), m.Mc2(i) = r(4), m.Nc2(i) = r.whole(5);
        }
    }
    return true;
}

}  // namespace

Layout layout_of(const std::string& SectionKind) {
    if (SectionKind == "BOX" || SectionKind == "QAR" || SectionKind == "HOL") return Layout::Box;
    if (SectionKind == "TTT") return Layout::TBeam;
    if (SectionKind == "PLA") return Layout::Slab;
    return Layout::Unknown;
}

std::string StrengthModel::caption() const {
    return "图示强度验算结果     文件：" + project.file(CombMarker == "ZELMAT" ? ".773" : ".SKL");
}

std::string StrengthModel::grade_text(const std::string& name, int16_t grade, float diameter) const {
    // A grade number outside 0..5 has no name.
    const std::string grade_name = grade >= 0 && grade <= 5 ? GradeName[static_cast<size_t>(grade)] : "";
    return name + grade_name + " D=" + vb::CStr(diameter) + "mm";
}

int StrengthModel::entry_of(int node) const {
    for (int j = 1; j <= IANN; ++j)
        if (IIII(j) == node) return j;
    return 0;
}

void load_strength_model(StrengthModel& m) {
    const viewers::ViewerProject& p = m.project;
    trace({" vostrig.FRm"});
    trace({});
    trace({"GuestHouse=", p.ProjectFolder});
    trace({"FileName=", p.MainName});

    viewers::GeneralData g = viewers::read_general_data(p.file(".0AA"), kFile);
    m.LL = std::move(g.LL);
    m.XNODE = std::move(g.XNODE);
    viewers::LiveLoadHead h = viewers::read_live_load_head(p.file(".LD1"), kFile);
    // The element lengths and the sections describe one girder: the counts must agree.
    if (h.M != g.M)
        throw vb::FileError("活载影响线文件 " + p.file(".LD1") + " 的单元数 " + std::to_string(h.M) +
                            " 与总体信息文件的单元数 " + std::to_string(g.M) + " 不一致");
    m.M = h.M;
    m.NG = h.NG;
    m.NI = h.NI;
    m.INF = std::move(h.INF);
    m.DesignCode = viewers::read_design_code(p.file(".0A7"), kFile);
    viewers::read_file(p.file(".0A3"), kFile, [&] {
        const std::string first = vb::program_files().line_input(kFile);
        const std::vector<std::string_view> items = project::items_of(first);
        m.SectionKind = items.size() > 1 ? vb::Left(vb::Trim(items[1]), 3) : "";
    });
    trace({"SECTION=", m.SectionKind});

    m.MXmax = m.QYmax = m.TZmax = 0;
    m.CombMarker = viewers::read_combination_marker(p.file(".CB2"), kFile);
    m.IAN.redim(0, m.M + 1);
    m.IANN = 0;
    if (m.CombMarker == "ZELMAT") {
        m.NSTAGE = m.KDECK = 0;
        m.IANN = m.NI;
    } else if (m.CombMarker == "YELMAT" && viewers::file_exists(p.file(".NAG"))) {
        m.IAN = viewers::read_anchorage(p.file(".NAG"), kFile, m.M);
        int pairs = 0;
        for (int k = 1; k <= m.NI; ++k)
            for (int j = 1; j <= m.M + 1; ++j)
                if (m.IAN(j) == m.INF(k, 1)) ++pairs;
        m.IANN = static_cast<int16_t>(m.NI + pairs);
    }
    m.IIII.redim(0, m.IANN);
    trace({"form ----- IANN=", m.IANN});
    trace({"CB2CB2=", m.CombMarker});

    if (m.CombMarker != "ZELMAT") {
        if (viewers::file_exists(p.file(".0P5"))) {
            const viewers::StageCounts s = viewers::read_stage_counts(p.file(".0P5"), kFile);
            m.NSTAGE = s.NSTAGE;
            m.KDECK = s.KDECK;
        }
        if (viewers::file_exists(p.file(".SKL"))) scale_pass(m, p.file(".SKL"), false);
    } else if (viewers::file_exists(p.file(".773"))) {
        scale_pass(m, p.file(".773"), true);
    }
    trace({"IANN=", m.IANN});
    trace({"MXmax=", m.MXmax});
    trace({"QYmax=", m.QYmax});
    trace({"TZmax=", m.TZmax});

    allocate_girder_tables(m);
    const viewers::GirderList girders = viewers::read_girder_list(p.file(".0A4"), kSteelFile, m.NG);
    m.SectionKind = girders.SectionKind;
    m.NG = girders.NG;
    m.GirderCount = girders.GirderCount;
    m.GirderList = girders.GirderList;
    read_steel_data(m);
    set_grade_names(m);
}

void read_girder(StrengthModel& m, int16_t GirderIndex) {
    m.GirderIndex = GirderIndex;
    const Layout layout = layout_of(m.SectionKind);
    if (layout != Layout::Unknown) {
        viewers::read_file(m.result_file(), kFile, [&] {
            int groups = 0;
            while (!vb::program_files().eof(kFile) && read_group(m, layout))
                if (++groups == GirderIndex) break;
        });
    }
    trace({"NI=", m.NI});
    vb::Array<int16_t> nodes;
    nodes.redim(0, m.NI);
    for (int k = 1; k <= m.NI; ++k) nodes(k) = m.INF(k, 1);
    viewers::trace_list(nodes, m.NI);
    trace({"M+1=", static_cast<int16_t>(m.M + 1), "  IAN():"});
    viewers::trace_list(m.IAN, m.M + 1);
    trace({"IANN=", m.IANN, "  (IIII(I),i = 1 To IANN"});
    viewers::trace_list(m.IIII, m.IANN);
}

}  // namespace vostrigal
