#include "prestress_input/tendons/editor.h"

#include <algorithm>
#include <cmath>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/symmetry.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/tendons/engine_files.h"
#include "project/bundle.h"
#include "project/prestress_fit.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {

bool KADDED = false;

EditorState& editor() {
    static EditorState e;
    return e;
}

namespace {

using vb::print_number;

int32_t I(int16_t v) { return v; }

// Reads lines until one that begins with `key`; the end of the file is an error of the reader.
void skip_to(vb::TextFiles& files, int file, const std::string& key, size_t chars) {
    while (vb::Left(files.line_input(file), static_cast<int32_t>(chars)) != key) {
    }
}

void skip_lines(vb::TextFiles& files, int file, int count) {
    for (int i = 0; i < count; ++i) files.line_input(file);
}

int16_t leading_integer(const std::string& record) {
    return vb::CInt(project::leading_numbers(record, 1)[0]);
}

void open_input(vb::TextFiles& files, const char* extension) {
    files.open(files::native_path(project_file(extension)), vb::OpenMode::Input, 1);
}

void read_general_data() {
    PrestressData& d = data();
    vb::TextFiles files;
    open_input(files, ".0AA");
    files.line_input(1);
    int16_t counts[7];
    for (int16_t& c : counts) c = leading_integer(files.line_input(1));
    d.M = counts[0], d.NS = counts[1], d.NS_2 = counts[3], d.NTS = counts[5], d.NG = counts[6];
    skip_to(files, 1, "输入各墩台节", 6);
    d.isup.redim(1, d.NS);
    for (int i = 1; i <= d.NS; ++i) files.input(1, d.isup(i));
    int16_t ignored = 0;
    for (int list = 0; list < 2; ++list) {
        skip_lines(files, 1, 2);
        for (int i = 1; i <= d.NS_2; ++i) files.input(1, ignored);
    }
    skip_lines(files, 1, 2);
    d.KTS.redim(1, d.M + 1);
    for (int i = 1; i <= d.M + 1; ++i) files.input(1, d.KTS(i));
    skip_to(files, 1, "各单元弧长 (LL(I),I", 14);
    d.LL.redim(1, d.M);
    for (int i = 1; i <= d.M; ++i) files.input(1, d.LL(i));
    d.XNODE.redim(1, d.M + 1);
    d.XNODE(1) = 0;
    for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
}

void read_section_kind() {
    PrestressData& d = data();
    vb::TextFiles files;
    open_input(files, ".0A4");
    d.SECTION = vb::Trim(vb::Left(files.line_input(1), 3));
    if (d.SECTION != "HOL") {
        d.NG_TRUE = d.NG;
        d.G_NUMBER.redim(1, d.NG_TRUE);
        for (int16_t i = 1; i <= d.NG_TRUE; ++i) d.G_NUMBER(i) = i;
        return;
    }
    files.line_input(1);
    const auto head = project::leading_numbers(files.line_input(1), 3);
    d.nhol = vb::CInt(head[1]);
    d.hol_mid = vb::CInt(head[2]);
    files.line_input(1);
    d.NG = static_cast<int16_t>(d.NG * (d.nhol + 1));
    d.NG_TRUE = static_cast<int16_t>(3 * (d.nhol + 1));
    d.G_NUMBER.redim(1, d.NG_TRUE);
    for (int i = 1; i <= d.NG_TRUE; ++i) files.input(1, d.G_NUMBER(i));
}

void read_station_count() {
    PrestressData& d = data();
    EditorState& e = editor();
    vb::TextFiles files;
    open_input(files, ".0A1");
    skip_to(files, 1, "IHH_M", 5);
    files.input(1, e.IHH_M);
    e.stations.assign(static_cast<size_t>(std::max<int>(e.IHH_M, 1)) + 1, 0.0);
    for (int i = 2; i <= e.IHH_M - 1; ++i) e.stations[i] = i - 1;
    if (e.IHH_M >= 1) e.stations[e.IHH_M] = d.XNODE(d.M + 1);
    trace("p2_cable  m+1=" + print_number(int32_t{d.M + 1}) + "    IHH_M=" + print_number(int32_t{e.IHH_M}));
}

void read_girder_depths() {
    PrestressData& d = data();
    vb::TextFiles files;
    open_input(files, ".002");
    d.HGIRDER.redim(1, d.NTS, 1, d.NG);
    double ignored = 0;
    const int skipped[] = {d.NG + 1, d.NG + 1, d.NG - 1, d.NG, d.NG, d.NG};
    for (int L = 1; L <= d.NTS; ++L) {
        skip_to(files, 1, "*=============", 14);
        skip_lines(files, 1, 4);
        for (int list = 0; list < 6; ++list) {
            if (list > 0) skip_lines(files, 1, 1);
            for (int i = 0; i < skipped[list]; ++i) files.input(1, ignored);
        }
        skip_lines(files, 1, 1);
        for (int i = 1; i <= d.NG; ++i) files.input(1, d.HGIRDER(L, i));
    }
    EditorState& e = editor();
    e.HMAX = 0;
    for (int L = 1; L <= d.NTS; ++L)
        for (int i = 1; i <= d.NG; ++i) e.HMAX = std::max(e.HMAX, d.HGIRDER(L, i));
}

}  // namespace

namespace {

// The structure files the editor reads.
const std::vector<std::string> kStructureFiles = {".0AA", ".0A4", ".0A1", ".002"};

}  // namespace

std::string unwritten_tendon_file(const std::string& path, const std::string& reason) {
    return " 钢索数据文件 " + path + " 无法写入，项目中的这个文件仍是上次保存的内容。\r\n" + reason;
}

void require_structure_unchanged() {
    require_unchanged(data(), editor().structure, "钢索数据", "钢索数据文件", "钢索输入");
}

