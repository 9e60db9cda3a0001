#include "structure_input/live_load/live_load_file.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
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

// A value that must be one of those a window offers; `what` names it.
double one_of(const vb::RecordReader& r, double value, std::initializer_list<double> offered, const std::string& what) {
    if (std::find(offered.begin(), offered.end(), value) == offered.end()) throw r.fault(what + vb::Str(value) + " 不是可选的值");
    return value;
}

// The value record of the live loads, taken as its header names it: exactly the values the
// header lists, the classes and the importance factor among those the live load window offers,
// the other values within what its boxes take.
void take_value_record(vb::RecordReader& r, const std::string& header, LiveLoad& load) {
    for (const Header& h : kHeaders) {
        if (header != h.text) continue;
        const std::vector<double> list = r.values(h.values);
        auto value = [&](int i) { return list[static_cast<size_t>(i - 1)]; };
        auto whole = [&](double v) { return static_cast<int16_t>(v); };
        const bool importance = h.values >= 7;
        const int at = importance ? 1 : 0;
        load.LD1 = whole(one_of(r, value(1), {0, 1, 2, 3, 4, 10, 15, 20, 25}, "汽车荷载等级"));
        load.Importance = importance ? value(2) : 1.0;
        if (load.Importance == 0) load.Importance = 1.0;
        one_of(r, load.Importance, {kImportanceFactors[0], kImportanceFactors[1], kImportanceFactors[2]}, "结构重要性系数");
        load.KQI = static_cast<int16_t>(r.whole(value(2 + at), static_cast<int>(kLanes.low), static_cast<int>(kLanes.high), "车道数"));
        load.VEL = r.within(value(3 + at), kSpeed, "设计车速");
        load.LD2 = whole(one_of(r, value(4 + at), {0, 50, 80, 100, 120}, "挂车荷载等级"));
        load.QREN = r.within(value(5 + at), kLoadDensity, "人群荷载密度");
        load.LD3 = h.values >= 6 ? whole(one_of(r, value(6 + at), {0, 1}, "特种车辆标志")) : int16_t{0};
        load.LD1_zd = h.values == 8 ? r.within(value(8), kVehicleFactor, "汽车荷载增大系数") : 1.0;
        return;
    }
    throw r.fault("不是活载数值行的标题");
}

// A count on a record of its own, within [low, high].
int16_t read_count(vb::RecordReader& r, int low, int high, const std::string& what) {
    return static_cast<int16_t>(r.whole(r.values(1).front(), low, high, what));
}

// A vehicle list of `count` values into values(1..count), behind its label, each within the
// bounds.
void read_vehicle_list(vb::RecordReader& r, vb::Array<double>& values, int count, const vb::NumberBounds& bounds,
                       const std::string& what) {
    r.text();
    const std::vector<double> list = r.list_within(count, bounds.low, bounds.high, what);
    for (int i = 1; i <= count; ++i) values(i) = list[static_cast<size_t>(i - 1)];
}

void read_curve_list(vb::RecordReader& r, vb::Array<double, 2>& table, int count, int k, const vb::NumberBounds& bounds,
                     const std::string& what) {
    const std::vector<double> list = r.list(count, false);
    for (int i = 1; i <= count; ++i) table(i, k) = r.within(list[static_cast<size_t>(i - 1)], bounds, what);
}

void read_curve(vb::RecordReader& r, vb::Array<int16_t>& points, vb::Array<double, 2>& spacing,
                vb::Array<double, 2>& value, int k) {
    points(k) = read_count(r, kMinCurvePoints, kMaxCurvePoints, "温度曲线点数");
    read_curve_list(r, spacing, points(k) - 1, k, kGradientSpacing, "温度曲线点间距");
    read_curve_list(r, value, points(k), k, kGradientTemperature, "温度");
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

vb::NumberBounds force_coordinate_bounds(double girder_length) {
    return {kForceColumns[0].low, std::min(girder_length, kForceColumns[0].high)};
}

void read_0A7(vb::TextFiles& f, int n, LiveLoad& L, const vb::NumberBounds& coordinate) {
    vb::RecordReader r(f, n, "活载文件");
    // The labels are skipped by every reader, and older files word some of them otherwise.
    r.text();
    r.text();
    const std::string header = r.next();
    take_value_record(r, header, L);
    r.text();
    const std::vector<double> six = r.values(6);
    L.WIND = r.within(six[0], kLoadDensity, "横桥向风力");
    L.AH = r.within(six[1], kBarrierHeight, "护栏的阻风高度");
    L.THEIGHT = r.within(six[3], kTemperatureRise, "最大温升");
    L.TLOW = r.within(six[4], kTemperatureFall, "最大温降");
    L.TCON = r.within(six[5], kTemperatureFall, "混凝土收缩折算温降");
    L.NP = static_cast<int16_t>(r.whole(six[2], 0, kMaxForces, "集中力个数"));
    if (L.LD3 > 0) {
        r.text();
        L.WagonAxles = read_count(r, kMinAxles, kMaxAxles, "特种车辆轴数");
        read_vehicle_list(r, L.WagonAxleSpacing, L.WagonAxles - 1, kAxleSpacing, "轴距");
        read_vehicle_list(r, L.WagonAxleLoad, L.WagonAxles, kAxleLoad, "轴重");
        r.text();
        L.WagonWheels = read_count(r, kMinWheels, kMaxWheels, "特种车辆轮数");
        read_vehicle_list(r, L.WagonWheelSpacing, L.WagonWheels - 1, kWheelSpacing, "轮距");
    }
    L.PLOAD.redim(1, L.NP, 1, 3);
    if (L.NP > 0) {
        r.text();
        const char* const what[3] = {"集中力纵坐标", "集中力偏心距", "集中力"};
        const vb::NumberBounds bounds[3] = {coordinate, kForceColumns[1], kForceColumns[2]};
        for (int i = 1; i <= L.NP; ++i) {
            const std::vector<double> force = r.values(3);
            for (int c = 1; c <= 3; ++c) L.PLOAD(i, c) = r.within(force[static_cast<size_t>(c - 1)], bounds[c - 1], what[c - 1]);
        }
    }
    r.text();
    L.TempModel = read_count(r, kTopSlabConstant, kTwoSegments, "温度曲线模式");
    if (L.TempModel == kTopSlabConstant || L.TempModel == kTopHalfConstant) {
        const std::vector<double> top = r.values(2);
        L.TempCurveValue(1, 1) = r.within(top[0], kGradientTemperature, "顶板顶面温度");
        L.TempCurveValue(1, 2) = r.within(top[1], kGradientTemperature, "顶板顶面温度");
    } else {
        for (int k = 1; k <= 2; ++k) {
            read_curve(r, L.TempCurvePoints, L.TempCurveSpacing, L.TempCurveValue, k);
            if (L.TempModel != kOneCurve) read_curve(r, L.TempLowerPoints, L.TempLowerSpacing, L.TempLowerValue, k);
        }
    }
    // A file written before the code edition was kept ends here: the old edition.
    L.DesignCode = 0;
    if (f.eof(n)) return;
    r.label(kDesignCodeLabel);
    L.DesignCode = static_cast<int16_t>(r.whole(r.leading(r.next()), 0, 1, "规范标志"));
    r.end();
}

LiveLoad read_live_load_file(const std::string& path, std::optional<double> girder_length) {
    vb::TextFiles files;
    files.open(files::native_path(path), vb::OpenMode::Input, 1);
    LiveLoad load;
    read_0A7(files, 1, load, girder_length ? force_coordinate_bounds(*girder_length) : kForceColumns[0]);
    return load;
}

}  // namespace live_load
