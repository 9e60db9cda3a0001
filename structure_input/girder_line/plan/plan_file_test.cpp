// The plan alignment file: what is written for each succession of kinds reads back the same,
// and a short or damaged file is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"
#include "structure_input/girder_line/plan/plan_curve.h"
#include "structure_input/girder_line/plan/plan_file.h"

namespace qorvi {
namespace {

constexpr int kFile = 7;

// Segments of the given kinds with distinct typed values, completed as the form stores them.
PlanSegments segments_of(const std::vector<int16_t>& kinds) {
    PlanSegments s;
    s.NQX = static_cast<int16_t>(kinds.size());
    for (int k = 1; k <= s.NQX; ++k) {
        s.QX(k) = kinds[static_cast<size_t>(k - 1)];
        for (const TypedValue& t : typed_values(k == 1, k == 1 ? 0 : s.QX(k - 1), s.QX(k)))
            (s.*segment_list(t.value))(k) = 1.5 * k + 10 * static_cast<int>(t.value) + 0.25;
        complete_segment(s, k);
    }
    return s;
}

std::string written(const PlanSegments& s, const StructureData& d, const std::string& path) {
    vb::program_files().open(path, vb::OpenMode::Output, kFile);
    write_0A2(s, d, kFile);
    vb::program_files().close(kFile);
    return test::read_file(path);
}

void read_back(PlanSegments& s, const std::string& path) {
    vb::program_files().open(path, vb::OpenMode::Input, kFile);
    try {
        read_0A2(s, kFile);
    } catch (...) {
        vb::program_files().close(kFile);
        throw;
    }
    vb::program_files().close(kFile);
}

TEST(PlanFile, EverySuccessionOfKindsReadsBackAsWritten) {
    // Together these use every kind as the first segment and every allowed succession.
    const std::vector<std::vector<int16_t>> plans = {
        {kCircleToStraight, kStraightToCircle, kCircle, kCircle, kStraight, kStraight, kStraightToCircle,
         kCircleToStraight, kStraight, kCircle},
        {kCircle, kCircleToStraight, kStraight},
        {kStraightToCircle, kCircle},
        {kStraight},
    };
    files::TempFolder folder("plan_file");
    StructureData d;
    d.M = 1;
    d.RR0.redim(1, 2);
    d.RR0(1) = 0;
    d.RR0(2) = -0.5;
    for (const std::vector<int16_t>& kinds : plans) {
        const PlanSegments s = segments_of(kinds);
        const std::string bytes = written(s, d, folder / "A01.0A2");
        EXPECT_NE(bytes.find("(RR0(i),i=1,M+1):    \r\n.0000  -.5000  \r\n"), std::string::npos) << bytes;
        PlanSegments r;
        read_back(r, folder / "A01.0A2");
        ASSERT_EQ(r.NQX, s.NQX);
        for (int k = 1; k <= s.NQX; ++k) {
            EXPECT_EQ(r.QX(k), s.QX(k)) << "segment " << k;
            EXPECT_EQ(r.Rsk(k), s.Rsk(k)) << "segment " << k;
            EXPECT_EQ(r.Lsk(k), s.Lsk(k)) << "segment " << k;
            EXPECT_EQ(r.Skk(k), s.Skk(k)) << "segment " << k;
        }
    }
}

TEST(PlanFile, RecordsOfTheDerivedSegmentsHoldOnlyTheTypedValues) {
    files::TempFolder folder("plan_records");
    StructureData d;
    d.M = 0;
    d.RR0.redim(1, 1);
    d.RR0(1) = kStraightRadius;
    PlanSegments s;
    s.NQX = 3;
    s.QX(1) = kStraight;
    s.Skk(1) = 0.5;
    s.QX(2) = kCircle;
    s.Rsk(2) = -400;
    s.Skk(2) = 50;
    s.QX(3) = kCircleToStraight;
    s.Lsk(3) = 25;
    complete_segment(s, 3);
    EXPECT_EQ(written(s, d, folder / "A01.0A2"),
              "NQX:\r\n 3 \r\n(QX(I),I=1,NQX):\r\n 3  0  1 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n .5 \r\n"
              "-400           50 \r\n 25 \r\n(RR0(i),i=1,M+1):    \r\n999970.0000  \r\n");
}

TEST(PlanFile, AValueThatReachesAZoneStartPushesTheNextValueOneZoneFurther) {
    files::TempFolder folder("plan_zones");
    StructureData d;
    d.M = 0;
    d.RR0.redim(1, 1);
    PlanSegments s;
    s.NQX = 1;
    s.QX(1) = kStraightToCircle;
    s.Rsk(1) = 123456789012;   // columns 1 to 14: the next value starts in column 15
    s.Lsk(1) = 1234567890123;  // columns 15 to 29: the next value starts in column 43
    s.Skk(1) = -0.5;
    const std::string bytes = written(s, d, folder / "A01.0A2");
    EXPECT_NE(bytes.find("\r\n 123456789012  1234567890123 " + std::string(13, ' ') + "-.5 \r\n(RR0"),
              std::string::npos)
        << bytes;
}

TEST(PlanFile, AShortOrDamagedFileIsRefusedWhole) {
    const std::string head = "NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 3  0 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n";
    const std::string tail = "(RR0(i),i=1,M+1):    \r\n999970.0000  \r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"count only", "NQX:\r\n 2 \r\n"},
        {"fewer kinds than the count", "NQX:\r\n 3 \r\n(QX(I),I=1,NQX):\r\n 3  0 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n"},
        {"a segment record missing", head + " 10 \r\n"},
        {"a value missing", head + " 10 \r\n 300 \r\n" + tail},
        {"a value that is not a number", head + " 10 \r\n 300           abc \r\n" + tail},
        {"a value too many", head + " 10 \r\n 300           20            5 \r\n" + tail},
        {"no radius block", head + " 10 \r\n 300           20 \r\n"},
        {"count above ten", "NQX:\r\n 11 \r\n(QX(I),I=1,NQX):\r\n 3  3  3  3  3  3  3  3  3  3 \r\n 3 \r\n"},
        {"count of zero", "NQX:\r\n 0 \r\n(QX(I),I=1,NQX):\r\n\r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n" + tail},
        {"unknown kind", "NQX:\r\n 1 \r\n(QX(I),I=1,NQX):\r\n 4 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n" + tail},
        {"a kind that may not follow", "NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 3  1 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n 20 \r\n" + tail},
        // Values the form's boxes refuse, and counts with a fraction.
        {"a count with a fraction", "NQX:\r\n 2.4 \r\n(QX(I),I=1,NQX):\r\n 3  0 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n 300  20 \r\n" + tail},
        {"a kind with a fraction", "NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 3  .4 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n 300  20 \r\n" + tail},
        {"a radius of 0", head + " 10 \r\n 0             20 \r\n" + tail},
        {"a negative straight", head + " -10 \r\n 300           20 \r\n" + tail},
        {"a negative circle", head + " 10 \r\n 300           -20 \r\n" + tail},
        {"a spiral of length 0", "NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 3  2 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 10 \r\n 300  0 \r\n" + tail},
    };
    files::TempFolder folder("plan_damaged");
    const std::string path = folder / "A01.0A2";
    for (const Case& c : cases) {
        test::write_file(path, c.text);
        PlanSegments s = segments_of({kCircle});
        EXPECT_THROW(read_back(s, path), vb::FileError) << c.name;
        EXPECT_EQ(s.NQX, 1) << c.name;
        EXPECT_EQ(s.QX(1), kCircle) << c.name;
        EXPECT_EQ(s.Skk(1), segments_of({kCircle}).Skk(1)) << c.name;
    }
    test::write_file(path, head + " 10 \r\n 300           20 \r\n" + tail);
    PlanSegments s;
    read_back(s, path);
    EXPECT_EQ(s.NQX, 2);
    EXPECT_EQ(s.Skk(1), 10);
    EXPECT_EQ(s.Rsk(2), 300);
    EXPECT_EQ(s.Skk(2), 20);
}

// The radii of the nodes are those the segments give, worked out as the form works them out:
// a straight of 10 m, a circle of radius -300 m over 10 m, then a spiral of 20 m back to a
// straight (HZ 20 m into it) on a girder of 40 m in four elements of 10 m. By hand: nodes at
// 0 and 10 m on the straight (999970; the node at its end belongs to it), at 20 m on the
// circle (-300), at 30 m 10 m before the HZ point (-300 x 20 / 10 = -600), at 40 m on the HZ
// point (999970). A file whose radius differs from these by more than its fourth decimal is
// refused, naming the node.
TEST(PlanFile, RadiiAreThoseTheSegmentsGive) {
    StructureData d;
    d.NSPAN = 1, d.M = 4;
    d.Span.redim(1, 1);
    d.Span(1) = 40;
    d.LL.redim(1, 4);
    for (int i = 1; i <= 4; ++i) d.LL(i) = 10;
    IntArray elements;
    elements.redim(1, 1);
    elements(1) = 4;
    PlanSegments s;
    s.NQX = 3;
    s.QX(1) = kStraight, s.Skk(1) = 10;
    s.QX(2) = kCircle, s.Rsk(2) = -300, s.Skk(2) = 10;
    s.QX(3) = kCircleToStraight, s.Lsk(3) = 20;
    complete_segment(s, 3);
    const std::vector<double> hand = {kStraightRadius, kStraightRadius, -300, -600, kStraightRadius};
    EXPECT_EQ(segment_radii(s, d, elements), hand);
    EXPECT_NO_THROW(check_0A2_radii(s, {999970.0000, 999970.0000, -300.0000, -600.00004, 999970.0000}, d, elements));
    try {
        check_0A2_radii(s, {-9999999, 999970, -300, -600, 999970}, d, elements);
        ADD_FAILURE() << "taken";
    } catch (const vb::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "第 1 个截面的平面半径 -9999999 与曲线段数据给出的 999970 不符");
    }
    EXPECT_THROW(check_0A2_radii(s, {999970, 999970, -300, -600.001, 999970}, d, elements), vb::FileError);
}

