#include "project/text_extract.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace project {
namespace {

constexpr size_t kMaxSections = 200;
constexpr size_t kMaxGirders = 40;
constexpr int kFile = 1;

// ---- Project data ----

void read_counts(const std::string& path, ExtractProject& p) {
    const GeneralCounts counts = read_general_counts(path);
    p.NS = counts.NS;
    p.NS_2 = counts.NS_2;
    p.NG = counts.NG;
}

// .LD1: the section count from column 19 of its third record, then the pairs of section
// number and span after the line that contains "((INF(I".
void read_sections(const std::string& path, ExtractProject& p) {
    vb::TextFiles files;
    open_project_file(files, path, kFile);
    files.line_input(kFile);
    files.line_input(kFile);
    const auto count = static_cast<size_t>(std::max(0.0, vb::Val(vb::Trim(vb::Mid(files.line_input(kFile), 19)))));
    while (files.line_input(kFile).find("((INF(I") == std::string::npos) {
    }
    for (size_t i = 0; i < std::min(count, kMaxSections); ++i) {
        int16_t section = 0, other = 0;
        files.input(kFile, section, other);
        p.sections.push_back(section);
    }
}

// .0A4: the section kind, and for hollow slabs the girder numbers it lists.
void read_girders(const std::string& path, ExtractProject& p) {
    vb::TextFiles files;
    open_project_file(files, path, kFile);
    p.section_kind = vb::Left(files.line_input(kFile), 3);
    if (p.section_kind == "HOL") {
        files.line_input(kFile);
        int16_t ng = 0, nhol = 0;
        files.input(kFile, ng, nhol);
        files.line_input(kFile);
        files.line_input(kFile);
        p.NG = static_cast<int16_t>(ng * (nhol + 1));
        for (int i = 0; i < 3 * (nhol + 1) && p.girders.size() < kMaxGirders; ++i) {
            int16_t girder = 0;
            files.input(kFile, girder);
            p.girders.push_back(girder);
        }
    }
}

// .0P5: NSTAGE and KDECK, the first and third items of the second record.
void read_stages(const std::string& path, ExtractProject& p) {
    if (!files::path_exists(path)) return;
    vb::TextFiles files;
    open_project_file(files, path, kFile);
    files.line_input(kFile);
    int16_t second = 0;
    files.input(kFile, p.NSTAGE, second, p.KDECK);
}

// ---- Line tests ----

bool begins(std::string_view line, std::string_view text) { return vb::LTrim(line).starts_with(text); }
bool raw_begins(std::string_view line, std::string_view text) { return line.starts_with(text); }

// The girder or stage number that a heading carries after its leading text: the integer that
// follows once blanks are skipped ("主梁号=     2" -> 2, "主梁  3      @@@" -> 3); 0 when none.
int32_t number_after(std::string_view line, std::string_view lead) {
    const std::string trimmed = vb::LTrim(line);
    std::string_view rest = std::string_view(trimmed).substr(std::min(trimmed.size(), lead.size()));
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
    int32_t number = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return number;
}

// Reading a result file line by line, as the viewer's rules walk it.
class Walk {
public:
    explicit Walk(const std::vector<std::string>& lines) : lines_(lines) {}
    bool done() const { return i_ >= lines_.size(); }
    const std::string& next() { return lines_[i_++]; }
    // Shows the next n lines (fewer at the end of the file).
    void show(size_t n) {
        for (size_t k = 0; k < n && !done(); ++k) out.push_back(next());
    }
    void skip(size_t n) { i_ = std::min(lines_.size(), i_ + n); }
    size_t at() const { return i_; }
    void rewind(size_t at) { i_ = at; }
    // Reads on to the count-th line that passes the test; false at the end of the file.
    template <class Test>
    bool find(int32_t count, Test test) {
        for (int32_t found = 0; !done();) {
            if (test(lines_[i_]) && ++found >= count) return true;
            ++i_;
        }
        return false;
    }
    // Shows lines up to, not including, the next line that passes the test.
    template <class Test>
    void show_until(Test test) {
        while (!done() && !test(lines_[i_])) out.push_back(next());
    }
    std::vector<std::string> out;

private:
    const std::vector<std::string>& lines_;
    size_t i_ = 0;
};

auto beginning(std::string_view text) {
    return [text](const std::string& line) { return begins(line, text); };
}

constexpr std::string_view kGirderHeading = "主  梁  号  =";

void combination(Walk& w, int64_t block) {
    w.show(19);
    const int64_t first = std::max<int64_t>(19, 18 + 27 * block);   // 0-based record index
    w.skip(static_cast<size_t>(std::max<int64_t>(0, first - 19)));
    w.show(27);
}

// Single actions before combination: the block whose separator record names the girder by its
// number and the section after its "=" ("=====...=   2   5", as the combination engines write
// it), up to the next separator.
void single_actions(Walk& w, const ExtractChoice& c) {
    auto separator = [](const std::string& line) { return raw_begins(line, "=========="); };
    while (w.find(1, separator)) {
        const std::string& line = w.next();
        const auto numbers =
            vb::parse_number_list(line.substr(std::min(line.size(), line.find_first_not_of('='))), {.empty_first_item = false}).values;
        if (numbers.size() >= 2 && numbers[0] == c.G && numbers[1] == c.S) {
            w.show_until(separator);
            return;
        }
    }
}

void pier(Walk& w, const ExtractProject& p, const ExtractChoice& c) {
    w.show(static_cast<size_t>(std::max(0, 2 * p.NS_2 + 38)));
    w.out.emplace_back();
    auto title = [](const std::string& line) { return raw_begins(line, " @@@@@@@@@"); };
    if (!w.find(c.n, title)) return;
    w.next();
    w.show_until(title);
}

// The deflection summary: its heading line of "@" is the first one that is not a pier title
// (a pier title begins with one blank and the "@" line).
void camber(Walk& w) {
    const std::string marks(20, '@');
    auto heading = [&](const std::string& l) { return begins(l, marks) && !raw_begins(l, " @@@@@@@@@"); };
    if (!w.find(1, heading)) return;
    w.show(1);
    w.show_until(beginning(std::string(20, '=')));
}

// The blocks of the chosen girder among blocks that each open with a heading naming their girder
// (`heading`, then the number): every line read while the last heading seen names girder G. The
// girder is found by its own heading, whatever the order of the girders in the file; a girder
// with its tables in several places (one table of every girder per quantity) shows all of them.
// `end` ends the extract.
template <class End>
void girder_blocks(Walk& w, std::string_view heading, int32_t G, End end, bool raw = false) {
    const std::string lead = vb::LTrim(heading);
    int32_t girder = 0;
    while (!w.done()) {
        const std::string& line = w.next();
        if (end(line)) return;
        if (raw ? raw_begins(line, heading) : begins(line, heading)) girder = number_after(line, lead);
        if (girder == G) w.out.push_back(line);
    }
}

void envelope(Walk& w, std::string_view kind, const ExtractProject& p, const ExtractChoice& c) {
    // The head is everything before the first stage or girder: the new code edition adds its
    // note on the secondary forces to it.
    w.show_until([](const std::string& l) { return begins(l, "@@@@@@@@@@") || begins(l, "主梁"); });
    if (kind == "PRY5") {
        const int32_t count = c.t - p.KDECK;
        if (count < 1 || !w.find(count, beginning("@@@@@@@@@@"))) return;
        w.show(4);
    }
    girder_blocks(w, "主梁", c.G, beginning("@@"));
}

void reinforcement(Walk& w, const ExtractChoice& c) {
    // The head of the report is everything before its first girder heading: its length differs
    // with the code edition and the section kind.
    w.show_until(beginning(kGirderHeading));
    girder_blocks(w, kGirderHeading, c.G, [](const std::string&) { return false; });
}

void stage_support(Walk& w, std::string_view kind, const ExtractChoice& c) {
    // Every line up to and including the first "========" line.
    while (!w.done()) {
        const std::string& line = w.next();
        w.out.push_back(line);
        if (begins(line, "========")) break;
    }
    w.out.emplace_back();
    w.out.emplace_back();
    auto stage = beginning("########");
    if (!w.find(c.t, stage)) return;
    w.show(1);
    if (kind == "JX5") {
        if (!w.find(1, [](const std::string& l) { return begins(l, "本期恒载下支座受") || begins(l, "########"); }))
            return;
    }
    w.show_until(stage);
}

void stage_block(Walk& w, const ExtractChoice& c) {
    auto stage = beginning("@@@@@@@@");
    if (!w.find(c.t, stage)) return;
    w.show(1);
    w.show_until(stage);
}

void displacements(Walk& w, const ExtractChoice& c) {
    if (!w.find(c.t, beginning("@@@@@@@@"))) return;
    w.show(4);
    const int32_t supports = static_cast<int32_t>(vb::Val(vb::Left(vb::LTrim(w.out.back()), 2)));
    w.show(static_cast<size_t>(std::max(0, 3 * supports + 13)));
}

void principal_stresses(Walk& w, const ExtractProject& p, const ExtractChoice& c) {
    if (c.t > p.KDECK) {
        // The head: the banner, the strengths and the principles, up to the first "$" line.
        w.show_until([](const std::string& l) { return raw_begins(l, "$$$$$$"); });
        if (!w.find(1, beginning("%%%%%%%%"))) return;
        w.show(1);
        w.show_until(beginning("%%%%%%%%"));
        if (!w.find(c.t - p.KDECK, beginning("@@@@@@@@"))) return;
    } else {
        int32_t marks = 0, shown = 0;
        while (!w.done() && shown < 50) {
            const std::string& line = w.next();
            if (raw_begins(line, "$$$$$$") && ++marks == 2) break;
            w.out.push_back(line);
            ++shown;
        }
        if (!w.find(c.t, beginning("@@@@@@@@"))) return;
    }
    w.show(1);
    // The next stage ends the last girder's block.
    girder_blocks(w, "    主梁", c.G, beginning("@@@@@@@@"), true);
}

void accumulated(Walk& w, const ExtractChoice& c) {
    // The head (the file's banner) is everything before the first girder; the girders follow
    // one another by number, each under "########  主梁   2  ####".
    auto girder = beginning("########");
    w.show_until(girder);
    auto chosen = [&](const std::string& l) {
        if (!girder(l)) return false;
        const std::string trimmed = vb::LTrim(l);
        return number_after(trimmed.substr(std::min(trimmed.size(), trimmed.find_first_not_of('#'))), "主梁") == c.G;
    };
    if (!w.find(1, chosen)) return;
    w.show(1);
    bool started = false;
    while (!w.done()) {
        const std::string& line = w.next();
        if (girder(line)) return;
        if (begins(line, "第")) {
            const int32_t stage = static_cast<int32_t>(vb::Val(vb::Mid(line, 2, 3)));
            if (stage > c.t) return;
            if (stage == c.t) started = true;
            if (stage < c.t) continue;
        }
        if (started) w.out.push_back(line);
    }
}

// The tendon report: the head (its distances of the nodes take a line per five nodes) is
// everything before the first girder; then the girder's tendons, up to the heading of the stage
// losses, and that heading; then, stage by stage, the stage heading and the girder's block of
// losses ("   5 ----主梁  2 中老钢索根数, ..." and its tendons), up to the next girder's.
void tendons(Walk& w, const ExtractChoice& c) {
    w.show_until(beginning("主梁号"));
    auto losses = beginning("分阶段");
    girder_blocks(w, "主梁号=", c.G, [&w, &losses](const std::string& line) {
        if (losses(line)) w.out.push_back(line);
        return losses(line);
    });
    constexpr std::string_view kLossGirder = "----主梁";
    auto stage = beginning("#########");
    int32_t girder = 0;
    while (!w.done()) {
        const std::string& line = w.next();
        if (stage(line)) {
            girder = 0;
            if (!w.out.empty() && !vb::Trim(w.out.back()).empty()) w.out.emplace_back();
            w.out.push_back(line);
            continue;
        }
        if (const size_t at = line.find(kLossGirder); at != std::string::npos)
            girder = number_after(std::string_view(line).substr(at), kLossGirder);
        if (girder == c.G) w.out.push_back(line);
    }
}

// The tendon table: the head, then the girder's block, found by its count record
// ("15    ------ 主梁 1 钢索数") after the "%" line that opens it, up to and including the "%"
// line that closes it. A hollow-slab project lists only some girders, by number.
void suo(Walk& w, const ExtractChoice& c) {
    auto mark = beginning("%%%%%%%%%%");
    w.show_until(mark);
    while (w.find(1, mark)) {
        const size_t at = w.at();
        w.next();
        if (w.done()) return;
        const std::string& count = w.next();
        const size_t lead = count.find("------ 主梁");
        if (lead != std::string::npos && number_after(count.substr(lead), "------ 主梁") == c.G) {
            w.rewind(at);
            w.show(1);
            w.show_until(mark);
            w.show(1);
            return;
        }
    }
}

const std::map<std::string_view, const char*>& combination_titles(int16_t design_code) {
    static const std::map<std::string_view, const char*> kNew = {
        {"666", "各计算截面内力按基本效应组合结果"}, {"664", "各计算截面内力按标准值效应组合结果"},
        {"663", "各计算截面内力按短期效应组合结果"}, {"665", "各计算截面内力按长期效应组合结果"},
        {"667", "各计算截面内力按偶然效应组合结果"}};
    static const std::map<std::string_view, const char*> kOld = {
        {"664", "各计算截面内力按容许应力法组合结果"}, {"666", "各计算截面内力按极限状态法组合结果"}};
    return design_code == 1 ? kNew : kOld;
}

bool is_combination(std::string_view kind) {
    if (kind.starts_with("P")) kind.remove_prefix(1);
    return kind == "666" || kind == "664" || kind == "663" || kind == "665" || kind == "667";
}

}  // namespace

