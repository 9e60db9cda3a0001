// The pier form as the user meets it. In this process: the form on a small project of three
// spans in a temporary folder, driven by the user's actions, its stored values read from the
// structure data after each confirmation. As a program: qorvi under the script desktop, the
// form opened from the step menu.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/user.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"
#include "structure_input/piers/pier_form.h"

namespace qorvi {
namespace {

std::string fixture(const std::string& name) {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/piers/testdata/" + name);
}
std::string elevation() {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/elevation/testdata/constant.0A1");
}

// The bearing form that the pier form's end command opens.
class BearingStub : public forms::Form {
public:
    BearingStub() : Form("bearing_stub", "") {}
};

// The project: three spans of 6, 8 and 6 elements (supports at nodes 1, 7, 15 and 21), section
// type 1 (2.0 m deep, deck 6 m each side) to node 10 and type 2 (2.5 m, 7 m left and 5 m right)
// beyond, the widest deck 12 m.
class PierForm : public ::testing::Test {
protected:
    PierForm() {
        StructureData& d = data();
        d = StructureData();  // nothing of the case before stays in the structure data
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
        folder.write("A01.0A1", elevation());
        folder.write("A01.0A3", fixture("two_types.0A3"));
        folder.write("A01.002", fixture("two_types.002"));
        folder.write("A01.0A7", fixture("design_code.0A7"));
    }
    ~PierForm() override { form.unload(); }

