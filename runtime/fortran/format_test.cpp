#include "runtime/fortran/format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "runtime/fortran/error.h"
#include "runtime/fortran/text.h"
#include "runtime/text/codepage.h"

namespace ftn::detail {
namespace {

// The records of a write in UTF-8, joined by "|".
std::string written(std::string_view format, const std::vector<OutItem>& items) {
    WriteOutcome out = format_write(format, items);
    std::string all;
    for (std::size_t i = 0; i < out.records.size(); ++i) all += (i ? "|" : "") + cp936::decode(out.records[i]);
    return all;
}

TEST(FieldEditing, IntegerFields) {
    struct Case { int64_t v; int w, m; const char* out; };
    for (const Case& c : std::vector<Case>{
             {42, 6, -1, "    42"}, {-42, 4, -1, " -42"}, {12345, 4, -1, "****"}, {-999, 3, -1, "***"},
             {0, 3, -1, "  0"}, {7, 5, 3, "  007"}, {0, 3, 0, "   "}}) {
        EXPECT_EQ(edit_I(c.v, c.w, c.m), c.out) << c.v << " I" << c.w << "." << c.m;
    }
}

TEST(FieldEditing, FixedPointFields) {
    struct Case { double v; int w, d; const char* out; };
    for (const Case& c : std::vector<Case>{
             {1.5, 9, 3, "    1.500"},      {-2.25, 9, 3, "   -2.250"},  {0.5, 4, 3, ".500"},
             {0.5, 6, 3, " 0.500"},        {-0.5, 5, 3, "-.500"},       {12.5, 4, 0, " 13."},
             {-0.001, 5, 2, " 0.00"},      {0.125, 5, 2, " 0.13"},      {123456.0, 8, 2, "********"},
             {99.996, 6, 2, "100.00"},     {1.0625, 6, 3, " 1.063"},    {float(0.1), 12, 8, "  0.10000000"},
             {2.0 / 999999, 9, 0, "       0."},
             {0.4, 1, 0, "*"},             {-0.4, 2, 0, "0."},          {0.4, 2, 0, "0."},
             {0.04, 2, 1, ".0"},           {0.0, 1, 0, "*"}}) {
        EXPECT_EQ(edit_F(c.v, c.w, c.d), c.out) << c.v << " F" << c.w << "." << c.d;
    }
}

// An exact half rounds away from zero (printf would round it to even); a value that only looks
// like a half (0.15 is 0.1499... in binary) rounds as its binary value does.
TEST(FieldEditing, HalvesRoundAwayFromZero) {
    struct Case { double v; char edit; int w, d; const char* out; };
    for (const Case& c : std::vector<Case>{
             {0.625, 'F', 4, 2, "0.63"},      {-0.625, 'F', 5, 2, "-0.63"},   {2.5, 'F', 3, 0, " 3."},
             {0.15, 'F', 3, 1, "0.1"},         {0.35, 'F', 3, 1, "0.3"},       {1e15 + 0.5, 'F', 17, 0, "1000000000000001."},
             {0.125, 'E', 8, 2, " .13E+00"},   {-0.125, 'E', 8, 2, "-.13E+00"}, {125.0, 'E', 8, 2, " .13E+03"},
             {99.5, 'E', 8, 2, " .10E+03"},    {0.9375, 'E', 8, 3, ".938E+00"}, {0.15, 'E', 7, 1, " .1E+00"},
             {1234.0, 'E', 9, 4, ".1234E+04"}, {12345.0, 'E', 9, 4, ".1235E+05"}, {99999.0, 'E', 9, 4, ".1000E+06"},
             {3.0517578125e-05, 'E', 17, 10, "  .3051757813E-04"},
             // Ties and whole numbers of more than 64 bits, within 128 bits and beyond.
             {0x1p-20, 'F', 22, 19, " 0.0000009536743164063"}, {-0x1p-30, 'F', 32, 29, "-0.00000000093132257461547851563"},
             {1e30, 'F', 34, 1, " 1000000000000000019884624838656.0"},
             {1e40, 'F', 43, 0, " 10000000000000000303786028427003666890752."}}) {
        const std::string out = c.edit == 'F' ? edit_F(c.v, c.w, c.d) : edit_E(c.v, c.w, c.d);
        EXPECT_EQ(out, c.out) << c.v << " " << c.edit << c.w << "." << c.d;
    }
}

// The digits are made by whichever integer width holds the scaled value (64 bits, 128 bits, or
// printf's digits beyond): values at the edges of each way, the extremes of both kinds, carries
// into a new digit, ties of REAL values, and the decimal exponent at powers of ten.
TEST(FieldEditing, EdgeValuesKeepTheirExactDigits) {
    struct Case { double v; char edit; int w, d; const char* out; };
    for (const Case& c : std::vector<Case>{
             {0x1.fffffep+127, 'E', 13, 6, "  .340282E+39"},         {0x1p-149, 'E', 13, 6, "  .140130E-44"},
             {0x1p-126, 'E', 15, 7, "   .1175494E-37"},            {0x1.fffffffffffffp+1023, 'E', 13, 6, "  .179769+309"},
             {0x0.0000000000001p-1022, 'E', 13, 6, "  .494066-323"}, {0x1p-1022, 'E', 13, 6, "  .222507-307"},
             {0x1.3ffffep+3, 'E', 13, 6, "  .100000E+02"},          {0x1.3ffffep+3, 'E', 15, 7, "   .9999999E+01"},
             {0x1.99999ap-4, 'E', 16, 8, "   .10000000E+00"},       {0x1.b7cdfep-34, 'E', 15, 7, "   .1000000E-09"},
             {1.5f, 'E', 7, 1, " .2E+01"},                          {-2.5f, 'E', 8, 1, " -.3E+01"},
             {1234567.5f, 'E', 15, 7, "   .1234568E+07"},           {16777215.0f, 'E', 13, 6, "  .167772E+08"},
             {0.1, 'E', 24, 18, " .100000000000000006E+00"},        {0.1, 'E', 25, 19, " .1000000000000000056E+00"},
             {0x1.b69b4ba630f35p+56, 'E', 24, 17, "  .12345678901234568E+18"}, {-0.0, 'E', 13, 6, "  .000000E+00"},
             {1e16, 'E', 13, 6, "  .100000E+17"},                   {0.001f, 'E', 13, 6, "  .100000E-02"},
             {100.0, 'E', 13, 6, "  .100000E+03"},                  {999999.5, 'E', 13, 6, "  .100000E+07"},
             {-0.0, 'F', 8, 3, "   0.000"},                          {-0.0004, 'F', 8, 3, "   0.000"},
             {1e20, 'F', 25, 0, "   100000000000000000000."},       {1e-20, 'F', 10, 3, "     0.000"},
             {16777216.0f, 'F', 15, 3, "   16777216.000"},          {0.1f, 'F', 14, 10, "  0.1000000015"},
             {2.675, 'F', 6, 2, "  2.67"},                          {0x1p+64, 'F', 23, 1, " 18446744073709551616.0"},
             {12345.678f, 'F', 10, 3, " 12345.678"},                {1.0e-7f, 'F', 12, 9, " 0.000000100"},
             {-999.9995, 'F', 9, 3, "-1000.000"}}) {
        const std::string out = c.edit == 'F' ? edit_F(c.v, c.w, c.d) : edit_E(c.v, c.w, c.d);
        EXPECT_EQ(out, c.out) << std::hexfloat << c.v << " " << c.edit << c.w << "." << c.d;
    }
}

TEST(FieldEditing, ExponentFieldsHaveNoZeroBeforeThePoint) {
    struct Case { double v; int w, d; const char* out; };
    for (const Case& c : std::vector<Case>{
             {12.5, 10, 5, ".12500E+02"},        {-12.5, 10, 5, "**********"},     {-12.5, 11, 5, "-.12500E+02"},
             {0.0, 13, 6, "  .000000E+00"},       {1.0, 13, 6, "  .100000E+01"},     {-0.00123, 13, 6, " -.123000E-02"},
             {0.9999999, 13, 6, "  .100000E+01"}, {1e100, 12, 5, "  .10000+101"},    {1.5e-7, 15, 7, "   .1500000E-06"},
             {123456789.0, 14, 6, "   .123457E+09"}, {27.777777f, 10, 5, ".27778E+02"},  {0.5, 10, 5, ".50000E+00"},
             {270.0, 10, 5, ".27000E+03"}}) {
        EXPECT_EQ(edit_E(c.v, c.w, c.d), c.out) << c.v << " E" << c.w << "." << c.d;
    }
    EXPECT_EQ(edit_E(12.5, 11, 5, 3), ".12500E+002");
    EXPECT_EQ(edit_E(12.5, 20, 5, 9), "   .12500E+000000002");
    EXPECT_EQ(edit_E(1e100, 11, 5, 2), "***********");
    EXPECT_EQ(edit_E(12.5, 9, 4, -1, 'D'), ".1250D+02");
}

TEST(FormattedWrite, RecordsOfTheEnginesFormats) {
    std::vector<OutItem> ntn;
    for (int i = 1; i <= 25; ++i) ntn.emplace_back(i);
    struct Case { const char* format; std::vector<OutItem> items; const char* out; };
    std::vector<Case> cases{
        {"(' NTN=',10I6)", ntn,
         " NTN=     1     2     3     4     5     6     7     8     9    10|"
         " NTN=    11    12    13    14    15    16    17    18    19    20|"
         " NTN=    21    22    23    24    25"},
        {"(' NTN=',10I6)", {}, " NTN="},
        {"(E10.5)", {12.5f}, ".12500E+02"},
        {"(E10.5,A1,E10.5)", {0.0f, std::string(","), 60.0f}, ".00000E+00,.60000E+02"},
        {"(1A3,10F9.3)", {std::string("MX1"), 1.5f, -2.25f, 1000.0}, "MX1    1.500   -2.250 1000.000"},
        {"(' 计算墩台',I3,'  的纵向水平力和横向水平力影响线')", {7}, " 计算墩台  7  的纵向水平力和横向水平力影响线"},
        // Nested group and reversion to the last top-level group with its repeat count.
        {"(1X,I2,2(I3,F5.1))", {1, 2, 3.0f, 4, 5.0f, 6, 7.0f, 8, 9.0f, 10, 11.0f},
         "  1  2  3.0  4  5.0|  6  7.0  8  9.0| 10 11.0"},
        {"(2I4/I4)", {1, 2, 3}, "   1   2|   3"},
        {"(I4,'x')", {1, 2}, "   1x|   2x"},
        {"(/,' 合计',1E12.5,/)", {3.0f}, "| 合计  .30000E+01|"},
        {"(10X,'*',58X,'*')", {}, "          *                                                          *"},
        {"(2(I2,'-'),'end')", {1, 2}, " 1- 2-end"},
        {"(I3,' :',I3,' <')", {1}, "  1 :"},
        {"(I3:,' <')", {1}, "  1"},
        {"(6E13.6)", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f},
         "  .100000E+01  .200000E+01  .300000E+01  .400000E+01  .500000E+01  .600000E+01|  .700000E+01"},
        // A fields: right-justified when wider, cut to the leftmost bytes when narrower.
        {"(A6,A2,A)", {std::string("ab"), std::string("xyz"), std::string("墩台")}, "    abxy墩台"},
        {"(1A4,'.SKL')", {std::string("WK  ")}, "WK  .SKL"},
        {"(i3,f6.2,e10.3)", {5, 1.5f, 2.0}, "  5  1.50  .200E+01"},
        // An exponent of more digits than any value needs is padded with zeros, not cut.
        {"(E20.5E8,E13.3E7)", {-12.5f, 0.0f}, "   -.12500E+00000002.000E+0000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(c.format, c.items), c.out) << c.format;
}

TEST(FormattedWrite, AFieldThatCutsADoubleByteCharacterWritesABlankForTheHalf) {
    EXPECT_EQ(written("(A3,'|')", {std::string("墩台")}), "墩 |");
    EXPECT_EQ(written("(A1,'|')", {std::string("墩")}), " |");
    EXPECT_EQ(written("(A3)", {std::string("墩台")}), "墩 ");   // also at the record's end
    // A record left open keeps no half for the next write.
    WriteOutcome open = format_write("(A3\\)", {std::string("墩台")});
    EXPECT_EQ(cp936::decode(open.open_record), "墩 ");
}

TEST(FormattedWrite, BackslashKeepsTheRecordOpenForTheNextWrite) {
    WriteOutcome first = format_write("(A1\\)", {std::string("a")});
    EXPECT_TRUE(first.records.empty());
    ASSERT_TRUE(first.keep_open);
    WriteOutcome second = format_write("(A1)", {std::string("b")}, first.open_record);
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.records[0], "ab");
}

TEST(FormattedWrite, FaultsOfTheFormatOrItemsAreRunTimeErrors) {
    EXPECT_THROW(format_write("(I5)", {1.5f}), RuntimeError);
    EXPECT_THROW(format_write("(F5.1)", {std::string("x")}), RuntimeError);
    EXPECT_THROW(format_write("('only text')", {1}), RuntimeError);
    EXPECT_THROW(format_write("(I5", {1}), RuntimeError);
    EXPECT_THROW(format_write("(Q5)", {1}), RuntimeError);
}

// A value that does not fit its field fills it with asterisks, and the outcome tells the first
// such field: its record within the write, its descriptor and the value; the units judge it.
TEST(FormattedWrite, TheFirstFieldAValueDoesNotFitIsTold) {
    struct Case { const char* format; std::vector<OutItem> items; const char* out; bool found; std::size_t record; const char* field, *value; };
    const std::vector<Case> cases{
        {"(I3,F6.2)", {999, 999.99f}, "999999.99", false, 0, "", ""},
        {"(I3,F6.2)", {1000, 1.0f}, "***  1.00", true, 0, "I3", "1000"},
        {"(I3,F6.2)", {-99, -99.99f}, "-99-99.99", false, 0, "", ""},
        {"(I3,F6.2)", {-100, 1.0f}, "***  1.00", true, 0, "I3", "-100"},
        {"(I3/F6.2,F6.2)", {1, 1000.0f, 1e7}, "  1|************", true, 1, "F6.2", "1000"},
        {"(2I4.3)", {1, 12345}, " 001****", true, 0, "I4.3", "12345"},
        {"(E9.2,E9.2E1)", {-1.0f, 1e10}, " -.10E+01*********", true, 0, "E9.2E1", "1e+10"},
        {"(D9.3)", {-1.5e100}, "-.150+101", false, 0, "", ""},
        {"(D8.3)", {-1.5e100}, "********", true, 0, "D8.3", "-1.5e+100"},
        {"(A3,F5.3)", {std::string("long text"), 0.125}, "lon0.125", false, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written(c.format, c.items), c.out) << c.format;
        const Overflow o = format_write(c.format, c.items).overflow;
        EXPECT_EQ(o.found, c.found) << c.format;
        if (!c.found) continue;
        EXPECT_EQ(o.record, c.record) << c.format;
        EXPECT_EQ(o.field, c.field) << c.format;
        EXPECT_EQ(o.value, c.value) << c.format;
    }
}

// Records given to a read; running out of them throws like a unit at end of file.
class Lines : public RecordSource {
public:
    explicit Lines(std::vector<std::string> utf8) {
        for (auto& l : utf8) lines_.push_back(cp936::encode(l));
    }
    std::string next() override {
        if (at_ >= lines_.size()) throw RuntimeError("end of file");
        return lines_[at_++];
    }
    std::size_t used() const { return at_; }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

TEST(FormattedRead, FieldsBlanksAndShortRecords) {
    int32_t i = -1, j = -1;
    float x = -1, y = -1;
    double z = -1;
    std::string a, b;

    Lines l1({"   12  3.5 .125E+02", "next"});
    format_read("(I5,F5.1,E10.3)", l1, {&i, &x, &z});
    EXPECT_EQ(i, 12);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_DOUBLE_EQ(z, 12.5);
    EXPECT_EQ(l1.used(), 1u);

    // Without a point an F field's last d digits are decimals; blanks inside are ignored.
    Lines l2({"  125 1 2"});
    format_read("(F5.2,I4)", l2, {&x, &i});
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_EQ(i, 12);

    // Blank fields and a short record read as zero and blanks.
    Lines l3({"    7"});
    format_read("(I5,I5,F10.0,A4)", l3, {&i, &j, &y, &a});
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(a, "    ");

    // Exponent forms: 1.5D2, 1.5+2.
    Lines l4({"1.5D2     1.5+2"});
    format_read("(2F10.0)", l4, {&x, &y});
    EXPECT_FLOAT_EQ(x, 150.0f);
    EXPECT_FLOAT_EQ(y, 150.0f);

    // A comma ends a numeric field early, as compilers allow; the next field starts after it.
    struct CommaCase { const char* record; const char* format; float x, y; int32_t i; };
    for (const CommaCase& c : std::vector<CommaCase>{
             {"1.5,2.5", "(2F10.3,I3)", 1.5f, 2.5f, 0},
             {"   1,  2,3", "(F10.0,F10.0,I5)", 1.0f, 2.0f, 3},
             {"12,,7", "(F5.0,F5.0,I5)", 12.0f, 0.0f, 7},
             {"125,25", "(F5.2,F5.2,I5)", 1.25f, 0.25f, 0},
         }) {
        x = y = -1;
        i = -1;
        Lines lines({c.record});
        format_read(c.format, lines, {&x, &y, &i});
        EXPECT_FLOAT_EQ(x, c.x) << c.record;
        EXPECT_FLOAT_EQ(y, c.y) << c.record;
        EXPECT_EQ(i, c.i) << c.record;
    }

    // A6,A32 of a title record, counted in bytes of code page 936.
    Lines l5({"A01   示例：40+60+40m 三跨变高度预应力连续曲梁"});
    format_read("(1A6,1A32)", l5, {&a, &b});
    EXPECT_EQ(a, "A01   ");
    EXPECT_EQ(b, "示例：40+60+40m 三跨变高度预应力");

    // "/" and reversion take new records; a read of no items consumes one record.
    Lines l6({"1", "2", "3", "4"});
    format_read("(I2/I2)", l6, {&i, &j});
    EXPECT_EQ(i + j, 3);
    format_read("(I2)", l6, {});
    EXPECT_EQ(l6.used(), 3u);
}

// A real field gives the nearest value of its kind, as strtof and strtod round, also beside
// the ends of the range (the largest float, subnormals, an underflow to zero), beside a point
// halfway between two REALs (a double that lands on it must not decide the REAL), with 19 and
// more digits, exponents with leading zeros, and with the floating-point traps on.
TEST(FormattedRead, RealsAreRoundedToTheNearestValueOfTheirKind) {
    enable_floating_point_traps();
    const char* texts[] = {"0.1",     "+1.5",       "-.125E+02",   "3.",          "1.00000005",  "0.3333333333333333333",
                           "-0",      "3.4028235e38", "3.40282356e38", "1e-40",     "1.4e-45",     "1e-50",
                           "1e-310",  "123456789012345678901234567890",
                           "16777217", "16777217.000000001", "16777216.999999999", "1.0000000596046448",
                           "1.03310724419714e-08", "-0.000E+05", "0.1e-22", "1e22", "1e23", "9007199254740993",
                           "1234567890123456789", "12345678901234567891", "0.000000000000000000000012345",
                           "00000000000000000000001.5", ".5E+000000000001", "-.189587E-01", "4.0E-0000000045"};
    for (const char* t : texts) {
        float x = -1;
        double z = -1;
        Lines lines({std::string(t) + "," + t});
        format_read("(2F40.0)", lines, {&x, &z});
        const float want_x = std::strtof(t, nullptr);
        const double want_z = std::strtod(t, nullptr);
        EXPECT_EQ(std::memcmp(&x, &want_x, sizeof x), 0) << t;
        EXPECT_EQ(std::memcmp(&z, &want_z, sizeof z), 0) << t;
    }
    float x = 0;
    Lines beyond({"1e39"});
    EXPECT_THROW(format_read("(F10.0)", beyond, {&x}), ReadFault);
    feclearexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);
}

// Numbers at the edges of the plain number's fast way (19 digits kept from the first nonzero
// one; a mantissa and a power of ten exact in a double) and of each kind's range, each read the
// fast way (an E exponent or none) and the general way (the same number with a D exponent),
// give what strtof and strtod give, or a read error where they overflow.
TEST(FormattedRead, NumbersAtTheEdgesReadBothWaysAsTheCLibraryConvertsThem) {
    const char* texts[] = {
        // 18, 19 and 20 significant digits, whole, after the point, and after leading zeros
        // (2^64 = 18446744073709551616: 20 digits do not fit 64 bits).
        "123456789012345678", "0.123456789012345678", "9999999999999999999", "0.9999999999999999999",
        "1844674407370955161", "0.1844674407370955161", "1844674407370955161.7", "18446744073709551617",
        "0.18446744073709551617", "0.99999999999999999999", "99999999999999999999", "1.8446744073709551617",
        "000000000000000000018446744073709551617", "0.000000000000000000018446744073709551617",
        "0000.0000012345678901234567890", "18446744073709551617e-20", "0.18446744073709551617e20",
        // A mantissa and a power of ten exact in a double, and one beyond.
        "9007199254740992", "9007199254740993", "9007199254740992e22", "9007199254740992e-22", "1e22", "1e23",
        "1e-22", "1e-23",
        // The ends of REAL: the largest, the first beyond, the smallest normal and subnormal, half
        // the smallest subnormal (to zero) and just above it.
        "3.4028234663852886e38", "3.4028235677973366e38", "3.40282357e38", "1.1754943508222875e-38",
        "1.401298464324817e-45", "7.006492321624085e-46", "7.006492321624086e-46",
        // The ends of DOUBLE PRECISION likewise, and exponents of nine digits.
        "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308", "1.8e308",
        "2.2250738585072014e-308", "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "1e-400", "0e999999999", "1e-999999999", "1e999999999", "1e000000308"};
    // The C library's values, converted before the traps are on (an overflow there would trap).
    struct Number {
        std::string fast, general;
        float x;
        double z;
    };
    std::vector<Number> numbers;
    for (const char* t : texts) {
        for (const char* sign : {"", "-", "+"}) {
            const std::string fast = sign + std::string(t);
            const std::size_t e = fast.find('e');
            const std::string general = e == std::string::npos ? fast + "D0" : fast.substr(0, e) + "D" + fast.substr(e + 1);
            numbers.push_back({fast, general, std::strtof(fast.c_str(), nullptr), std::strtod(fast.c_str(), nullptr)});
        }
    }
    enable_floating_point_traps();
    for (const Number& n : numbers) {
        for (const std::string& text : {n.fast, n.general}) {
            SCOPED_TRACE(text);
            float x = -1;
            double z = -1;
            Lines real({text}), precise({text});
            if (std::isinf(n.x)) {
                EXPECT_THROW(format_read("(F60.0)", real, {&x}), ReadFault);
            } else {
                format_read("(F60.0)", real, {&x});
                EXPECT_EQ(std::memcmp(&x, &n.x, sizeof x), 0) << x << " " << n.x;
            }
            if (std::isinf(n.z)) {
                EXPECT_THROW(format_read("(F60.0)", precise, {&z}), ReadFault);
            } else {
                format_read("(F60.0)", precise, {&z});
                EXPECT_EQ(std::memcmp(&z, &n.z, sizeof z), 0) << z << " " << n.z;
            }
        }
    }
    feclearexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);
}

// The bytes of an A field pass through whole: a character cut by a field boundary leaves each
// field its half, and a record written gets the character back where both halves stand side by
// side; a half alone is written as a blank.
TEST(FormattedRead, AFieldKeepsTheHalvesOfACharacterItCuts) {
    // WK's title record: (2A16) cuts 圆 after 15 bytes and 悬 after 31.
    const std::string title = "WK    单箱7室下圆弧箱形截面，双悬臂，预应力梁";
    std::string a, b;
    Lines l({title});
    format_read("(2A16)", l, {&a, &b});
    EXPECT_EQ(width(a), 16u);
    EXPECT_EQ(width(b), 16u);
    struct Case { const char* format; std::vector<OutItem> items; const char* out; };
    for (const Case& c : std::vector<Case>{
             {"(2A16)", {a, b}, "WK    单箱7室下圆弧箱形截面，双 "},       // the lead byte of 悬 alone: a blank
             {"(1A32,'|')", {a + b}, "WK    单箱7室下圆弧箱形截面，双 |"},
             {"(A)", {pad(a + b, 31)}, "WK    单箱7室下圆弧箱形截面，双"},
             {"(A16,'|')", {b}, " 弧箱形截面，双 |"},                       // no lead byte before the trail byte
             {"(2A16)", {b, a}, " 弧箱形截面，双 WK    单箱7室下 "},         // halves of different characters
             {"(A16,'|',A16)", {a, b}, "WK    单箱7室下 | 弧箱形截面，双 "},  // a literal between the halves
         }) {
        EXPECT_EQ(written(c.format, c.items), c.out) << c.format;
    }
    EXPECT_EQ(list_write({a, b}), cp936::encode(" WK    单箱7室下圆弧箱形截面，双 "));
    EXPECT_EQ(pad(a + b, 31), "WK    单箱7室下圆弧箱形截面，双");

    std::string c, d, e;
    Lines l2({"墩台号墩"});
    format_read("(A3,A3,A1)", l2, {&c, &d, &e});
    EXPECT_EQ(written("(A3,A3)", {c, d}), "墩台号");
    EXPECT_EQ(written("(A3,'|',A3,'|',A1)", {c, d, e}), "墩 | 号| ");
}

TEST(FormattedRead, BadDataAndEndOfFile) {
    int32_t i;
    float x;
    Lines bad({"  1x3"});
    EXPECT_THROW(format_read("(I5)", bad, {&i}), ReadFault);
    Lines real_for_int({" 1.5"});
    EXPECT_THROW(format_read("(I4)", real_for_int, {&i}), ReadFault);
    Lines huge({"1e99"});
    EXPECT_THROW(format_read("(F4.0)", huge, {&x}), ReadFault);
    Lines empty({});
    EXPECT_THROW(format_read("(I5)", empty, {&i}), RuntimeError);
}

TEST(ListWrite, OneLayoutForEveryKind) {
    struct Case { std::vector<OutItem> items; const char* out; };
    for (const Case& c : std::vector<Case>{
             {{}, " "},
             {{std::string("Stop - Program terminated")}, " Stop - Program terminated"},
             {{std::string(" HENG GE BAN")}, "  HENG GE BAN"},
             {{std::string(" K="), 73}, "  K=          73"},
             {{-5, 0}, "           -5           0"},
             {{1.5f, -0.1f, 0.0f}, "        1.500000     -0.1000000       0.000000"},
             {{1234567.0f, 12345678.0f, 1.5e-5f}, "        1234567.   1.234568E+07   1.500000E-05"},
             {{9.9999999f}, "        10.00000"},
             {{1.5, 1e20, -2.5e-300}, "         1.50000000000000    1.00000000000000E+20  -2.50000000000000E-300"},
             {{std::string("NTS,NG="), 2, 3}, " NTS,NG=           2           3"},
         }) {
        EXPECT_EQ(cp936::decode(list_write(c.items)), c.out);
    }
}

TEST(ListRead, SeparatorsRepeatsNullsAndText) {
    int32_t i = 0, j = 0, k = 0;
    float x = 0, y = 0, z = 0;
    double d = 0;
    std::string s = "old", t = "old";

    Lines l1({" 1, 2   3.5 -4e1 ,'中文 text' 1.25D0  rest is ignored", "next"});
    list_read(l1, {&i, &j, &x, &y, &s, &d});
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 2);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, -40.0f);
    EXPECT_EQ(s, "中文 text");
    EXPECT_DOUBLE_EQ(d, 1.25);
    EXPECT_EQ(l1.used(), 1u);