void read_structure_files() {
    editor().structure = structure_stamp(data(), kStructureFiles);
    read_general_data();
    read_section_kind();
    read_station_count();
    read_girder_depths();
}

std::string tendon_file_misfit(const TendonFileState& state) {
    return tendon_file_misfit(state, data().M, data().NG_TRUE);
}

std::vector<std::string> changed_element_lengths(const TendonFileHead& head, const std::string& path) {
    const PrestressData& d = data();
    std::vector<double> entered, now;
    for (int i = 1; i <= head.M; ++i) entered.push_back(head.LL(i));
    for (int i = 1; i <= d.M; ++i) now.push_back(d.LL(i));
    const std::string lines = project::element_length_changes(entered, now);
    if (lines.empty()) return {};
    return {" 钢索数据文件 " + path + " 中的预应力钢索是按原来的主梁输入的，以下单元的长度已经改变：" + lines +
            "\r\n 钢索端点和控制点的节点号不变，其位置随新的单元长度改变；\r\n 请检查各钢索，以及按这些钢索输入的各施工阶段数据"};
}

std::vector<std::string> read_editor_tendon_file() {
    PrestressData& d = data();
    TendonData& t = d.tendons;
    EditorState& e = editor();
    std::vector<std::string> reports;
    vb::TextFiles files;
    const auto path = files::find_file(project_file(".02P"));
    files.open(files::native_path(path ? *path : project_file(".02P")), vb::OpenMode::Input, 2);
    TendonReader reader{files, 2};
    TendonFileState state;
    auto refuse_misfit = [&] {
        if (const std::string misfit = tendon_file_misfit(state); !misfit.empty())
            throw vb::FileError(damaged_file_message(".02P", misfit));
    };
    read_tendon_head(reader, state, t, [&](const TendonFileHead&) { refuse_misfit(); });
    refuse_misfit();
    reports = changed_element_lengths(state.head, path ? *path : project_file(".02P"));
    const int16_t G = d.SECTION == "HOL" ? d.NG_TRUE : std::max(d.NG, state.head.NG);
    t.size(t.NTENMAX, G);
    d.NTENREQ.redim(1, d.M + 1, 1, G);
    e.capacity = static_cast<int16_t>(t.NTENMAX + kExtraTendons);
    e.NGFILE = std::min(state.G, G);
    e.NTENFILE = state.last_count;
    for (int16_t jg = 1; jg < e.NGFILE; ++jg) read_girder_tendons(reader, t, d.XNODE, jg, reports);
    if (e.NGFILE >= 1) read_girder_tendons(reader, t, d.XNODE, e.NGFILE, reports, e.NTENFILE);
    e.KFILE = e.NGFILE == d.NG_TRUE && t.NTEN(d.NG_TRUE) == e.NTENFILE ? 2 : 1;
    e.kept_girders = e.NGFILE;
    e.kept_last = e.NGFILE >= 1 ? t.NTEN(e.NGFILE) : int16_t{0};
    return reports;
}

void start_new_tendon_input() {
    PrestressData& d = data();
    TendonData& t = d.tendons;
    EditorState& e = editor();
    e.KFILE = 0;
    e.kept_girders = 0;
    e.kept_last = 0;
    t.size(t.NTENMAX, d.NG_TRUE);
    d.NTENREQ.redim(1, d.M + 1, 1, d.NG_TRUE);
    e.capacity = static_cast<int16_t>(t.NTENMAX + kExtraTendons);
}

void start_at_first_girder() {
    TendonData& t = data().tendons;
    t.NGIN = 1;
    t.KLAYOUT(1) = 1;
    t.k = 1;
    editor().NGLAST = 0;
}

std::string hollow_slab_message() {
    const PrestressData& d = data();
    const int n = d.nhol + 1;
    auto list = [&](int from) {
        std::string s;
        for (int i = from; i < from + n; ++i) s += vb::Format(int32_t{d.G_NUMBER(i)}, "##") + "  ";
        return s;
    };
    const std::string nl = "\r\n";
    return "    本桥为预制空心板梁" + nl + nl +
           "    为减少预应力计算的工作量，程序只对左边板、右边板和用户指定的一个" + nl +
           "中间空心板进行预应力计算。其它中间空心板的配索、配筋，应与所计算的中间空心" + nl + "板相同。" + nl +
           "    本桥的每个空心板有 " + vb::Str(int32_t{d.nhol}) + " 个洞、 " + vb::Str(int32_t{n}) + " 个主梁。" + nl + nl +
           "    因此，程序将只对 3 个空心板的 " + vb::Str(int32_t{d.NG_TRUE}) + " 个主梁进行预应力钢索输入和力学效应分析" + nl +
           "    其中：前面 " + vb::Str(int32_t{n}) + " 个主梁属于左边空心板，板号为  1， 主梁号为 " + list(1) + nl +
           "          中间 " + vb::Str(int32_t{n}) + " 个主梁属于中间空心板，板号为 " + vb::Str(int32_t{d.hol_mid}) +
           "， 主梁号为 " + list(n + 1) + nl +
           "          后面 " + vb::Str(int32_t{n}) + " 个主梁属于右边空心板，板号为 " + vb::Str(int32_t{d.NG / n}) +
           "， 主梁号为 " + list(2 * n + 1) + nl;
}