    void open() { form.show(); }
    forms::Control& control(const std::string& name, int16_t index = -1) const {
        forms::Control* c = form.find(name, index);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    void click(const std::string& name, int16_t index = -1) { forms::user::click(control(name, index)); }
    void type(const std::string& name, const std::string& text) { forms::user::type_text(control(name), text); }
    void enter(const std::string& name) { forms::user::key(control(name), forms::vbKeyReturn, U'\r'); }
    std::string text(const std::string& name) const {
        std::string out;
        control(name).property_text("Text", out);
        return out;
    }
    bool visible(const std::string& name) const { return control(name).visible(); }
    bool enabled(const std::string& name) const { return control(name).enabled(); }
    // Grade, height and eccentricity as a new project asks for them.
    void bridge(const std::string& grade, const std::string& height, const std::string& eccentricity) {
        type("Text9", grade);
        enter("Text9");
        type("Text13", height);
        enter("Text13");
        type("Text12", eccentricity);
        enter("Text12");
    }
    // Types the fields given (Text1..Text8, Text11 as 11) and Text10 as 10.
    void fields(const std::vector<std::pair<int, std::string>>& values) {
        for (const auto& [k, value] : values) type("Text" + std::to_string(k), value);
    }
    std::vector<double> stored(int16_t support) const {
        std::vector<double> out;
        for (int k = 1; k <= 11; ++k) out.push_back(data().PILEDATA(support, k));
        return out;
    }

    // The texts of the message boxes shown since the last call, without their titles.
    std::vector<std::string> said() {
        std::vector<std::string> out;
        for (const std::string& m : messages.take()) out.push_back(m.substr(m.find(" | ") + 3));
        return out;
    }
    bool focused(const std::string& name) const { return control(name).has_focus(); }
    bool chosen(const std::string& name, int16_t index) const {
        return static_cast<forms::OptionButton&>(control(name, index)).value();
    }

    test::MessageCapture messages;
    files::TempFolder folder{"pier_form"};
    L_墩台& form = forms::instance<L_墩台>();
};

TEST_F(PierForm, NewProjectAsksForGradeHeightAndEccentricityFirst) {
    open();
    const StructureData& d = data();
    EXPECT_FALSE(d.PierFileFound);
    EXPECT_EQ(d.NSPAN, 3);
    EXPECT_EQ(d.isup(1), 1);
    EXPECT_EQ(d.isup(2), 7);
    EXPECT_EQ(d.isup(3), 15);
    EXPECT_EQ(d.isup(4), 21);
    EXPECT_EQ(d.DesignCode, 1);
    EXPECT_EQ(d.HHMAX, 2.5);
    EXPECT_EQ(d.DKMAX, 12);
    std::string header;
    control("Label14").property_text("Caption", header);
    EXPECT_EQ(header, "  墩台序号： 1\r\n   所在截面： 1");
    for (const char* name : {"Text1", "Text8", "Text11", "Command1", "Command4", "Picture2", "Frame2"})
        EXPECT_FALSE(visible(name)) << name;
    // The shape icons are there to choose from as the form opens.
    for (int16_t i = 0; i < 6; ++i)
        EXPECT_FALSE(static_cast<forms::PictureBox&>(control("Picture1", i)).display_list().empty()) << i;
    // A shape before the largest pier height: refused, no shape chosen.
    click("Option1", 3);
    EXPECT_EQ(messages.take(), (std::vector<std::string>{"墩台数据 | 请先输入最大墩高！"}));
    EXPECT_FALSE(static_cast<forms::OptionButton&>(control("Option1", 3)).value());
    enter("Text9");
    EXPECT_EQ(said(), (std::vector<std::string>{"请输入墩身混凝土标号！"}));
    type("Text9", "99999");
    enter("Text9");
    EXPECT_EQ(said(), (std::vector<std::string>{" 输入的数超出范围（15 至 60），请重新输入！"}));
    EXPECT_TRUE(focused("Text9"));
    type("Text9", "30.5");
    enter("Text9");
    EXPECT_EQ(said(), (std::vector<std::string>{" 此处应输入整数，请检查、修改输入： 30.5"}));
    // The largest pier height and the eccentricity within their ranges; no sketch before.
    type("Text9", "30");
    enter("Text9");
    for (const auto& [box, typed, refusal] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Text13", "0", " 输入的数超出范围（.5 至 300），请重新输入！"},
             {"Text13", "10 m", ""},
             {"Text12", "-60", " 输入的数超出范围（-50 至 50），请重新输入！"},
         }) {
        SCOPED_TRACE(typed);
        type("Text13", "10");
        type(box, typed);
        enter(box);
        const std::vector<std::string> texts = said();
        ASSERT_EQ(texts.size(), 1u);
        if (!refusal.empty()) {
            EXPECT_EQ(texts[0], refusal);
        }
        EXPECT_TRUE(focused(box));
        EXPECT_EQ(form.picture.sketch_scale, 0);
    }
    // The height confirmed with Enter gives the sketch its scale at once.
    type("Text13", "10");
    enter("Text13");
    EXPECT_DOUBLE_EQ(form.picture.sketch_scale, 60 / 12.7);
    bridge("30", "10", ".25");
    EXPECT_EQ(d.MC, 30);
    EXPECT_EQ(d.MaxPierHeight, 10);
    EXPECT_EQ(d.Edun(1), 0.25);
    EXPECT_DOUBLE_EQ(form.picture.sketch_scale, 60 / 12.7);
}

// A height typed but not confirmed with Enter is taken when a shape is chosen: the sketch is
// drawn at its scale; a height the form refuses is said, and no shape is chosen.
TEST_F(PierForm, AShapeTakesTheTypedHeight) {
    open();
    type("Text9", "30");
    type("Text13", "0");
    click("Option1", 3);
    EXPECT_EQ(said(), (std::vector<std::string>{" 输入的数超出范围（.5 至 300），请重新输入！"}));
    EXPECT_FALSE(chosen("Option1", 3));
    type("Text13", "10");
    click("Option1", 3);
    EXPECT_TRUE(said().empty());
    EXPECT_TRUE(chosen("Option1", 3));
    EXPECT_TRUE(visible("Picture2"));
    EXPECT_DOUBLE_EQ(form.picture.sketch_scale, 60 / 12.7);
    EXPECT_FALSE(static_cast<forms::PictureBox&>(control("Picture2")).display_list().empty());
}

// A file the form cannot do without closes it after a message that names the file; a damaged
// pier file is reported and the form starts as on a new project.
TEST_F(PierForm, UnusableFilesAreReported) {
    folder.write("A01.0A3", test::records({" 0   BOX", " 1 ", " 20 ", "NTS:", " 2 ", "KTS:", " 1 "}));
    open();
    EXPECT_FALSE(form.loaded());
    std::vector<std::string> texts = said();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(" 截面变化规律文件 " + folder.path() + "/A01.0A3 无法使用：", 0), 0u) << texts[0];
    folder.write("A01.0A3", fixture("two_types.0A3"));
    std::string damaged = cp936::decode(fixture("three_spans.0A9"));
    damaged.replace(damaged.find(" 11  15 "), 8, " 14  15 ");
    folder.write("A01.0A9", cp936::encode(damaged));
    open();
    EXPECT_TRUE(form.loaded());
    EXPECT_FALSE(data().PierFileFound);
    EXPECT_EQ(data().PILETYPE(2), 0);
    EXPECT_EQ(said(), (std::vector<std::string>{" 墩台支座数据文件 " + folder.path() +
                                                "/A01.0A9 无法使用：\\n 墩台支座数据文件第 46 个记录有误：第 3 个墩台的形状号 14 不在 0 至 11 之间"}));
    EXPECT_TRUE(focused("Text9"));
}

// Every shape stores the fields it shows into the slots of their numbers, the body as chosen
// (solid for the shapes without the choice) and the eccentricity.
TEST_F(PierForm, EveryShapeStoresItsFields) {
    struct Case {
        int16_t shape;
        std::vector<std::pair<int, std::string>> typed;
        int body;  // -1 no choice, 0 solid, 1 hollow (wall 0.3)
        std::vector<double> stored;  // slots 1..11
        std::vector<double> distances = {};
    };
    const std::vector<Case> cases = {
        {0, {{1, "1.6"}, {2, "1.3"}, {3, "1.1"}, {4, "8"}, {7, "1.4"}}, 0, {1.6, 1.3, 1.1, 8, 0, 0, 1.4, 0, 0, 0, .25}},
        {1, {{1, "2"}, {2, "1.8"}, {3, "1"}, {4, "9"}, {7, "1.5"}, {8, "1.2"}}, 1,
         {2, 1.8, 1, 9, 0, 0, 1.5, 1.2, 1, .3, .25}},
        {2, {{1, "4.5"}, {2, "3.5"}, {3, "1.2"}, {4, "8.8"}, {7, "1.5"}, {8, "1.2"}}, 0,
         {4.5, 3.5, 1.2, 8.8, 0, 0, 1.5, 1.2, 0, 0, .25}},
        {3, {{1, "4"}, {2, "3"}, {3, "1.2"}, {4, "8.8"}, {7, "1.6"}, {8, "1.3"}}, 1,
         {4, 3, 1.2, 8.8, 0, 0, 1.6, 1.3, 1, .3, .25}},
        // The V column has no body choice: solid, although hollow was chosen last.
        {4, {{1, "4.5"}, {2, "3.5"}, {3, "4"}, {4, "7"}, {5, "2"}, {6, "3"}, {7, "1.5"}, {8, "1.2"}}, -1,
         {4.5, 3.5, 4, 7, 2, 3, 1.5, 1.2, 0, 0, .25}},
        {5, {{1, "1.5"}, {2, "2.5"}, {3, "7.2"}, {4, "1.2"}}, 0, {1.5, 2.5, 7.2, 1.2, 2, 3, 1.5, 1.2, 0, 0, .25}},
        {6, {{1, "1.4"}, {2, "3"}, {3, "7"}, {4, "1"}, {7, "1.1"}}, 1, {1.4, 3, 7, 1, 2, 3, 1.1, 1.2, 1, .3, .25}},
        {7, {{1, "3"}, {2, "1.5"}, {4, "7.2"}, {11, "4 6"}}, 0, {3, 1.5, 7, 7.2, 2, 3, 1.1, 1.2, 0, 0, .25}, {4, 6}},
        {8, {{1, "2"}, {2, "1.2"}, {4, "6"}, {7, "1.3"}, {11, "5.5"}}, 1, {2, 1.2, 7, 6, 2, 3, 1.3, 1.2, 1, .3, .25},
         {5.5}},
        {9, {{1, "4"}, {2, "1.5"}, {3, "2.5"}, {4, "7.2"}, {7, "1.5"}}, 0, {4, 1.5, 2.5, 7.2, 2, 3, 1.5, 1.2, 0, 0, .25}},
        {10, {{1, "2"}, {2, "1.4"}, {3, "3"}, {4, "7"}, {7, "1.4"}, {8, "1.1"}}, 1,
         {2, 1.4, 3, 7, 2, 3, 1.4, 1.1, 1, .3, .25}},
        // The abutment keeps the dimensions and stores a solid body.
        {11, {}, -1, {2, 1.4, 3, 7, 2, 3, 1.4, 1.1, 0, 0, .25}},
    };
    open();
    bridge("30", "10", ".25");
    const StructureData& d = data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        click("Option1", c.shape);
        EXPECT_EQ(d.PILETYPE(1), c.shape);
        fields(c.typed);
        if (c.body >= 0) {
            EXPECT_FALSE(enabled("Command1"));
            click("Option2", static_cast<int16_t>(c.body));
            if (c.body == 1) type("Text10", ".3");
        }
        click("Command1");
        EXPECT_EQ(said(), std::vector<std::string>{});
        EXPECT_EQ(d.PILETYPE(1), c.shape);
        EXPECT_EQ(stored(1), c.stored);
        for (size_t j = 0; j < c.distances.size(); ++j) EXPECT_EQ(d.PILE78CC(1, j + 1), c.distances[j]);
        EXPECT_TRUE(enabled("Command2"));
    }
}

