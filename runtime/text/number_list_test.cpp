#include "runtime/text/number_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vb {
namespace {

const NumberListRules kLauncher{.wording = IllegalWording::without_code, .empty_first_item = false};

std::string illegal(const std::string& ch, const std::string& code = "") {
    return " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n " + ch +
           (code.empty() ? "" : " (ASCII=" + code + ")") + " 是非法字符\r\n 请检查、修改输入";
}

TEST(NumberList, EmptyItemsByRule) {
    struct Case {
        const char* text;
        std::vector<double> with_empty_first;   // the input forms
        std::vector<double> without;             // the launcher's value records
    };
    for (const Case& c : std::vector<Case>{
             {"", {0}, {}},
             {"   ", {0}, {}},
             {",5", {0, 5}, {5}},
             {"\r\n5", {0, 5}, {5}},
             {"1,  2 ,,3", {1, 2, 3}, {1, 2, 3}},
             {"  1.5E2\r\n-3e-1  ", {150, -0.3}, {150, -0.3}},
         }) {
        const NumberList forms = parse_number_list(c.text);
        const NumberList launcher = parse_number_list(c.text, kLauncher);
        EXPECT_EQ(forms.values, c.with_empty_first) << c.text;
        EXPECT_EQ(launcher.values, c.without) << c.text;
        EXPECT_EQ(forms.error + launcher.error, "") << c.text;
    }
}

TEST(NumberList, ItemsAndRepeats) {
    struct Case {
        const char* text;
        std::vector<double> values;
    };
    for (const Case& c : std::vector<Case>{
             {"3*2.5, 4", {2.5, 2.5, 2.5, 4}},
             {"2.5*1 3.5*2", {1, 1, 2, 2, 2, 2}},   // repeat counts round half to even
             {"1,0*5,2", {1, 2}},                   // a zero count adds nothing
             {"5. .5 1E-2 -2e3", {5, 0.5, 0.01, -2000}},
             {"-1.5,-.25 2*-3", {-1.5, -0.25, -3, -3}},
         }) {
        for (const NumberListRules& rules : {NumberListRules{}, kLauncher}) {
            const NumberList list = parse_number_list(c.text, rules);
            EXPECT_EQ(list.values, c.values) << c.text;
            EXPECT_EQ(list.error, "") << c.text;
        }
    }
}

TEST(NumberList, RefusedTexts) {
    std::string items252;
    for (int i = 0; i < 252; ++i) items252 += "1 ";
    struct Case {
        std::string text;
        NumberListRules rules;
        std::string error;
    };
    const NumberListRules five{.capacity = 5};
    for (const Case& c : std::vector<Case>{
             {"2* 3", {}, " * 号右边不能是空格！"},
             {"3*\r\n4", kLauncher, " * 号右边不能是空格！"},
             {"1+2", {}, illegal("+", " 43")},
             {"1，2", {}, illegal("，", "-23636")},
             {"1 墩台", kLauncher, illegal("墩")},
             {"1\t2", {}, illegal("\t", " 9")},
             {"1+2", {.wording = IllegalWording::compact_without_code},
              " 输入数据中只有 ‘0--9  , . *  -  e E  空格’是合法字符\r\n + 是非法字符\r\n 请检查、修改输入"},
             {items252, {}, " 输入数据项数超过 251 个，请检查、修改输入"},
             {"1 2 3 4 5 6", five, " 输入数据个数超过 5 个，请检查、修改输入"},
             {"2 5*1", five, " 输入数据个数超过 5 个，请检查、修改输入"},
             {"1e9*1", five, " 输入数据个数超过 5 个，请检查、修改输入"},
             {"-0.6*5", {}, " * 号左边的重复次数不能是负数： -0.6*5"},
             {"1e400", kLauncher, " 输入数据超出数值范围： 1e400"},
             {"2*1e400", {}, " 输入数据超出数值范围： 2*1e400"},
             {"1e400*2", {}, " 输入数据超出数值范围： 1e400*2"},
             // Only a number written out whole is a number.
             {"13 13 1.3.0", {}, " 输入数据不是正确的数，请检查、修改输入： 1.3.0"},
             {"1 --5", kLauncher, " 输入数据不是正确的数，请检查、修改输入： --5"},
             {"1-2", {}, " 输入数据不是正确的数，请检查、修改输入： 1-2"},
             {"2*3*4", {}, " 输入数据不是正确的数，请检查、修改输入： 2*3*4"},
             {"2*-", {}, " 输入数据不是正确的数，请检查、修改输入： 2*-"},
             {"2-3*5", {.integers = true}, " 输入数据不是正确的数，请检查、修改输入： 2-3*5"},
         }) {
        const NumberList list = parse_number_list(c.text, c.rules);
        EXPECT_EQ(list.error, c.error) << c.text;
        EXPECT_TRUE(list.values.empty()) << c.text;
    }
}

// A box of one number: what the list syntax refuses, and besides an empty text, a list, a
// value out of its bounds and a fraction where a whole number is asked.
TEST(SingleNumber, TakenAndRefusedTexts) {
    const NumberBounds grade{.low = 15, .high = 60, .whole = true};
    const NumberBounds width{.low = 0, .high = 100};
    struct Case {
        std::string text;
        NumberBounds bounds;
        double value;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {"30", grade, 30, ""},
             {" 60 ", grade, 60, ""},
             {"-0", width, 0, ""},
             {".5e1", width, 5, ""},
             {"1e30", {}, 1e30, ""},
             {"C30", grade, 0, illegal("C", " 67")},
             {"\xef\xbc\x95", width, 0, illegal("\xef\xbc\x95", "-23627")},
             {"5 kN", width, 0, illegal("k", " 107")},
             {"1,5", width, 0, " 此处只能输入一个数，请检查、修改输入： 1,5"},
             {"25*-.1", width, 0, " 此处只能输入一个数，请检查、修改输入： 25*-.1"},
             {"1 2 3", width, 0, " 此处只能输入一个数，请检查、修改输入： 1 2 3"},
             {"", width, 0, " 未输入数据！请输入一个数！"},
             {"  ", width, 0, " 未输入数据！请输入一个数！"},
             {",", width, 0, " 未输入数据！请输入一个数！"},
             {"61", grade, 0, " 输入的数超出范围（15 至 60），请重新输入！"},
             {"14.5", grade, 0, " 此处应输入整数，请检查、修改输入： 14.5"},
             {"-5", width, 0, " 输入的数超出范围（0 至 100），请重新输入！"},
             {"1e30", width, 0, " 输入的数超出范围（0 至 100），请重新输入！"},
             {"1e400", width, 0, " 输入数据超出数值范围： 1e400"},
         }) {
        const SingleNumber n = parse_single_number(c.text, c.bounds);
        EXPECT_EQ(n.error, c.error) << c.text;
        EXPECT_EQ(n.value, c.value) << c.text;
    }
    // What a slip of the finger makes of a number is no number.
    for (const char* text : {"--5", "-", ".", "e5", "*3", "3*", "1.2.3", "1e", "1e-", "-.", "5-", "1-2", "2**3"}) {
        const SingleNumber n = parse_single_number(text, width);
        EXPECT_EQ(n.error, std::string(kMalformedMessage) + text) << text;
        EXPECT_EQ(n.value, 0) << text;
    }
    EXPECT_EQ(range_message({.low = 0.001, .high = 1.5}), " 输入的数超出范围（.001 至 1.5），请重新输入！");
}

// A named box: every refusal begins with its name, what it takes is as without one.
TEST(SingleNumber, ANamedBoxIsNamedInEveryRefusal) {
    const NumberBounds diameter{.low = 6, .high = 40, .whole = true, .name = "箍筋直径(mm)"};
    struct Case {
        std::string text;
        double value;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {"12", 12, ""},
             {"10.6", 0, "箍筋直径(mm) 此处应输入整数，请检查、修改输入： 10.6"},
             {"5", 0, "箍筋直径(mm) 输入的数超出范围（6 至 40），请重新输入！"},
             {"", 0, "箍筋直径(mm) 未输入数据！请输入一个数！"},
             {"1 2", 0, "箍筋直径(mm) 此处只能输入一个数，请检查、修改输入： 1 2"},
             {"1x", 0, "箍筋直径(mm)" + illegal("x", " 120")},
         }) {
        const SingleNumber n = parse_single_number(c.text, diameter);
        EXPECT_EQ(n.error, c.error) << c.text;
        EXPECT_EQ(n.value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace vb