void read_required_counts() {
    PrestressData& d = data();
    const int sections = d.M + 1;
    for (int g = 1; g <= d.NTENREQ.ubound(2); ++g)
        for (int i = 1; i <= d.NTENREQ.ubound(1); ++i) d.NTENREQ(i, g) = 0;
    const auto records = project_records(".MIN");
    if (!records) return;
    const int lines_per_table = (sections + 9) / 10;
    IntArray values;
    values.redim(1, 60);
    int16_t count = 0;
    size_t at = 0;
    for (int g = 1; g <= d.NG_TRUE; ++g) {
        while (at < records->size() && vb::Left(vb::LTrim((*records)[at]), 8) != "各截面所需束数(") ++at;
        if (at >= records->size()) break;
        at += 2;
        for (int b = 0; b < lines_per_table && at < records->size(); ++b, ++at) {
            input_int_list(vb::Mid((*records)[at], 9, 60), count, values);
            const int taken = b == lines_per_table - 1 ? sections - 10 * b : 10;
            for (int j = 1; j <= taken; ++j) d.NTENREQ(10 * b + j, g) = values(j);
        }
    }
    for (int g = 1; g <= d.NG_TRUE; ++g) {
        std::vector<int16_t> section(static_cast<size_t>(sections) + 1);
        for (int i = 1; i <= sections; ++i) section[i] = d.NTENREQ(i, g);
        for (int i = 1; i <= d.M; ++i) d.NTENREQ(i, g) = std::min(section[i], section[i + 1]);
    }
}

TendonFileHead tendon_file_head() {
    const PrestressData& d = data();
    TendonFileHead head;
    head.M = d.M;
    head.NG = d.NG;
    head.HMAX = editor().HMAX;
    head.LL = d.LL;
    return head;
}

bool save_tendons_on_the_way(int16_t jg, int16_t count) {
    TendonData& t = data().tendons;
    EditorState& e = editor();
    require_structure_unchanged();
    if (jg > e.kept_girders || (jg == e.kept_girders && count > e.kept_last)) {
        e.kept_girders = jg;
        e.kept_last = count;
    }
    const int16_t G = e.kept_girders;
    const std::string path = project_file(".02P");
    try {
        DepthRows depths;
        if (const std::string fault = tendon_files_fault(depths); !fault.empty()) throw vb::FileError(fault);
        // Written aside first: files that would come out as they are stay untouched.
        const files::TempFolder folder("dalmetorn");
        const std::string aside = folder / "tendons";
        if (e.kept_last >= t.NTEN(G)) {
            if (!rejected_tendons_dropped(1, G)) return false;
            write_tendon_file(aside, tendon_file_head(), t, G, tendon_exam());
            e.kept_last = t.NTEN(G);
        } else {
            if (!rejected_tendons_dropped(1, static_cast<int16_t>(G - 1))) return false;
            write_tendon_file_to_tendon(aside, tendon_file_head(), t, G, e.kept_last, tendon_exam());
        }
        // The engines get the tendons the file holds: none of the girders not yet entered, and
        // of girder G those up to this place.
        TendonData saved = t;
        saved.NTEN(G) = e.kept_last;
        for (int16_t g = static_cast<int16_t>(G + 1); g <= saved.girders(); ++g) saved.NTEN(g) = 0;
        if (put_tendon_files(folder.read("tendons"), std::move(saved), depths, true)) restamp(data(), e.structure, ".02P");
    } catch (const files::ReplaceError& x) {
        throw vb::FileError(project::files_not_replaced(x, "钢索数据文件没有保存"));
    } catch (const files::FileError& x) {
        throw vb::FileError(unwritten_tendon_file(path, x.what()));
    } catch (const vb::FileError& x) {
        throw vb::FileError(unwritten_tendon_file(path, x.what()));
    }
    return true;
}

std::string tendon_state() {
    TendonData copy = data().tendons;
    const files::TempFolder folder("dalmetorn");
    write_tendon_file(folder / "tendons", tendon_file_head(), copy, copy.girders());
    return folder.read("tendons");
}

std::string tendon_name(int16_t jg, int16_t k) {
    return "主梁 " + vb::Str(int32_t{data().G_NUMBER(jg)}) + " 钢索 " + vb::Str(int32_t{k});
}

bool A_Cable_Exam(int16_t k, int16_t jg) {
    const TendonData& t = data().tendons;
    bool ok = true;
    const std::string pad = "                ";
    auto reject = [&](const std::string& heading, const std::vector<std::pair<std::string, double>>& values) {
        ok = false;
        trace("A_Cable_Exam:   " + heading);
        for (const auto& [label, value] : values) trace(pad + label + " =" + print_number(value));
        trace(pad + "I0=" + print_number(int32_t{0}));
    };
    if (t.ZANCHO(k, 2, jg) <= t.ZANCHO(k, 1, jg))
        reject("ZANCHO(k, 2, jg) <= ZANCHO(k, 1, jg)",
               {{"ZANCHO(k, 2, jg)", t.ZANCHO(k, 2, jg)}, {"ZANCHO(k, 1, jg)", t.ZANCHO(k, 1, jg)}});
    if (t.KMETHOD == kPolyline) {
        const int n = t.NNT(k, jg);
        for (int i = 1; i <= n; ++i) {
            const double next = i + 1;
            if (i == 1 && t.ZZ(k, 2, jg) <= t.ZANCHO(k, 1, jg))
                reject("ZZ(k, i + 1, jg) <= ZANCHO(k, 1, jg)",
                       {{"i + 1", next}, {"ZZ(k, i + 1, jg)", t.ZZ(k, 2, jg)}, {"ZANCHO(k, 1, jg)", t.ZANCHO(k, 1, jg)}});
            if (i > 1 && t.ZZ(k, i + 1, jg) <= t.ZZ(k, i, jg))
                reject("ZZ(k, i + 1, jg) <= ZZ(k, i, jg)",
                       {{"i + 1", next}, {"ZZ(k, i + 1, jg)", t.ZZ(k, i + 1, jg)}, {"ZZ(k, i, jg)", t.ZZ(k, i, jg)}});
            if (t.RRT(k, i + 1, jg) == 0 || t.TT(k, i + 1, jg) == 0)
                reject("RRT(k, i + 1, jg) = 0 Or TT(k, i + 1, jg) = 0",
                       {{"i + 1", next}, {"RRT(k, i + 1, jg)", t.RRT(k, i + 1, jg)}, {"TT(k, i + 1, jg)", t.TT(k, i + 1, jg)}});
        }
        if (t.ZANCHO(k, 2, jg) <= t.ZZ(k, n + 1, jg))
            reject("ZANCHO(k, 2, jg) <= ZZ(k, NNT(k, jg) + 1, jg)",
                   {{"ZANCHO(k, 2, jg)", t.ZANCHO(k, 2, jg)}, {"ZZ(k, NNT(k, jg) + 1, jg)", t.ZZ(k, n + 1, jg)}});
    }
    if (t.AY(k, jg) <= 0.0001) reject("AY(k, jg) <= 0.0001", {{"AY(k, jg)", t.AY(k, jg)}});
    const double forces = t.FANCHO(k, 1, jg) + t.FANCHO(k, 2, jg);
    if (forces <= 0.0001)
        reject("FANCHO(k, 2, jg) + FANCHO(k, 2, jg) <= 0.0001", {{"FANCHO(k, 1, jg) + FANCHO(k, 2, jg)", forces}});
    return ok;
}

