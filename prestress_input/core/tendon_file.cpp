#include "prestress_input/core/tendon_file.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/tendon_geometry.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

using vb::zone;

const std::string kTendonTitleEnd = "3--自身对称";
const std::string kGirderTitle = "      主梁号 ========================================";

int32_t I(int16_t v) { return v; }

bool is_girder_title(const std::string& line) {
    return vb::Trim(line).find(vb::Trim(kGirderTitle)) != std::string::npos;
}

bool is_tendon_title(const std::string& trimmed) { return vb::Right(trimmed, 7) == kTendonTitleEnd; }

// Deletes the tendons that the examination rejects, walking the girder from tendon 1; a
// deleted tendon's place is examined again, since it now holds the next tendon.
void examine_girder(TendonData& td, int16_t jg, const TendonExam& exam) {
    for (int16_t k = 1; k <= td.NTEN(jg);) {
        if (exam.accept(k, jg)) {
            ++k;
            continue;
        }
        const int16_t before = td.NTEN(jg);
        exam.remove(k, jg);
        if (td.NTEN(jg) >= before) ++k;  // a removal that took nothing must not stop the walk
    }
}

// The record keeps the left end Z and the length to four decimals, so an end Z read back lies
// up to two such roundings from the node abscissa it was set from. The file cannot tell such a
// value from the node's own: it is put back on the node, so that a reload gives the end Z that
// were saved (and the stations that follow from them). A value farther off is kept as read.
constexpr double kEndZRounding = 2 * 0.00005 + 1e-9;

double saved_end_z(double read, int16_t node, const vb::Array<double>& XNODE) {
    if (!XNODE.holds(node) || std::abs(read - XNODE(node)) > kEndZRounding) return read;
    return XNODE(node);
}

// The first number of a record and the rest of it without surrounding blanks.
std::pair<double, std::string> number_and_label(const std::string& record) {
    const auto items = project::items_of(record);
    if (items.empty() || !project::starts_number(items[0])) return {0.0, vb::Trim(record)};
    const size_t end = static_cast<size_t>(items[0].data() - record.data()) + items[0].size();
    return {vb::Val(items[0]), vb::Trim(record.substr(end))};
}

}  // namespace

void write_tendon_head(vb::TextFiles& files, int file, const TendonFileHead& head, const TendonData& td,
                       bool intermediate) {
    files.print(file, {I(head.M), "  ", I(head.NG), "  ", vb::Format(head.HMAX, "####.0##"), "    --- M NG HMAX"});
    for (const std::string& record : real_array10(head.M, head.LL)) files.print(file, {record});
    files.print(file, {I(td.KMETHOD), "     钢索输入方式   1 --- 样条法   3 --- 导线法"});
    if (td.KMETHOD == kPolyline)
        files.print(file, {td.RDEFAULT, intermediate ? " 5.3     默认的钢索竖向弯曲半径(m)" : " 5.3    默认的钢索竖向弯曲半径(m)"});
    files.print(file, {I(td.NTENMAX), "     一片主梁内计划布置的最大钢索数"});
}

void write_tendon_record(vb::TextFiles& files, int file, const TendonData& td, int16_t jg, int16_t k) {
    files.print(file, {I(td.ANCHO(k, 1, jg)), I(td.ANCHO(k, 2, jg)), I(td.ANCHO(k, 3, jg)), I(td.ANCHO(k, 4, jg)),
                       vb::Format(td.ZANCHO(k, 1, jg), "  ###.0###"),
                       vb::Format(td.ZANCHO(k, 2, jg) - td.ZANCHO(k, 1, jg), "  ###.0###")});
    files.print(file, {td.FANCHO(k, 1, jg), td.FANCHO(k, 2, jg), zone, td.AY(k, jg)});
    const int16_t n = td.NNT(k, jg);
    files.print(file, {I(n)});
    if (td.KMETHOD != kPolyline) {
        for (int p = 1; p <= n; ++p) files.print(file, {I(td.KSECT(k, p, jg)), zone, td.YY(k, p, jg)});
        return;
    }
    for (int i = 1; i <= n; ++i)
        files.print(file, {td.ZZ(k, i + 1, jg), zone, td.YY(k, i + 1, jg), zone,
                           vb::Format(td.RRT(k, i + 1, jg), "  ############.0#"), zone,
                           vb::Format(td.TT(k, i + 1, jg), "  ####.0###")});
    files.print(file, {td.YY(k, 1, jg), td.YY(k, n + 2, jg)});
}

