#include "structure_input/diaphragms/diaphragm_files.h"

#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/section_inputs.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// The values of column j of a table, rows 1..n.
RealArray column(const RealTable& table, int16_t n, int16_t j) {
    RealArray values;
    values.redim(1, n);
    for (int i = 1; i <= n; ++i) values(i) = table(i, j);
    return values;
}

// Column j of a table, rows 1..n, ten values to a record, each within the bounds.
void read_column(vb::RecordReader& r, RealTable& table, int16_t n, int16_t j, const vb::NumberBounds& bounds,
                 const std::string& what) {
    const std::vector<double> values = r.list_within(n, bounds.low, bounds.high, what);
    for (int i = 1; i <= n; ++i) table(i, j) = values[static_cast<size_t>(i - 1)];
}

vb::RecordReader reader(int file) { return vb::RecordReader(files(), file, "横隔板文件"); }

std::string number(int n) { return vb::Str(static_cast<int32_t>(n)); }

}  // namespace

int16_t gap_count() {
    const StructureData& d = data();
    if (section_is("HOL")) return static_cast<int16_t>((d.nhol + 1) * d.NG - 1);
    return static_cast<int16_t>(d.NG - 1);
}

void build_diaphragm_list(int file) { read_girder_line_for_sections(file, SupportDiaphragms::Every); }

void read_section_head(int file) {
    StructureData& d = data();
    vb::RecordReader r(files(), file, "截面参数文件");
    const std::string kind = r.next();
    if (vb::Left(kind, 3) != section_kind())
        throw vb::FileError("文件中的截面类别“" + kind + "”与截面变化规律中的不同");
    const int nts = r.whole(r.leading(r.next()), 1, 32767, "截面类型数");
    if (nts != d.NTS)
        throw vb::FileError("文件中的截面类型数" + number(nts) + " 与截面变化规律中的" + number(d.NTS) + " 不同");
    const bool hollow = section_is("HOL");
    const std::vector<double> counts = r.leading(r.next(), hollow ? 3 : 1);
    d.NG = static_cast<int16_t>(r.whole(counts[0], 2, kMaxGaps + 1, "主梁个数"));
    d.nhol = hollow ? static_cast<int16_t>(r.whole(counts[1], 0, kMaxGaps, "每块板的孔数")) : int16_t{0};
    const int gaps = hollow ? (d.nhol + 1) * d.NG - 1 : d.NG - 1;
    if (gaps > kMaxGaps) throw r.fault("主梁之间的间隔有" + number(gaps) + " 个，多于 48 个");
    if (hollow) r.whole(counts[2], 0, gaps + 1, "中孔号");
    d.GapFlag.redim(1, gaps);
    // Only the box kinds and the hollow slab flag their gaps.
    if (!section_is("BOX") && !section_is("QAR") && !hollow) return;
    if (hollow) {
        r.text();
        for (double girder : r.list(3 * (d.nhol + 1))) r.whole(girder, 1, gaps + 1, "板号");
        r.text();
    }
    const std::vector<double> flags = r.list(gaps);
    for (int k = 1; k <= gaps; ++k) d.GapFlag(k) = static_cast<int16_t>(r.whole(flags[static_cast<size_t>(k - 1)], 0, 1, "无底板标志"));
}

void size_diaphragm_data() {
    StructureData& d = data();
    const int16_t n = gap_count();
    d.THG.redim(1, n, 1, d.NHG);
    d.HHG.redim(1, n, 1, d.NHG);
}

void default_thicknesses(int16_t j) {
    StructureData& d = data();
    for (int i = 1; i <= gap_count(); ++i) d.THG(i, j) = d.BHG(j);
}

void default_diaphragm_data() {
    StructureData& d = data();
    for (int16_t j = 1; j <= d.NHG; ++j) {
        default_thicknesses(j);
        if (!section_is("TTT")) continue;
        for (int i = 1; i <= gap_count(); ++i) d.HHG(i, j) = 0.3;
    }
}

bool DiaphragmFileHead::fits() const { return NHG == data().NHG && NG == data().NG; }

DiaphragmFileHead read_0A5_head(int file) {
    vb::RecordReader r = reader(file);
    r.label("NHG,NG:");
    const std::vector<double> counts = r.values(2);
    DiaphragmFileHead head;
    head.NHG = static_cast<int16_t>(r.whole(counts[0], 0, 32767, "横隔板道数"));
    head.NG = static_cast<int16_t>(r.whole(counts[1], 0, 32767, "主梁个数"));
    return head;
}

void read_0A5_values(int file) {
    StructureData& d = data();
    vb::RecordReader r = reader(file);
    const int16_t n = gap_count();
    for (int16_t j = 1; j <= d.NHG; ++j) {
        read_column(r, d.THG, n, j, kDiaphragmThickness, "横隔板厚度");
        if (section_is("TTT")) read_column(r, d.HHG, n, j, kDiaphragmHeight, "横隔板下缘高度");
    }
    // More values than the bridge has gaps (a hollow deck of another number of holes); blanks
    // and line ends after the last value are no values.
    while (!files().eof(file))
        if (files().line_input(file).find_first_not_of(" \t") != std::string::npos)
            throw vb::FileError("文件中的数值多于每道横隔板" + number(n) + " 个间隔所需");
}

void write_0A5(int file) {
    const StructureData& d = data();
    const int16_t n = gap_count();
    files().print(file, {"NHG,NG:"});
    files().print(file, {d.NHG, vb::zone, d.NG});
    for (int16_t j = 1; j <= d.NHG; ++j) {
        write_real_array10(n, column(d.THG, n, j), file);
        if (section_is("TTT")) write_real_array10(n, column(d.HHG, n, j), file);
    }
}

}  // namespace qorvi