// The radii after the segments: whole records of ten and a last one of one to ten, the file
// ending with its record end (empty records may follow). How many there are is for the caller to compare with the girder's
// nodes (a file written for another girder line holds whole records of another count); a file
// cut inside a record, or records of anything but ten numbers before the last, is refused.
TEST(PlanFile, RadiiAreReadToTheEndOfTheFile) {
    const std::string segments = "NQX:\r\n 1 \r\n(QX(I),I=1,NQX):\r\n 3 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 120 \r\n"
                                 "(RR0(i),i=1,M+1):    \r\n";
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += "999970.0000  ";
    struct Case {
        const char* name;
        std::string radii;
        int count;  // -1: refused
    };
    const Case cases[] = {
        {"twelve radii", ten + "\r\n" + "999970.0000  999970.0000  \r\n", 12},
        {"ten radii in one record", ten + "\r\n", 10},
        {"written for a girder of three nodes", "999970.0000  999970.0000  999970.0000  \r\n", 3},
        {"cut inside the last record", ten + "\r\n" + "999970.0000  9999", -1},
        {"cut after a record of ten", ten, -1},
        {"a record of nine before the last", "999970.0000  999970.0000  999970.0000  999970.0000  999970.0000  "
                                             "999970.0000  999970.0000  999970.0000  999970.0000  \r\n999970.0000  \r\n", -1},
        {"a record of eleven", ten + "999970.0000  \r\n", -1},
        {"a radius that is no number", ten + "\r\n" + "999970.0000  --5 \r\n", -1},
        {"empty records after the radii", ten + "\r\n\r\n\r\n", 10},
        {"an empty record between the radii", ten + "\r\n\r\n999970.0000  \r\n", -1},
    };
    files::TempFolder folder("plan_radii");
    const std::string path = folder / "A01.0A2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::write_file(path, segments + c.radii);
        vb::TextFiles& in = vb::program_files();
        in.open(path, vb::OpenMode::Input, kFile);
        PlanSegments s;
        int count = -1;
        try {
            read_0A2(s, kFile);
            count = static_cast<int>(read_0A2_radii(kFile, path).size());
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("平面线型文件"), std::string::npos) << e.what();
        }
        in.close(kFile);
        EXPECT_EQ(count, c.count);
    }
}

}  // namespace
}  // namespace qorvi