void write_tendon_records(vb::TextFiles& files, int file, const TendonData& td, int16_t jg, int16_t count,
                          bool intermediate) {
    for (int16_t k = 1; k <= count; ++k) {
        files.print(file, {I(td.KTEN(k, jg)), "     ", vb::Format(int32_t{k}, "###"),
                           " 号钢索形状特征 0--独特，1--对称，2--相同，3--自身对称"});
        if (td.KMETHOD == kPolyline && intermediate)
            files.print(file, {I(td.Ntext7(k, jg)), zone, td.TR_flag(k, jg)});
        else if (td.KMETHOD == kPolyline)
            files.print(file, {I(td.Ntext7(k, jg)), td.TR_flag(k, jg)});
        else
            files.print(file, {I(td.Ntext7(k, jg))});
        write_tendon_record(files, file, td, jg, k);
    }
}

void write_girder_tendons(vb::TextFiles& files, int file, TendonData& td, int16_t jg, const TendonExam& exam) {
    files.print(file, {I(jg), kGirderTitle});
    examine_girder(td, jg, exam);
    files.print(file, {I(td.NTEN(jg)), "      钢索数"});
    write_tendon_records(files, file, td, jg, td.NTEN(jg));
}

void write_tendon_file(const std::string& path, const TendonFileHead& head, TendonData& td, int16_t G,
                       const TendonExam& exam) {
    write_through_temporary(path, [&](vb::TextFiles& files, int file) {
        write_tendon_head(files, file, head, td);
        files.print(file, {I(G), "    --- 钢索已经输入的主梁根数"});
        // The count of the last girder after its examination, as its block will give it.
        if (G >= 1) examine_girder(td, G, exam);
        files.print(file, {I(G >= 1 ? td.NTEN(G) : int16_t{0}), "    --- 最后一个主梁里已经输入的钢索根数"});
        for (int16_t jg = 1; jg <= G; ++jg) write_girder_tendons(files, file, td, jg, exam);
    });
}

void write_tendon_file_to_tendon(const std::string& path, const TendonFileHead& head, TendonData& td, int16_t G,
                                 int16_t count, const TendonExam& exam) {
    write_through_temporary(path, [&](vb::TextFiles& files, int file) {
        write_tendon_head(files, file, head, td, true);
        files.print(file, {I(G), "    --- 钢索已经输入的主梁根数"});
        files.print(file, {I(td.NTEN(G)), "    --- 最后一个主梁里已经输入的钢索根数"});
        for (int16_t jg = 1; jg < G; ++jg) write_girder_tendons(files, file, td, jg, exam);
        files.print(file, {I(G), kGirderTitle});
        files.print(file, {I(td.NTEN(G)), "      钢索数"});
        write_tendon_records(files, file, td, G, count, true);
    });
}

namespace {

// A count of the head: a whole number; a fraction is damage, never rounded.
int16_t head_count(double value, const std::string& record) {
    if (value != std::floor(value)) throw std::runtime_error("计数不是整数：" + vb::Trim(record));
    return vb::CInt(value);
}
int16_t head_count(const std::string& record) { return head_count(project::leading_numbers(record, 1)[0], record); }

// The input method: 1 (spline) or 3 (polyline), written as such before its legend. Any other
// value is damage: read as a number it would give a method the editor does not have, or the
// spline to a polyline file, and a save would then write its tendons without their points.
int16_t input_method(const std::string& record) {
    const std::vector<std::string_view> items = project::items_of(record);
    const std::string item(items.empty() ? std::string_view() : items[0]);
    const bool legend_follows = items.size() < 2 || !vb::parse_single_number(items[1]).error.empty();
    if ((item == "1" || item == "3") && legend_follows) return static_cast<int16_t>(item == "1" ? kSpline : kPolyline);
    throw std::runtime_error("钢索输入方式 " + item + " 不是 1（样条法）或 3（导线法）：" + vb::Trim(record));
}

}  // namespace

