#include "examples/envelope_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <regex>

#include "runtime/text/codepage.h"

namespace examples {

namespace {

// A table of envelopes: the text of its title record, the heading records after the title (the
// empty ones not counted), and the byte columns (code page 936) of each envelope's largest and
// least value.
struct Layout {
    const char* title;
    const char* name;
    bool turns;
    int headings;
    struct Columns {
        const char* name;
        std::size_t max, min;
    };
    std::vector<Columns> columns;
};

const Layout kReportLayouts[] = {
    {"弯矩与轴力包络图", "moment", false, 2, {{"", 9, 25}}},
    {"剪力包络图与恒载剪力图", "shear", true, 1, {{"", 17, 35}}},
    {"扭矩包络图 (", "torque", true, 1, {{"", 15, 31}}},
    {"翼板剪力流包络图", "shear flow", true, 1, {{" left", 15, 43}, {" right", 27, 55}}},
};
const Layout kTorqueLayout = {"桥梁总扭矩包络图", "bridge torque", true, 2, {{"", 11, 29}}};

// The F12.2 field at the byte column of the record, or NaN when it holds no number (asterisks
// of a value that did not fit).
double field(const std::string& bytes, std::size_t at) {
    if (bytes.size() < at + 12) return std::nan("");
    const std::string text = bytes.substr(at, 12);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const std::string rest(end);
    return end != text.c_str() && rest.find_first_not_of(' ') == std::string::npos ? value : std::nan("");
}

// The envelopes of the table whose title is at `title`: its rows run from after the headings to
// the next empty record. Returns the record after the table.
std::size_t read_table(const std::vector<std::string>& lines, std::size_t title, const Layout& layout,
                       const std::string& where, std::vector<Envelope>& out) {
    std::size_t at = title + 1;
    for (int seen = 0; at < lines.size() && seen < layout.headings; ++at)
        if (!lines[at].empty()) ++seen;
    const std::size_t first = out.size();
    for (const Layout::Columns& c : layout.columns) out.push_back({where + layout.name + c.name, layout.turns, {}});
    for (; at < lines.size() && !lines[at].empty(); ++at) {
        const std::string bytes = cp936::encode(lines[at]);
        for (std::size_t k = 0; k < layout.columns.size(); ++k)
            out[first + k].rows.push_back({field(bytes, layout.columns[k].max), field(bytes, layout.columns[k].min)});
    }
    return at;
}

}  // namespace

std::vector<Envelope> report_envelopes(const std::vector<std::string>& lines) {
    static const std::regex stage(R"(对第\s*(\d+)\s*计算阶段)"), girder(R"(主梁\s*(\d+))");
    std::vector<Envelope> out;
    std::string in_stage;
    for (std::size_t i = 0; i < lines.size();) {
        std::smatch m;
        if (std::regex_search(lines[i], m, stage)) in_stage = "stage " + m[1].str() + " ";
        const auto layout = std::find_if(std::begin(kReportLayouts), std::end(kReportLayouts),
                                         [&](const Layout& l) { return lines[i].find(l.title) != std::string::npos; });
        if (layout == std::end(kReportLayouts)) {
            ++i;
            continue;
        }
        std::regex_search(lines[i], m, girder);
        i = read_table(lines, i, *layout, in_stage + "girder " + m[1].str() + " ", out);
    }
    return out;
}

Envelope torque_envelope(const std::vector<std::string>& lines) {
    std::vector<Envelope> out;
    for (std::size_t i = 0; i < lines.size() && out.empty(); ++i)
        if (lines[i].find(kTorqueLayout.title) != std::string::npos) read_table(lines, i, kTorqueLayout, "", out);
    return out.empty() ? Envelope{} : out.front();
}

std::vector<int> rows_out_of_order(const Envelope& e) {
    std::vector<int> rows;
    for (std::size_t i = 0; i < e.rows.size(); ++i)
        if (!(e.rows[i][0] >= e.rows[i][1])) rows.push_back(static_cast<int>(i) + 1);
    return rows;
}

Mirror mirror(const Envelope& e) {
    double largest = 0;
    for (const auto& row : e.rows) largest = std::max({largest, std::fabs(row[0]), std::fabs(row[1])});
    Mirror m;
    const std::size_t n = e.rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto &here = e.rows[i], &there = e.rows[n - 1 - i];
        const double difference = e.turns ? std::fabs(here[0] + there[1])
                                          : std::max(std::fabs(here[0] - there[0]), std::fabs(here[1] - there[1]));
        if (difference > m.difference || std::isnan(difference)) m = {difference, static_cast<int>(i) + 1};
    }
    if (largest > 0) m.difference /= largest;
    return m;
}

