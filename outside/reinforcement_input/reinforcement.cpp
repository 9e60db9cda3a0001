#include "outside/reinforcement_input/reinforcement.h"

#include <cstdio>

#include "engines/shared/frame.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/files/files.h"

namespace fim {

namespace {

using engine::refuse;

constexpr int kUnit = 21;

// A real as the designer would type it: at most two decimals, at least one.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    return s;
}

std::string record(const std::string& value, const std::string& text) {
    std::string r = value;
    r.resize(std::max<std::size_t>(r.size() + 1, 12), ' ');
    return r + text;
}

// The records of a .HUL up to its last non-blank one.
int record_count(const std::string& path) {
    const std::string bytes = files::read_file(path);
    int count = 0, filled = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        ++count;
        if (bytes.find_first_not_of(" \t\r", start) < end) filled = count;
        start = end + 1;
    }
    return filled;
}

// Reads the values of a .HUL laid out for an open section or not. A record that does not hold
// its number is named in the log, and the run ends.
Reinforcement read_hul(const std::string& path, bool open) {
    Reinforcement r;
    int line = 2;
    try {
        ftn::open(kUnit, path, ftn::Status::Old);
        ftn::read_list(kUnit);
        ftn::read_list(kUnit);
        auto next = [&](auto& v) {
            ++line;
            ftn::read_list(kUnit, v);
        };
        next(r.KSV), next(r.DSV), next(r.CSV), next(r.KSM), next(r.DM), next(r.AT), next(r.AB);
        if (open) next(r.KST), next(r.DT);
        next(r.KSURF), next(r.WLIM), next(r.DCR);
        ftn::close(kUnit);
    } catch (const ftn::RuntimeError&) {
        refuse("钢筋数据文件 " + path + " 第 " + std::to_string(line) + " 行读不出数值");
    }
    return r;
}

// Written as the run's result: the file reaches its name with the stop line.
void write_hul(const std::string& path, const std::string& kind, const Reinforcement& r) {
    ftn::open(kUnit, path, ftn::Status::Replace);
    for (const std::string& rec : hul_records_text(kind, r)) ftn::write(kUnit, "(A)", rec);
    ftn::close(kUnit);
}

}  // namespace

bool open_section(const std::string& kind) { return kind == "TTT" || kind == "PLA"; }

int hul_records(const std::string& kind) { return open_section(kind) ? 14 : 12; }

bool known_kind(const std::string& kind) {
    return open_section(kind) || kind == "BOX" || kind == "HOL" || kind == "QAR";
}

Reinforcement default_reinforcement(const std::string& kind) {
    const bool slab = kind == "PLA" || kind == "HOL";
    Reinforcement r;
    r.KSV = 1;
    r.DSV = slab ? 8 : 10;
    r.CSV = 3;
    r.KSM = 2;
    r.DM = slab ? 20 : 25;
    r.AT = r.AB = r.CSV + r.DSV / 10 + r.DM / 20;
    if (open_section(kind)) {
        r.KST = 2;
        r.DT = slab ? 12 : 16;
    }
    r.KSURF = 1;
    r.WLIM = 0.2f;
    r.DCR = 12;
    return r;
}

std::vector<std::string> hul_records_text(const std::string& kind, const Reinforcement& r) {
    std::vector<std::string> recs = {
        "钢筋混凝土梁普通钢筋配筋数据   截面类型 " + kind,
        "每行第一个数为数据，其后为说明；钢筋级号 1=R235 2=HRB335 3=HRB400 4=KL400",
        record(std::to_string(r.KSV), "-- 箍筋的级号"),
        record(number(r.DSV), "-- 箍筋直径(mm)"),
        record(number(r.CSV), "-- 箍筋保护层厚度(cm)"),
        record(std::to_string(r.KSM), "-- 纵向抗弯钢筋的级号"),
        record(number(r.DM), "-- 纵向抗弯钢筋直径(mm)"),
        record(number(r.AT), "-- 上缘纵向抗弯钢筋重心到混凝土上表面的距离(cm)"),
        record(number(r.AB), "-- 下缘纵向抗弯钢筋重心到混凝土下表面的距离(cm)"),
    };
    if (open_section(kind)) {
        recs.push_back(record(std::to_string(r.KST), "-- 纵向抗扭钢筋的级号"));
        recs.push_back(record(number(r.DT), "-- 纵向抗扭钢筋直径(mm)"));
    }
    recs.push_back(record(std::to_string(r.KSURF), "-- 钢筋表面形状  0 = 光圆钢筋  1 = 带肋钢筋"));
    recs.push_back(record(number(r.WLIM), "-- 允许最大裂缝宽度(mm)"));
    recs.push_back(record(number(r.DCR), "-- 附加防裂钢筋直径(mm)"));
    return recs;
}

