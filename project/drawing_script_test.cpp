#include "project/drawing_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace project {
namespace {

// Records what the drawing pass draws, one line per call.
class RecordingCanvas : public ScriptCanvas {
public:
    std::ostringstream out;
    void set_pen(forms::Color color) override { out << "pen " << std::hex << color << std::dec << "\n"; }
    void move_to(double x, double y) override { out << "move " << x << "," << y << "\n"; }
    void line_to(double x, double y) override { out << "line " << x << "," << y << "\n"; }
    void text(double x, double y, int32_t size, int32_t angle, const std::string& characters) override {
        out << "text " << x << "," << y << " " << size << " " << angle << " " << characters << "\n";
    }
};

std::string drawn(const std::vector<std::string>& lines, double multiplier = 1, int32_t k = 0) {
    RecordingCanvas canvas;
    draw_script(lines, check_script(lines), multiplier, k, canvas);
    return canvas.out.str();
}

TEST(DrawingScript, RecordsAsTheEnginesWriteThem) {
    const std::vector<std::string> script = {
        "LAYER", "NEW", "2", "SET", "2", "C", "2", " ", " ",
        "line", ".00000E+00,.00000E+00", ".96000E+02,.00000E+00 ",
        "text", ".40000E+01,.25000E+02", ".10000E+01", ".33000E+03", "MAX.=",
        "LINE", ".10000E+01,.10000E+01", ".20000E+01,.30000E+01 ",
        "LAYER", "OFF", "9", "Y",
        "line", ".00000E+00,.00000E+00", ".10000E+01,.00000E+00 "};
    EXPECT_TRUE(check_script(script).unreadable.empty());
    // The layer number chooses the pen (2 yellow); a text beginning with a letter is drawn and
    // turns the pen bright green until the next layer record; layer 9 keeps the pen.
    EXPECT_EQ(drawn(script, 2, 5),
              "pen ffff\nmove 0,0\nline 192,0\npen ff00\ntext 8,50 15 330 MAX.=\n"
              "move 2,2\nline 4,6\nmove 0,0\nline 2,0\n");
    // Texts beginning with a digit or a Chinese character are not drawn.
    EXPECT_EQ(drawn({"text", ".1E+01,.1E+01", ".1E+01", ".0E+00", "1号墩", "text", ".1E+01,.1E+01", ".1E+01", ".0E+00", "墩"}), "");
    const Extents e = script_extents(script, check_script(script));
    EXPECT_DOUBLE_EQ(e.x, 96);
    EXPECT_DOUBLE_EQ(e.y, 25);   // the text's point lies within five lines of a "line" keyword
    EXPECT_DOUBLE_EQ(script_extents({"text", ".9E+01,.9E+01"}, {}).x, 0.01);
}

// Every line the viewer cannot read is found and left out; the rest of the drawing is drawn: a
// polyline goes on from its next readable point, a text with such a line is not drawn, a layer
// number that cannot be read keeps the pen, and the extents pass over such a line.
TEST(DrawingScript, LeavesOutTheLinesItCannotReadAndDrawsTheRest) {
    const struct {
        std::vector<std::string> lines;
        std::vector<size_t> unreadable;
        std::string drawn;
    } cases[] = {
        // A coordinate that did not fit: the record's other point is only a move.
        {{"line", ".1E+01,.1E+01", "**********,.2E+01 ", "line", ".3E+01,.3E+01", ".4E+01,.4E+01 "}, {3},
         "move 1,1\nmove 3,3\nline 4,4\n"},
        // Within a polyline: the line goes on from the next readable point.
        {{"LINE", ".1E+01,.1E+01", ".2E+01,**********", ".3E+01,.3E+01", ".4E+01,.4E+01 "}, {3},
         "move 1,1\nmove 3,3\nline 4,4\n"},
        {{"LINE", ".1E+01,.1E+01", "CIRCLE", "2P", ".3E+01,.1E+01 "}, {3, 4}, "move 1,1\nmove 3,1\n"},
        {{"ZOOM", "E", "line", ".1E+01,.1E+01", ".2E+01,.2E+01 "}, {1, 2}, "move 1,1\nline 2,2\n"},
        {{"text", ".1E+01,.1E+01", "high", ".0E+00", "A", "text", ".2E+01,.2E+01", ".1E+01", ".0E+00", "B"}, {3},
         "pen ff00\ntext 2,2 10 0 B\n"},
        {{"text", "**********,.1E+01", ".1E+01", ".0E+00", "A"}, {2}, ""},
        {{"text", ".1E+01,.1E+01", ".1E+01", ".0E+00", "A", "B"}, {6}, "pen ff00\ntext 1,1 10 0 A\n"},
        {{"LAYER", "NEW", "2", "SET", "LAYER", "NEW", "*", "SET", "line", ".1E+01,.1E+01", ".2E+01,.2E+01 "}, {7},
         "pen ffff\nmove 1,1\nline 2,2\n"},
        {{"line", ".1E+01"}, {2}, ""},                                  // a point without its y
        {{"line", ".1E+01,.1E+01", ".68880E+01600,.1E+01"}, {3}, "move 1,1\n"},   // a number no Double holds
        {{"text", ".1E+01,.1E+01", ".1E+01", "-1E+999", "A"}, {4}, ""},
        {{"LAYER", "NEW", "2E+400", "SET"}, {3}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0] + " " + c.lines[1]);
        EXPECT_EQ(check_script(c.lines).unreadable, c.unreadable);
        EXPECT_EQ(drawn(c.lines), c.drawn);
    }
    // The extents leave out the point that cannot be read, as they leave out what lies beyond
    // the five lines after a "line" keyword.
    const std::vector<std::string> damaged = {"line", "**********,.9E+02", ".3E+01,.4E+01 "};
    const Extents e = script_extents(damaged, check_script(damaged));
    EXPECT_DOUBLE_EQ(e.x, 3);
    EXPECT_DOUBLE_EQ(e.y, 4);
    // A text record within those five lines: its text, which any line may be, is no point, even
    // when it begins with a number no Double holds.
    for (const std::string text : {"1E+999", "-.5E+400,7"}) {
        SCOPED_TRACE(text);
        const std::vector<std::string> with_text = {"line", "text", ".3E+01,.4E+01", ".1E+01", ".0E+00", text};
        EXPECT_EQ(check_script(with_text).unreadable, std::vector<size_t>{});
        const Extents t = script_extents(with_text, check_script(with_text));
        EXPECT_DOUBLE_EQ(t.x, 3);
        EXPECT_DOUBLE_EQ(t.y, 4);
    }
    // Text sizes, angles and layers far beyond a Long are held to its range, not wrapped.
    EXPECT_EQ(drawn({"LAYER", "NEW", "1E+300", "SET", "text", ".1E+01,.1E+01", ".1E+300", "-.1E+20", "A"}),
              "pen ff00\ntext 1,1 2147483647 -2147483648 A\n");
}

TEST(DrawingScript, ZoomBoundsAndMultiplier) {
    EXPECT_EQ(enlarged(395), 405);
    EXPECT_EQ(enlarged(405), 405);
    EXPECT_EQ(reduced(55), 45);
    EXPECT_EQ(reduced(45), 45);
    EXPECT_EQ(multiplier_of(122.7), 122);
    EXPECT_EQ(multiplier_of(0.25), 0.25);   // a drawing larger than the window is not collapsed
}

}  // namespace
}  // namespace project