// A refused confirmation says why (or only moves the focus) and stores no dimension.
TEST_F(PierForm, RefusedDimensionsAreNotStored) {
    struct Case {
        const char* name;
        int16_t shape;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::string> messages;
        const char* focus;
    };
    const std::vector<Case> cases = {
        {"an empty field", 0, {{1, "1.5"}, {2, "1.2"}, {3, "1.2"}, {4, "8"}}, {}, "Text1"},
        {"H1 of 0.001", 5, {{1, "1.5"}, {2, "2.5"}, {3, "7.2"}, {4, ".001"}},
         {"H 形墩墩顶横梁到墩顶面的距离 H1，必须大于 0\\n请重新输入！"}, nullptr},
        {"H no higher than H1", 6, {{1, "1.5"}, {2, "2.5"}, {3, "7.2"}, {4, "7.2"}, {7, "1"}},
         {"H 形墩的墩高 H 必须大于墩顶横梁到墩顶面的距离 H1！\\n请重新输入！"}, nullptr},
        {"a bent of no height", 10, {{1, "2"}, {2, "1.5"}, {3, "2.5"}, {4, "0"}, {7, "1.5"}, {8, "1"}},
         {"多柱墩的墩高 H 不得为 0！\\n请重新输入！"}, nullptr},
        {"one distance for three columns", 7, {{1, "3"}, {2, "1.5"}, {4, "7.2"}, {11, "2.5"}},
         {"应当输入 2 个独立柱中心距！请修改输入！"}, "Text11"},
        {"one column without cap beam", 7, {{1, "1"}, {2, "1.5"}, {4, "7.2"}},
         {"如果是单柱，请选择‘单柱’情况的有关选项"}, "Text1"},
        {"thirteen columns", 8, {{1, "13"}, {2, "1.5"}, {4, "7.2"}, {7, "1.2"}, {11, "12*2"}},
         {std::string("独立柱个数不得超过 12 个！请修改输入！")}, "Text1"},
        {"thirteen columns under a cap beam", 9, {{1, "13"}, {2, "1.5"}, {3, "2.5"}, {4, "7.2"}, {7, "1.5"}},
         {std::string("独立柱个数不得超过 12 个！请修改输入！")}, "Text1"},
        {"no distances", 8, {{1, "3"}, {2, "1.5"}, {4, "7.2"}, {7, "1.2"}, {11, ""}}, {}, "Text11"},
        {"letters in a width", 1, {{1, "2"}, {2, "1.8m"}, {3, "1"}, {4, "9"}, {7, "1.5"}, {8, "1.2"}}, {"*"}, "Text2"},
        {"a negative width", 3, {{1, "4"}, {2, "3"}, {3, "1.2"}, {4, "8.8"}, {7, "-1.6"}, {8, "1.3"}},
         {" 输入的数超出范围（.05 至 50），请重新输入！"}, "Text7"},
        {"a height beyond any pier", 0, {{1, "1.6"}, {2, "1.3"}, {3, "1.1"}, {4, "800"}, {7, "1.4"}},
         {" 输入的数超出范围（0 至 300），请重新输入！"}, "Text4"},
        {"a fraction of a column", 9, {{1, "2.5"}, {2, "1.5"}, {3, "2.5"}, {4, "7.2"}, {7, "1.5"}},
         {" 此处应输入整数，请检查、修改输入： 2.5"}, "Text1"},
        {"a fraction of a free column", 7, {{1, "2.4"}, {2, "1.5"}, {4, "7.2"}, {11, "2.5"}},
         {" 此处应输入整数，请检查、修改输入： 2.4"}, "Text1"},
        {"columns at no distance", 8, {{1, "3"}, {2, "1.5"}, {4, "7.2"}, {7, "1.2"}, {11, "2.5 0"}},
         {" 输入的数超出范围（.1 至 100），请重新输入！"}, "Text11"},
        {"thirteen distances", 8, {{1, "3"}, {2, "1.5"}, {4, "7.2"}, {7, "1.2"}, {11, "13*1"}},
         {"*", "应当输入 2 个独立柱中心距！请修改输入！"}, "Text11"},
    };
    open();
    bridge("30", "10", "0");
    StructureData& d = data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 1; k <= 11; ++k) d.PILEDATA(1, k) = 0;
        click("Option1", c.shape);
        click("Option2", 0);
        fields(c.typed);
        click("Command1");
        std::vector<std::string> texts = said();
        if (!c.messages.empty() && c.messages[0] == "*" && !texts.empty()) texts[0] = "*";
        EXPECT_EQ(texts, c.messages);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(d.PILEDATA(1, k), 0) << k;
        if (c.focus) {
            EXPECT_TRUE(focused(c.focus));
        }
    }
    // An emptied eccentricity and a hollow body without wall are refused before any dimension.
    for (const auto& [box, body, refusal] : std::vector<std::tuple<std::string, int16_t, std::string>>{
             {"Text12", 0, " 未输入数据！请输入一个数！"},
             {"Text10", 1, " 输入的数超出范围（.05 至 5），请重新输入！"},
         }) {
        SCOPED_TRACE(box);
        click("Option1", 0);
        click("Option2", body);
        fields({{1, "1.6"}, {2, "1.3"}, {3, "1.1"}, {4, "8"}, {7, "1.4"}, {10, "0"}, {12, "0"}});
        type(box, box == "Text12" ? "" : "0");
        click("Command1");
        EXPECT_EQ(said(), std::vector<std::string>{refusal});
        EXPECT_TRUE(focused(box));
        for (int k = 1; k <= 11; ++k) EXPECT_EQ(d.PILEDATA(1, k), 0) << k;
    }
    type("Text12", "0");
    // The limits themselves are taken: H1 just above 0.001, one column under a cap beam.
    click("Option1", 5);
    click("Option2", 0);
    fields({{1, "1.5"}, {2, "2.5"}, {3, "7.2"}, {4, ".0011"}});
    click("Command1");
    EXPECT_EQ(d.PILEDATA(1, 4), 0.0011);
    click("Option1", 9);
    click("Option2", 0);
    fields({{1, "1"}, {2, "1.5"}, {3, "2.5"}, {4, "7.2"}, {7, "1.5"}});
    click("Command1");
    EXPECT_EQ(d.PILEDATA(1, 1), 1);
    EXPECT_EQ(said(), std::vector<std::string>{});
}

