#include "structure_input/core/number_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/text/numbers.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

RealArray buffer(int size) {
    RealArray a;
    a.redim(1, size);
    return a;
}

std::vector<double> values_of(const RealArray& a, int count) {
    std::vector<double> v;
    for (int i = 1; i <= count; ++i) v.push_back(a(i));
    return v;
}

std::string repeated(const std::string& item, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += item + " ";
    return t;
}

struct Accepted {
    std::string text;
    std::vector<double> values;
};

TEST(NumberList, AcceptedTexts) {
    const Accepted cases[] = {
        {"3*2.5, 4", {2.5, 2.5, 2.5, 4}},
        {"2.5*3", {3, 3}},            // the repeat count rounds to the even 2
        {"3.5*1", {1, 1, 1, 1}},      // and 3.5 to 4
        {"1,,2", {1, 2}},
        {",5", {0, 5}},               // a leading separator makes an empty first item
        {"", {0}},
        {"   ", {0}},
        {"1E-2", {0.01}},
        {"1e3", {1000}},
        {"1,0*5,2", {1, 2}},          // a zero repeat count adds nothing
        {"  1  2  ", {1, 2}},
        {"1\r\n2\n3", {1, 2, 3}},
        {"\r\n5", {0, 5}},            // a blank from a leading line break stays
        {"-1.5,-.25 2*-3", {-1.5, -0.25, -3, -3}},
    };
    test::MessageCapture messages;
    for (const Accepted& c : cases) {
        for (auto parser : {&input_real, &input_real_v}) {
            RealArray values = buffer(10);
            int16_t count = -1;
            EXPECT_TRUE(parser(c.text, count, values)) << c.text;
            EXPECT_EQ(values_of(values, count), c.values) << c.text;
        }
    }
    EXPECT_TRUE(messages.take().empty());
}

TEST(NumberList, EntriesBeyondTheCountKeepTheirValues) {
    test::MessageCapture messages;
    RealArray values = buffer(4);
    for (int i = 1; i <= 4; ++i) values(i) = 9;
    int16_t count = 0;
    ASSERT_TRUE(input_real("1 2", count, values));
    EXPECT_EQ(values_of(values, 4), (std::vector<double>{1, 2, 9, 9}));
}

struct Refused {
    std::string text;
    int capacity;
    std::string message;  // as the transcript shows it, line breaks as \n
};

TEST(NumberList, RefusedTextsLeaveCountAndValues) {
    const std::string tab = "\t";
    const Refused cases[] = {
        {"3* 4", 10, " * 号右边不能是空格！"},
        {"3*\r\n4", 10, " * 号右边不能是空格！"},
        {"1+2", 10, " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n + (ASCII= 43) 是非法字符\\n 请检查、修改输入"},
        {"1，2", 10, " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n ， (ASCII=-23636) 是非法字符\\n 请检查、修改输入"},
        {"1 a b", 10, " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n a (ASCII= 97) 是非法字符\\n 请检查、修改输入"},
        {"1" + tab + "2", 10, " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n " + tab + " (ASCII= 9) 是非法字符\\n 请检查、修改输入"},
        // Limits: items, the caller's array, repeat counts, number ranges.
        {repeated("1", 252), 300, " 输入数据项数超过 251 个，请检查、修改输入"},
        {"1 2 3 4 5 6", 5, " 输入数据个数超过 5 个，请检查、修改输入"},
        {"2 5*1", 5, " 输入数据个数超过 5 个，请检查、修改输入"},
        {"40000*1", 200, " 输入数据个数超过 200 个，请检查、修改输入"},
        {"1e9*1", 200, " 输入数据个数超过 200 个，请检查、修改输入"},
        {"-2*5", 10, " * 号左边的重复次数不能是负数： -2*5"},
        {"-0.6*5", 10, " * 号左边的重复次数不能是负数： -0.6*5"},
        {"1e400", 10, " 输入数据超出数值范围： 1e400"},
        {"2*1e400", 10, " 输入数据超出数值范围： 2*1e400"},
        {"1e400*2", 10, " 输入数据超出数值范围： 1e400*2"},
        // A number is written out whole: nothing is read as another number.
        {"2*3*4", 10, " 输入数据不是正确的数，请检查、修改输入： 2*3*4"},
        {"5*", 10, " 输入数据不是正确的数，请检查、修改输入： 5*"},
        {"*5", 10, " 输入数据不是正确的数，请检查、修改输入： *5"},
        {"1-2", 10, " 输入数据不是正确的数，请检查、修改输入： 1-2"},
        {"1.2.3", 10, " 输入数据不是正确的数，请检查、修改输入： 1.2.3"},
    };
    test::MessageCapture messages;
    for (const Refused& c : cases) {
        RealArray values = buffer(c.capacity);
        for (int i = 1; i <= c.capacity; ++i) values(i) = 7;
        int16_t count = 3;
        EXPECT_FALSE(input_real(c.text, count, values)) << c.text;
        EXPECT_EQ(count, 3) << c.text;
        for (int i = 1; i <= c.capacity; ++i) ASSERT_EQ(values(i), 7) << c.text;
        const std::vector<std::string> shown = messages.take();
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0], "structure_core_tests | " + c.message) << c.text;
    }
}