namespace {

// Copies the record of tendon `from` into tendon `to` of girder jg: relation, ends, forces,
// area and the points the input method uses.
void copy_tendon(TendonData& t, int16_t from, int16_t fg, int16_t to, int16_t tg) {
    t.KTEN(to, tg) = t.KTEN(from, fg);
    t.Ntext7(to, tg) = t.Ntext7(from, fg);
    t.TR_flag(to, tg) = t.TR_flag(from, fg);
    for (int j = 1; j <= 4; ++j) t.ANCHO(to, j, tg) = t.ANCHO(from, j, fg);
    for (int j = 1; j <= 2; ++j) {
        t.ZANCHO(to, j, tg) = t.ZANCHO(from, j, fg);
        t.FANCHO(to, j, tg) = t.FANCHO(from, j, fg);
    }
    t.AY(to, tg) = t.AY(from, fg);
    t.inserted(to, tg) = t.inserted(from, fg);
    const int n = t.NNT(from, fg);
    t.NNT(to, tg) = static_cast<int16_t>(n);
    if (t.KMETHOD == kSpline) {
        for (int p = 1; p <= n; ++p) {
            t.KSECT(to, p, tg) = t.KSECT(from, p, fg);
            t.YY(to, p, tg) = t.YY(from, p, fg);
        }
    } else if (t.KMETHOD == kPolyline) {
        for (int p = 2; p <= n + 1; ++p) {
            t.ZZ(to, p, tg) = t.ZZ(from, p, fg);
            t.YY(to, p, tg) = t.YY(from, p, fg);
            t.RRT(to, p, tg) = t.RRT(from, p, fg);
            t.TT(to, p, tg) = t.TT(from, p, fg);
        }
        t.YY(to, 1, tg) = t.YY(from, 1, fg);
        t.YY(to, n + 2, tg) = t.YY(from, n + 2, fg);
    }
}

// Z of a node; a node number outside the girder (points not entered yet) gives 0.
double node_z(int node) {
    const PrestressData& d = data();
    return node >= 1 && node <= d.M + 1 ? d.XNODE(node) : 0.0;
}

bool related(const TendonData& t, int16_t i, int16_t jg) { return t.KTEN(i, jg) == kSymmetric || t.KTEN(i, jg) == kSame; }

}  // namespace

void Cable_Delete(int16_t k, int16_t jg) {
    TendonData& t = data().tendons;
    for (int16_t i = k; i <= t.NTEN(jg) - 1; ++i) copy_tendon(t, static_cast<int16_t>(i + 1), jg, i, jg);
    --t.NTEN(jg);
    EditorState& e = editor();
    if (jg == e.kept_girders && k <= e.kept_last) --e.kept_last;
    for (int16_t i = 1; i <= t.NTEN(jg); ++i) {
        if (!related(t, i, jg)) continue;
        if (t.Ntext7(i, jg) == k) {
            t.KTEN(i, jg) = kUnique;
            t.Ntext7(i, jg) = t.NNT(i, jg);
        } else if (t.Ntext7(i, jg) > k) {
            --t.Ntext7(i, jg);
        }
    }
}

TendonExam tendon_exam() {
    return {.accept = [](int16_t k, int16_t jg) { return A_Cable_Exam(k, jg); },
            .remove = [](int16_t k, int16_t jg) { Cable_Delete(k, jg); }};
}

bool rejected_tendons_dropped(int16_t first, int16_t last) {
    TendonData& t = data().tendons;
    std::vector<std::pair<int16_t, int16_t>> rejected;
    for (int16_t jg = first; jg <= last; ++jg)
        for (int16_t k = 1; k <= t.NTEN(jg); ++k)
            if (!A_Cable_Exam(k, jg)) rejected.emplace_back(jg, k);
    if (rejected.empty()) return true;
    std::string text = "以下钢索数据严重不完整或错误：";
    for (const auto& [jg, k] : rejected) text += "\r\n" + tendon_name(jg, k);
    text += "\r\n\r\n是否删除这些钢索？（删除后其后各钢索的编号均减少）\r\n"
            "选择 [No]，钢索保留，钢索数据文件没有改写，请修改补充这些钢索的数据";
    if (forms::MsgBox(text, forms::vbYesNo | forms::vbDefaultButton2, "删除钢索？") != forms::vbYes) return false;
    // From the last one back, so that the numbers still to delete do not move.
    for (auto it = rejected.rbegin(); it != rejected.rend(); ++it) Cable_Delete(it->second, it->first);
    return true;
}

