#include "examples/extract_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string_view>

#include "project/records.h"
#include "project/text_extract.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"

namespace examples {

namespace {

// What a heading names, by the choice it must equal.
enum class Names { Girder, Section, Stage, Pier };

struct Heading {
    const char* pattern;  // the number named is its first group
    Names names;
};

// A kind of extract: the file it is built from, where the file's head ends (the first record
// that matches; empty for a file without a head), the headings that name the choice, and
// whether the extracts of all the choices together show the whole file (every line that is
// not blank), so that no part of it is left out of every view.
struct ExtractKind {
    const char* kind;
    const char* extension;
    const char* head_end;
    std::vector<Heading> headings;
    bool whole = true;
};

const std::vector<ExtractKind>& extract_kinds() {
    using enum Names;
    const Heading girder{R"(主梁号=\s*(\d+))", Girder}, section{R"(计算截面号 =\s*(\d+))", Section},
        stage{R"(计算阶段=\s*(\d+))", Stage}, strength{R"(主  梁  号  =\s*(\d+))", Girder},
        envelope{R"(主梁\s*(\d+) *(弯矩|剪力|扭矩|翼板))", Girder}, stage_table{R"(计算阶段\((?:施工|使用)阶段\)\s*(\d+))", Stage};
    static const std::vector<ExtractKind> kinds = {
        {"666", ".666", "主梁号=", {girder, section}},
        {"664", ".664", "主梁号=", {girder, section}},
        {"663", ".663", "主梁号=", {girder, section}},
        {"665", ".665", "主梁号=", {girder, section}},
        {"667", ".667", "主梁号=", {girder, section}},
        {"P666", ".666", "主梁号=", {girder, section, stage}},
        {"P664", ".664", "主梁号=", {girder, section, stage}},
        {"P663", ".663", "主梁号=", {girder, section, stage}},
        {"P665", ".665", "主梁号=", {girder, section, stage}},
        {"P667", ".667", "主梁号=", {girder, section, stage}},
        {"CB1", ".CB1", "", {}},
        {"555", ".555", "^ @{9}", {{R"(墩台号 =\s*(\d+))", Pier}}},
        {"P555", ".555", "^ @{9}", {{R"(墩台号 =\s*(\d+))", Pier}}},
        {"556", ".555", "", {}},
        {"P556", ".555", "", {}},
        {"RY5", ".RY5", R"(^ *(@{10}|主梁\s*\d))", {envelope}},
        {"PRY5", ".RY5", R"(^ *(@{10}|主梁\s*\d))", {envelope, {R"(对第\s*(\d+)\s*计算阶段)", Stage}}},
        {"ACT", ".ACT", "主梁号=", {{R"(^  主梁号=\s*(\d+))", Girder}, {R"(----主梁\s*(\d+) 中)", Girder}}},
        {"SUO", ".SUO", "^%{10}", {{R"(------ 主梁 (\d+))", Girder}}},
        {"SKL", ".SKL", "主  梁  号  =", {strength}},
        {"773", ".773", "主  梁  号  =", {strength}},
        {"JX4", ".JX4", "^={10}", {{R"(^计算阶段\s*(\d+) \()", Stage}}},
        // The stage's support forces begin at "本期恒载下支座受": the girders' dead-load tables
        // before them are in no extract.
        {"JX5", ".JX5", "^={10}", {{R"(^########  施工阶段\s*(\d+))", Stage}}, false},
        {"JX3", ".JX3", "", {stage_table}},
        {"FR5", ".FR5", "", {stage_table}},
        // The anchorage list after the last stage is in no extract, nor, on hollow slabs, the
        // girders that the girder list of .0A4 leaves out.
        {"NAG", ".NAG", "^#{9}", {{R"(^ 主梁号=\s*(\d+))", Girder}, {R"(^#########  施工阶段\s*(\d+))", Stage}}, false},
        {"MOY", ".MOY", "^={10}", {{R"(^ 主梁\s*(\d+)\s+@)", Girder}, {R"(^ 计算时段:\s*(\d+))", Stage}}},
        {"AUK", ".AUK", "^\\$\\$\\$\\$\\$\\$", {{R"(^    主梁\s*(\d+))", Girder}, {R"(计算时段\s*(\d+) \()", Stage}}},
        {"AUK", ".AU2", "^\\$\\$\\$\\$\\$\\$", {{R"(^    主梁\s*(\d+))", Girder}, {R"(计算时段\s*(\d+) \()", Stage}}},
        {"GEL", ".GEL", "^#{8}", {{R"(^########  主梁\s*(\d+))", Girder}, {R"(^第\s*(\d+) 计算时段末)", Stage}}},
    };
    return kinds;
}

int32_t chosen(Names names, const project::ExtractChoice& c) {
    switch (names) {
    case Names::Girder: return c.G;
    case Names::Section: return c.S;
    case Names::Stage: return c.t;
    case Names::Pier: return c.n;
    }
    return 0;
}

// Every choice of the lists of the layout: the product of their entries.
std::vector<project::ExtractChoice> choices(const project::ViewerLayout& layout, const project::ExtractProject& p) {
    std::vector<project::ExtractChoice> all = {{}};
    for (project::ChoiceList list : layout.lists) {
        if (list == project::ChoiceList::None) continue;
        const std::vector<std::string> entries = project::list_entries(list, p);
        std::vector<project::ExtractChoice> next;
        for (const project::ExtractChoice& c : all)
            for (std::size_t i = 0; i < entries.size(); ++i) {
                project::ExtractChoice d = c;
                const auto position = static_cast<int32_t>(i + 1), number = std::stoi(entries[i]);
                switch (list) {
                case project::ChoiceList::Girder: d.g = position, d.G = number; break;
                case project::ChoiceList::Section: d.s = position, d.S = number; break;
                case project::ChoiceList::Pier: d.n = number; break;
                default: d.t = number; break;
                }
                next.push_back(d);
            }
        all = next;
    }
    return all;
}

std::string describe(const project::ExtractChoice& c) {
    return "girder " + std::to_string(c.G) + " section " + std::to_string(c.S) + " stage " + std::to_string(c.t) +
           " pier " + std::to_string(c.n);
}

void expect_extract(const ExtractKind& kind, const std::vector<std::string>& file, const std::vector<std::string>& extract,
                    const project::ExtractChoice& c) {
    SCOPED_TRACE(std::string(kind.kind) + " " + describe(c));
    ASSERT_FALSE(extract.empty());
    if (*kind.head_end) {
        const std::regex end(kind.head_end);
        const auto head = std::find_if(file.begin(), file.end(), [&](const std::string& l) { return std::regex_search(l, end); });
        const auto length = static_cast<std::size_t>(head - file.begin());
        ASSERT_GE(extract.size(), length);
        EXPECT_TRUE(std::equal(file.begin(), head, extract.begin())) << "the head is not shown whole";
    }
    for (const Heading& h : kind.headings) {
        const std::regex pattern(h.pattern);
        int named = 0;
        for (const std::string& line : extract) {
            std::smatch m;
            if (!std::regex_search(line, m, pattern)) continue;
            ++named;
            EXPECT_EQ(std::stoi(m[1].str()), chosen(h.names, c)) << line;
        }
        EXPECT_GT(named, 0) << "no heading " << h.pattern;
    }
}

// A rule between blocks: marks (=, #, @, %, $, -, *, ━) with nothing but blanks and numbers
// beside them; it holds nothing a view must show.
bool is_rule(const std::string& line) {
    std::size_t marks = 0;
    for (std::size_t at = 0; at < line.size();) {
        if (line.compare(at, 3, "━") == 0) {
            ++marks, at += 3;
            continue;
        }
        const char c = line[at++];
        if (std::string_view("=#@%$-*").find(c) != std::string_view::npos) ++marks;
        else if (c != ' ' && !(c >= '0' && c <= '9')) return false;
    }
    return marks >= 10;
}

}  // namespace

void expect_extracts_show_the_choice(const std::string& stem, const std::vector<std::string>& kinds) {
    std::vector<std::string> problems;
    const project::ExtractProject p = project::read_extract_project(stem, problems);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    std::map<std::string, std::set<std::string>> shown;         // by extension: what any extract shows
    std::map<std::string, std::vector<std::string>> whole_files;  // the files that must be shown whole
    for (const std::string& name : kinds) {
        int files_read = 0;
        for (const ExtractKind& kind : extract_kinds()) {
            if (kind.kind != name || !files::path_exists(stem + kind.extension)) continue;
            ++files_read;
            const std::vector<std::string> file = project::records_of(cp936::decode(files::read_file(stem + kind.extension)));
            const auto layout = project::viewer_layout(name, 0);
            ASSERT_TRUE(layout.has_value()) << name;
            for (const project::ExtractChoice& c : choices(*layout, p)) {
                const std::vector<std::string> extract = project::text_extract(name, file, p, c);
                expect_extract(kind, file, extract, c);
                shown[kind.extension].insert(extract.begin(), extract.end());
            }
            if (kind.whole) whole_files[kind.extension] = file;
        }
        EXPECT_EQ(files_read, 1) << name;
    }
    // Together the extracts of a file (of every kind that reads it) show every line of it.
    for (const auto& [extension, file] : whole_files) {
        std::vector<std::string> left_out;
        for (const std::string& line : file)
            if (line.find_first_not_of(' ') != std::string::npos && !is_rule(line) && !shown[extension].count(line))
                left_out.push_back(line);
        EXPECT_TRUE(left_out.empty()) << extension << ": " << left_out.size() << " lines in no extract, the first: "
                                      << left_out.front();
    }
}

}  // namespace examples