// On a new project each support reached for the first time starts as a copy of the one before
// and is stored at once; a support shown before shows its own values.
TEST_F(PierForm, WalkCopiesEachNewSupportFromThePreviousOne) {
    const StructureData& d = data();
    open();
    bridge("30", "10", ".5");
    click("Option1", 7);
    fields({{1, "3"}, {2, "1.5"}, {4, "7.2"}, {11, "4 6.0004"}});
    click("Option2", 1);
    type("Text10", ".355");
    click("Command1");
    EXPECT_FALSE(enabled("Command3"));
    click("Command3");  // at support 1: nothing
    EXPECT_EQ(d.kp, 1);
    click("Command2");
    EXPECT_EQ(d.kp, 2);
    std::string header;
    control("Label14").property_text("Caption", header);
    EXPECT_EQ(header, "  墩台序号： 2\r\n   所在截面： 7");
    EXPECT_EQ(d.PILETYPE(2), 7);
    EXPECT_EQ(stored(2), stored(1));
    EXPECT_EQ(d.PILE78CC(2, 2), 6.0004);
    EXPECT_EQ(text("Text11"), "  4.0  6.0");
    EXPECT_EQ(text("Text10"), ".36");
    EXPECT_EQ(text("Text12"), " .5");
    EXPECT_TRUE(enabled("Command3"));
    // Support 2 becomes a single column 1 m to the left.
    click("Option1", 0);
    fields({{1, "1.5"}, {2, "1.2"}, {3, "1.2"}, {4, "8.8"}, {7, "1.5"}});
    click("Option2", 0);
    type("Text12", "-1");
    click("Command1");
    click("Command2");
    EXPECT_EQ(d.PILETYPE(3), 0);
    EXPECT_EQ(stored(3), stored(2));
    EXPECT_EQ(d.PILEDATA(3, 11), -1);
    // The girder of support 3 is section type 2 (deck 7 m left, 5 m right, 2.5 m deep).
    EXPECT_EQ(form.support_section_type, 2);
    EXPECT_EQ(form.picture.outline_x.size(), 5u);
    EXPECT_DOUBLE_EQ(form.picture.pier_top_depth, 2.7);
    EXPECT_DOUBLE_EQ(form.picture.deck_centre_offset, 1);
    click("Command2");
    EXPECT_EQ(d.kp, 4);
    EXPECT_FALSE(enabled("Command2"));
    EXPECT_TRUE(enabled("Command4"));
    click("Command2");  // at the last support: nothing moves
    EXPECT_EQ(d.kp, 4);
    // Back to support 1: its own values, the rounded wall thickness and distances kept whole.
    for (int i = 0; i < 3; ++i) click("Command3");
    EXPECT_EQ(d.kp, 1);
    EXPECT_TRUE(chosen("Option1", 7));
    EXPECT_TRUE(chosen("Option2", 1));
    EXPECT_EQ(text("Text1"), " 3");
    EXPECT_EQ(d.PILEDATA(1, 10), 0.355);
    EXPECT_EQ(d.PILE78CC(1, 2), 6.0004);
    EXPECT_FALSE(enabled("Command3"));
    click("Command2");
    EXPECT_EQ(d.PILETYPE(2), 0);
    EXPECT_EQ(text("Text12"), "-1");
    EXPECT_FALSE(visible("Label11"));
    EXPECT_EQ(said(), std::vector<std::string>{});
}