bool Cable_compare(int16_t jg_1, int16_t jg) {
    const TendonData& t = data().tendons;
    auto differs = [&](const std::string& text) {
        trace("Cable_compare(jg_1,jg)   jg_1,jg = " + print_number(int32_t{jg_1}) + print_number(int32_t{jg}));
        trace(text);
        return false;
    };
    if (t.NTEN(jg_1) != t.NTEN(jg)) {
        trace("NTEN(jg_1) <> NTEN(jg)");
        return false;
    }
    for (int16_t i = 1; i <= t.NTEN(jg); ++i) {
        if (t.KTEN(i, jg_1) != t.KTEN(i, jg)) return differs("KTEN(i, jg_1) <> KTEN(i, jg)");
        if (t.Ntext7(i, jg_1) != t.Ntext7(i, jg)) return differs("Ntext7(i, jg_1) <> Ntext7(i, jg)");
        for (int j = 1; j <= 4; ++j)
            if (t.ANCHO(i, j, jg_1) != t.ANCHO(i, j, jg))
                return differs("ANCHO(i, j, jg_1) <> ANCHO(i, j, jg) J=" + print_number(int32_t{j}));
        for (int j = 1; j <= 2; ++j) {
            if (std::abs(t.FANCHO(i, j, jg_1) - t.FANCHO(i, j, jg)) > 0.001)
                return differs("Abs(FANCHO(i, j, jg_1) - FANCHO(i, j, jg)) > 0.001 J=" + print_number(int32_t{j}));
            if (std::abs(t.ZANCHO(i, j, jg_1) - t.ZANCHO(i, j, jg)) > 0.001)
                return differs("Abs(ZANCHO(i, j, jg_1) - ZANCHO(i, j, jg)) > 0.001 J=" + print_number(int32_t{j}));
        }
        if (std::abs(t.AY(i, jg_1) - t.AY(i, jg)) > 0.001) return differs("Abs(AY(i, jg_1) - AY(i, jg)) > 0.001");
        if (t.NNT(i, jg_1) != t.NNT(i, jg)) return differs("NNT(i, jg_1) <> NNT(i, jg)");
        const int n = t.NNT(i, jg);
        for (int j = 1; j <= n; ++j) {
            if (std::abs(t.ZZ(i, j + 1, jg_1) - t.ZZ(i, j + 1, jg)) > 0.001)
                return differs("ZZ(i, j + 1, jg_1) <> ZZ(i, j + 1, jg)");
            if (std::abs(t.YY(i, j + 1, jg_1) - t.YY(i, j + 1, jg)) > 0.00001)
                return differs("Abs(YY(i, j, jg_1) - YY(i, j, jg)) > 0.00001");
        }
        if (std::abs(t.YY(i, 1, jg_1) - t.YY(i, 1, jg)) > 0.00001) return differs("Abs(YY(i, 1, jg_1) - YY(i, 1, jg)) > 0.00001");
        if (std::abs(t.YY(i, n + 2, jg_1) - t.YY(i, n + 2, jg)) > 0.00001)
            return differs("Abs(YY(i, NNT(i, jg_1) + 2, jg_1) - YY(i, NNT(i, jg) + 2, jg)) > 0.00001");
        if (t.KMETHOD != kPolyline) continue;
        for (int j = 1; j <= n; ++j) {
            if (std::abs(t.RRT(i, j + 1, jg_1) - t.RRT(i, j + 1, jg)) > 0.1) {
                trace("Cable_compare(jg_1,jg)   jg_1,jg = " + print_number(int32_t{jg_1}) + print_number(int32_t{jg}) +
                      "  i=" + print_number(int32_t{i}) + "  j=" + print_number(int32_t{j}));
                trace("RRT(i, j + 1, jg_1) =" + print_number(t.RRT(i, j + 1, jg_1)));
                trace("RRT(i, j + 1, jg) =" + print_number(t.RRT(i, j + 1, jg)));
                trace("Abs(RRT(i, j + 1, jg_1) - RRT(i, j + 1, jg)) > 0.1");
                return false;
            }
            if (std::abs(t.TT(i, j + 1, jg_1) - t.TT(i, j + 1, jg)) > 0.01)
                return differs("Abs(TT(i, j + 1, jg_1) - TT(i, j + 1, jg)) > 0.01");
        }
    }
    return true;
}

void copy_girder_tendons(int16_t from, int16_t to) {
    TendonData& t = data().tendons;
    t.NTEN(to) = t.NTEN(from);
    for (t.k = 1; t.k <= t.NTEN(to); ++t.k) {
        copy_tendon(t, t.k, from, t.k, to);
        t.N_C_Error2(t.k, to) = t.N_C_Error2(t.k, from);
    }
}

bool insert_tendon_after(int16_t k, int16_t jg) {
    TendonData& t = data().tendons;
    if (t.NTENMAX + 1 > editor().capacity || t.NTEN(jg) + 1 > t.slots()) return false;
    for (int16_t i = t.NTEN(jg); i >= k + 1; --i) copy_tendon(t, i, jg, static_cast<int16_t>(i + 1), jg);
    ++t.NTEN(jg);
    if (t.NTEN(jg) > t.NTENMAX) t.NTENMAX = t.NTEN(jg);
    for (int16_t i = 1; i <= t.NTEN(jg); ++i)
        if (related(t, i, jg) && t.Ntext7(i, jg) > k) ++t.Ntext7(i, jg);
    t.inserted(k + 1, jg) = 1;
    KADDED = true;
    EditorState& e = editor();
    if (jg == e.kept_girders && k < e.kept_last) ++e.kept_last;
    return true;
}

void confirm_tendon_shape(int16_t k, int16_t jg) {
    TendonData& t = data().tendons;
    if (t.NTENIN(jg) < k) t.NTENIN(jg) = k;
    t.inserted(k, jg) = 0;
}

