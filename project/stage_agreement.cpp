#include "project/stage_agreement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "project/bearing_restraints.h"
#include "project/design_data_values.h"
#include "project/file_values.h"
#include "project/naming.h"
#include "project/pier_body.h"
#include "project/records.h"
#include "project/tendon_agreement.h"
#include "project/traveller_loads.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {
namespace {

using detail::Comparison;
using detail::count_of;
using detail::Cursor;
using detail::data_girder;
using detail::numbers_of;
using detail::Unreadable;
using Rows = std::vector<std::vector<double>>;

// A pier of a stage as both files hold it: its bearings (support points), the support points
// it no longer has, and the four numbers per column that relate its columns to its bearings.
struct Pier {
    double section = 0, eccentricity = 0;
    double first = 0;   // 1 the first time a stage lists the pier's section, 2 again
    int type = 0, bearings = 0, removed = 0;
    std::vector<double> bearing_sections, bearing_eccentricities, removed_sections, removed_eccentricities;
    Rows columns;
    std::vector<BearingSlides> slides;        // the editable file: each bearing's sliding flags
    std::array<double, 3> sizes{};            // the editable file: the rubber bearings' sizes
    std::vector<Restraint> restraints;        // the engines' file: each bearing's restraints
    std::vector<std::string> body;   // the engines' file: the pier body copied from .001
};

struct Stage {
    double day = 0;
    std::vector<Pier> piers;
    std::vector<double> segments, ages;
    Rows vertical_loads, horizontal_loads;
    bool travellers = false;   // the engines' file: the traveller rows are there
    Rows traveller_loads;      // their rows: position, girder, weight (negative when removed)
    // The editable file, per direction (left, right): each traveller's first stage as the
    // stage lists them, and its segment in the stage (0 for one without a first stage).
    std::array<std::vector<int>, 2> traveller_firsts, traveller_segments;
    Rows installed, removed;   // per girder entry, the tendon numbers
    bool scaffold = false;     // the scaffold removal rows are there
    std::vector<double> scaffold_sections;
    bool deck = false;
};

struct Stages {
    std::vector<double> head;   // stages planned, stages complete, deck-load stage
    std::vector<Stage> stages;
};

bool holds(std::string_view record, std::string_view text) { return record.find(text) != std::string_view::npos; }

// Skips the records before the next that holds the text, and gives them; a file without one
// cannot be read.
std::vector<std::string> skip_to(Cursor& in, std::string_view text) {
    std::vector<std::string> skipped;
    while (in.done() || !holds(in.peek(), text)) skipped.push_back(in.line());
    return skipped;
}

// `count` rows of at least `numbers` numbers, kept to those, added to `rows`; their first numbers.
std::vector<double> rows_of(Cursor& in, int count, size_t numbers, Rows& rows) {
    std::vector<double> firsts;
    for (int n = 0; n < count; ++n) {
        std::vector<double> row = in.numbers(numbers);
        row.resize(numbers);
        firsts.push_back(row[0]);
        rows.push_back(std::move(row));
    }
    return firsts;
}

// The caption of a list and its numbers, ten to a record.
std::vector<double> captioned_list(Cursor& in, int count) {
    in.line();
    return in.list(count);
}

// The relation of the columns to the bearings after its caption: rows of four numbers.
Rows column_rows(Cursor& in) {
    Rows rows;
    if (in.done() || !in.peek().starts_with("各独立柱与支座的关系:")) return rows;
    in.line();
    while (!in.done() && numbers_of(in.peek()).size() >= 4) rows_of(in, 1, 4, rows);
    return rows;
}

// A record of numbers only: a list of values, not a caption.
bool number_record(std::string_view record) {
    const std::vector<std::string_view> items = items_of(record);
    return !items.empty() && std::all_of(items.begin(), items.end(), starts_number);
}

// The traveller lines of a stage of the editable file, each direction after its caption: the
// first stages of the travellers, ten to a record, then the segment of each traveller that
// has a first stage, one to a record.
void read_traveller_places(Cursor& in, Stage& s) {
    const char* const captions[2][2] = {{"LBsk_first", "LBSK(k,iLBsk)"}, {"RBsk_first", "RBSK(k,iRBsk)"}};
    for (size_t side = 0; side < 2; ++side) {
        if (in.done() || !in.peek().starts_with(captions[side][0])) continue;
        in.line();
        std::vector<int>& firsts = s.traveller_firsts[side];
        while (!in.done() && number_record(in.peek()))
            for (double first : numbers_of(in.line())) firsts.push_back(count_of(first));
        if (!in.done() && vb::Trim(in.peek()) == captions[side][1]) in.line();
        for (int first : firsts) s.traveller_segments[side].push_back(first > 0 ? in.whole() : 0);
    }
}

// The rows of a stage block after its piers, alike in both files but for the captions of the
// loads and the traveller rows, which only one of them has.
void read_stage_rest(Cursor& in, Stage& s, bool engine) {
    const int segments = in.whole();
    if (segments > 0) {
        s.segments = captioned_list(in, segments);
        s.ages = captioned_list(in, segments);
    }
    const int vertical = in.whole();
    if (engine && vertical > 0) in.line();
    rows_of(in, vertical, 3, s.vertical_loads);
    s.travellers = engine && !in.done() && holds(in.peek(), "本计算时段增、减挂篮荷载数");
    if (s.travellers) rows_of(in, in.whole(), 3, s.traveller_loads);
    const int horizontal = in.whole();
    if (engine && horizontal > 0) in.line();
    rows_of(in, horizontal, 5, s.horizontal_loads);
    if (!engine) read_traveller_places(in, s);
    for (Rows* pass : {&s.installed, &s.removed})
        while (!in.done() && holds(in.peek(), pass == &s.installed ? "新增钢索根数" : "拆除钢索根数"))
            pass->push_back(in.list(in.whole()));
    s.scaffold = !in.done() && in.peek().starts_with("本阶段拆除支架的截面个数与截面号：");
    if (s.scaffold) s.scaffold_sections = captioned_list(in, in.whole());
    s.deck = in.line().starts_with("本阶段施加二期恒载");
}

// A pier of the editable stage file, its section from the stage's list.
Pier read_editable_pier(Cursor& in, double section) {
    Pier p;
    p.section = section;
    in.line();
    const std::vector<double> shape = in.numbers(2);
    p.type = count_of(shape[0]);
    p.eccentricity = shape[1];
    in.line();
    in.numbers(1);
    const bool columns = p.type == 7 || p.type == 8;
    if (columns) in.line(), in.line();
    in.line();
    const std::vector<double> bearings = in.numbers(2);
    p.bearings = count_of(bearings[0]);
    p.type = count_of(bearings[1]);
    if (p.bearings != 0) {
        p.bearing_sections = captioned_list(in, p.bearings);
        p.bearing_eccentricities = captioned_list(in, p.bearings);
        const std::vector<double> across = captioned_list(in, p.bearings), along = captioned_list(in, p.bearings);
        for (int j = 0; j < p.bearings; ++j)
            p.slides.push_back({count_of(across[static_cast<size_t>(j)]), count_of(along[static_cast<size_t>(j)])});
        in.line();
        const std::vector<double> sizes = in.numbers(3);
        std::copy_n(sizes.begin(), 3, p.sizes.begin());
    }
    if (p.bearings > 0 && columns) p.columns = column_rows(in);
    in.line();
    p.removed = in.whole();
    if (p.removed != 0) {
        p.removed_sections = captioned_list(in, p.removed);
        p.removed_eccentricities = captioned_list(in, p.removed);
    }
    return p;
}

// A pier of the engines' stage file: its line, the pier body copied from the pier element
// file, the count line of its support points and their rows.
Pier read_engine_pier(Cursor& in) {
    Pier p;
    in.line();
    const std::vector<double> pier = in.numbers(3);
    p.section = pier[0], p.eccentricity = pier[1], p.first = pier[2];
    p.body = skip_to(in, "墩台顶的支点的个数");
    const std::vector<double> supports = in.numbers(3);
    p.type = count_of(supports[1]);
    p.removed = count_of(supports[2]);
    p.bearings = count_of(supports[0]) - p.removed;
    if (p.bearings + p.removed > 0) in.line(), in.line();
    Rows rows;
    p.bearing_sections = rows_of(in, p.bearings, 8, rows);
    for (const std::vector<double>& row : rows) {
        p.bearing_eccentricities.push_back(row[1]);
        std::copy_n(row.begin() + 2, 6, p.restraints.emplace_back().begin());
    }
    rows.clear();
    p.removed_sections = rows_of(in, p.removed, 2, rows);
    for (const std::vector<double>& row : rows) p.removed_eccentricities.push_back(row[1]);
    p.columns = column_rows(in);
    return p;
}

// Whether an earlier stage lists a pier of the section: 2, else 1.
double first_or_again(const std::vector<Stage>& earlier, double section) {
    for (const Stage& s : earlier)
        for (const Pier& p : s.piers)
            if (p.section == section) return 2;
    return 1;
}

Stages read_stages(const std::vector<std::string>& records, bool engine) {
    Cursor in(records);
    Stages t;
    in.line();   // the scaffold flag of .05P, the title of .0P5
    t.head = in.numbers(3);
    t.head.resize(3);
    if (!engine) in.line();   // the sizes
    while (!in.done()) {
        in.line();
        Stage& s = t.stages.emplace_back();
        s.day = in.numbers(1)[0];
        const int piers = in.whole();
        const std::vector<double> sections = !engine && piers > 0 ? captioned_list(in, piers) : std::vector<double>{};
        for (int i = 0; i < piers; ++i) {
            Pier p = engine ? read_engine_pier(in) : read_editable_pier(in, sections[static_cast<size_t>(i)]);
            if (!engine) p.first = first_or_again({t.stages.begin(), t.stages.end() - 1}, p.section);
            s.piers.push_back(std::move(p));
        }
        read_stage_rest(in, s, engine);
    }
    return t;
}

std::string stage_name(size_t ks) { return "计算时段 " + vb::Str(static_cast<int32_t>(ks + 1)); }
std::string nth(const std::string& what, size_t n) { return what + " " + vb::Str(static_cast<int32_t>(n + 1)); }

// Lists of numbers, their counts first.
void compare_lists(Comparison& c, const std::string& count, const std::string& item, const char* value,
                   const std::vector<double>& e, const std::vector<double>& p) {
    c.values(count, static_cast<double>(e.size()), static_cast<double>(p.size()));
    for (size_t n = 0; n < e.size() && n < p.size(); ++n) c.values(nth(item, n) + value, e[n], p[n]);
}

void compare_rows(Comparison& c, const std::string& count, const std::string& row, const std::vector<const char*>& items,
                  const Rows& e, const Rows& p) {
    c.values(count, static_cast<double>(e.size()), static_cast<double>(p.size()));
    for (size_t n = 0; n < e.size() && n < p.size(); ++n)
        for (size_t i = 0; i < items.size() && i < e[n].size() && i < p[n].size(); ++i)
            c.values(nth(row, n) + items[i], e[n][i], p[n][i]);
}

// The restraints of the engines' file against those the bearing type, sizes and sliding flags
// of the editable file give, to the three decimals the engines' file holds.
void compare_restraints(Comparison& c, const std::string& who, const Pier& e, const Pier& p) {
    static const char* const directions[] = {" 沿纵轴", " 沿横轴", " 沿竖轴", " 绕纵轴", " 绕横轴", " 绕竖轴"};
    const std::vector<Restraint> due = bearing_restraints(e.type, e.slides, e.sizes);
    for (size_t j = 0; j < due.size() && j < p.restraints.size(); ++j)
        for (size_t v = 0; v < 6; ++v)
            c.values(nth(who + " 支座", j) + directions[v] + "的约束系数", due[j][v], p.restraints[j][v], 0.0005);
}

void compare_pier(Comparison& c, const std::string& who, const Pier& e, const Pier& p) {
    c.values(who + " 的墩中心截面号", e.section, p.section);
    c.values(who + " 对道路中心的偏心", e.eccentricity, p.eccentricity);
    c.values(who + " 的首次再次出现", e.first, p.first);
    c.values(who + " 的支座类型", e.type, p.type);
    c.values(who + " 的支座个数", e.bearings, p.bearings);
    c.values(who + " 的撤消支点数", e.removed, p.removed);
    if (!c.found.empty()) return;
    compare_lists(c, who + " 的支座个数", who + " 支座", " 的截面号", e.bearing_sections, p.bearing_sections);
    compare_lists(c, who + " 的支座个数", who + " 支座", " 对墩中偏心", e.bearing_eccentricities, p.bearing_eccentricities);
    compare_lists(c, who + " 的撤消支点数", who + " 撤消支点", " 的截面号", e.removed_sections, p.removed_sections);
    compare_lists(c, who + " 的撤消支点数", who + " 撤消支点", " 对墩中偏心", e.removed_eccentricities, p.removed_eccentricities);
    compare_restraints(c, who, e, p);
    if (e.bearings > 0)
        compare_rows(c, who + " 的独立柱数", who + " 独立柱", {" 与支座的关系（第 1 个数）", " 与支座的关系（第 2 个数）",
                     " 与支座的关系（第 3 个数）", " 与支座的关系（第 4 个数）"}, e.columns, p.columns);
}

// The tendon lists of a pass: the engines' file per girder of the bridge, the editable file
// per tendon girder.
void compare_tendons(Comparison& c, const std::string& who, const char* what, const Rows& e, const Rows& p, size_t per) {
    const size_t blocks = p.size();
    for (size_t b = 0; b < blocks; ++b) {
        const size_t g = data_girder(b, blocks, per);
        static const std::vector<double> none;
        const std::vector<double>& listed = g < e.size() ? e[g] : none;
        const std::string girder = who + " 主梁 " + vb::Str(static_cast<int32_t>(b + 1)) + " ";
        compare_lists(c, girder + what + "钢索根数", girder + what + "钢索", " 的编号", listed, p[b]);
    }
    if (per == 0 && e.size() > blocks)
        c.values(who + " 主梁 " + vb::Str(static_cast<int32_t>(blocks + 1)) + " " + what + "钢索根数",
                 static_cast<double>(e[blocks].size()), 0);
}

std::string stages_differ(const Stages& e, const Stages& p, size_t per) {
    Comparison c;
    const char* head[] = {"计算阶段数", "已经完整输入的计算阶段数", "桥面恒载安装阶段"};
    for (size_t i = 0; i < 3; ++i) c.values(head[i], e.head[i], p.head[i]);
    c.values("文件中的计算时段数", static_cast<double>(e.stages.size()), static_cast<double>(p.stages.size()));
    for (size_t ks = 0; ks < e.stages.size() && ks < p.stages.size() && c.found.empty(); ++ks) {
        const Stage &a = e.stages[ks], &b = p.stages[ks];
        const std::string who = stage_name(ks);
        c.values(who + " 的天数", a.day, b.day);
        c.values(who + " 的墩台个数", static_cast<double>(a.piers.size()), static_cast<double>(b.piers.size()));
        for (size_t i = 0; i < a.piers.size() && i < b.piers.size(); ++i) compare_pier(c, nth(who + " 墩台", i), a.piers[i], b.piers[i]);
        compare_lists(c, who + " 的新增主梁节段数", who + " 新增主梁节段", " 的节段号", a.segments, b.segments);
        compare_lists(c, who + " 的新增主梁节段数", who + " 新增主梁节段", " 的混凝土龄期", a.ages, b.ages);
        compare_rows(c, who + " 的集中竖向荷载数", who + " 集中竖向荷载", {" 的到起点距离", " 的主梁号", " 的大小"},
                     a.vertical_loads, b.vertical_loads);
        compare_rows(c, who + " 的集中水平纵向荷载数", who + " 集中水平纵向荷载",
                     {" 的截面号", " 的主梁号", " 的距离梁顶", " 的X方向力", " 的Z方向力"}, a.horizontal_loads, b.horizontal_loads);
        compare_tendons(c, who, "新增", a.installed, b.installed, per);
        compare_tendons(c, who, "拆除", a.removed, b.removed, per);
        c.values(who + " 有无拆除支架的截面", a.scaffold, b.scaffold);
        compare_lists(c, who + " 拆除支架的截面个数", who + " 拆除支架的截面", " 的截面号", a.scaffold_sections, b.scaffold_sections);
        c.values(who + " 是否施加二期恒载", a.deck, b.deck);
    }
    return c.found;
}

// The pier bodies of the engines' stage file against their source, the pier element file
// .001 (`structure`, its records): the values of every line, for every pier of every stage.
std::string pier_bodies_differ(const Stages& engine, const std::vector<std::string>& structure) {
    Comparison c;
    for (size_t ks = 0; ks < engine.stages.size() && c.found.empty(); ++ks) {
        const Stage& s = engine.stages[ks];
        for (size_t i = 0; i < s.piers.size() && c.found.empty(); ++i) {
            const Pier& p = s.piers[i];
            const std::vector<std::string> source = pier_body(structure, static_cast<int16_t>(count_of(p.section)), INT16_MAX);
            const std::string who = nth(stage_name(ks) + " 墩台", i) + " 的墩身";
            c.values(who + "行数", static_cast<double>(source.size()), static_cast<double>(p.body.size()));
            for (size_t row = 0; row < source.size() && row < p.body.size(); ++row) {
                const std::vector<double> a = numbers_of(vb::LTrim(source[row])), b = numbers_of(vb::LTrim(p.body[row]));
                const std::string line = who + "第" + vb::Str(static_cast<int32_t>(row + 1)) + " 行";
                c.values(line + "的数的个数", static_cast<double>(a.size()), static_cast<double>(b.size()));
                for (size_t n = 0; n < a.size() && n < b.size(); ++n)
                    c.values(line + "第" + vb::Str(static_cast<int32_t>(n + 1)) + " 个数", a[n], b[n]);
            }
        }
    }
    return c.found;
}

// The first value of record `line` of the design data .0P1, 0 when it has none.
double design_value(const std::vector<std::string>& design, size_t line) {
    const std::vector<double> v = design_record_values(design, line).values;
    return v.empty() ? 0.0 : v[0];
}

using StageLoads = std::vector<std::vector<LoadRow>>;

// Whether a stage of the engines' file has the traveller rows.
bool has_travellers(const Stages& engine) {
    return std::any_of(engine.stages.begin(), engine.stages.end(), [](const Stage& s) { return s.travellers; });
}

// The travellers of one direction as the editable stage file places them, `count` of them as
// the design data has: the first stages as the last stage lists them, and each traveller's
// segment in every stage.
struct Places {
    int16_t count = 0;
    vb::Array<int16_t> first;
    vb::Array<int16_t, 2> at;

