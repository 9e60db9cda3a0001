// The whole-file readers against the per-girder and per-stage readers, on small files in the
// layouts the prestress input writes; the anchorage set in the unit the engine holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace prestress {
namespace {

constexpr int kUnit = 12, kYYY = 16;

struct Scratch {
    process::testing::ProgramFolder folder;
    Scratch() { ftn::open(engine::kLogUnit, folder.project() + "/LOG.DAT", ftn::Status::Replace); }
    ~Scratch() { ftn::close_all(); }
    std::string file(const std::string& extension, const std::string& text) {
        folder.write_text("project/PS" + extension, text);
        return folder.project() + "/PS" + extension;
    }
};

// Two girders in polyline mode: girder 1 with two tendons, girder 2 with one.
const char* k0P2 =
    "@@@@  全部钢索的位置、形状、张力、截面积\n3       钢索输入方式\n6.0         最小半径(m)\n1     最大钢索数\n"
    "主梁 1 ===\n2    钢索数\n"
    "1       索号 ---\n1  5  1  1\n1000.0  900.0  10.0\n1    ----导线转点的个数\n1  20.0  .8  15.0\n.2  .3\n"
    "2       索号 ---\n2  4  1  0\n800.0  .0  8.0\n0    ----导线转点的个数\n.1  .2\n"
    "主梁 2 ===\n1    钢索数\n"
    "1       索号 ---\n1  5  0  1\n.0  700.0  6.0\n0    ----导线转点的个数\n.1  .15\n";

TEST(WholeFileReaders, TendonsOfEveryGirderAsReadTwoLeavesThem) {
    Scratch s;
    const std::string p2 = s.file(".0P2", k0P2);
    // Only girder 2 is represented (position 1). .YYY holds one block per girder of the bridge,
    // as the tendon input writes it: girder 1's block (its two tendons under another position's
    // number, as a repeated middle slab carries it) comes first and is passed over.
    const std::string sep(88, '%');
    const std::string yyy = s.file(".YYY", sep + "\n2    ------ 主梁   1 钢索数\n"
                                           "Jg  K  M1  M2  ======\n 3  1  1  5\n 9  9  9  9  9\n"
                                           "Jg  K  M1  M2  ======\n 3  2  2  4\n 9  9  9\n" +
                                           sep + "\n1    ------ 主梁   2 钢索数\n"
                                           "Jg  K  M1  M2  ======\n 1  1  1  5\n .1  .5  .55  .6  .15\n");
    Vec XSEC{"XSEC", 251};
    for (int i = 1; i <= 5; ++i) XSEC(i) = 10.0f * static_cast<float>(i - 1);
    Ints G_NUMBER{"G_NUMBER", kMaxGirders};
    G_NUMBER(1) = 2;
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    M1M2READ2(kUnit, p2, 2, 5, KCMODE, MAXNT, M1M2, MAXDD);

    TendonData whole;
    ftn::open(kYYY, yyy, ftn::Status::Old);
    const std::vector<TendonStore> all =
        read_all_tendons({kUnit, p2, kYYY}, 2, G_NUMBER, 1, XSEC, MAXNT, MAXDD, M1M2, whole);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(whole.NTEN(1), 2);
    EXPECT_EQ(whole.NTEN(2), 1);

    for (int32_t g = 1; g <= 2; ++g) {
        TendonData one;
        TendonStore t(MAXNT, MAXDD, M1M2);
        position_ordinates(kYYY, g);
        READ2({kUnit, p2, kYYY}, 2, g, represented_position(G_NUMBER, 1, g), XSEC, one, t);
        const TendonStore& w = all[static_cast<std::size_t>(g - 1)];
        for (int32_t k = 1; k <= one.NTEN(g); ++k) {
            for (int col = 1; col <= 4; ++col) EXPECT_EQ(w.TABLE(k, col), t.TABLE(k, col)) << g << " " << k;
            EXPECT_EQ(w.NPT(k), t.NPT(k));
            EXPECT_FLOAT_EQ(w.PJACK(k, 2), t.PJACK(k, 2));
            EXPECT_FLOAT_EQ(w.AREA(k), t.AREA(k));
        }
        for (int q = 1; q <= M1M2; ++q) EXPECT_FLOAT_EQ(w.Y(q), t.Y(q)) << g << " " << q;
    }
    EXPECT_FLOAT_EQ(all[0].PJACK(1, 2), 900);
    EXPECT_FLOAT_EQ(all[0].AREA(2), 8);
    EXPECT_FLOAT_EQ(all[0].XP(2), 20);
    EXPECT_FLOAT_EQ(all[0].Y(3), 0);     // girder 1 is not represented: no ordinates
    EXPECT_FLOAT_EQ(all[1].Y(4), .6f);   // girder 2's ordinates from the block of position 1
}

TEST(WholeFileReaders, StagesAsReadThreeLeavesThem) {
    Scratch s;
    const std::string p5 = "project/PS.0P5";
    s.folder.write(p5, files::read_file(std::string(PRESTRESS_TESTDATA) + "/PS.0P5"));
    DesignData d;
    d.KGUALAN = 1, d.KSCAFFOLD = 1;
    const std::vector<Stage> stages = read_stages(kUnit, s.folder / p5, d, 4, 2, 4);
    ASSERT_EQ(stages.size(), 2u);
    for (int32_t st = 1; st <= 2; ++st) {
        StageData one;
        StageTendons t(4, 2);
        READ3(kUnit, s.folder / p5, d, 4, 2, st, one, t);
        const Stage& w = stages[static_cast<std::size_t>(st - 1)];
        EXPECT_EQ(w.data.NSTAGE, one.NSTAGE);
        EXPECT_EQ(w.data.NSEG, one.NSEG) << st;
        EXPECT_EQ(w.data.NEWSEG, one.NEWSEG) << st;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.data.SEG(i), one.SEG(i)) << st;
        for (int i = 0; i <= st; ++i) EXPECT_EQ(w.data.DAY(i), one.DAY(i)) << st;
        for (int g = 1; g <= 2; ++g) {
            EXPECT_EQ(w.data.NNEW(g), one.NNEW(g));
            EXPECT_EQ(w.data.NDEL(g), one.NDEL(g));
            for (int i = 1; i <= one.NNEW(g); ++i) EXPECT_EQ(w.tendons.KNEW(i, g), t.KNEW(i, g));
            for (int i = 1; i <= one.NDEL(g); ++i) EXPECT_EQ(w.tendons.KDEL(i, g), t.KDEL(i, g));
        }
        EXPECT_EQ(w.data.STAGEKEY, one.STAGEKEY);
    }
    EXPECT_EQ(stages[0].data.NSEG, 2);
    EXPECT_EQ(stages[0].data.DAY(1), 30);
    EXPECT_EQ(stages[1].data.DAY(2), 60);
    EXPECT_EQ(stages[0].data.STAGEKEY, "****************");
}

TEST(DesignReader, AnchorageSetInTheEnginesUnit) {
    Scratch s;
    const std::string p1 = s.file(".0P1", "Y\n\n12.5  -1.0\n.25  .0015\n6.0\n.3\n1.05\n.0002\n1.2\n0\n2\n1\n0\n");
    DesignData mm, m;
    READ1(kUnit, p1, mm);
    READ1(kUnit, p1, m, 0.001f);
    EXPECT_FLOAT_EQ(mm.DELTAL, 6);
    EXPECT_FLOAT_EQ(m.DELTAL, .006f);
    EXPECT_FLOAT_EQ(mm.OVERT, 1.05f);
    EXPECT_EQ(mm.KSCAFFOLD, 0);
    EXPECT_EQ(mm.Partial_p, 2);
    EXPECT_EQ(mm.PreCast, 1);
}

}  // namespace
}  // namespace prestress
