#include "examples/drawing_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <utility>

#include "engines/shared/testing/drawing_frames.h"

namespace examples {

void expect_whole_pressure_lines(const std::vector<std::string>& drawing, const std::string& what) {
    SCOPED_TRACE(what);
    struct Line {
        int band;
        std::string layer;
        std::vector<std::array<double, 2>> points;
    };
    std::vector<Line> lines;
    std::map<int, std::vector<Line>> outlines;  // per band its polylines of layer 7
    std::vector<double> axes;  // of the bands, from their label "Z" half a unit below
    double head = 1e30;
    std::string layer;
    const auto point = [](const std::string& record) {
        std::array<double, 2> p{};
        EXPECT_EQ(std::sscanf(record.c_str(), "%lf,%lf", &p[0], &p[1]), 2) << record;
        return p;
    };
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        if (drawing[i] == "SET" && i + 1 < drawing.size()) layer = drawing[i + 1];
        if (drawing[i] == "text" && i + 4 < drawing.size()) {
            const std::string text = drawing[i + 4].substr(0, drawing[i + 4].find_last_not_of(' ') + 1);
            if (text == "Z") axes.push_back(point(drawing[i + 1])[1] + 0.5);  // the first text of a band
            if (text == "第") head = std::min(head, point(drawing[i + 1])[1]);  // the lower title row
        }
        if (drawing[i] != "LINE" || axes.empty()) continue;
        Line line{static_cast<int>(axes.size()), layer, {}};
        for (++i; i < drawing.size(); ++i) {
            line.points.push_back(point(drawing[i]));
            if (drawing[i].ends_with(' ')) break;  // the last point of the polyline
        }
        if (layer == "7" && line.points.size() > 2) outlines[line.band].push_back(line);
        if (layer >= "1" && layer <= "3") lines.push_back(line);
    }
    ASSERT_GE(axes.size(), 2u);
    ASSERT_LT(head, 1e30);
    ASSERT_FALSE(lines.empty());
    const double room = axes[0] - axes[1];  // a band's spacing, the room of its lines above and below
    std::size_t ends = 0;                    // the element ends of a whole line
    for (const Line& l : lines) ends = std::max(ends, l.points.size());
    const double first = lines.front().points.front()[0], last = lines.front().points.back()[0];
    for (std::size_t b = 1; b <= axes.size(); ++b) {
        const double axis = axes[b - 1];
        // The girder's bottom line: the first polyline of its band through the M + 1 nodes (the
        // centroid line follows it), its y by x.
        std::map<double, double> bottom_at;
        for (const Line& l : outlines[static_cast<int>(b)])
            if (l.points.size() == ends / 2 + 1) {
                for (const auto& p : l.points) bottom_at[p[0]] = p[1];
                break;
            }
        int pressure = 0;
        std::map<std::string, std::pair<int, double>> drawn;  // by layer: lines begun, x reached
        for (const Line& l : lines) {
            if (l.band != static_cast<int>(b)) continue;
            SCOPED_TRACE("band " + std::to_string(b) + " layer " + l.layer);
            if (l.layer == "1") {
                EXPECT_EQ(l.points.size(), ends) << "the pressure line is not whole";
            }
            pressure += l.layer == "1";
            for (const auto& p : l.points) {
                EXPECT_LT(p[1], head) << "a line runs into the title rows";
                EXPECT_LE(std::fabs(p[1] - axis), room + 1e-3) << "a line beyond its band's room";
            }
            // Each layer of limits draws the upper limit, then the lower one. An upper limit (the
            // bottom fibre's) is held on the top face (the axis) where the hogging lifts it
            // above, a lower limit (the top fibre's) on the bottom line where it falls below;
            // beyond the other face each stands where its stresses put it.
            if (l.layer != "1") {
                // A line cut into pieces runs on to the right; the next line starts again at the left.
                auto& [lines_begun, reached] = drawn[l.layer];
                if (lines_begun == 0 || l.points.front()[0] < reached - 1e-3) ++lines_begun;
                reached = l.points.back()[0];
                const bool upper = lines_begun % 2 == 1;
                for (const auto& p : l.points) {
                    const auto bottom = bottom_at.lower_bound(p[0] - 2e-3);
                    ASSERT_NE(bottom, bottom_at.end()) << p[0];
                    if (upper) EXPECT_LE(p[1], axis + 2e-3) << "an upper limit above the top: " << p[0] << "," << p[1];
                    else EXPECT_GE(p[1], bottom->second - 2e-3) << "a lower limit below the bottom: " << p[0] << "," << p[1];
                }
            }
            // A limit line far off its girder is cut, only where it leaves its band's room.
            for (const auto& p : {l.points.front(), l.points.back()}) {
                const bool line_end = std::fabs(p[0] - first) < 1e-3 || std::fabs(p[0] - last) < 1e-3;
                EXPECT_TRUE(line_end || std::fabs(std::fabs(p[1] - axis) - room) < 1e-3) << p[0] << "," << p[1];
            }
        }
        EXPECT_EQ(pressure, 1) << "band " << b;
    }
}

namespace {
// ASCII letters in upper case: file names are looked up without regard to case.
std::string upper_case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

std::set<std::string> expect_drawings_within_frames(const process::testing::ProgramFolder& prog,
                                                    const std::string& folder, const std::string& name) {
    std::set<std::string> drawings;
    const std::string stem = upper_case(name);
    for (const auto& entry : std::filesystem::directory_iterator(prog / folder)) {
        const std::string file = upper_case(entry.path().filename().string());
        if (!file.starts_with(stem) || !file.ends_with(".SCR")) continue;
        const std::string drawing = file.substr(stem.size(), file.size() - stem.size() - 4);
        SCOPED_TRACE(file);
        const auto family = engine::testing::family_of(drawing);
        if (!family) {
            ADD_FAILURE() << "a drawing of no known family";
            continue;
        }
        drawings.insert(drawing);
        const std::vector<std::string> faults =
            engine::testing::drawing_faults(prog.read_lines(folder + "/" + entry.path().filename().string()), *family);
        EXPECT_TRUE(faults.empty()) << family->writer << ": " << faults.size() << " faults, first "
                                    << (faults.empty() ? "" : faults.front());
    }
    return drawings;
}

}  // namespace examples
