#include "viewers/plexorvandigutem/stress_data.h"

#include <functional>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "viewers/common/live_load_head.h"
#include "viewers/common/project_files.h"
#include "viewers/common/viewer.h"

namespace plexorvandigutem {

namespace {

constexpr int kFile = 5;

vb::TextFiles& files() { return vb::program_files(); }

std::string line() { return files().line_input(kFile); }

// A record that must be there: its absence is the end of the file.
void require_line(const std::string& path, std::string_view heading, int chars = 0) {
    if (!viewers::find_line(kFile, heading, chars)) throw vb::FileError("输入超出文件尾：" + path);
}

void pass_values(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        double passed = 0;
        files().read(kFile, passed);
    }
}

// .0AA as this viewer reads it: the supports, the element lengths in full precision and,
// past the span and settlement blocks, the concrete grade.
void read_supports_lengths_grade(const std::string& path, StressProject& p) {
    viewers::read_file(path, kFile, [&] {
        viewers::skip_lines(kFile, 1);
        int16_t NS = 0, NTS = 0;
        for (int16_t* count : {&p.M, &NS, &p.NSPAN, &p.NS_2, &p.NSPAN_2, &NTS, &p.NG})
            *count = vb::CInt(viewers::read_first_item(kFile));
        if (p.M < 1) throw vb::FileError("总体信息文件 " + path + " 中的单元数不正确：M=" + std::to_string(p.M));
        p.isup_2.redim(0, p.NSPAN_2 + 1);
        p.LL.redim(0, p.M);
        require_line(path, "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):");
        viewers::read_int10_double(p.NSPAN_2 + 1, p.isup_2, kFile);
        require_line(path, "各单元弧长 (LL(I),I=1,M):");
        viewers::read_double10(p.M, p.LL, kFile);
        for (int32_t spans : {p.NSPAN, p.NSPAN_2}) {
            line();
            line();
            pass_values(spans);
        }
        for (int32_t supports : {p.NSPAN + 1, p.NSPAN_2 + 1}) {
            line();
            line();
            int16_t combinations = 0;
            files().read(kFile, combinations);
            for (int16_t c = 0; c < combinations; ++c) {
                line();
                pass_values(supports);
            }
        }
        line();
        p.MC = vb::CInt(viewers::read_first_item(kFile));
    });
    p.XNODE.redim(0, p.M + 1);
    for (int32_t n = 1; n <= p.M; ++n) p.XNODE(n + 1) = p.XNODE(n) + p.LL(n);
    // The girder's length is the divisor of every drawing's horizontal scale.
    if (!(p.XNODE(p.M + 1) > 0))
        throw vb::FileError("总体信息文件 " + path + " 中的单元弧长之和不大于零");
}

constexpr std::string_view kStageRecord = "@@@@@@@@@@@ ";

// The stage scan and the girder scan: moves past the record of the GirderIndex-th girder after
// the record that brings the count of stage records, starting at `first`, to ISTAGE. False when
// the file ends first, or the stage ends first: the girder is then not in that stage's block.
bool find_block(int32_t first, int16_t ISTAGE, int16_t GirderIndex) {
    if (first >= ISTAGE || GirderIndex < 1) return false;
    for (int32_t stage = first; stage < ISTAGE; ++stage)
        if (!viewers::find_line(kFile, kStageRecord, vb::Len(kStageRecord))) return false;
    for (int32_t girder = 0; girder < GirderIndex && !files().eof(kFile);) {
        const std::string record = vb::Trim(line());
        if (vb::Left(record, vb::Len(kStageRecord)) == kStageRecord) return false;
        if (vb::Left(record, 2) == "主梁") ++girder;
        if (girder == GirderIndex) return true;
    }
    return false;
}

std::string number_text(int32_t n) { return vb::Str(n); }

void require_block(const std::string& path, int32_t first, int16_t ISTAGE, int16_t GirderIndex) {
    if (!find_block(first, ISTAGE, GirderIndex))
        throw vb::FileError("文件 " + path + " 中没有第" + number_text(ISTAGE) + " 阶段第" + number_text(GirderIndex) +
                            " 个主梁的应力检算结果");
}

// Reads a result row into VAL(1..10) (input_real; a refused row leaves VAL as it was).
void read_row(vb::Array<double>& VAL) {
    std::string text = line();
    int16_t Ms = 0;
    viewers::input_real(text, Ms, VAL, vb::IllegalWording::without_code);
}

// A stress column of the row just read, counted from the first after the distance below the
// girder top.
using Column = std::function<double(int)>;

// The three rows of a section block: top edge, centroid and bottom edge. The first begins with
// the node number, the other two are one column shorter; `take` stores a level's columns.
SectionRow read_levels(vb::Array<double>& VAL, const std::function<void(LevelStresses&, const Column&)>& take) {
    SectionRow row;
    for (int level = 1; level <= 3; ++level) {
        read_row(VAL);
        const int at = level == 1 ? 2 : 1;
        if (level == 1) row.node = vb::CInt(VAL(1));
        take(row.level[level], [&VAL, at](int column) { return VAL(at + column); });
    }
    return row;
}

// Whether the next record, blanks removed at both ends, begins with the heading; the record is
// read either way.
bool heading_follows(std::string_view heading) {
    return !files().eof(kFile) && vb::Left(vb::Trim(line()), vb::Len(heading)) == heading;
}

}  // namespace