void read_tendon_head(TendonReader& r, TendonFileState& state, TendonData& td,
                      const std::function<void(const TendonFileHead&)>& counts_read) {
    vb::TextFiles& files = r.files;
    const int file = r.file;
    const std::string first = files.line_input(file);
    const auto h1 = project::leading_numbers(first, 3);
    state.head.M = head_count(h1[0], first);
    state.head.NG = head_count(h1[1], first);
    state.head.HMAX = h1[2];
    if (counts_read) counts_read(state.head);
    state.head.LL.redim(1, state.head.M);
    for (int i = 1; i <= state.head.M; ++i) {
        files.input(file, state.head.LL(i));
        // An element of the girder the tendons were entered on has a length, and none is a
        // kilometre long: every reader of the file refuses it as the structure input would.
        constexpr double kMaxElementLength = 1000;
        if (!(state.head.LL(i) > 0 && state.head.LL(i) <= kMaxElementLength))
            throw std::runtime_error("单元 " + std::to_string(i) + " 的长度" + vb::Str(state.head.LL(i)) + " m 超出范围（0 至 " +
                                std::to_string(static_cast<int>(kMaxElementLength)) + " m）");
    }
    td.KMETHOD = input_method(files.line_input(file));
    if (td.KMETHOD == kPolyline) {
        const auto h4 = project::leading_numbers(files.line_input(file), 2);
        td.RDEFAULT = h4[0];
        td.version = h4[1];
    }
    td.NTENMAX = head_count(files.line_input(file));
    state.G = head_count(files.line_input(file));
    state.last_count = head_count(files.line_input(file));
}