    // A read goes on over record ends; r*c repeats; the rest of its last record is dropped.
    Lines l2({"3*2.5", "", "  7  8  9", "10"});
    list_read(l2, {&x, &y, &z, &i});
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(z, 2.5f);
    EXPECT_EQ(i, 7);
    list_read(l2, {&j});
    EXPECT_EQ(j, 10);

    // Null values leave their items unchanged: ",,", a leading comma, r* and a slash.
    i = j = k = -1;
    Lines l3({"5,,6"});
    list_read(l3, {&i, &j, &k});
    EXPECT_EQ(i, 5);
    EXPECT_EQ(j, -1);
    EXPECT_EQ(k, 6);
    i = j = k = -1;
    Lines l4({",2*,9"});
    list_read(l4, {&i, &j, &k, &x});
    EXPECT_EQ(i, -1);
    EXPECT_EQ(j, -1);
    EXPECT_EQ(k, -1);
    EXPECT_FLOAT_EQ(x, 9.0f);
    i = j = -1;
    Lines l5({"4 / 5", "6"});
    list_read(l5, {&i, &j});
    EXPECT_EQ(i, 4);
    EXPECT_EQ(j, -1);
    EXPECT_EQ(l5.used(), 1u);

    // Undelimited text ends at a blank or comma; a read of no items consumes one record.
    Lines l6({"Y  N", "skipped", "N,x"});
    list_read(l6, {&s});
    EXPECT_EQ(s, "Y");
    list_read(l6, {});
    list_read(l6, {&t});
    EXPECT_EQ(t, "N");
}

