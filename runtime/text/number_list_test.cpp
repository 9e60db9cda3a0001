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

TEST(NumberList, ItemsRepeatsAndLeadingNumbers) {
    struct Case {
        const char* text;
        std::vector<double> values;
    };
    for (const Case& c : std::vector<Case>{
             {"3*2.5, 4", {2.5, 2.5, 2.5, 4}},
             {"2.5*1 3.5*2", {1, 1, 2, 2, 2, 2}},   // repeat counts round half to even
             {"1,0*5,2", {1, 2}},                   // a zero count adds nothing
             {"*3 1-2 4*", {0, 1, 4}},              // an asterisk first or last does not count
             {"2*3*4", {3, 3}},
             {"1.2.3 1E-2", {1.2, 0.01}},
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
         }) {
        const NumberList list = parse_number_list(c.text, c.rules);
        EXPECT_EQ(list.error, c.error) << c.text;
        EXPECT_TRUE(list.values.empty()) << c.text;
    }
}

}  // namespace
}  // namespace vb
