#include "structure_input/live_load/live_load_file.h"

#include <vector>

#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace live_load {
namespace {

const char* const kTitle = "0A7 File @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
const char* const kHeader = "LD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd";

// The headers of the value record the file has had, oldest first, with the values each names.
struct Header {
    const char* text;
    int values;
};
const Header kHeaders[4] = {{"LD1, KQI, Vel, LD2, QREN", 5},
                            {"LD1, KQI, Vel, LD2, QREN, LD3", 6},
                            {"LD1, Importance, KQI, Vel, LD2, QREN, LD3", 7},
                            {kHeader, 8}};

// Texts ten to a record, the last record ending after its last text. An empty list is one
// empty record when `empty_record`, else nothing.
void print_ten_per_record(vb::TextFiles& f, int n, const std::vector<std::string>& texts, bool empty_record) {
    if (texts.empty() && empty_record) f.print(n);
    for (size_t i = 0; i < texts.size(); i += 10) {
        std::string record;
        for (size_t j = i; j < texts.size() && j < i + 10; ++j) record += texts[j];
        f.print(n, {record});
    }
}

// Values first..last of a vehicle array, each as "####.0000  ".
void print_vehicle_list(vb::TextFiles& f, int n, const vb::Array<double>& values, int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(vb::Format(values(i), "####.0000  "));
    print_ten_per_record(f, n, texts, true);
}

// Values (1..count, k) of a curve table as joined number items.
void print_curve_list(vb::TextFiles& f, int n, const vb::Array<double, 2>& table, int count, int k) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(vb::print_number(table(i, k)));
    print_ten_per_record(f, n, texts, false);
}

void print_curve(vb::TextFiles& f, int n, int16_t points, const vb::Array<double, 2>& spacing,
                 const vb::Array<double, 2>& value, int k) {
    f.print(n, {points});
    print_curve_list(f, n, spacing, points - 1, k);
    print_curve_list(f, n, value, points, k);
}

[[noreturn]] void refuse(const std::string& reason) { throw vb::FileError(reason); }

void expect_count(int value, int low, int high, const std::string& what) {
    if (value < low || value > high)
        refuse(what + " " + vb::CStr(static_cast<int32_t>(value)) + " 超出 " + vb::CStr(static_cast<int32_t>(low)) +
               " 至 " + vb::CStr(static_cast<int32_t>(high)) + " 的范围");
}

// The value record of the live loads, taken as its header names it.
void take_value_record(const std::string& header, const std::string& record, LiveLoad& load) {
    const vb::NumberList list = vb::parse_number_list(record, {.capacity = kMaxValues});
    if (!list.error.empty()) refuse("活载数值行：" + list.error);
    for (const Header& h : kHeaders) {
        if (header != h.text) continue;
        if (static_cast<int>(list.values.size()) < h.values) refuse("活载数值行的数值个数少于标题所列");
        auto value = [&](int i) { return list.values[static_cast<size_t>(i - 1)]; };
        auto whole = [&](int i) { return vb::CInt(value(i)); };
        const bool importance = h.values >= 7;
        const int at = importance ? 1 : 0;
        load.LD1 = whole(1);
        load.Importance = importance ? value(2) : 1.0;
        load.KQI = whole(2 + at);
        load.VEL = value(3 + at);
        load.LD2 = whole(4 + at);
        load.QREN = value(5 + at);
        load.LD3 = h.values >= 6 ? whole(6 + at) : int16_t{0};
        load.LD1_zd = h.values == 8 ? value(8) : 1.0;
        if (load.Importance == 0) load.Importance = 1.0;
        return;
    }
}

// A vehicle list of `count` values into values(1..count); the empty record of an empty list
// is taken too.
void read_vehicle_list(vb::TextFiles& f, int n, vb::Array<double>& values, int count) {
    f.line_input(n);
    if (count == 0) f.line_input(n);
    for (int i = 1; i <= count; ++i) f.read(n, values(i));
}

void read_curve_list(vb::TextFiles& f, int n, vb::Array<double, 2>& table, int count, int k) {
    for (int i = 1; i <= count; ++i) f.read(n, table(i, k));
}

void read_curve(vb::TextFiles& f, int n, vb::Array<int16_t>& points, vb::Array<double, 2>& spacing,
                vb::Array<double, 2>& value, int k) {
    f.read(n, points(k));
    expect_count(points(k), 0, kMaxCurvePoints, "温度曲线点数");
    read_curve_list(f, n, spacing, points(k) - 1, k);
    read_curve_list(f, n, value, points(k), k);
}

}  // namespace

LiveLoad::LiveLoad() {
    WagonAxleSpacing.redim(0, kMaxAxles);
    WagonAxleLoad.redim(0, kMaxAxles);
    WagonWheelSpacing.redim(0, kMaxWheels - 1);
    PLOAD.redim(1, 0, 1, 3);
    TempCurvePoints.redim(0, 2);
    TempLowerPoints.redim(0, 2);
    for (auto* t : {&TempCurveSpacing, &TempCurveValue, &TempLowerSpacing, &TempLowerValue})
        t->redim(0, kMaxCurvePoints, 0, 2);
}