// A repeat count takes the whole quoted value after it, blanks and all.
TEST(ListRead, RepeatedQuotedTexts) {
    struct Case {
        const char* record;
        std::vector<std::string> texts;
    };
    for (const Case& c : std::vector<Case>{
             {"2*'ab' /", {"ab", "ab", "old"}},
             {"2*'a b' 'c'", {"a b", "a b", "c"}},
             {"1*\"x,y\",3*", {"x,y", "old", "old"}},
             {"'q' 2*'it''s'", {"q", "it's", "it's"}},
         }) {
        std::vector<std::string> texts(3, "old");
        Lines lines({c.record});
        list_read(lines, {&texts[0], &texts[1], &texts[2]});
        EXPECT_EQ(texts, c.texts) << c.record;
    }
}

TEST(ListRead, BadValuesAndEndOfFile) {
    int32_t i;
    float x;
    Lines not_int({"1.5"});
    EXPECT_THROW(list_read(not_int, {&i}), ReadFault);
    Lines text({"abc"});
    EXPECT_THROW(list_read(text, {&x}), ReadFault);
    Lines quoted({"'1'"});
    EXPECT_THROW(list_read(quoted, {&x}), ReadFault);
    Lines short_file({"1", ""});
    EXPECT_THROW(list_read(short_file, {&i, &x}), RuntimeError);
}

}  // namespace
}  // namespace ftn::detail