    TravellerSide side() const { return {count, first, at}; }
};
Places traveller_places(const Stages& edit, size_t side, int16_t count) {
    Places p;
    p.count = count;
    const int16_t stages = static_cast<int16_t>(edit.stages.size());
    p.first.redim(1, count);
    p.at.redim(1, stages, 1, count);
    for (int16_t ks = 1; ks <= stages; ++ks) {
        const Stage& s = edit.stages[static_cast<size_t>(ks - 1)];
        for (int16_t t = 1; t <= count && t <= static_cast<int16_t>(s.traveller_firsts[side].size()); ++t) {
            p.first(t) = static_cast<int16_t>(s.traveller_firsts[side][static_cast<size_t>(t - 1)]);
            p.at(ks, t) = static_cast<int16_t>(s.traveller_segments[side][static_cast<size_t>(t - 1)]);
        }
    }
    return p;
}

// The traveller loads of every stage as the stage editor writes them from the files they come
// from now: the traveller of the design data .0P1 (its weights and support distances, records
// 14 to 17, and the travellers each way, records 18 and 19), the travellers' places in the
// editable stage file, the girder of the structure files and the web offsets of .002. Nothing
// when the structure files cannot be read (the structure input reports them).
std::optional<StageLoads> due_traveller_loads(const std::string& folder, const std::string& main_name, const Stages& edit,
                                              const std::vector<std::string>& design) {
    try {
        const std::optional<GirderNodes> nodes = read_girder_nodes(folder, main_name);
        if (!nodes) return std::nullopt;
        const TextFile webs = read_text_file(project_file(folder, main_name, ".002"));
        WebRadius web(webs.found && webs.fault.empty() ? std::optional(webs.records) : std::nullopt, webs.path, nodes->NG);
        auto value = [&](size_t line) { return design_value(design, line); };
        const Traveller traveller{value(14), value(15), value(16), value(17)};
        const Places left = traveller_places(edit, 0, vb::CInt(value(18))), right = traveller_places(edit, 1, vb::CInt(value(19)));
        StageLoads loads;
        for (int16_t ks = 1; ks <= static_cast<int16_t>(edit.stages.size()); ++ks)
            loads.push_back(traveller_loads(ks, nodes->girder(), traveller, left.side(), right.side(), web));
        return loads;
    } catch (const vb::OverflowError&) {
        // A traveller count beyond any design data's, or a segment beyond the structure (below):
        // the design data or the stage input names it.
    } catch (const std::out_of_range&) {
    }
    return std::nullopt;
}

// The traveller loads of the engines' stage file against the design data .0P1 they are made
// from: whether travellers are used, and each load, the front or the rear support's weight
// shared by the girders (the rows of a traveller's move give each girder its front and its rear
// load in turn, girder after girder). Where the loads the stages give now are known (`due`),
// also the number of loads of each stage and each load's position, to the three decimals the
// engines' file holds.
std::string traveller_loads_differ(const Stages& engine, const std::vector<std::string>& design,
                                   const std::optional<StageLoads>& due) {
    Comparison c;
    if (!engine.stages.empty()) c.values("是否采用挂蓝施工", design_value(design, 13), has_travellers(engine) ? 1 : 0);
    const double weights[] = {design_value(design, 14), design_value(design, 15)};
    for (size_t ks = 0; ks < engine.stages.size() && c.found.empty(); ++ks) {
        const Rows& rows = engine.stages[ks].traveller_loads;
        const std::vector<LoadRow>* loads = due && ks < due->size() ? &(*due)[ks] : nullptr;
        if (loads) c.values(stage_name(ks) + " 的挂篮荷载数", static_cast<double>(loads->size()), static_cast<double>(rows.size()));
        double girders = 1;
        for (const std::vector<double>& row : rows) girders = std::max(girders, row[1]);
        for (size_t n = 0; n < rows.size(); ++n) {
            const std::string load = nth(stage_name(ks) + " 挂篮荷载", n);
            if (loads && n < loads->size()) c.values(load + " 的到起点距离", (*loads)[n][0], rows[n][0], 0.0005);
            c.values(load + " 的大小", weights[n % 2] / girders, std::abs(rows[n][2]), 0.0005);
        }
    }
    return c.found;
}

// The way to bring .0P5 up to date: the stage editor's 返回 writes it anew.
constexpr const char* kSaveStagesAgain = "\r\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据";

std::string copy_message(const TextFile& source, const TextFile& engine_file, const std::string& kind, const std::string& what) {
    return " " + kind + " " + source.path + " 与供计算用的分阶段施工数据文件 " + engine_file.path + " 不一致：\r\n " + what +
           kSaveStagesAgain;
}

// Why the copies of .0P5 disagree with their sources, in a message naming both files; nothing
// when they agree or a source cannot be read (its own input reports it). `edit`: the stages of
// the editable stage file, which .0P5 holds.
std::optional<std::string> copies_disagree(const std::string& folder, const std::string& main_name, const Stages& edit,
                                           const Stages& engine, const TextFile& engine_file) {
    const TextFile structure = read_text_file(project_file(folder, main_name, ".001"));
    if (structure.found && structure.fault.empty()) {
        std::string what;
        try {
            what = pier_bodies_differ(engine, structure.records);
        } catch (const vb::OverflowError&) {
            // A pier element file whose numbers no structure has: the structure input names it.
        }
        if (!what.empty()) return copy_message(structure, engine_file, "结构数据文件", what);
    }
    const TextFile design = read_text_file(project_file(folder, main_name, ".0P1"));
    if (design.found && design.fault.empty() && !design_data_unreadable(design.records)) {
        const std::optional<StageLoads> due =
            has_travellers(engine) ? due_traveller_loads(folder, main_name, edit, design.records) : std::nullopt;
        if (std::string what = traveller_loads_differ(engine, design.records, due); !what.empty())
            return copy_message(design, engine_file, "预应力计算基本数据文件", what);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> stage_files_disagree(const std::string& folder, const std::string& main_name) {
    const std::optional<detail::FilePair> pair = detail::file_pair(folder, main_name, ".05P", ".0P5");
    if (!pair) return std::nullopt;
    const TextFile &editable = pair->editable, &engine = pair->engine;
    Stages edit;
    try {
        edit = read_stages(editable.records, false);
    } catch (const Unreadable&) {
        return std::nullopt;
    }
    std::string what;
    try {
        if (!engine.fault.empty()) throw Unreadable{engine.fault};
        const Stages engines = read_stages(engine.records, true);
        what = stages_differ(edit, engines, detail::hollow_slab_girders(folder, main_name));
        if (what.empty()) return copies_disagree(folder, main_name, edit, engines, engine);
    } catch (const Unreadable& x) {
        what = "文件不能读出：" + x.what;
    }
    return " 分阶段施工数据文件 " + editable.path + " 与供计算用的分阶段施工数据文件 " + engine.path + " 不一致：\r\n " + what +
           kSaveStagesAgain;
}

std::optional<std::string> engine_files_disagree(const std::string& folder, const std::string& main_name) {
    if (std::optional<std::string> unreadable = design_data_file_unreadable(folder, main_name)) return unreadable;
    if (std::optional<std::string> differ = tendon_files_disagree(folder, main_name)) return differ;
    return stage_files_disagree(folder, main_name);
}

}  // namespace project