std::vector<std::pair<int16_t, int16_t>> unentered_tendons(int16_t first, int16_t last) {
    const TendonData& t = data().tendons;
    std::vector<std::pair<int16_t, int16_t>> found;
    for (int16_t jg = first; jg <= last; ++jg)
        for (int16_t k = 1; k <= t.NTEN(jg); ++k)
            if (t.inserted(k, jg)) found.emplace_back(jg, k);
    return found;
}

std::string unentered_tendons_message(const std::vector<std::pair<int16_t, int16_t>>& tendons) {
    std::string text = "以下新增钢索的数据尚未输入：";
    for (const auto& [jg, k] : tendons) text += "\r\n" + tendon_name(jg, k);
    return text + "\r\n请输入并确定这些钢索的数据，或者点选[撤消当前钢索]将其撤消";
}

void check_tendon_ends(int16_t k, int16_t jg) {
    const TendonData& t = data().tendons;
    EditorState& e = editor();
    const int32_t last = data().M + 1;
    e.CABLE_ERR1 = 0;
    e.CABLE_FLAG1 = {};
    if (t.ANCHO(k, 1, jg) < 1) {
        e.CABLE_ERR1 = 1, e.CABLE_FLAG1[1] = 1;
        trace(" 001 --- 01");
    }
    if (t.ANCHO(k, 2, jg) > last) {
        trace(" ANCHO(k, 2, jg)=" + print_number(I(t.ANCHO(k, 2, jg))) + "   (M + 1) =" + print_number(last));
        e.CABLE_ERR1 = 1, e.CABLE_FLAG1[2] = 1;
        trace(" 001 --- 02");
        trace("k=" + print_number(I(k)) + "  ANCHO(k, 2, jg)=" + print_number(I(t.ANCHO(k, 2, jg))));
    }
    if (t.ANCHO(k, 1, jg) >= t.ANCHO(k, 2, jg)) {
        e.CABLE_ERR1 = 1, e.CABLE_FLAG1[3] = 1;
        trace(" 001 --- 03");
        trace("k=" + print_number(I(k)) + "   ANCHO(k, 1, jg)=" + print_number(I(t.ANCHO(k, 1, jg))));
        trace("k=" + print_number(I(k)) + "   ANCHO(k, 2, jg)=" + print_number(I(t.ANCHO(k, 2, jg))));
    }
}

void CABLE_TEST2(int16_t k, int16_t jg) {
    TendonData& t = data().tendons;
    EditorState& e = editor();
    e.CABLE_ERR2 = 0;
    e.CABLE_FLAG2 = {};
    if (t.KMETHOD != kPolyline) return;
    trace("CABLE_TEST2   k=" + print_number(I(k)) + "  jg=" + print_number(I(jg)));
    const int n = t.NNT(k, jg);
    int16_t& faults = t.N_C_Error2(k, jg);
    faults = 0;
    auto fault = [&](int kind, const std::string& line) {
        ++faults;
        e.CABLE_FLAG2[kind] = 1;
        trace(line);
    };
    enum { kOutside = 1, kOrder = 2, kRightEnd = 3, kArc = 4, kOverlap = 5 };
    for (int i = 1; i <= n; ++i) {
        if (t.ZZ(k, i + 1, jg) <= 0.01) fault(kOutside, "i=   ZZ(k, i + 1, jg) <= 0.01  ");
        if (t.TR_flag(k, jg) == "R" && t.RRT(k, i + 1, jg) <= 0.01) fault(kArc, "i=   RRT(k, i + 1, jg) <= 0.01  ");
        if (t.TR_flag(k, jg) == "T" && t.TT(k, i + 1, jg) <= 0.01) fault(kArc, "i=   TT(k, i + 1, jg) <= 0.01  ");
    }
    if (t.ANCHO(k, 1, jg) <= 0) fault(kOutside, "   ANCHO(k, 1, jg) <= 0  ");
    if (t.KTEN(k, jg) != kSelfSymmetric && t.ANCHO(k, 2, jg) <= 0) fault(kOutside, "   ANCHO(k, 2, jg) <= 0  ");
    if (t.ANCHO(k, 1, jg) >= t.ANCHO(k, 2, jg)) fault(kOrder, "   ANCHO(k, 1, jg) >= ANCHO(k, 2, jg) ");
    for (int i = 1; i <= n; ++i) {
        const std::string at = "i=" + print_number(int32_t{i});
        if (i == 1) {
            if (t.ZZ(k, 2, jg) <= t.ZANCHO(k, 1, jg)) fault(kOutside, at + "  ZZ(k, i + 1, jg) <= ZANCHO(k, 1, jg)");
        } else if (i == n) {
            if (t.ZZ(k, i + 1, jg) >= t.ZANCHO(k, 2, jg)) fault(kRightEnd, at + "  ZZ(k, i + 1, jg) >= ZANCHO(k, 2, jg)");
        } else if (t.ZZ(k, i + 1, jg) <= t.ZZ(k, i, jg)) {
            fault(kOrder, at + "  ZZ(k, i + 1, jg) <= ZZ(k, i, jg) ");
        }
    }
    // The bends of points in order between the ends must fit on their legs: each arc begins
    // where the one before it ends, or later, and the last ends before the right end. A bend whose tangent lengths overrun its legs
    // would turn the tendon less than its legs do, so that it could not be laid as drawn.
    const auto z = [&](int p) { return p == 1 ? t.ZANCHO(k, 1, jg) : p == n + 2 ? t.ZANCHO(k, 2, jg) : t.ZZ(k, p, jg); };
    bool ascending = true;
    for (int p = 1; p <= n + 1; ++p) ascending = ascending && z(p) < z(p + 1);
    if (faults == 0 && ascending) {
        double end = z(1);
        for (int j = 2; j <= n + 1; ++j) {
            const Three Z = {0, z(j - 1), z(j), z(j + 1)}, Y = {0, t.YY(k, j - 1, jg), t.YY(k, j, jg), t.YY(k, j + 1, jg)};
            Bend bend;
            if (t.TR_flag(k, jg) == "T")
                polyline_leg_geometry(Z, Y, t.TT(k, j, jg), bend);
            else
                polyline_arc_points(Z, Y, t.RRT(k, j, jg), bend);
            if (bend.ZARC[1] < end - 0.01)
                fault(kOverlap, "i=" + print_number(int32_t{j - 1}) + "  ZARC(1) < " + print_number(end));
            end = bend.ZARC[9];
        }
        if (n >= 1 && end > z(n + 2) + 0.01) fault(kOverlap, "i=" + print_number(int32_t{n}) + "  ZARC(9) > ZANCHO(k, 2, jg)");
    }
    e.CABLE_ERR2 = faults;
    trace("N_C_Error2=" + print_number(I(faults)));
}

