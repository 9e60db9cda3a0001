#include "runtime/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, DoublePrintsInShortestFormWithSignPlace) {
    struct Case { double value; const char* str; };
    const Case cases[] = {
        {9, " 9"},
        {3, " 3"},
        {2.5, " 2.5"},
        {0.3, " .3"},
        {-0.25, "-.25"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1.15, " 1.15"},
        {123456.75, " 123456.75"},
        {0.1 + 0.2, " .3"},                  // rounded to 15 significant digits
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {-1234.5678, "-1234.5678"},
        {0.0001, " .0001"},                  // last magnitude without exponent below 1
        {0.00001, " 1E-05"},
        {-0.000015, "-1.5E-05"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1.5e15, " 1.5E+15"},
        {999999999999999.9, " 1E+15"},        // the switch is decided after rounding
        {-1e100, "-1E+100"},
        {1e-300, " 1E-300"},
        {100, " 100"},
        {0.15, " .15"},
        {-2.75, "-2.75"},
        {999970, " 999970"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Str(c.value), c.str) << c.value;
        EXPECT_EQ(vb::print_number(c.value), std::string(c.str) + " ") << c.value;
        std::string plain = c.str[0] == ' ' ? std::string(c.str + 1) : std::string(c.str);
        EXPECT_EQ(vb::CStr(c.value), plain) << c.value;
    }
}

