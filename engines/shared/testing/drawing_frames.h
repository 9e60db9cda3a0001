// Test support: a drawing script checked against its frame. Every drawing the engines write lays
// its content out inside a frame rectangle that it draws first; the families and their frames,
// from the writers' own layout constants:
//
//   drawing (after the main name)   writer    frame from (x, y)   width   height
//   SS.., MQ.., M..., DF..          ry4       (0, 2)              100     60
//   MX01, QY01                      ry5       (0, 0)              96      as drawn (by the girder rows)
//   TZ00                            aub       (0, 0)              72      50
//   GEL., GE..                      gelt      (0, 0)              96      60
//   GED1, GED2                      gelt      (0, 0)              96      as drawn (by the stages)
//   HIR1, HIR2                      hirtel    (0, 0)              96      as drawn (by the girder rows)
//   PMGG                            lurko2    (0, 0)              96      60
//   FIG., FI.., CAB., CA..          lurko2    (0, 0)              110     as drawn (by the stages, lanes)
//
// The frame is the first figure of the script that starts at its corner and comes back to it (one
// closed polyline, or segments joined end to end). A height "as drawn" is the height of that
// figure, which the writer sets from the data's counts. Every point of a line or polyline record
// and the insertion point of every text must lie within the frame (to the fifth digit of the
// field), and no field may hold asterisks (a value that did not fit).
#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace engine::testing {

struct Frame {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct DrawingFamily {
    const char* drawings;   // the drawing names after the main name, as a pattern
    const char* writer;
    double x0, y0, width;
    double height;          // 0: as drawn
};

inline const std::vector<DrawingFamily>& drawing_families() {
    static const std::vector<DrawingFamily> families = {
        {"(SS|MQ|DF)[0-9]{2}|M[0-9]{3}", "ry4", 0, 2, 100, 60},
        {"MX01|QY01", "ry5", 0, 0, 96, 0},
        {"TZ00", "aub", 0, 0, 72, 50},
        {"GEL[0-9]|GE[0-9]{2}", "gelt", 0, 0, 96, 60},
        {"GED1|GED2", "gelt", 0, 0, 96, 0},
        {"HIR1|HIR2", "hirtel", 0, 0, 96, 0},
        {"PMGG", "lurko2", 0, 0, 96, 60},
        {"FIG[0-9]|FI[0-9]{2}|CAB[0-9]|CA[0-9]{2}", "lurko2", 0, 0, 110, 0},
    };
    return families;
}

// The family of a drawing by its name after the main name ("SS01"), when it has one.
inline std::optional<DrawingFamily> family_of(const std::string& drawing) {
    for (const DrawingFamily& f : drawing_families())
        if (std::regex_match(drawing, std::regex(f.drawings, std::regex::icase))) return f;
    return std::nullopt;
}

namespace detail {

struct ScriptPoint {
    double x = 0, y = 0;
};

inline bool overflowed(const std::string& line) { return line.find('*') != std::string::npos; }

inline std::optional<ScriptPoint> point_of(const std::string& line) {
    ScriptPoint p;
    if (overflowed(line) || std::sscanf(line.c_str(), "%lf,%lf", &p.x, &p.y) != 2) return std::nullopt;
    return p;
}

// The polylines of the script as point lists with their first line numbers (from 1): a "line"
// or "LINE" keyword and its points up to the one that ends with a blank.
struct Figure {
    std::size_t line;
    std::vector<ScriptPoint> points;
};
inline std::vector<Figure> figures(const std::vector<std::string>& script) {
    std::vector<Figure> out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != "line" && script[i] != "LINE") continue;
        Figure f{i + 1, {}};
        for (std::size_t j = i + 1; j < script.size(); ++j) {
            if (const auto p = point_of(script[j])) f.points.push_back(*p);
            if (script[j].ends_with(' ')) break;
        }
        out.push_back(f);
    }
    return out;
}

inline bool same(ScriptPoint a, double x, double y) { return std::abs(a.x - x) < 1e-3 && std::abs(a.y - y) < 1e-3; }

}  // namespace detail

// The frame the script draws from the family's corner: the first closed figure starting there.
inline std::optional<Frame> drawn_frame(const std::vector<std::string>& script, const DrawingFamily& family) {
    const std::vector<detail::Figure> figures = detail::figures(script);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].points.empty() || !detail::same(figures[i].points.front(), family.x0, family.y0)) continue;
        std::vector<detail::ScriptPoint> walked;
        for (std::size_t j = i; j < figures.size() && !figures[j].points.empty(); ++j) {
            if (!walked.empty() && !detail::same(figures[j].points.front(), walked.back().x, walked.back().y)) break;
            walked.insert(walked.end(), figures[j].points.begin(), figures[j].points.end());
            if (walked.size() > 2 && detail::same(walked.back(), family.x0, family.y0)) {
                Frame f{family.x0, family.y0, family.x0, family.y0};
                for (const auto& p : walked) f.x1 = std::max(f.x1, p.x), f.y1 = std::max(f.y1, p.y);
                return f;
            }
        }
    }
    return std::nullopt;
}

// What is wrong with the script against its frame: fields of asterisks and points outside, one
// line each ("line 3744: ..."); the frame itself must be the family's.
inline std::vector<std::string> drawing_faults(const std::vector<std::string>& script, const DrawingFamily& family) {
    std::vector<std::string> faults;
    const std::optional<Frame> frame = drawn_frame(script, family);
    if (!frame) return {"no frame from (" + std::to_string(family.x0) + ", " + std::to_string(family.y0) + ")"};
    const double width = frame->x1 - frame->x0, height = frame->y1 - frame->y0;
    if (std::abs(width - family.width) > 1e-3 || (family.height > 0 && std::abs(height - family.height) > 1e-3))
        faults.push_back("frame " + std::to_string(width) + " by " + std::to_string(height));
    const double slack = 5e-5 * std::max(width, height);   // the field's fifth digit
    const auto outside = [&](const detail::ScriptPoint& p) {
        return p.x < frame->x0 - slack || p.x > frame->x1 + slack || p.y < frame->y0 - slack || p.y > frame->y1 + slack;
    };
    std::string keyword;
    std::size_t in_record = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const std::string& line = script[i];
        const std::string at = "line " + std::to_string(i + 1) + ": ";
        if (line == "line" || line == "LINE" || line == "text" || line == "LAYER") {
            keyword = line, in_record = 0;
            continue;
        }
        ++in_record;
        const bool characters = keyword == "text" && in_record >= 4;   // the text itself, "(KN*M)"
        if (!characters && detail::overflowed(line)) {
            faults.push_back(at + "a field that did not fit: " + line);
            continue;
        }
        const bool is_point = keyword == "line" || keyword == "LINE" || (keyword == "text" && in_record == 1);
        if (!is_point) continue;
        const auto p = detail::point_of(line);
        if (p && outside(*p)) faults.push_back(at + "outside the frame: " + line);
    }
    return faults;
}

}  // namespace engine::testing