// A project with a pier file shows every support as stored, and walking through it changes
// nothing; the end command hands over to the bearing form.
TEST_F(PierForm, StoredSupportsAreShownAsStored) {
    folder.write("A01.0A9", fixture("three_spans.0A9"));
    const StructureData& d = data();
    open();
    EXPECT_TRUE(d.PierFileFound);
    EXPECT_EQ(text("Text9"), " 30");
    EXPECT_EQ(text("Text13"), " 10");
    // The first showing leaves out the 0.2 m that Enter in the eccentricity adds.
    EXPECT_DOUBLE_EQ(form.picture.sketch_scale, 4.8);
    std::vector<std::vector<double>> before;
    for (int16_t i = 1; i <= 4; ++i) before.push_back(stored(i));
    EXPECT_TRUE(chosen("Option1", 0));
    EXPECT_EQ(text("Text4"), " 8.8");
    EXPECT_TRUE(chosen("Option2", 0));
    EXPECT_FALSE(visible("Text10"));
    EXPECT_TRUE(enabled("Command2"));
    EXPECT_TRUE(enabled("Command4"));
    EXPECT_FALSE(enabled("Command3"));
    click("Command2");
    EXPECT_TRUE(chosen("Option1", 7));
    EXPECT_EQ(text("Text11"), "  4.0  6.0");
    EXPECT_TRUE(visible("Text10"));
    EXPECT_EQ(text("Text10"), ".36");
    EXPECT_EQ(text("Text12"), " .25");
    EXPECT_EQ(form.sketch_dims.N, 3);
    EXPECT_EQ(form.sketch_dims.spacing, (std::vector<double>{4, 6}));
    click("Command2");
    EXPECT_TRUE(chosen("Option1", 11));
    EXPECT_FALSE(visible("Frame2"));
    EXPECT_FALSE(visible("Text1"));
    click("Command2");
    EXPECT_TRUE(chosen("Option1", 5));
    EXPECT_EQ(text("Text3"), " 7.2");
    EXPECT_EQ(text("Text12"), "-.5");
    for (int16_t i = 1; i <= 4; ++i) EXPECT_EQ(stored(i), before[static_cast<size_t>(i - 1)]) << i;
    // Back to a support of another shape: the way further back stays open.
    click("Command3");
    click("Command3");
    EXPECT_EQ(d.kp, 2);
    EXPECT_TRUE(enabled("Command3"));
    EXPECT_TRUE(enabled("Command2"));
    // The end command at the last support: the pier form gives way to the bearing form.
    form.set_bearing_form([]() -> forms::Form& { return forms::instance<BearingStub>(); });
    click("Command2");
    click("Command2");
    type("Text9", "");
    click("Command4");
    EXPECT_EQ(said(), (std::vector<std::string>{"请输入墩身混凝土标号！"}));
    type("Text9", "40");
    click("Command4");
    EXPECT_EQ(said(), std::vector<std::string>{});
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(forms::instance<BearingStub>().visible());
    forms::instance<BearingStub>().unload();
    EXPECT_EQ(d.MC, 40);
    EXPECT_EQ(d.Edun(4), -0.5);
}