TEST(NumberList, TheCallersLoopCountersStay) {
    test::MessageCapture messages;
    data().LoopIJ(1) = 4;
    data().LoopIJ(2) = 5;
    RealArray values = buffer(10);
    int16_t count = 0;
    EXPECT_TRUE(input_real("3*1 2*2", count, values));
    EXPECT_FALSE(input_real("1+", count, values));
    EXPECT_EQ(data().LoopIJ(1), 4);
    EXPECT_EQ(data().LoopIJ(2), 5);
}

TEST(NumberList, LimitsAreInclusive) {
    test::MessageCapture messages;
    RealArray values = buffer(251);
    int16_t count = 0;
    EXPECT_TRUE(input_real(repeated("2", 251), count, values));
    EXPECT_EQ(count, 251);
    RealArray five = buffer(5);
    EXPECT_TRUE(input_real("5*1", count, five));
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(messages.take().empty());
}

TEST(NumberList, TheSecondParserNamesTheCharacterWithoutItsCode) {
    test::MessageCapture messages;
    RealArray values = buffer(10);
    int16_t count = 0;
    EXPECT_FALSE(input_real_v("1+2", count, values));
    EXPECT_EQ(messages.take(), (std::vector<std::string>{
                                   "structure_core_tests |  输入数据中只有 ‘0--9  , . *  -  e E  空格’是合法字符\\n + "
                                   "是非法字符\\n 请检查、修改输入"}));
}

TEST(NumberList, FormatterWritesRunsAndPatterns) {
    struct Case {
        std::vector<double> values;
        std::string text;
    };
    const Case cases[] = {
        {{1.5, 1.5, 1.5, 0, 2}, " 3*1.5  0  2.  "},
        {{0.5, 0.5}, " 2*.5  "},
        {{7}, "7.  "},
        {{}, ""},
        {{-1.5, 0.25, 1.23456}, "-1.5  .25  1.2346  "},
        {{0, 0, -2, -2}, " 2*0   2*-2.  "},
        {{12345678.5}, "12345678.5  "},
    };
    for (const Case& c : cases) {
        RealArray values = buffer(static_cast<int>(c.values.size()));
        for (size_t i = 0; i < c.values.size(); ++i) values(static_cast<int>(i + 1)) = c.values[i];
        EXPECT_EQ(format_value_list(static_cast<int16_t>(c.values.size()), values), c.text);
    }
}

TEST(NumberList, FormattedListsReadBackAsTheSameValues) {
    test::MessageCapture messages;
    const std::vector<double> original{1.5, 1.5, 1.5, 0, 2, -0.25, -0.25, 100, 3.0001};
    RealArray values = buffer(20);
    for (size_t i = 0; i < original.size(); ++i) values(static_cast<int>(i + 1)) = original[i];
    const std::string text = format_value_list(static_cast<int16_t>(original.size()), values);
    RealArray back = buffer(20);
    int16_t count = 0;
    ASSERT_TRUE(input_real(text, count, back)) << text;
    EXPECT_EQ(values_of(back, count), original);
}

TEST(NumberList, CeilInt) {
    EXPECT_EQ(ceil_int(2.0), 2);
    EXPECT_EQ(ceil_int(2.1), 3);
    EXPECT_EQ(ceil_int(-1.5), -1);
    EXPECT_EQ(ceil_int(0), 0);
    EXPECT_THROW(ceil_int(40000), vb::OverflowError);
}

// What a form shows while a box is typed in takes only a text that is one whole number: a
// malformed one shows nothing rather than the number it begins with.
TEST(NumberList, TypedCountsRoundHalvesToEvenAndStayIntegers) {
    const std::pair<const char*, int16_t> cases[] = {
        {" 3", 3}, {"2.5", 2}, {"3.5", 4}, {"-0.4", 0}, {"-2", -2}, {"abc", 0}, {"", 0},
        {"1e9", 32767}, {"-1e9", -32768}, {"1e400", 0}, {"1*7", 7},
        {"--5", 0}, {"-", 0}, {".", 0}, {"e5", 0}, {"*3", 0}, {"1.2.3", 0}, {"1e", 0}, {"3*", 0}, {"3m", 0}, {"3 4", 0},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(typed_count(text), count) << text;
    EXPECT_EQ(typed_number(" 0.3 "), 0.3);
    for (const char* text : {" 0.3m", "1e400", "--5", "1.2.3", "13 13 1.3.0", ""}) EXPECT_EQ(typed_number(text), std::nullopt) << text;
}

}  // namespace
}  // namespace qorvi
