// Number boxes: a value shown rounded is kept until the box is edited, a typed number is
// checked as the number lists are, and a refused text gives the box its stored value back.
#include <gtest/gtest.h>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/test_support.h"
#include "runtime/forms/user.h"

namespace dalmetorn {
namespace {

const std::string kIllegalO = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\n o 是非法字符\n 请检查、修改输入";

class Boxes : public forms::Form {
public:
    Boxes()
        : Form("Boxes", ""),
          Text1(add<forms::TextBox>(at("Text1", -1, "", 0, 0, 1000, 300))),
          Text2(add<forms::TextBox>(at("Text2", -1, "", 0, 400, 1000, 300))) {
        watch_number_boxes(*this);
    }
    forms::TextBox& Text1;
    forms::TextBox& Text2;
};

class NumberBoxes : public ::testing::Test {
protected:
    NumberBoxes() { form.show(); }
    ~NumberBoxes() override { form.unload(); }

    qorvi::test::MessageCapture messages;
    Boxes form;
};

TEST_F(NumberBoxes, ShownValueIsKeptUntilTheBoxIsEdited) {
    show_number(form.Text1, 0.00025, "#.0000");
    EXPECT_EQ(form.Text1.text(), ".0003");
    EXPECT_EQ(typed_number(form.Text1), 0.00025);
    forms::user::type_text(form.Text1, ".0003");   // typed as it stood: still the stored value
    EXPECT_EQ(typed_number(form.Text1), 0.00025);
    forms::user::type_text(form.Text1, ".0002");
    EXPECT_EQ(typed_number(form.Text1), 0.0002);
    forms::user::type_text(form.Text1, ".0003");   // edited back: the text's own value now
    EXPECT_EQ(typed_number(form.Text1), 0.0003);
    EXPECT_TRUE(test::shown(messages).empty());
}

// The stored value a refusal gives back: the text shown with its value, the text the box held
// when the user went into it, or the text last taken from it.
TEST_F(NumberBoxes, RefusedTextGivesTheBoxItsStoredValueBack) {
    struct Case {
        const char* stored;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"shown", "o.5", ".63"}, {"shown", ".5o", ".63"}, {"entered", "1,2o", "12"}, {"taken", "7 x", "7.5"},
        {"entered", "2* 3", "12"}, {"entered", "1e999", "12"},
    };
    for (const Case& c : cases) {
        const std::string stored = c.stored;
        form.Text2.set_focus();
        if (stored == "shown") show_number(form.Text1, 0.625, "##.00");
        if (stored == "entered") form.Text1.set_text("12");
        forms::user::type_text(form.Text1, stored == "taken" ? "7.5" : form.Text1.text());
        if (stored == "taken") {
            ASSERT_EQ(typed_number(form.Text1), 7.5);
        }
        forms::user::type_text(form.Text1, c.typed);
        EXPECT_EQ(typed_number(form.Text1), std::nullopt) << c.typed;
        EXPECT_EQ(form.Text1.text(), c.after) << c.typed;
        EXPECT_TRUE(form.Text1.has_focus()) << c.typed;
        EXPECT_EQ(test::shown(messages).size(), 1u) << c.typed;
        if (stored == "shown") {
            EXPECT_EQ(typed_number(form.Text1), 0.625) << c.typed;
        }
    }
    forms::user::type_text(form.Text1, "o.5");
    typed_number(form.Text1);
    EXPECT_EQ(test::shown(messages), std::vector<std::string>{kIllegalO});
}

// A whole-number box takes one whole number within its range. An empty box, a fraction, a
// text that is not a number and a number outside the range are refused, the range named, and
// the box gets its stored value back; typed_whole leaves the range to the form but still holds
// the number to the range of an Integer.
TEST_F(NumberBoxes, WholeNumbersAreRefusedEmptyFractionalOrOutsideTheirRange) {
    const vb::NumberBounds day{.low = 0, .high = 1000, .name = "阶段末天数"};
    const std::string range = "\n请输入 0 至 1000 之间的整数！";
    struct Case {
        const char* typed;
        bool whole_only;   // typed_whole
        int16_t value;     // -1: refused
        std::string message;
    };
    const Case cases[] = {
        {"90", false, 90, ""},
        {" 1000 ", false, 1000, ""},
        // Digits only: what reads as a whole number in another form is refused.
        {"1e1", false, -1, "阶段末天数 此处应输入整数，请检查、修改输入： 1e1" + range},
        {"10.0", true, -1, "阶段末天数 此处应输入整数，请检查、修改输入： 10.0" + range},
        {"", false, -1, "阶段末天数 未输入数据！请输入一个数！" + range},
        {"  ", false, -1, "阶段末天数 未输入数据！请输入一个数！" + range},
        {"1.5", false, -1, "阶段末天数 此处应输入整数，请检查、修改输入： 1.5" + range},
        {"0.4", false, -1, "阶段末天数 此处应输入整数，请检查、修改输入： 0.4" + range},
        {"1001", false, -1, "阶段末天数 输入的数超出范围（0 至 1000），请重新输入！"},
        {"-5", false, -1, "阶段末天数 输入的数超出范围（0 至 1000），请重新输入！"},
        {"2b", false, -1, ""},
        {"-5", true, -5, ""},
        {"1001", true, 1001, ""},
        {"", true, -1, "阶段末天数 未输入数据！请输入一个数！" + range},
        {"2.5", true, -1, "阶段末天数 此处应输入整数，请检查、修改输入： 2.5" + range},
        {"40000", true, -1, "阶段末天数 输入的数超出范围（-32768 至 32767），请重新输入！"},
    };
    for (const Case& c : cases) {
        form.Text1.set_focus();
        forms::user::type_text(form.Text1, "5");
        int16_t v = 0;
        ASSERT_TRUE(typed_integer(form.Text1, v, day));
        forms::user::type_text(form.Text1, c.typed);
        v = -1;
        const bool taken = c.whole_only ? typed_whole(form.Text1, v, day) : typed_integer(form.Text1, v, day);
        EXPECT_EQ(taken, c.value != -1) << c.typed;
        EXPECT_EQ(v, c.value) << c.typed;
        EXPECT_EQ(form.Text1.text(), c.value == -1 ? "5" : c.typed) << c.typed;
        const std::vector<std::string> shown = test::shown(messages);
        EXPECT_EQ(shown.size(), c.value == -1 ? 1u : 0u) << c.typed;
        if (!c.message.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.typed;
        }
    }
    // A number within the Integer range but outside the box's: the form's own refusal first.
    forms::user::type_text(form.Text1, "-7");
    int16_t v = 0;
    ASSERT_TRUE(typed_whole(form.Text1, v, day));
    EXPECT_FALSE(within(form.Text1, v, day));
    EXPECT_EQ(test::shown(messages), std::vector<std::string>{"阶段末天数 输入的数超出范围（0 至 1000），请重新输入！"});
}

// A box with a range: what a designer cannot mean is refused with the range named, an empty box
// as not entered; the box gets its stored value back, and a value shown rounded still stands.
TEST_F(NumberBoxes, ValuesOutsideTheRangeOfTheBoxAreRefused) {
    const vb::NumberBounds diameter{.low = 6, .high = 40, .whole = true, .name = "箍筋直径(mm)"};
    const vb::NumberBounds modulus{.low = 100000, .high = 300000, .name = "弹性模量(MPa)"};
    struct Case {
        const vb::NumberBounds* range;
        const char* typed;
        double value;   // -1: refused
        const char* message;
    };
    const Case cases[] = {
        {&diameter, "12", 12, ""},
        {&diameter, "10.6", -1, "箍筋直径(mm) 此处应输入整数，请检查、修改输入： 10.6"},
        {&diameter, "5", -1, "箍筋直径(mm) 输入的数超出范围（6 至 40），请重新输入！"},
        {&diameter, "", -1, "箍筋直径(mm) 未输入数据！请输入一个数！"},
        {&diameter, "  ", -1, "箍筋直径(mm) 未输入数据！请输入一个数！"},
        {&diameter, "12 14", -1, "箍筋直径(mm) 此处只能输入一个数，请检查、修改输入： 12 14"},
        {&modulus, "195000", 195000, ""},
        {&modulus, "1e30", -1, "弹性模量(MPa) 输入的数超出范围（100000 至 300000），请重新输入！"},
        {&modulus, "-0", -1, "弹性模量(MPa) 输入的数超出范围（100000 至 300000），请重新输入！"},
    };
    for (const Case& c : cases) {
        show_number(form.Text1, c.range == &diameter ? 16.4 : 195000.5, "###.#");
        const std::string shown = form.Text1.text();
        forms::user::type_text(form.Text1, c.typed);
        const std::optional<double> value = typed_number(form.Text1, *c.range);
        EXPECT_EQ(value, c.value == -1 ? std::nullopt : std::optional<double>(c.value)) << c.typed;
        EXPECT_EQ(test::shown(messages), c.value == -1 ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.typed;
        if (c.value != -1) continue;
        EXPECT_EQ(form.Text1.text(), shown) << c.typed;
        // Back at the shown value, which still stands for the stored one.
        EXPECT_EQ(typed_number(form.Text1), c.range == &diameter ? 16.4 : 195000.5) << c.typed;
    }
}

// Several boxes are read in their order up to the first refusal.
TEST_F(NumberBoxes, SeveralBoxesStopAtTheFirstRefusal) {
    form.Text1.set_text("1.5");
    form.Text2.set_text("2");
    EXPECT_EQ(typed_numbers({&form.Text1, &form.Text2}), (std::vector<double>{1.5, 2}));
    form.Text2.set_focus();
    forms::user::type_text(form.Text2, "2q");
    EXPECT_EQ(typed_numbers({&form.Text1, &form.Text2}), std::nullopt);
    EXPECT_EQ(form.Text2.text(), "2");
    EXPECT_EQ(test::shown(messages).size(), 1u);
}

}  // namespace
}  // namespace dalmetorn
