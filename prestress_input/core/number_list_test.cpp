// Number lists of the prestress input: the parsers, the formatter and the array writers.
#include <gtest/gtest.h>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/test_support.h"

namespace dalmetorn {
namespace {

const std::string kIllegalInteger = " 输入数据中有 ‘0--9  ,  .  *  -  e  E  空格’之外的其它非法字符\n 请检查、修改输入";

IntArray ints(std::initializer_list<int16_t> v) {
    IntArray a;
    a.redim(1, static_cast<int>(v.size()));
    int i = 1;
    for (int16_t x : v) a(i++) = x;
    return a;
}

std::vector<int16_t> parsed_ints(const std::string& text, int capacity = 250) {
    IntArray values;
    values.redim(1, capacity);
    int16_t count = -1;
    if (!input_int_list(text, count, values)) return {-999};
    std::vector<int16_t> out;
    for (int i = 1; i <= count; ++i) out.push_back(values(i));
    return out;
}

TEST(IntegerList, ItemForms) {
    qorvi::test::MessageCapture messages;
    struct Case {
        const char* text;
        std::vector<int16_t> values;
    };
    const Case cases[] = {
        {"", {0}},
        {",5", {0, 5}},
        {"\r\n5 6", {0, 5, 6}},
        {"3*7", {7, 7, 7}},
        {"2-5", {2, 3, 4, 5}},
        {"-5", {-5}},
        {"1,,2", {1, 2}},
        {"1 , 2", {1, 2}},
        {"5 -3", {5, -3}},
        {"2.5 3.5 1e2", {2, 4, 100}},
        {"-2--1", {-2, -1}},
        {"-3-0", {-3, -2, -1, 0}},
        {"1*0", {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed_ints(c.text), c.values) << "[" << c.text << "]";
    EXPECT_TRUE(test::shown(messages).empty());
    // An item that is neither a number, n*v nor a-b of numbers is refused with its text.
    for (const char* text : {"5-", "3*", "2*3-5", "2-3*5", "1 - 5", "3 *4", "--5"}) {
        EXPECT_EQ(parsed_ints(text), std::vector<int16_t>{-999}) << "[" << text << "]";
        const auto shown = test::shown(messages);
        ASSERT_EQ(shown.size(), 1u) << text;
        EXPECT_NE(shown[0].find("输入数据不是正确的数"), std::string::npos) << shown[0];
    }
}

TEST(IntegerList, RefusalsKeepTheCallersValues) {
    qorvi::test::MessageCapture messages;
    struct Case {
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"3* 4", " * 号右边不能是空格！"},
        {"1\t2", kIllegalInteger},
        {"1 a", kIllegalInteger},
        {"5-3", " 输入数据中的范围不能递减： 5-3"},
        {"0*4", " * 号左边的重复次数必须不小于 1： 0*4"},
        {"40000", " 输入数据超出数值范围： 40000"},
        {"1-251", " 输入数据个数超过 250 个，请检查、修改输入"},
    };
    for (const Case& c : cases) {
        IntArray values;
        values.redim(1, 250);
        values(1) = 9;
        int16_t count = 2;
        EXPECT_FALSE(input_int_list(c.text, count, values)) << c.text;
        EXPECT_EQ(count, 2);
        EXPECT_EQ(values(1), 9);
        EXPECT_EQ(test::shown(messages), std::vector<std::string>{c.message}) << c.text;
    }
    EXPECT_EQ(parsed_ints("1-250").size(), 250u);
}

TEST(RealList, RepeatsAndNoRanges) {
    qorvi::test::MessageCapture messages;
    RealArray values;
    values.redim(1, 48);
    int16_t count = 0;
    ASSERT_TRUE(input_real_list("2*1.5 -0.25 1e-3", count, values));
    ASSERT_EQ(count, 4);
    EXPECT_EQ(values(2), 1.5);
    EXPECT_EQ(values(3), -0.25);
    EXPECT_EQ(values(4), 0.001);
    // A real list has no ranges: "2-3" is no number.
    EXPECT_FALSE(input_real_list("2-3", count, values));
    EXPECT_FALSE(input_real_list("1 x", count, values));
    EXPECT_FALSE(input_real_list("49*1", count, values));
    EXPECT_FALSE(input_real_list("3*1", count, values, 2));
    EXPECT_EQ(test::shown(messages),
              (std::vector<std::string>{
                  " 输入数据不是正确的数，请检查、修改输入： 2-3",
                  " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\n x 是非法字符\n 请检查、修改输入",
                  " 输入数据个数超过 48 个，请检查、修改输入", " 输入数据个数超过 2 个，请检查、修改输入"}));
}

TEST(IntegerListFormat, TextsAndTheirReadBack) {
    qorvi::test::MessageCapture messages;
    struct Case {
        std::vector<int16_t> values;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{4}, " 4 "},
        {{5, 5}, " 2*5 "},
        {{3, 4}, " 3-4 "},
        {{-2, -1}, "-2--1 "},
        {{1, 2, 3, 5, 5, 5, 7, 9}, " 1-3  3*5  7  9 "},
        {{0, 0, 0}, " 3*0 "},
        {{-2, -1, 0}, "-2-0 "},
        {{0}, " 0 "},
    };
    for (const Case& c : cases) {
        IntArray a;
        a.redim(1, std::max<int>(1, static_cast<int>(c.values.size())));
        for (size_t i = 0; i < c.values.size(); ++i) a(static_cast<int>(i + 1)) = c.values[i];
        const std::string text = format_int_list(static_cast<int16_t>(c.values.size()), a);
        EXPECT_EQ(text, c.text);
        if (!c.values.empty()) {
            EXPECT_EQ(parsed_ints(text), c.values) << text;
        }
    }
    EXPECT_TRUE(test::shown(messages).empty());
}

TEST(ArrayWriters, TenValuesToARecord) {
    EXPECT_TRUE(int_array10(0, ints({})).empty());
    EXPECT_EQ(int_array10(3, ints({1, -2, 3})), std::vector<std::string>{" 1 -2  3 "});
    IntArray eleven;
    eleven.redim(1, 11);
    for (int i = 1; i <= 11; ++i) eleven(i) = static_cast<int16_t>(i);
    EXPECT_EQ(int_array10(10, eleven), std::vector<std::string>{" 1  2  3  4  5  6  7  8  9  10 "});
    EXPECT_EQ(int_array10(11, eleven), (std::vector<std::string>{" 1  2  3  4  5  6  7  8  9  10 ", " 11 "}));
    RealArray reals;
    reals.redim(1, 2);
    reals(1) = 0.5;
    reals(2) = -12.25;
    EXPECT_EQ(real_array10(2, reals), std::vector<std::string>{" .5 -12.25 "});
}

}  // namespace
}  // namespace dalmetorn