MirrorGirders mirror_girders(const std::vector<Envelope>& envelopes) {
    static const std::regex name(R"(^(.*)girder (\d+) (moment|shear|torque)$)");
    struct Girder {
        std::string where, kind;
        int number = 0;
    };
    std::vector<Girder> girders;
    int highest = 0;
    for (const Envelope& e : envelopes) {
        std::smatch m;
        Girder g;
        if (std::regex_match(e.what, m, name)) g = {m[1].str(), m[3].str(), std::stoi(m[2].str())};
        highest = std::max(highest, g.number);
        girders.push_back(g);
    }
    MirrorGirders worst;
    for (std::size_t a = 0; a < envelopes.size(); ++a)
        for (std::size_t b = 0; b < envelopes.size(); ++b) {
            const Girder &ga = girders[a], &gb = girders[b];
            if (ga.number == 0 || ga.number > gb.number || gb.number != highest + 1 - ga.number || ga.where != gb.where ||
                ga.kind != gb.kind)
                continue;
            const Envelope &ea = envelopes[a], &eb = envelopes[b];
            double largest = 0;
            for (const Envelope* e : {&ea, &eb})
                for (const auto& row : e->rows) largest = std::max({largest, std::fabs(row[0]), std::fabs(row[1])});
            if (ea.rows.size() != eb.rows.size()) {
                worst = {1, ea.what + " / " + eb.what + " (rows)", 0};
                continue;
            }
            for (std::size_t r = 0; r < ea.rows.size(); ++r) {
                const auto &x = ea.rows[r], &y = eb.rows[r];
                const double d = ga.kind == "torque" ? std::max(std::fabs(x[0] + y[1]), std::fabs(x[1] + y[0]))
                                                     : std::max(std::fabs(x[0] - y[0]), std::fabs(x[1] - y[1]));
                const double relative = largest > 0 ? d / largest : d;
                if (relative > worst.difference || std::isnan(relative))
                    worst = {relative, ea.what + " / " + eb.what, static_cast<int>(r) + 1};
            }
        }
    return worst;
}

void expect_sound_envelopes(const process::testing::ProgramFolder& prog, const std::string& project, bool mirrored,
                            bool across) {
    std::vector<Envelope> envelopes = report_envelopes(prog.read_lines(project + ".RY5"));
    // Three envelopes or more for every girder, each with a row for every node at least.
    ASSERT_GE(envelopes.size(), 3u);
    if (across) {
        const MirrorGirders m = mirror_girders(envelopes);
        EXPECT_LE(m.difference, 0.005) << m.what << ", row " << m.row;
    }
    envelopes.push_back(torque_envelope(prog.read_lines(project + ".AUB")));
    for (const Envelope& e : envelopes) {
        SCOPED_TRACE(e.what);
        EXPECT_GE(e.rows.size(), 5u);
        EXPECT_EQ(rows_out_of_order(e), std::vector<int>{});
        if (!mirrored) continue;
        const Mirror m = mirror(e);
        EXPECT_LE(m.difference, 0.01) << "row " << m.row << " of " << e.rows.size();
    }
}

}  // namespace examples