void force_written_values(LiveLoad& load) {
    if (load.LD1 < 10) load.LD2 = 0;
    if (load.Importance == 0) load.Importance = 1.0;
    if (load.LD1 >= 1 && load.LD1 <= 4 && load.DesignCode == 0) load.Importance = 1.0;
    if (load.LD1_zd == 0) load.LD1_zd = 1.0;
}

void write_0A7(vb::TextFiles& f, int n, const LiveLoad& L) {
    f.print(n, {kTitle});
    f.print(n, {"Live Load"});
    f.print(n, {kHeader});
    f.print(n, {L.LD1, L.Importance, L.KQI, L.VEL, L.LD2, L.QREN, L.LD3, L.LD1_zd});
    f.print(n, {"WIND, AH, NP, THEIGHT, TLOW, TCON"});
    f.print(n, {L.WIND, L.AH, L.NP, L.THEIGHT, L.TLOW, L.TCON});
    if (L.LD3 > 0) {
        f.print(n, {"特种车辆的顺桥向轴数"});
        f.print(n, {L.WagonAxles});
        f.print(n, {"轴距"});
        print_vehicle_list(f, n, L.WagonAxleSpacing, L.WagonAxles - 1);
        f.print(n, {"轴重"});
        print_vehicle_list(f, n, L.WagonAxleLoad, L.WagonAxles);
        f.print(n, {"特种车辆的横桥向轮数"});
        f.print(n, {L.WagonWheels});
        f.print(n, {"轮距"});
        print_vehicle_list(f, n, L.WagonWheelSpacing, L.WagonWheels - 1);
    }
    if (L.NP > 0) {
        f.print(n, {"PLOAD"});
        for (int i = 1; i <= L.NP; ++i) f.print(n, {L.PLOAD(i, 1), vb::zone, L.PLOAD(i, 2), vb::zone, L.PLOAD(i, 3)});
    }
    f.print(n, {"Vertical temperature grade"});
    f.print(n, {L.TempModel});
    if (L.TempModel == kTopSlabConstant || L.TempModel == kTopHalfConstant) {
        f.print(n, {L.TempCurveValue(1, 1), vb::zone, L.TempCurveValue(1, 2)});
    } else {
        for (int k = 1; k <= 2; ++k) {
            print_curve(f, n, L.TempCurvePoints(k), L.TempCurveSpacing, L.TempCurveValue, k);
            if (L.TempModel != kOneCurve)
                print_curve(f, n, L.TempLowerPoints(k), L.TempLowerSpacing, L.TempLowerValue, k);
        }
    }
    f.print(n, {kDesignCodeLabel});
    f.print(n, {vb::Format(static_cast<int32_t>(L.DesignCode), "##0") + std::string(kDesignCodeNote)});
}

void read_0A7(vb::TextFiles& f, int n, LiveLoad& L) {
    f.line_input(n);
    f.line_input(n);
    const std::string header = vb::Trim(f.line_input(n));
    take_value_record(header, f.line_input(n), L);
    f.line_input(n);
    f.input(n, L.WIND, L.AH, L.NP, L.THEIGHT, L.TLOW, L.TCON);
    expect_count(L.NP, 0, kMaxForces, "集中力个数");
    if (L.LD3 > 0) {
        f.line_input(n);
        f.read(n, L.WagonAxles);
        expect_count(L.WagonAxles, 1, kMaxAxles, "特种车辆轴数");
        read_vehicle_list(f, n, L.WagonAxleSpacing, L.WagonAxles - 1);
        read_vehicle_list(f, n, L.WagonAxleLoad, L.WagonAxles);
        f.line_input(n);
        f.read(n, L.WagonWheels);
        expect_count(L.WagonWheels, 1, kMaxWheels, "特种车辆轮数");
        read_vehicle_list(f, n, L.WagonWheelSpacing, L.WagonWheels - 1);
    }
    L.PLOAD.redim(1, L.NP, 1, 3);
    if (L.NP > 0) {
        f.line_input(n);
        for (int i = 1; i <= L.NP; ++i) f.input(n, L.PLOAD(i, 1), L.PLOAD(i, 2), L.PLOAD(i, 3));
    }
    f.line_input(n);
    f.read(n, L.TempModel);
    if (L.TempModel == kTopSlabConstant || L.TempModel == kTopHalfConstant) {
        f.input(n, L.TempCurveValue(1, 1), L.TempCurveValue(1, 2));
    } else {
        for (int k = 1; k <= 2; ++k) {
            read_curve(f, n, L.TempCurvePoints, L.TempCurveSpacing, L.TempCurveValue, k);
            if (L.TempModel != kOneCurve) read_curve(f, n, L.TempLowerPoints, L.TempLowerSpacing, L.TempLowerValue, k);
        }
    }
    L.DesignCode = 0;
    if (!f.eof(n) && vb::Trim(f.line_input(n)) == kDesignCodeLabel) f.read(n, L.DesignCode);
}

LiveLoad read_live_load_file(const std::string& path) {
    vb::TextFiles files;
    files.open(files::native_path(path), vb::OpenMode::Input, 1);
    LiveLoad load;
    read_0A7(files, 1, load);
    return load;
}

}  // namespace live_load
