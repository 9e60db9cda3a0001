// The live load file .0A7 written and read through the library, byte for byte against the
// records other programs read by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"
#include "structure_input/live_load/live_load_file.h"

namespace live_load {
namespace {

const std::string kTitle = "0A7 File " + std::string(53, '@');
const std::string kHeader = "LD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd";
const std::string kCountsLabel = "WIND, AH, NP, THEIGHT, TLOW, TCON";
const std::string kAxlesLabel = "特种车辆的顺桥向轴数", kWheelsLabel = "特种车辆的横桥向轮数";
// The gradient of model 1 that closes a file.
const std::vector<std::string> kModel1 = {"Vertical temperature grade", " 1 ", " 20  -10 "};
const std::string kCodeNote = "    --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004";

using qorvi::test::records;

class LiveLoadFile : public ::testing::Test {
protected:
    std::string write(LiveLoad load) {
        force_written_values(load);
        vb::TextFiles out;
        out.open(folder / "A01.0A7", vb::OpenMode::Output, 22);
        write_0A7(out, 22, load);
        out.close(22);
        return folder.read("A01.0A7");
    }
    LiveLoad read(const std::vector<std::string>& lines) {
        folder.write("A01.0A7", records(lines));
        return read_live_load_file(folder / "A01.0A7");
    }
    files::TempFolder folder{"live_load"};
};

// Two curves of the gradient model 2 with the default curve of the general code.
void default_curves(LiveLoad& load) {
    load.TempModel = kOneCurve;
    const double values[2][3] = {{14, 5.5, 0}, {-7, -2.75, 0}};
    for (int k = 1; k <= 2; ++k) {
        load.TempCurvePoints(k) = 3;
        load.TempCurveSpacing(1, k) = 0.1;
        load.TempCurveSpacing(2, k) = 0.3;
        for (int i = 1; i <= 3; ++i) load.TempCurveValue(i, k) = values[k - 1][i - 1];
    }
}

LiveLoad vehicle_20() {
    LiveLoad load;
    load.LD1 = 20;
    load.Importance = 1.0;
    load.KQI = 2;
    load.VEL = 60;
    load.LD2 = 100;
    load.QREN = 3.5;
    load.LD1_zd = 1.15;
    load.AH = 1;
    load.THEIGHT = 25;
    load.TLOW = -20;
    load.TCON = -10;
    default_curves(load);
    load.DesignCode = 1;
    return load;
}

TEST_F(LiveLoadFile, DefaultCurvesOfModel2) {
    const std::vector<std::string> expected = {
        kTitle, "Live Load", kHeader, " 20  1  2  60  100  3.5  0  1.15 ", "WIND, AH, NP, THEIGHT, TLOW, TCON",
        " 0  1  0  25 -20 -10 ", "Vertical temperature grade", " 2 ", " 3 ", " .1  .3 ", " 14  5.5  0 ", " 3 ",
        " .1  .3 ", "-7 -2.75  0 ", "依据规范:", "1" + kCodeNote};
    EXPECT_EQ(write(vehicle_20()), records(expected));
    const LiveLoad back = read_live_load_file(folder / "A01.0A7");
    EXPECT_EQ(back.LD1, 20);
    EXPECT_EQ(back.LD2, 100);
    EXPECT_EQ(back.LD1_zd, 1.15);
    EXPECT_EQ(back.TLOW, -20);
    EXPECT_EQ(back.TempModel, kOneCurve);
    EXPECT_EQ(back.TempCurveValue(2, 2), -2.75);
    EXPECT_EQ(back.DesignCode, 1);
}

std::string repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += item;
    return text;
}

// The zoned record of one force: items at columns 1, 15 and 29.
std::string force_record(const std::string& a, const std::string& b, const std::string& c) {
    return a + std::string(14 - a.size(), ' ') + b + std::string(14 - b.size(), ' ') + c;
}

TEST_F(LiveLoadFile, SpecialVehicleDeckForcesAndTwoSegmentGradient) {
    LiveLoad load = vehicle_20();
    load.LD1 = 3;  // 公路-I: no trailer, and no importance factor under the old edition
    load.Importance = 1.1;
    load.DesignCode = 0;
    load.LD1_zd = 0;
    load.LD3 = 1;
    load.WagonAxles = 3;
    load.WagonAxleSpacing(1) = 1.4;
    load.WagonAxleSpacing(2) = 6;
    for (int i = 1; i <= 3; ++i) load.WagonAxleLoad(i) = i == 3 ? 450 : 300;
    load.WagonWheels = 4;
    load.WagonWheelSpacing(1) = 0.6;
    load.WagonWheelSpacing(2) = 1.2;
    load.WagonWheelSpacing(3) = 0.6;
    load.NP = 31;
    load.PLOAD.redim(1, 31, 1, 3);
    for (int i = 1; i <= 31; ++i) {
        load.PLOAD(i, 1) = 12.5 + (i - 1);
        load.PLOAD(i, 2) = -3.2;
        load.PLOAD(i, 3) = 150;
    }
    load.TempModel = kTwoSegments;
    // Positive: an upper curve of 11 points (10 spacings on one record, the temperatures on
    // two) and a lower one of 4; negative: 3 and 2 points.
    load.TempCurvePoints(1) = 11;
    for (int i = 1; i <= 11; ++i) {
        load.TempCurveSpacing(i, 1) = 0.05;
        load.TempCurveValue(i, 1) = 12 - i;
    }
    load.TempLowerPoints(1) = 4;
    for (int i = 1; i <= 4; ++i) {
        load.TempLowerSpacing(i, 1) = 0.1;
        load.TempLowerValue(i, 1) = i - 1;
    }
    load.TempCurvePoints(2) = 3;
    load.TempLowerPoints(2) = 2;
    load.TempCurveValue(1, 2) = -5;
    load.TempCurveSpacing(1, 2) = 0.2;
    load.TempCurveSpacing(2, 2) = 0.25;
    load.TempLowerSpacing(1, 2) = 0.15;
    load.TempLowerValue(1, 2) = -1.5;

    std::vector<std::string> expected = {kTitle, "Live Load", kHeader, " 3  1  2  60  0  3.5  1  1 ",
                                         "WIND, AH, NP, THEIGHT, TLOW, TCON", " 0  1  31  25 -20 -10 ",
                                         "特种车辆的顺桥向轴数", " 3 ", "轴距", "1.4000  6.0000  ", "轴重",
                                         "300.0000  300.0000  450.0000  ", "特种车辆的横桥向轮数", " 4 ", "轮距",
                                         ".6000  1.2000  .6000  ", "PLOAD"};
    for (int i = 1; i <= 31; ++i)
        expected.push_back(force_record(" " + std::to_string(i + 11) + ".5 ", "-3.2 ", " 150 "));
    const std::vector<std::string> rest = {
        "Vertical temperature grade", " 3 ", " 11 ", repeated(" .05 ", 10),
        " 11  10  9  8  7  6  5  4  3  2 ", " 1 ", " 4 ", " .1  .1  .1 ", " 0  1  2  3 ", " 3 ", " .2  .25 ",
        "-5 -2.75  0 ", " 2 ", " .15 ", "-1.5  0 ", "依据规范:", "0" + kCodeNote};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(write(load), records(expected));
    EXPECT_EQ(force_record(" 12.5 ", "-3.2 ", " 150 "), " 12.5         -3.2           150 ");

    const LiveLoad back = read_live_load_file(folder / "A01.0A7");
    EXPECT_EQ(back.Importance, 1.0);
    EXPECT_EQ(back.LD1_zd, 1.0);
    EXPECT_EQ(back.WagonAxles, 3);
    EXPECT_EQ(back.WagonAxleLoad(3), 450);
    EXPECT_EQ(back.WagonWheelSpacing(2), 1.2);
    EXPECT_EQ(back.NP, 31);
    EXPECT_EQ(back.PLOAD(31, 1), 42.5);
    EXPECT_EQ(back.TempCurveValue(11, 1), 1);
    EXPECT_EQ(back.TempLowerPoints(1), 4);
    EXPECT_EQ(back.TempLowerValue(1, 2), -1.5);
    EXPECT_EQ(back.DesignCode, 0);
    // Written back, the same bytes.
    const std::string first = folder.read("A01.0A7");
    EXPECT_EQ(write(back), first);
}

TEST_F(LiveLoadFile, HeaderVariantsAndTheCodeEdition) {
    struct Case {
        std::string header, values;
        int16_t LD1, KQI, LD2, LD3;
        double Importance, VEL, QREN, LD1_zd;
    };
    const Case cases[] = {
        {"LD1, KQI, Vel, LD2, QREN", "20, 2, 60, 100, 3.5", 20, 2, 100, 0, 1.0, 60, 3.5, 1.0},
        {"  LD1, KQI, Vel, LD2, QREN, LD3 ", " 15 3 80 80 3 1", 15, 3, 80, 1, 1.0, 80, 3, 1.0},
        {"LD1, Importance, KQI, Vel, LD2, QREN, LD3", " 3  0  2  100  0  3.5  0 ", 3, 2, 0, 0, 1.0, 100, 3.5, 1.0},
        {kHeader, " 4  1.1  2  60  0  3  0  1.15 ", 4, 2, 0, 0, 1.1, 60, 3, 1.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::vector<std::string> lines = {kTitle, "Live Load", c.header, c.values, kCountsLabel, " 0  1  0  25 -20 -10 "};
        if (c.LD3 == 1) {
            const std::vector<std::string> vehicle = {kAxlesLabel, " 2 ", "轴距", "4.0000  ", "轴重", "100.0000  100.0000  ",
                                                      kWheelsLabel, " 2 ", "轮距", "1.8000  "};
            lines.insert(lines.end(), vehicle.begin(), vehicle.end());
        }
        lines.insert(lines.end(), {"Vertical temperature grade", " 0 ", " 20           -10 "});
        const LiveLoad load = read(lines);
        EXPECT_EQ(load.LD1, c.LD1);
        EXPECT_EQ(load.KQI, c.KQI);
        EXPECT_EQ(load.LD2, c.LD2);
        EXPECT_EQ(load.LD3, c.LD3);
        EXPECT_EQ(load.Importance, c.Importance);
        EXPECT_EQ(load.VEL, c.VEL);
        EXPECT_EQ(load.QREN, c.QREN);
        EXPECT_EQ(load.LD1_zd, c.LD1_zd);
        EXPECT_EQ(load.TempCurveValue(1, 2), -10);
        EXPECT_EQ(load.DesignCode, 0);  // the file ends after the gradient
        if (c.LD3 == 1) {
            EXPECT_EQ(load.WagonWheelSpacing(1), 1.8);
        }
    }

    // The flag follows "依据规范:".
    std::vector<std::string> lines = {kTitle, "Live Load", kHeader, " 20  1  2  60  100  3.5  0  1 ", kCountsLabel,
                                      " 0  1  0  25 -20 -10 ", "Vertical temperature grade", " 1 ", " 20  -10 ",
                                      "  依据规范:  ", "1    --- =0 ..."};
    LiveLoad load = read(lines);
    EXPECT_EQ(load.TempModel, 1);
    EXPECT_EQ(load.DesignCode, 1);
    lines.back() = "0";
    EXPECT_EQ(read(lines).DesignCode, 0);
}

TEST_F(LiveLoadFile, ValuesTheProgramsCannotHoldAreRefused) {
    auto file = [](const std::string& values, const std::string& counts, const std::vector<std::string>& more) {
        std::vector<std::string> lines = {kTitle, "Live Load", kHeader, values, kCountsLabel, counts};
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const std::string ok_values = " 20  1  2  60  100  3.5  0  1 ";
    const std::string ok_counts = " 0  1  0  25 -20 -10 ";
    const std::string many = repeated(" 1 ", 81);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"61 forces", file(ok_values, " 0  1  61  25 -20 -10 ", {})},
        {"81 values", file(many, ok_counts, {})},
        {"fewer values than the header", file(" 20  1  2 ", ok_counts, {})},
        {"81 axles", file(" 20  1  2  60  100  3.5  1  1 ", ok_counts, {kAxlesLabel, " 81 "})},
        {"18 wheels", file(" 20  1  2  60  100  3.5  1  1 ", ok_counts,
                           {kAxlesLabel, " 2 ", "轴距", "4.0000  ", "轴重", "1.0000  1.0000  ", kWheelsLabel, " 18 "})},
        {"21 curve points", file(ok_values, ok_counts, {"Vertical temperature grade", " 2 ", " 21 "})},
        {"text for a number", file(ok_values, ok_counts, {"Vertical temperature grade", " 2 ", kAxlesLabel})},
        {"a file that ends early", file(ok_values, ok_counts, {"Vertical temperature grade", " 2 ", " 3 ", " .1 "})},
        // Files that read as numbers all the same when read across their records.
        {"a header the file never had", [&] { auto l = file(ok_values, ok_counts, kModel1); l[2] = "LD1 only"; return l; }()},
        {"a vehicle class the window does not offer", file(" -3  1  2  60  100  3.5  0  1 ", ok_counts, kModel1)},
        {"a gradient model the window does not offer", file(ok_values, ok_counts, {"Vertical temperature grade", " 7 ", " 20  -10 "})},
        {"the label before the counts dropped", [&] { auto l = file(ok_values, ok_counts, kModel1); l.erase(l.begin() + 4); return l; }()},
        {"a spacing record dropped", file(ok_values, ok_counts, {"Vertical temperature grade", " 2 ", " 3 ", " 14  5.5  0 ", " 3 ", " .1  .3 ", " -7 -2.75  0 "})},
        {"a record after the code edition", [&] { auto l = file(ok_values, ok_counts, kModel1); l.insert(l.end(), {"依据规范:", "1", " 7 "}); return l; }()},
        // Values the windows refuse: a class or a lane count with a fraction, an importance
        // factor not offered, values beyond their boxes' ranges, a special vehicle of one
        // axle, a deck force beyond the centre line's reach, a gradient spacing of -9999999.
        {"a vehicle class with a fraction", file(" 3.4  1  2  60  100  3.5  0  1 ", ok_counts, kModel1)},
        {"lanes with a fraction", file(" 20  1  2.5  60  100  3.5  0  1 ", ok_counts, kModel1)},
        {"an importance factor not offered", file(" 20  .95  2  60  100  3.5  0  1 ", ok_counts, kModel1)},
        {"a speed of 1000 km/h", file(" 20  1  2  1000  100  3.5  0  1 ", ok_counts, kModel1)},
        {"a crowd of -9999999", file(" 20  1  2  60  100 -9999999  0  1 ", ok_counts, kModel1)},
        {"a temperature fall above 0", file(ok_values, " 0  1  0  25  20 -10 ", kModel1)},
        {"one axle", file(" 20  1  2  60  100  3.5  1  1 ", ok_counts, {kAxlesLabel, " 1 ", "轴距", "", "轴重", "1.0000  "})},
        {"a deck force 60 m off the centre line", file(ok_values, " 0  1  1  25 -20 -10 ", {"PLOAD", " 12  60  100 "})},
        {"a gradient spacing of -9999999",
         file(ok_values, ok_counts, {"Vertical temperature grade", " 2 ", " 3 ", "-9999999  .3 ", " 14  5.5  0 ", " 3 ", " .1  .3 ", " -7 -2.75  0 "})},
        {"a top-face temperature of 100", file(ok_values, ok_counts, {"Vertical temperature grade", " 1 ", " 100  -10 "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.lines);
            ADD_FAILURE() << "read";
        } catch (const vb::FileError& e) {
            // The message names the record where the file departs from the layout.
            EXPECT_NE(std::string(e.what()).find("活载文件"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace live_load