std::optional<std::string> tendon_file_fault(const std::string& path) {
    try {
        vb::TextFiles files;
        files.open(files::native_path(path), vb::OpenMode::Input, 1);
        TendonReader reader{files, 1};
        TendonFileState state;
        TendonData td;
        read_tendon_head(reader, state, td);
        // Far beyond any bridge: a count this large is damage, not data.
        constexpr int16_t kGirderBound = 200;
        if (state.G < 0 || state.G > kGirderBound || td.NTENMAX < 0 || td.NTENMAX > kMaxPlannedTendons)
            return "钢索已经输入的主梁根数或计划布置的最大钢索数超出范围";
        vb::Array<double> XNODE;
        XNODE.redim(1, state.head.M + 1);
        for (int i = 1; i <= state.head.M; ++i) XNODE(i + 1) = XNODE(i) + state.head.LL(i);
        td.size(td.NTENMAX, std::max<int16_t>(state.G, 1));
        std::vector<std::string> reports;
        for (int16_t jg = 1; jg <= state.G; ++jg) {
            if (files.eof(1) && !reader.title_read) return "文件在主梁" + vb::Str(int32_t{jg}) + " 的钢索之前结束";
            read_girder_tendons(reader, td, XNODE, jg, reports, jg == state.G ? state.last_count : int16_t{-1});
            if (!reports.empty()) return reports.front();
        }
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::string tendon_file_misfit(const TendonFileState& state, int16_t elements, int16_t girders) {
    const std::string nl = "\r\n ";
    if (state.head.M != elements)
        return "文件是按单元数" + vb::Str(int32_t{state.head.M}) + " 的主梁输入的，本项目的主梁现有单元" + vb::Str(int32_t{elements}) +
               " 个：" + nl + "文件不属于本项目的结构，没有读入";
    if (state.G > girders)
        return "文件中有" + vb::Str(int32_t{state.G}) + " 个主梁的钢索，本项目的结构只有" + vb::Str(int32_t{girders}) + " 个主梁：" + nl +
               "文件不属于本项目的结构，没有读入";
    return {};
}

std::string short_block_report(int16_t jg, int16_t announced, int16_t read) {
    return " 钢索数据文件中主梁" + vb::Str(int32_t{jg}) + " 的钢索记录不足" + vb::Str(int32_t{announced}) +
           " 根，只读入了" + vb::Str(int32_t{read}) + " 根";
}

void read_girder_tendons(TendonReader& r, TendonData& td, const vb::Array<double>& XNODE, int16_t jg,
                         std::vector<std::string>& reports, int16_t bound) {
    vb::TextFiles& files = r.files;
    const int file = r.file;
    if (!r.title_read) {
        if (files.eof(file)) return;
        files.line_input(file);  // G1
    }
    r.title_read = false;
    if (files.eof(file)) return;
    const int16_t announced = vb::CInt(project::leading_numbers(files.line_input(file), 1)[0]);
    td.NTEN(jg) = announced;
    const int16_t last = bound < 0 ? announced : bound;
    for (int16_t k = 1; k <= last; ++k) {
        if (files.eof(file)) {
            td.NTEN(jg) = static_cast<int16_t>(k - 1);
            return;
        }
        const std::string line = files.line_input(file);
        const std::string trimmed = vb::Trim(line);
        if (!is_tendon_title(trimmed)) {
            td.NTEN(jg) = static_cast<int16_t>(k - 1);
            reports.push_back(short_block_report(jg, last, td.NTEN(jg)));
            r.title_read = is_girder_title(line);
            return;
        }
        td.KTEN(k, jg) = vb::CInt(vb::Val(vb::Left(trimmed, 3)));
        const auto [ntext7, flag] = number_and_label(files.line_input(file));
        td.Ntext7(k, jg) = vb::CInt(ntext7);
        if (td.KMETHOD == kPolyline) td.TR_flag(k, jg) = flag;
        read_tendon_record(r, td, XNODE, jg, k);
    }
}

void read_tendon_record(TendonReader& r, TendonData& td, const vb::Array<double>& XNODE, int16_t jg, int16_t k) {
    vb::TextFiles& files = r.files;
    const int file = r.file;
    RealArray ends;
    ends.redim(1, 251);
    int16_t n = 0;
    if (!input_real_list(vb::Trim(files.line_input(file)), n, ends)) n = 0;
    if (n >= 4)
        for (int i = 1; i <= 4; ++i) td.ANCHO(k, i, jg) = vb::CInt(ends(i));
    if (n == 4) {
        td.TR_flag(k, jg) = "T";
        for (int i = 1; i <= 2; ++i) td.ZANCHO(k, i, jg) = XNODE(td.ANCHO(k, i, jg));
        td.version = 5.0;
    } else if (n == 6) {
        const std::string& flag = td.TR_flag(k, jg);
        if (flag == "T" || flag == "R") {
            td.version = 5.3;
        } else {
            td.TR_flag(k, jg) = "R";
            td.version = 5.1;
        }
        td.ZANCHO(k, 1, jg) = saved_end_z(ends(5), td.ANCHO(k, 1, jg), XNODE);
        td.ZANCHO(k, 2, jg) = saved_end_z(ends(5) + ends(6), td.ANCHO(k, 2, jg), XNODE);
    }
    files.input(file, td.FANCHO(k, 1, jg), td.FANCHO(k, 2, jg), td.AY(k, jg));
    double nnt = 0;
    files.input(file, nnt);
    const int16_t count = vb::CInt(nnt);
    td.NNT(k, jg) = count;
    if (td.KMETHOD != kPolyline) {
        for (int p = 1; p <= count; ++p) {
            double section = 0;
            files.input(file, section, td.YY(k, p, jg));
            td.KSECT(k, p, jg) = vb::CInt(section);
        }
        return;
    }
    for (int i = 1; i <= count; ++i) {
        if (td.version == 5.3)
            files.input(file, td.ZZ(k, i + 1, jg), td.YY(k, i + 1, jg), td.RRT(k, i + 1, jg), td.TT(k, i + 1, jg));
        else if (td.version == 5.1)
            files.input(file, td.ZZ(k, i + 1, jg), td.YY(k, i + 1, jg), td.RRT(k, i + 1, jg));
        else if (td.version == 5.0)
            files.input(file, td.ZZ(k, i + 1, jg), td.YY(k, i + 1, jg), td.TT(k, i + 1, jg));
    }
    files.input(file, td.YY(k, 1, jg), td.YY(k, count + 2, jg));
    if (td.version != 5.0 && td.version != 5.1) return;
    for (int i = 1; i <= count; ++i) {
        const double previous = i == 1 ? td.ZANCHO(k, 1, jg) : td.ZZ(k, i, jg);
        td.ZZ(k, i + 1, jg) += previous;
    }
    for (int i = 1; i <= count; ++i) {
        auto z = [&](int p) { return p == count + 2 ? td.ZANCHO(k, 2, jg) : p == 1 ? td.ZANCHO(k, 1, jg) : td.ZZ(k, p, jg); };
        const Three Z = {0, z(i), z(i + 1), z(i + 2)};
        const Three Y = {0, td.YY(k, i, jg), td.YY(k, i + 1, jg), td.YY(k, i + 2, jg)};
        Bend bend;
        if (td.version == 5.0) {
            polyline_leg_geometry(Z, Y, td.TT(k, i + 1, jg), bend);
            td.RRT(k, i + 1, jg) = bend.R < td.RDEFAULT ? td.RDEFAULT : bend.R;
        } else {
            polyline_arc_points(Z, Y, td.RRT(k, i + 1, jg), bend);
            td.TT(k, i + 1, jg) = bend.T;
        }
    }
}

}  // namespace dalmetorn
