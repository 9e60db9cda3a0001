#include "project/drawing_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {
namespace {

enum class Mode { None, Polyline, Text, Layer };

std::string keyword(const std::string& line) { return vb::LCase(vb::Trim(line)); }

Mode mode_of(const std::string& line) {
    const std::string k = keyword(line);
    if (k == "line") return Mode::Polyline;
    if (k == "text") return Mode::Text;
    if (k == "layer") return Mode::Layer;
    return Mode::None;
}

// A whole number field: an optional sign, digits with at most one point, an optional exponent;
// a number a Double holds.
bool is_number(std::string_view text) {
    const std::string t = vb::Trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++digits;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        if (i == start) return false;
    }
    if (i != t.size()) return false;
    try {
        vb::Val(t);
    } catch (const vb::OverflowError&) {
        return false;   // beyond the range of a Double: the viewer cannot read it
    }
    return true;
}

bool is_point(const std::string& line) {
    const size_t comma = line.find(',');
    return comma != std::string::npos && is_number(line.substr(0, comma)) && is_number(line.substr(comma + 1));
}

struct Point {
    double x, y;
};

// x is the value the line begins with, y the value of the text after the first comma.
Point point_of(const std::string& line) {
    const size_t comma = line.find(',');
    return {vb::Val(vb::Trim(line)), comma == std::string::npos ? 0.0 : vb::Val(vb::Trim(line.substr(comma + 1)))};
}

// The whole part of a value, held to the range of a Long (a text size or a layer far beyond
// any that is drawn).
int32_t whole(double value) {
    return static_cast<int32_t>(std::clamp(std::trunc(value), double{INT32_MIN}, double{INT32_MAX}));
}

std::optional<forms::Color> layer_color(int32_t layer) {
    switch (layer) {
    case 1: return forms::RGB(255, 0, 0);
    case 2: return forms::RGB(255, 255, 0);
    case 3: return forms::RGB(0, 255, 0);
    case 4: return forms::RGB(0, 255, 255);
    case 5: return forms::RGB(0, 0, 255);
    case 6: return forms::RGB(255, 0, 255);
    case 7: return forms::RGB(255, 255, 255);
    case 8: return forms::RGB(127, 127, 127);
    default: return std::nullopt;
    }
}

bool starts_with_latin_letter(const std::string& text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           static_cast<unsigned char>(text[0]) < 0x80;
}

}  // namespace

bool ScriptCheck::readable(size_t index) const {
    return !std::binary_search(unreadable.begin(), unreadable.end(), index + 1);
}

ScriptCheck check_script(const std::vector<std::string>& lines) {
    ScriptCheck check;
    Mode mode = Mode::None;
    size_t c = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (const Mode m = mode_of(line); m != Mode::None) {
            mode = m;
            c = 1;
            continue;
        }
        ++c;
        bool readable = true;
        switch (mode) {
        case Mode::None: readable = vb::Trim(line).empty(); break;
        case Mode::Polyline: readable = is_point(line); break;
        case Mode::Text:
            readable = c == 2 ? is_point(line) : (c == 3 || c == 4) ? is_number(line) : c == 5;
            break;
        case Mode::Layer: readable = c != 3 || is_number(line); break;
        }
        if (!readable) check.unreadable.push_back(i + 1);
    }
    return check;
}

Extents script_extents(const std::vector<std::string>& lines, const ScriptCheck& check) {
    Extents e;
    bool started = false;
    size_t i = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (keyword(lines[n]) == "line") {
            started = true;
            i = 0;
        }
        if (!started) continue;
        ++i;
        if (i >= 2 && i <= 6 && check.readable(n)) {
            // A text's own line or a layer's name may stand here; one that begins with a number
            // no Double holds gives no point.
            try {
                const Point p = point_of(lines[n]);
                e.x = std::max(e.x, p.x);
                e.y = std::max(e.y, p.y);
            } catch (const vb::OverflowError&) {
            }
        }
    }
    return e;
}

void draw_script(const std::vector<std::string>& lines, const ScriptCheck& check, double m, int32_t k,
                 ScriptCanvas& canvas) {
    Mode mode = Mode::None;
    int32_t c = 0;
    Point at{0, 0};
    double height = 0, angle = 0;
    bool pen_down = false;    // a polyline's previous point was drawn: the next one joins it
    bool whole_text = true;   // every line of the text record so far was read
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (const Mode keyword_mode = mode_of(line); keyword_mode != Mode::None) {
            // The keyword line counts as the record's second line: a point follows at 3.
            mode = keyword_mode;
            c = 2;
            pen_down = false;
            whole_text = true;
            continue;
        }
        if (mode == Mode::None) continue;
        ++c;
        if (!check.readable(n)) {
            pen_down = false;
            whole_text = false;
            continue;
        }
        switch (mode) {
        case Mode::Layer:
            if (c == 4)
                if (const auto color = layer_color(whole(vb::Val(vb::Trim(line))))) canvas.set_pen(*color);
            break;
        case Mode::Text:
            if (c == 3) at = point_of(line);
            if (c == 4) height = vb::Val(vb::Trim(line));
            if (c == 5) angle = vb::Val(vb::Trim(line));
            if (c == 6) {
                const std::string characters = vb::Trim(line);
                if (whole_text && starts_with_latin_letter(characters)) {
                    canvas.set_pen(forms::RGB(0, 255, 0));
                    canvas.text(at.x * m, at.y * m, whole(k + 10 * height), whole(angle), characters);
                }
            }
            break;
        case Mode::Polyline: {
            const Point p = point_of(line);
            if (pen_down)
                canvas.line_to(p.x * m, p.y * m);
            else
                canvas.move_to(p.x * m, p.y * m);
            pen_down = true;
            break;
        }
        case Mode::None: break;
        }
    }
}

double enlarged(double fit) { return fit <= 400 ? fit + 10 : fit; }
double reduced(double fit) { return fit > 50 ? fit - 10 : fit; }
double multiplier_of(double fit) { return fit >= 1 ? std::trunc(fit) : fit; }

}  // namespace project
