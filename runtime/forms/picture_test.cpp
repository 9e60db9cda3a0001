// Picture boxes: scales, the drawing state, text metrics and the SVG of every primitive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/testdata/test_form.h"
#include "runtime/script/script_desktop.h"

namespace {

namespace fs = std::filesystem;
using namespace forms;

class Sheet : public Form {
public:
    Sheet() : Form("sheet", "") {}
    PictureBox& Picture1 = add<PictureBox>({.name = "Picture1", .width = 2060, .height = 1060});
};


TEST(Picture, EveryPrimitiveAsSvg) {
    const files::TempFolder folder("picture_test");
    const fs::path dir = folder.path();
    std::ostringstream out;
    ScriptDesktop desktop(
        "click testform.Command3\npicture testform.Picture1 picture1.svg\npicture testform.Picture2 picture2.svg\n",
        dir.string(), out);
    EXPECT_EQ(run_with_desktop(desktop, forms_test::start), 0) << out.str();
    set_desktop(nullptr);
    for (const char* name : {"picture1.svg", "picture2.svg"})
        EXPECT_EQ(folder.read(name), files::read_file(std::string(FORMS_TESTDATA) + "/" + name)) << name;
}

TEST(Picture, ScalesMapToTwipsFromTheInnerTopLeftCorner) {
    Sheet sheet;
    PictureBox& p = sheet.Picture1;   // bordered: inner 2000 x 1000 twips
    EXPECT_EQ(p.scale_width(), 2000);
    EXPECT_EQ(p.scale_height(), 1000);
    struct Case {
        float x1, y1, x2, y2;   // Scale (x1, y1)-(x2, y2)
        float x, y;             // a point in that scale
        double tx, ty;          // in twips
    };
    const Case cases[] = {
        {0, 0, 2000, 1000, 500, 250, 500, 250},
        {-100, 1000, 1900, -400 + 1400 - 1000, 0, 0, 100, 1000},   // y upward, height -1000
        {0, 0, 1, 1, 0.5f, 0.25f, 1000, 250},                        // unit square
        {10, 10, 20, 20, 15, 20, 1000, 1000},
    };
    for (const Case& c : cases) {
        p.scale(c.x1, c.y1, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(p.to_twips_x(c.x), c.tx);
        EXPECT_DOUBLE_EQ(p.to_twips_y(c.y), c.ty);
        EXPECT_FLOAT_EQ(p.from_twips_x(c.tx), c.x);
        EXPECT_FLOAT_EQ(p.from_twips_y(c.ty), c.y);
    }
    p.scale();   // back to twips, following the size
    p.set_width(3060);
    EXPECT_EQ(p.scale_width(), 3000);
    p.set_border_style(0);
    EXPECT_EQ(p.scale_width(), 3060);
}

TEST(Picture, PrintAndClsMoveThePrintPositionInTheBoxScale) {
    Sheet sheet;
    PictureBox& p = sheet.Picture1;
    p.scale(0, 500, 200, 0);   // 10 twips a unit across, 2 twips a unit upward
    p.cls();
    EXPECT_EQ(p.current_x(), 0);
    EXPECT_EQ(p.current_y(), 500);
    p.print("ab", false);                      // 180 twips wide at 9 points
    EXPECT_FLOAT_EQ(p.current_x(), 18);
    p.print("c");
    EXPECT_FLOAT_EQ(p.current_x(), 0);
    EXPECT_FLOAT_EQ(p.current_y(), 500 - 90);  // one line of 180 twips, y upward
    p.print("d\r\ne");                         // a line break inside the text
    EXPECT_FLOAT_EQ(p.current_y(), 500 - 270);
    ASSERT_EQ(p.display_list().size(), 4u);
    auto& e = std::get<TextItem>(p.display_list()[3]);
    EXPECT_EQ(e.text, "e");
    EXPECT_DOUBLE_EQ(e.y, 360);   // 320 units above the bottom
    p.line({0, 0}, Step(10, 10));
    EXPECT_EQ(p.current_x(), 10);              // the end of the line
    p.cls();
    EXPECT_TRUE(p.display_list().empty());
    EXPECT_EQ(p.current_y(), 500);
}

TEST(Picture, HeadlessTextMetrics) {
    struct Case {
        float points;
        const char* text;
        float width, height, descent;
    };
    const Case cases[] = {
        {9, "AB", 180, 180, 30},       // one em 180 twips (12 pixels); a fifth of it 2.4 pixels
        {9, "第一行", 540, 180, 30},    // a wide character is one em
        {9, "y↑", 270, 180, 30},
        {12, "a", 120, 240, 45},       // a fifth of 16 pixels rounds to 3
        {10, "aa", 195, 195, 45},      // 200 twips round to 13 pixels; 2.6 pixels round to 3
        {9, "", 0, 180, 30},
    };
    for (const Case& c : cases) {
        Font f;
        f.size = c.points;
        EXPECT_EQ(headless_text_width(f, c.text), c.width) << c.text;
        EXPECT_EQ(headless_text_height(f), c.height) << c.points;
        EXPECT_EQ(headless_text_descent(f), c.descent) << c.points;
    }
}

TEST(Picture, PaletteAndSystemColours) {
    EXPECT_EQ(QBColor(2), RGB(0, 128, 0));
    EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
    EXPECT_EQ(QBColor(14), RGB(255, 255, 0));
    EXPECT_EQ(QBColor(7), RGB(192, 192, 192));
    EXPECT_EQ(QBColor(18), QBColor(2));
    EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(resolve_color(vbHighlightText), RGB(255, 255, 255));
    EXPECT_EQ(resolve_color(vbButtonFace), RGB(192, 192, 192));
}

}  // namespace