Zone node_zone(const StressProject& p, int16_t n) {
    const auto length = [&p](int32_t e) { return e >= 1 && e <= p.M ? p.LL(e) : 0.0; };
    return {p.XNODE(n) - length(n - 1) / 2, p.XNODE(n) + length(n) / 2};
}

SidesAtNode sides_at_node(const vb::Array<int16_t>& SECNODE, int32_t count, int16_t n) {
    for (int32_t i = 1; i <= count; ++i)
        if (SECNODE(i) == n) return {i, i < count && SECNODE(i + 1) == n ? i + 1 : i};
    return {};
}

bool prestress_combined(const std::string& stem) {
    const std::string path = stem + ".cb2";
    if (!viewers::file_exists(path)) return false;
    return viewers::read_combination_marker(path, kFile) == "YELMAT";
}

StressProject read_stress_project(const std::string& stem) {
    StressProject p;
    read_supports_lengths_grade(stem + ".0AA", p);
    const viewers::LiveLoadHead head = viewers::read_live_load_head(stem + ".LD1", kFile);
    if (head.M != p.M)
        throw vb::FileError("活载影响线文件 " + stem + ".LD1 的单元数与总体信息文件的不同：M=" + std::to_string(head.M));
    p.NS_2 = head.NS_2;
    p.NI = head.NI;
    p.NSPAN = head.NSPAN;
    p.NSPAN_2 = head.NSPAN_2;
    p.NG = head.NG;
    p.INF = head.INF;
    p.DesignCode = viewers::read_design_code(stem + ".0A7", kFile);
    if (viewers::file_exists(stem + ".0P5")) {
        const viewers::StageCounts s = viewers::read_stage_counts(stem + ".0P5", kFile);
        p.NSTAGE = s.NSTAGE;
        p.NSTAGE_DONE = s.entered;
        p.KDECK = s.KDECK;
    }
    viewers::GirderList girders = viewers::read_girder_list(stem + ".0A4", 1, p.NG);
    p.SectionKind = girders.SectionKind;
    p.NG = girders.NG;
    p.GirderCount = girders.GirderCount;
    p.GirderList = girders.GirderList;
    viewers::read_file(stem + ".0P1", kFile, [&] {
        viewers::skip_lines(kFile, 10);
        p.Partial_p = vb::CInt(viewers::read_first_item(kFile));
        p.PreCast = vb::CInt(viewers::read_first_item(kFile));
    });
    p.IAN = viewers::read_anchorage(stem + ".NAG", kFile, p.M);
    // A check section at every influence-line section, and one more at an inner anchorage point
    // that is not a support.
    p.IANN = p.NI;
    for (int32_t n = 2; n <= p.M; ++n) {
        if (p.IAN(n) <= 0) continue;
        bool support = false;
        for (int32_t j = 1; j <= p.NSPAN_2 + 1; ++j) support = support || p.isup_2(j) == p.IAN(n);
        if (!support) ++p.IANN;
    }
    p.NSUPSEC = static_cast<int16_t>(2 * p.NS_2 - 2);
    return p;
}