TEST(Numbers, SingleAndIntegerKindsPrintTheirOwnDigits) {
    struct Case { float value; const char* str; };
    const Case cases[] = {
        {0.1f, " .1"},                       // not .100000001490116
        {1.0f / 3, " .3333333"},
        {2.5f, " 2.5"},
        {-0.25f, "-.25"},
        {1234567.0f, " 1234567"},
        {1e7f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.00001f, " 1E-05"},
        {0.0001f, " .0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Str(c.value), c.str) << c.value;
    EXPECT_EQ(vb::print_number(int16_t{5}), " 5 ");
    EXPECT_EQ(vb::print_number(-3), "-3 ");
    EXPECT_EQ(vb::print_number(int32_t{2147483647}), " 2147483647 ");
    EXPECT_EQ(vb::Str(int16_t{12}), " 12");
    EXPECT_EQ(vb::CStr(int16_t{-32768}), "-32768");
}

TEST(Numbers, FormatPatterns) {
    struct Case { double value; const char* pattern; const char* text; };
    const Case cases[] = {
        // one to four decimals, a zero before the point forced by the pattern
        {0.5, "##0.0###", "0.5"},
        {0, "##0.0###", "0.0"},
        {0.25, "##0.0###", "0.25"},
        {1.23456, "##0.0###", "1.2346"},
        {-0.5, "##0.0###", "-0.5"},
        // number-list values: the point always written, no zero before it
        {2, "########.####", "2."},
        {0.25, "########.####", ".25"},
        {-1.5, "########.####", "-1.5"},
        {0.5, "########.####", ".5"},
        // array blocks: exactly four decimals, two blanks
        {12.5, "####.0000  ", "12.5000  "},
        {0, "####.0000  ", ".0000  "},
        {-0.25, "####.0000  ", "-.2500  "},
        {123456.75, "####.0000  ", "123456.7500  "},  // integer digits never cut
        // boxes and stage files
        {30, "###.0## ", "30.0 "},
        {0.125, "###.0## ", ".125 "},
        {2.5, "###.0##  ", "2.5  "},
        {0, "###.0##  ", ".0  "},
        {1.23456, "###.0##  ", "1.235  "},
        {12, "####  ", "12  "},
        {-1, "#########.0##   ", "-1.0   "},
        {1, "0", "1"},
        {0.9, "##.0#", ".9"},
        {1, "##.0#", "1.0"},
        {60, "###0.#", "60."},
        {0, "#.0##  ", ".0  "},
        {0.5, "#.000", ".500"},
        {1.2, "#.000", "1.200"},
        {2, "#.###", "2."},
        {0.35, "#.###", ".35"},
        {0.85, "##.0##", ".85"},
        {26, "##.0##", "26.0"},
        {0.75, "###.0###  ", ".75  "},
        {-0.3, "###.0###  ", "-.3  "},
        {0.123456, "###.0###  ", ".1235  "},
        {12.25, "#.0###  ", "12.25  "},
        {1e20, "###.0", "100000000000000000000.0"},
        {34500, "#########.#     ", "34500.     "},
        {0.5, "  ##.0000", "  .5000"},
        {0.5, "##.0000  ", ".5000  "},
        {999970, "####.0000  ", "999970.0000  "},
        {0.15, "#.000", ".150"},
        {12.3456, "##.###", "12.346"},
        {2, "#.0##", "2.0"},
        {0.25, "#.0##", ".25"},
        {5, "######.0  ", "5.0  "},
        {12, "##0  ", "12  "},
        {1, "##0.####", "1."},
        {-6.5, "##.0###  ", "-6.5  "},
        {1234.5678, "########.0##", "1234.568"},
        {1.2345678, "###########.######", "1.234568"},
        {12, "###########.######", "12."},
        {-0.8, "0.000", "-0.800"},
        // literal characters in front
        {5, " ###", " 5"},
        {12, "  ##", "  12"},
        {-5, " ###", "- 5"},
        // halves away from zero, on the decimal form of the value
        {0.125, "#.00", ".13"},
        {-0.125, "#.00", "-.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "#.00", "1.01"},
        {9.9996, "#.000", "10.000"},
        {0.99995, "####.0000", "1.0000"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        // zero and values that round to zero: no digit for "#", no minus sign
        {0, "####", ""},
        {-0.4, "####", ""},
        {-0.5, "####", "-1"},
        {-0.00005, "#.000", ".000"},
        {-0.00001, "##.0##", ".0"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    // Integer arguments and the Single kind (7 digits: 2.675f is 2.67499995... as a Double).
    EXPECT_EQ(vb::Format(int16_t{7}, "  ##"), "  7");
    EXPECT_EQ(vb::Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(vb::Format(0.1f, "#.0000000000"), ".1000000000");
}

TEST(Numbers, ValTakesTheLeadingNumber) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"1-2", 1},     {"1.2.3", 1.2},  {"0.3m", 0.3}, {"  12", 12},  {"", 0},
        {"   ", 0},     {"abc", 0},      {"-.5", -0.5}, {"+5", 5},     {"1E-2", 0.01},
        {"1e3", 1000},  {"3.5e+2", 350}, {"5*", 5},     {"*5", 0},     {"1e", 1},
        {"1e-", 1},     {".", 0},        {"-", 0},      {"1 2", 1},    {"12.5000  ", 12.5},
        {"1e-400", 0},  {"2.", 2},       {"\t7", 7},    {"-0", 0},     {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
    EXPECT_THROW(vb::Val("1e400"), vb::OverflowError);
    EXPECT_THROW(vb::Val("-1e99999999999999999999"), vb::OverflowError);
    // An exponent with its plus sign: beyond the range too, however long.
    EXPECT_THROW(vb::Val("1E+400"), vb::OverflowError);
    EXPECT_THROW(vb::Val("2001042E+200104042030202202122/2"), vb::OverflowError);
}

TEST(Numbers, CIntAndCLngRoundHalvesToEvenAndRefuseOverflow) {
    struct Case { double value; int16_t result; };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.4999, 1}, {0.5, 0}, {1.5, 2},
        {12.0, 12}, {32767.4, 32767}, {-32768.5, -32768}, {-0.4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::CInt(c.value), c.result) << c.value;
        EXPECT_EQ(vb::round_half_even(c.value), c.result) << c.value;
    }
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(vb::CLng(40000), 40000);

    for (double bad : {32767.5, 40000.0, -32769.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(vb::CInt(bad), vb::OverflowError) << bad;
    }
    EXPECT_THROW(vb::CLng(2147483647.5), vb::OverflowError);
    try {
        vb::CInt(40000);
        FAIL();
    } catch (const vb::OverflowError& e) {
        EXPECT_EQ(std::string(e.what()), "溢出：40000 超出整数的范围 -32768 到 32767");
    }
}

}  // namespace
