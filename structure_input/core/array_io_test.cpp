#include "structure_input/core/array_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 7;

template <class T>
Array<T> array_of(const std::vector<double>& v) {
    Array<T> a;
    a.redim(1, static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) a(static_cast<int>(i + 1)) = static_cast<T>(v[i]);
    return a;
}

std::vector<double> range(int n) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// The bytes one writer call produces.
template <class Write>
std::string written(Write write) {
    files::TempFolder dir("arrays");
    const std::string path = dir / "block.txt";
    vb::program_files().open(path, vb::OpenMode::Output, kFile);
    write();
    vb::program_files().close(kFile);
    return test::read_file(path);
}

TEST(ArrayWriters, RealFormatAndRecordRule) {
    struct Case {
        std::vector<double> values;
        std::string bytes;
    };
    const Case cases[] = {
        {{12.5, 0, -0.25, 123456.75}, "12.5000  .0000  -.2500  123456.7500  \r\n"},
        {{0.5, 1.00005, -3}, ".5000  1.0001  -3.0000  \r\n"},
        {{}, "\r\n"},
        {range(10),
         "1.0000  2.0000  3.0000  4.0000  5.0000  6.0000  7.0000  8.0000  9.0000  10.0000  \r\n"},
        {range(11),
         "1.0000  2.0000  3.0000  4.0000  5.0000  6.0000  7.0000  8.0000  9.0000  10.0000  \r\n11.0000  \r\n"},
    };
    for (const Case& c : cases) {
        const RealArray a = array_of<double>(c.values);
        EXPECT_EQ(written([&] { write_real_array10(static_cast<int16_t>(c.values.size()), a, kFile); }), c.bytes);
    }
}

TEST(ArrayWriters, IntegerFormatAndRecordRule) {
    const IntArray a = array_of<int16_t>({5, -3, 0});
    EXPECT_EQ(written([&] { write_int_array10(3, a, kFile); }), " 5 -3  0 \r\n");
    const IntArray eleven = array_of<int16_t>(range(11));
    EXPECT_EQ(written([&] { write_int_array10(11, eleven, kFile); }),
              " 1  2  3  4  5  6  7  8  9  10 \r\n 11 \r\n");
    EXPECT_EQ(written([&] { write_int_array10(0, eleven, kFile); }), "\r\n");
}

// Reads from a file holding the bytes, after skipping `labels` label records.
template <class Read>
void read_from(const std::string& bytes, int labels, Read read) {
    files::TempFolder dir("arrays");
    const std::string path = dir / "block.txt";
    test::write_file(path, bytes);
    test::reading(path, kFile, [&] {
        for (int i = 0; i < labels; ++i) vb::program_files().line_input(kFile);
        read();
    });
}

TEST(ArrayReaders, TakeCountNumbersWhereverTheyStand) {
    RealArray reals;
    reals.redim(1, 6);
    read_from("(span(i),i=1,nspan):\r\n1.5000  .5000  -.2500\n4,5\r\n  6  7 8\r\n", 1,
              [&] { read_double10(6, reals, kFile); });
    EXPECT_EQ((std::vector<double>{reals(1), reals(2), reals(3), reals(4), reals(5), reals(6)}),
              (std::vector<double>{1.5, 0.5, -0.25, 4, 5, 6}));

    IntArray ints;
    ints.redim(1, 13);
    read_from(" 1  2  3  4  5  6  7  8  9  10 \r\n 11 2.5 3.5\r\n12.0000\r\n", 0,
              [&] { read_int10(13, ints, kFile); });
    EXPECT_EQ(ints(11), 11);
    EXPECT_EQ(ints(12), 2);   // halves to the even neighbour
    EXPECT_EQ(ints(13), 4);
}

TEST(ArrayReaders, WrittenBlocksReadBackUnchanged) {
    const std::vector<double> v{0.5, -0.25, 12.5, 0, 99.125, 1, 2, 3, 4, 5, 6};
    const RealArray a = array_of<double>(v);
    const std::string bytes = written([&] { write_real_array10(11, a, kFile); });
    RealArray back;
    back.redim(1, 11);
    read_from(bytes, 0, [&] { read_double10(11, back, kFile); });
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(back(i), a(i));
}

TEST(ArrayReaders, AShortFileOrABadFieldIsAnError) {
    RealArray reals;
    reals.redim(1, 3);
    EXPECT_THROW(read_from("1 2\r\n", 0, [&] { read_double10(3, reals, kFile); }), vb::FileError);
    EXPECT_THROW(read_from("1 x 3\r\n", 0, [&] { read_double10(3, reals, kFile); }), vb::FileError);
    IntArray ints;
    ints.redim(1, 1);
    EXPECT_THROW(read_from("40000\r\n", 0, [&] { read_int10(1, ints, kFile); }), vb::OverflowError);
}

// A column taken as the writer keeps it writes the same bytes and is what a reader gets back
// from them, so that a form that builds its other files from the kept values builds them
// again alike from the file.
TEST(ArrayReaders, AColumnKeptAsWrittenReadsBackToItself) {
    const std::vector<double> values = {16.5 / 7, -6.8 / 3, 1.00005, 0.12345, -0.00001, 123456.78915, 0};
    const int n = static_cast<int>(values.size());
    RealTable table;
    table.redim(1, n, 1, 2);
    for (int i = 1; i <= n; ++i) table(i, 2) = values[static_cast<size_t>(i - 1)];
    const auto column_bytes = [&] {
        RealArray column;
        column.redim(1, n);
        for (int i = 1; i <= n; ++i) column(i) = table(i, 2);
        return written([&] { write_real_array10(static_cast<int16_t>(n), column, kFile); });
    };
    const std::string bytes = column_bytes();
    keep_as_written10(table, 2, n);
    EXPECT_EQ(table(1, 2), 2.3571);
    EXPECT_EQ(column_bytes(), bytes);
    RealArray back;
    back.redim(1, n);
    read_from(bytes, 0, [&] { read_double10(static_cast<int16_t>(n), back, kFile); });
    for (int i = 1; i <= n; ++i) EXPECT_EQ(back(i), table(i, 2)) << i;
}

}  // namespace
}  // namespace qorvi