ReportStrengths read_report_strengths(const std::string& path, bool new_edition) {
    ReportStrengths s;
    const std::string head = new_edition ? "混凝土的轴心抗压强度标准值" : "混凝土的许可压应力";
    // The number of a strength record: its last 16 characters, trimmed, their first 10.
    const auto value = [](const std::string& record, std::string& last16, std::string& first10) {
        last16 = vb::Right(record, 16);
        first10 = vb::Left(vb::Trim(last16), 10);
        return vb::Val(vb::Trim(first10));
    };
    viewers::read_file(path, kFile, [&] {
        while (!files().eof(kFile)) {
            const std::string record = vb::Trim(line());
            if (vb::Left(record, vb::Len(head)) != head) continue;
            s.found = true;
            s.head = head;
            s.compression = value(record, s.last16, s.first10);
            std::string last16, first10;
            s.tension = value(vb::Trim(line()), last16, first10);
            return;
        }
    });
    return s;
}

ReportRows read_report_rows(const std::string& path, int16_t ISTAGE, int16_t GirderIndex, bool service,
                            int32_t capacity) {
    ReportRows out;
    const std::string heading = service ? "截面 距梁顶  最小正" : "截面    到梁顶距离";
    vb::Array<double> VAL;
    VAL.redim(0, 10);
    viewers::read_file(path, kFile, [&] {
        if (!find_block(0, ISTAGE, GirderIndex)) return;
        while (heading_follows(heading)) {
            if (static_cast<int32_t>(out.rows.size()) >= capacity) {
                out.cut = true;
                return;
            }
            line();
            // Minimum normal stress, then (with the load case numbers between them in a service
            // stage) the maximum normal, minimum principal and maximum principal stress.
            out.rows.push_back(read_levels(VAL, [service](LevelStresses& l, const Column& column) {
                l.SKC = column(1);
                if (service) {
                    l.SLT = column(3);
                    l.SPT = column(5);
                    l.SPC = column(7);
                } else {
                    l.SPT = column(3);
                    l.SPC = column(4);
                }
            }));
            viewers::skip_lines(kFile, 1);
        }
    });
    return out;
}

Extremes read_extremes(const std::string& path, int16_t ISTAGE, int16_t KDECK, int16_t GirderIndex,
                       int32_t capacity) {
    Extremes out;
    viewers::read_file(path, kFile, [&] {
        require_block(path, KDECK, ISTAGE, GirderIndex);
        line();
        int16_t n = 0;
        files().read(kFile, n);
        if (n < 0 || n > capacity)
            throw vb::FileError("文件 " + path + " 中第" + number_text(ISTAGE) + " 阶段第" + number_text(GirderIndex) +
                                " 个主梁的截面数" + number_text(n) + " 超过" + number_text(capacity) + " 个");
        line();
        vb::Array<int16_t> nodes;
        nodes.redim(0, n);
        viewers::read_int10_double(n, nodes, kFile);
        line();
        line();
        for (int32_t i = 1; i <= n; ++i) {
            out.SECNODE.push_back(nodes(i));
            std::array<double, 6> row{};
            for (double& v : row) files().read(kFile, v);
            out.rows.push_back(row);
        }
    });
    return out;
}

ReportRows read_service_table(const std::string& path, int16_t ISTAGE, int16_t KDECK, int16_t GirderIndex,
                              int16_t IANN) {
    ReportRows out;
    vb::Array<double> VAL;
    VAL.redim(0, 10);
    viewers::read_file(path, kFile, [&] {
        require_block(path, KDECK, ISTAGE, GirderIndex);
        // IANN section blocks, as long as section headings follow.
        for (int16_t i = 0; i < IANN && heading_follows("截面 距梁顶"); ++i) {
            line();
            line();
            out.rows.push_back(read_levels(VAL, [](LevelStresses& l, const Column& column) {
                l.SST = column(1);
                l.SLT = column(2);
                l.SPT = column(3);
                l.SPC = column(4);
                l.STP = column(5);
                l.SCP = column(6);
                l.SCPK = column(7);
                l.SKC = column(8);
            }));
            viewers::skip_lines(kFile, 1);
        }
    });
    return out;
}

}  // namespace plexorvandigutem