void open_project_file(vb::TextFiles& files, const std::string& path, int number) {
    files.open(files::find_file(path).value_or(path), vb::OpenMode::Input, number);
}

GeneralCounts read_general_counts(const std::string& path) {
    vb::TextFiles files;
    open_project_file(files, path, kFile);
    files.line_input(kFile);
    int16_t values[7] = {};
    for (int16_t& v : values) v = vb::CInt(vb::Val(files.line_input(kFile)));
    return {values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

ExtractProject read_extract_project(const std::string& stem, std::vector<std::string>& problems) {
    ExtractProject p;
    const std::pair<const char*, void (*)(const std::string&, ExtractProject&)> readers[] = {
        {".0AA", read_counts}, {".LD1", read_sections}, {".0A4", read_girders}, {".0P5", read_stages}};
    for (const auto& [extension, reader] : readers) {
        try {
            reader(stem + extension, p);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    if (p.section_kind != "HOL")
        for (int16_t g = 1; g <= p.NG && p.girders.size() < kMaxGirders; ++g) p.girders.push_back(g);
    return p;
}

std::optional<ViewerLayout> viewer_layout(std::string_view kind, int16_t design_code) {
    using enum ChoiceList;
    if (is_combination(kind)) {
        const auto& titles = combination_titles(design_code);
        const auto title = titles.find(kind.starts_with("P") ? kind.substr(1) : kind);
        ViewerLayout layout{title == titles.end() ? "" : title->second, {None, Girder, Section}};
        if (kind.starts_with("P")) layout.lists[0] = LateStage;
        return layout;
    }
    static const std::map<std::string_view, ViewerLayout> kLayouts = {
        {"CB1", {"组合前各计算截面的单项内力", {None, Girder, Section}}},
        {"555", {"各墩台单项受力及墩顶位移", {Pier}}},
        {"P555", {"各墩台单项受力及墩顶位移", {Pier}}},
        {"556", {"各支座截面、跨中截面挠度、扭转角", {}}},
        {"P556", {"各支座截面、跨中截面挠度、扭转角", {}}},
        {"TR2", {"各墩台支座负反力检查", {}}},
        {"RY5", {"查看各主梁内力包络值", {Girder}}},
        {"PRY5", {"查看各主梁内力包络值", {Period, Girder}}},
        {"AUB", {"查看全桥扭矩包络值", {}, true}},
        {"min", {"查看各主梁、各截面所需钢索的根数", {}, true}},
        {"ERROR", {"程序运行错误信息", {}, true}},
        {"ex2", {"预应力计算原始数据文件绘图检查结果", {}, true}},
        {"ACT", {"钢索坐标、长度、初始张力、伸长量", {Girder}}},
        {"SUO", {"钢索加密坐标表", {Girder}}},
        {"SKL", {"查看预应力梁的强度计算结果", {Girder}}},
        {"773", {"各主梁按强度和按抗裂性要求的钢筋数量", {Girder}}},
        {"JX4", {"各阶段支座受力", {Stage}}},
        {"JX5", {"各阶段支座受力", {Stage}}},
        {"FR5", {"各阶段恒、预作用下梁在支座上水平位移", {Stage}}},
        {"JX3", {"各阶段重要截面挠度扭转角", {Stage}}},
        {"NAG", {"钢索空间等效作用力", {Stage, Girder}}},
        {"MOY", {"各阶段钢索有效张力", {Stage, Girder}}},
        {"AUK", {"各阶段各主梁主应力", {Stage, Girder}}},
        {"GEL", {"各阶段各主梁累计内力", {Stage, Girder}}},
    };
    const auto it = kLayouts.find(kind);
    if (it == kLayouts.end()) return std::nullopt;
    return it->second;
}

std::string list_label(ChoiceList list) {
    switch (list) {
    case ChoiceList::None: return "";
    case ChoiceList::Stage:
    case ChoiceList::LateStage: return "计算阶段";
    case ChoiceList::Period: return "计算时段";
    case ChoiceList::Girder: return "主梁";
    case ChoiceList::Section: return "截面";
    case ChoiceList::Pier: return "墩台号";
    }
    return "";
}

std::vector<std::string> list_entries(ChoiceList list, const ExtractProject& p) {
    std::vector<std::string> entries;
    auto range = [&](int32_t from, int32_t to) {
        for (int32_t i = from; i <= to; ++i) entries.push_back(std::to_string(i));
    };
    switch (list) {
    case ChoiceList::None: break;
    case ChoiceList::Stage: range(1, p.NSTAGE); break;
    case ChoiceList::LateStage:
    case ChoiceList::Period: range(p.KDECK + 1, p.NSTAGE); break;
    case ChoiceList::Girder:
        for (int16_t g : p.girders) entries.push_back(std::to_string(g));
        break;
    case ChoiceList::Section:
        for (int16_t s : p.sections) entries.push_back(std::to_string(s));
        break;
    case ChoiceList::Pier: range(1, p.NS); break;
    }
    return entries;
}

std::vector<std::string> text_extract(std::string_view kind, const std::vector<std::string>& lines,
                                      const ExtractProject& p, const ExtractChoice& c) {
    Walk w(lines);
    const int64_t nsect = static_cast<int64_t>(p.sections.size());
    if (is_combination(kind)) {
        int64_t block = (c.g - 1) * nsect + (c.s - 1);
        if (kind.starts_with("P"))
            block += static_cast<int64_t>(c.t - p.KDECK - 1) * static_cast<int64_t>(p.girders.size()) * nsect;
        combination(w, block);
    } else if (kind == "CB1") {
        single_actions(w, c);
    } else if (kind == "555" || kind == "P555") {
        pier(w, p, c);
    } else if (kind == "556" || kind == "P556") {
        camber(w);
    } else if (kind == "TR2") {
        w.show_until([](const std::string& l) { return vb::Trim(l) == "内力横向分配矩阵："; });
    } else if (kind == "RY5" || kind == "PRY5") {
        envelope(w, kind, p, c);
    } else if (kind == "min") {
        w.show(13);
        if (w.find(1, beginning("最小有效预加力估算公式"))) w.show(lines.size());
    } else if (kind == "ACT") {
        tendons(w, c);
    } else if (kind == "SUO") {
        suo(w, c);
    } else if (kind == "SKL" || kind == "773") {
        reinforcement(w, c);
    } else if (kind == "JX4" || kind == "JX5") {
        stage_support(w, kind, c);
    } else if (kind == "JX3") {
        stage_block(w, c);
    } else if (kind == "FR5") {
        displacements(w, c);
    } else if (kind == "NAG") {
        w.show_until(beginning("#########"));
        if (!w.find(c.t, beginning("#########"))) return w.out;
        w.show(1);
        // Each girder of the stage has two headings, of the tendons tensioned and removed.
        girder_blocks(w, "主梁号=", c.G, [](const std::string& l) { return begins(l, "ANC") || begins(l, "###"); });
    } else if (kind == "MOY") {
        w.show(12);
        if (!w.find(c.t, beginning("#########"))) return w.out;
        w.show(2);
        // The next stage ends the last girder's block.
        girder_blocks(w, "主梁", c.G, beginning("#########"));
    } else if (kind == "AUK") {
        principal_stresses(w, p, c);
    } else if (kind == "GEL") {
        accumulated(w, c);
    } else {
        // The whole file: .AUB, and the log of a failed engine step.
        w.show(lines.size());
    }
    return w.out;
}

}  // namespace project