// A multi-column support of one column, from a file written elsewhere, is read with the supports
// after it; shown, it gets the form's own refusal of a single column, and its data stay.
TEST_F(PierForm, StoredSupportOfOneColumnIsReadAndRefusedWhenShown) {
    folder.write("A01.0A9", fixture("one_column.0A9"));
    const StructureData& d = data();
    open();
    EXPECT_TRUE(d.PierFileFound);
    EXPECT_EQ(said(), std::vector<std::string>{});
    EXPECT_EQ(d.PILETYPE(3), 11);
    EXPECT_EQ(d.PILETYPE(4), 5);
    EXPECT_EQ(d.PILEDATA(4, 11), -0.5);
    click("Command2");
    EXPECT_TRUE(chosen("Option1", 7));
    EXPECT_EQ(said(), (std::vector<std::string>{"如果是单柱，请选择‘单柱’情况的有关选项"}));
    EXPECT_EQ(d.PILETYPE(2), 7);
    EXPECT_EQ(d.PILEDATA(2, 1), 1);
}

// Enter moves from field to field as the shape asks; a single column is refused as multi-column.
TEST_F(PierForm, EnterFollowsTheFieldsOfTheShape) {
    struct Case {
        int16_t shape;
        int field;
        const char* typed;
        const char* focus;
    };
    const Case cases[] = {
        {0, 2, "1", "Text3"},  {0, 4, "1", "Text7"},  {4, 4, "1", "Text5"},  {4, 6, "1", "Text7"},
        {1, 7, "1", "Text8"},  {5, 4, "1", "Text4"},  {7, 1, "2", "Text2"},  {7, 2, "1", "Text4"},
        {7, 4, "1", "Text11"}, {8, 7, "1", "Text11"}, {9, 1, "1", "Text2"},  {9, 2, "1", "Text3"},
        {6, 7, "1", "Text7"},  {0, 3, "", "Text3"},
    };
    open();
    bridge("30", "10", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + " Text" + std::to_string(c.field));
        click("Option1", c.shape);
        const std::string box = "Text" + std::to_string(c.field);
        type(box, c.typed);
        enter(box);
        EXPECT_TRUE(focused(c.focus));
    }
    for (const char* one : {"1", " 1.0"}) {
        click("Option1", 8);
        type("Text1", one);
        enter("Text1");
        EXPECT_EQ(said(), (std::vector<std::string>{"如果是单柱，请选择‘单柱’情况的有关选项"}));
        EXPECT_EQ(text("Text1"), "");
        EXPECT_TRUE(focused("Text1"));
    }
    // Enter in the eccentricity clears the shape choice and sets the scale anew.
    type("Text13", "2");
    enter("Text12");
    for (int16_t s = 0; s < kShapeCount; ++s) EXPECT_FALSE(chosen("Option1", s));
    EXPECT_DOUBLE_EQ(form.picture.sketch_scale, 5);
}