void CABLE_TEST3(int16_t k, int16_t jg) {
    const TendonData& t = data().tendons;
    EditorState& e = editor();
    e.CABLE_ERR3 = 0;
    if (t.KTEN(k, jg) == kUnique) return;
    e.CABLE_FLAG3 = {};
    if (t.KMETHOD != kSpline) return;
    const int16_t N7 = t.Ntext7(k, jg);
    const int n = t.NNT(k, jg);
    auto Zk = [&](int p) { return node_z(t.KSECT(k, p, jg)); };
    auto flag = [&](int group, int check) { e.CABLE_ERR3 = 1, e.CABLE_FLAG3[group][check] = 1; };
    auto P = [](double v) { return print_number(v); };
    auto Pi = [](int v) { return print_number(int32_t{v}); };
    if (t.KTEN(k, jg) == kSelfSymmetric) {
        for (int p = 2; p <= n; ++p) {
            const double a = Zk(p) - Zk(p - 1), b = Zk(n - p + 2) - Zk(n - p + 1);
            if (std::abs(a - b) <= 0.01) continue;
            flag(5, 1);
            trace("不自身对称：");
            trace("j2 j1=" + Pi(t.KSECT(k, p, jg)) + Pi(t.KSECT(k, p - 1, jg)));
            trace("Z(j2) Z(j1) Z(j2) - Z(j1)=" + P(Zk(p)) + P(Zk(p - 1)) + P(a));
            trace("jj2 jj1=" + Pi(t.KSECT(k, n - p + 2, jg)) + Pi(t.KSECT(k, n - p + 1, jg)));
            trace("Z(jj2) Z(jj1) Z(jj2) - Z(jj1)=" + P(Zk(n - p + 2)) + P(Zk(n - p + 1)) + P(b));
        }
        for (int p = 1; p <= n; ++p) {
            if (std::abs(t.YY(k, p, jg) - t.YY(k, n - p + 1, jg)) <= 0.01) continue;
            flag(5, 2);
            trace("不自身对称：");
            trace("j=" + Pi(p));
            trace("YY(k, j, jg)" + P(t.YY(k, p, jg)) + "  YY(k, NNTK - j + 1, jg)=" + P(t.YY(k, n - p + 1, jg)));
        }
        return;
    }
    if (N7 < 1 || N7 > t.slots()) return;
    const bool mirrored = t.KTEN(k, jg) == kSymmetric;
    const int group = mirrored ? 1 : 3;
    const std::string title = mirrored ? "不对称：" : "不相同：";
    const int nr = t.NNT(N7, jg);
    auto Zr = [&](int p) { return node_z(t.KSECT(N7, p, jg)); };
    // Only the positions both tendons have are compared; a differing count is its own fault.
    const int both = std::min(n, nr);
    if (n >= 1 && nr >= 1 && std::abs((Zk(n) - Zk(1)) - (Zr(nr) - Zr(1))) > 0.01) {
        flag(group, 1);
        trace(title);
        trace("j2 j1=" + Pi(t.KSECT(k, n, jg)) + Pi(t.KSECT(k, 1, jg)));
        trace("Z(j2) Z(j1) Z(j2) - Z(j1)=" + P(Zk(n)) + P(Zk(1)) + P(Zk(n) - Zk(1)));
        trace("jj2 jj1=" + Pi(t.KSECT(N7, nr, jg)) + Pi(t.KSECT(N7, 1, jg)));
        trace("Z(jj2) Z(jj1) Z(jj2) - Z(jj1)=" + P(Zr(nr)) + P(Zr(1)) + P(Zr(nr) - Zr(1)));
    }
    if (nr != n) flag(group, 2);
    for (int p = 2; p <= both; ++p) {
        const int q = mirrored ? nr - p + 1 : p;
        const double a = Zk(p) - Zk(1);
        const double b = mirrored ? Zr(nr) - Zr(q) : Zr(p) - Zr(1);
        if (std::abs(a - b) <= 0.01) continue;
        flag(group, 3);
        trace(title);
        trace("j=" + Pi(p));
        trace("Z2  Z1  Z2-Z1=" + P(Zk(p)) + P(Zk(1)) + P(a));
        trace(mirrored ? "Z22  Z12  Z22-Z12=" + P(Zr(nr)) + P(Zr(q)) + P(b)
                       : "Z22  Z12  Z22-Z12=" + P(Zr(p)) + P(Zr(1)) + P(b));
    }
    for (int p = 1; p <= both; ++p) {
        const int q = mirrored ? nr - p + 1 : p;
        if (std::abs(t.YY(k, p, jg) - t.YY(N7, q, jg)) <= 0.01) continue;
        flag(group, 4);
        trace(title);
        trace("j=" + Pi(p));
        trace(mirrored ? "YY(k, j, jg)" + P(t.YY(k, p, jg)) + "   YY(N7, NNT(N7, jg) - j + 1, jg)=" + P(t.YY(N7, q, jg))
                       : "YY(k, j, jg)" + P(t.YY(k, p, jg)) + "  YY(N7, j, jg)=" + P(t.YY(N7, q, jg)));
    }
}