std::optional<std::string> reinforcement_problem(const std::string& kind, const Reinforcement& r) {
    auto grade = [](int32_t k) { return k >= 1 && k <= 5; };
    if (!grade(r.KSV)) return "箍筋的级号应为 1 至 5";
    if (!grade(r.KSM)) return "纵向抗弯钢筋的级号应为 1 至 5";
    if (open_section(kind) && !grade(r.KST)) return "纵向抗扭钢筋的级号应为 1 至 5";
    if (!(r.DSV > 0)) return "箍筋直径应大于 0";
    if (!(r.DM > 0)) return "纵向抗弯钢筋直径应大于 0";
    if (open_section(kind) && !(r.DT > 0)) return "纵向抗扭钢筋直径应大于 0";
    if (!(r.DCR > 0)) return "附加防裂钢筋直径应大于 0";
    if (r.KSURF != 0 && r.KSURF != 1) return "钢筋表面形状应为 0 或 1";
    if (!(r.WLIM > 0)) return "允许最大裂缝宽度应大于 0";
    return std::nullopt;
}

void run() {
    const engine::Project project = engine::start("FIM");
    const std::string a4 = project.file(".0A4");
    if (!ftn::exists(a4)) refuse("截面参数文件 " + a4 + " 不存在，请先输入截面尺寸");
    std::string kind;
    ftn::open(kUnit, a4, ftn::Status::Old);
    ftn::read(kUnit, "(1A3)", kind);
    ftn::close(kUnit);
    if (!known_kind(kind)) refuse("截面参数文件 " + a4 + " 的截面类型 \"" + kind + "\" 不能识别");

    const std::string hul = project.file(".HUL");
    if (!ftn::exists(hul)) {
        write_hul(hul, kind, default_reinforcement(kind));
        ftn::write_list(engine::kLogUnit, "按截面类型 " + kind + " 写出缺省配筋数据 " + hul);
        engine::write_stop_line();
        return;
    }

    // The designer's file: kept when it has the records of the section kind, carried over when
    // it was written for the other group of kinds (torsion bars or none), refused otherwise.
    const std::string existing = ftn::resolve(hul);
    const int records = record_count(existing);
    const bool open = open_section(kind);
    const int other = open ? 12 : 14;
    if (records != hul_records(kind) && records != other)
        refuse("钢筋数据文件 " + existing + " 有 " + std::to_string(records) + " 行，截面类型 " + kind + " 应为 " +
               std::to_string(hul_records(kind)) + " 行；请改正或删除该文件");
    Reinforcement r = read_hul(existing, records == 14);
    if (records == other) {
        const Reinforcement defaults = default_reinforcement(kind);
        r.KST = defaults.KST;
        r.DT = defaults.DT;
    }
    if (const auto problem = reinforcement_problem(kind, r)) refuse("钢筋数据文件 " + existing + "：" + *problem);
    if (records == other) {
        write_hul(existing, kind, r);
        ftn::write_list(engine::kLogUnit, "钢筋数据文件 " + existing + " 已改写为截面类型 " + kind + " 的格式");
    } else {
        ftn::write_list(engine::kLogUnit, "保留已有的钢筋数据文件 " + existing);
    }
    engine::write_stop_line();
}

}  // namespace fim