// qorvi itself: the step menu's ninth button opens the form beside the menu, and an abutment
// at every support reaches the end command, which opens the bearing form.
TEST(PierFormProgram, StepMenuOpensTheFormAndTheWalkReachesTheEnd) {
    test::QorviProgram qorvi;
    const std::string project = qorvi.project;
    qorvi.guest_title(project);
    test::write_file(project + "/A01.0A1", elevation());
    test::write_file(project + "/A01.0A3", fixture("two_types.0A3"));
    test::write_file(project + "/A01.002", fixture("two_types.002"));
    test::write_file(project + "/A01.0A7", fixture("design_code.0A7"));
    for (const char* ext : {".0A2", ".0A4", ".0A5", ".0A6", ".0A8"}) test::write_file(project + "/A01" + ext, "data\r\n");
    std::string script = test::click("b_menu.Command9") + test::expect("L_墩台.Command1.Visible", "False");
    for (const auto& [box, value] : {std::pair{"Text9", "30"}, {"Text13", "10"}, {"Text12", "0"}})
        script += test::type(std::string("L_墩台.") + box, value) + test::enter(std::string("L_墩台.") + box);
    script += test::click("L_墩台.Option1(11)") + test::click("L_墩台.Command1");
    for (int i = 0; i < 3; ++i) script += test::click("L_墩台.Command2");
    script += test::expect("L_墩台.Label14.Caption", "  墩台序号： 4\\n   所在截面： 21") + test::click("L_墩台.Command4");
    const test::QorviProgram::Run r = qorvi.run(script);
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.starting("SHOW L_墩台"), std::vector<std::string>{"SHOW L_墩台"});
    EXPECT_EQ(r.messages(), std::vector<std::string>{});
    EXPECT_EQ(r.starting("HIDE L_墩台"), std::vector<std::string>{"HIDE L_墩台"});
    EXPECT_EQ(r.starting("SHOW L_支座"), std::vector<std::string>{"SHOW L_支座"});
}

}  // namespace
}  // namespace qorvi