std::string spline_points_fault(int16_t k, int16_t jg) {
    const TendonData& t = data().tendons;
    if (t.KMETHOD != kSpline) return "";
    const int n = t.NNT(k, jg);
    const std::string who = tendon_name(jg, k);
    if (n < 2) return who + " 的控制点不足 2 个";
    for (int p = 1; p <= n; ++p)
        if (t.KSECT(k, p, jg) < 1 || t.KSECT(k, p, jg) > data().M + 1)
            return who + " 的控制点节点号不在 1 至" + vb::Str(int32_t{data().M + 1}) + " 之间";
    if (t.KSECT(k, 1, jg) != t.ANCHO(k, 1, jg)) return who + " 的第一个控制点不在左端节点上";
    if (t.KSECT(k, n, jg) != t.ANCHO(k, 2, jg)) return who + " 的最后一个控制点不在右端节点上";
    for (int p = 2; p <= n; ++p)
        if (t.KSECT(k, p, jg) <= t.KSECT(k, p - 1, jg)) return who + " 的控制点节点号没有逐个增大";
    return "";
}

std::string derive_from_reference(int16_t k, int16_t jg, int16_t r, int16_t left_node) {
    const PrestressData& d = data();
    TendonData& t = data().tendons;
    const std::string nl = "\r\n";
    auto plain = [](int v) { return vb::CStr(int32_t{v}); };
    t.kref = r;
    t.NNT(k, jg) = t.NNT(r, jg);
    t.Ntext7(k, jg) = r;
    t.ANCHO(k, 1, jg) = left_node;
    const int right = t.ANCHO(r, 2, jg) + left_node - t.ANCHO(r, 1, jg);
    t.ANCHO(k, 2, jg) = static_cast<int16_t>(right);
    if (right > d.M + 1 || right < 1 || left_node < 1 || left_node > d.M + 1)
        return "以截面 " + plain(left_node) + " 为左端点不可能布置与以有钢索 " + plain(r) + " 形状相同或对称的钢索" + nl + "请重新作出选择";
    t.ZANCHO(k, 1, jg) = d.XNODE(t.ANCHO(k, 1, jg));
    t.ZANCHO(k, 2, jg) = d.XNODE(t.ANCHO(k, 2, jg));
    if (t.KMETHOD == kPolyline) {
        const double Lr = t.ZANCHO(r, 2, jg) - t.ZANCHO(r, 1, jg), Lk = t.ZANCHO(k, 2, jg) - t.ZANCHO(k, 1, jg);
        if (std::abs(Lr - Lk) > 0.01)
            return "参照钢索位于截面 " + plain(t.ANCHO(r, 1, jg)) + " 至 " + plain(t.ANCHO(r, 2, jg)) + " 之间，沿桥梁中线长度为" +
                   vb::CStr(Lr) + nl + "新增钢索将位于截面 " + plain(t.ANCHO(k, 1, jg)) + " 至 " + plain(t.ANCHO(k, 2, jg)) +
                   " 之间，沿桥梁中线长度为" + vb::CStr(Lk) + nl + "这两个长度不相等" + nl +
                   "因此，这两个截面范围内，不能布置对称或相同钢索" + nl + "请重新作出选择";
    } else {
        const bool mirrored = t.KTEN(k, jg) == kSymmetric;
        for (int i = t.ANCHO(k, 1, jg); i <= t.ANCHO(k, 2, jg) - 1; ++i) {
            const int j = mirrored ? t.ANCHO(k, 1, jg) + t.ANCHO(r, 2, jg) - i : i + t.ANCHO(r, 1, jg) - t.ANCHO(k, 1, jg);
            const double own = d.XNODE(i + 1) - d.XNODE(i);
            const double other = mirrored ? d.XNODE(j) - d.XNODE(j - 1) : d.XNODE(j + 1) - d.XNODE(j);
            if (std::abs(own - other) <= 0.01) continue;
            if (mirrored)
                return "钢索 " + vb::Str(int32_t{k}) + " 长度覆盖范围的梁单元长度" + nl + "与参照钢索 " + vb::Str(int32_t{r}) +
                       " 长度覆盖范围的梁单元长度" + nl + "不对称" + nl + "这两个长度范围内，不能用样条法布置对称钢索" + nl + nl +
                       "请修改本钢索的左端点截面号" + nl + "或者修改参照钢索号" + nl + "或者取消[本钢索与已有钢索形状对称]选择";
            return "钢索 " + vb::Str(int32_t{k}) + " 与参照钢索 " + vb::Str(int32_t{r}) + " 各自长度覆盖范围的梁单元长度不对应相等" + nl +
                   "这两个长度范围内，不能用样条法布置相同钢索" + nl + nl + "请修改本钢索的左端点截面号" + nl + "或者修改参照钢索号" +
                   nl + "或者取消[本钢索与已有钢索形状相同]选择";
        }
    }
    if (t.KMETHOD == kSpline)
        apply_tendon_symmetry_ends(t.KTEN(k, jg));
    else
        apply_tendon_symmetry_points(t.KTEN(k, jg));
    t.inserted(k, jg) = 0;
    return "";
}

bool integer_of(const std::string& text, int16_t& value) {
    double v = 0;
    try {
        v = vb::round_half_even(vb::Val(text));
    } catch (const vb::OverflowError&) {
        return false;
    }
    if (!(v >= -32768 && v <= 32767)) return false;
    value = static_cast<int16_t>(v);
    return true;
}

}  // namespace dalmetorn
