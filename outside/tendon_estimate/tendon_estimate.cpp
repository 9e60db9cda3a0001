#include "outside/tendon_estimate/tendon_estimate.h"

#include <string>

#include "engines/shared/frame.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace trs {

namespace {

using engine::refuse;

constexpr int kUnit = 21;
constexpr double kStrandBundleArea = 7 * 140.0;  // mm2, seven 15.24 mm strands
constexpr double kScrewBarArea = 804.2;          // mm2, one 32 mm bar
constexpr double kStrandStrength = 1860;         // MPa

// Ryb and KSTEEL of the steel data: the 13th record of the ordinary-reinforcement section,
// and the record after the zones of the vertical bars.
void read_steel(const std::string& path, double& Ryb, int32_t& KSTEEL) {
    try {
        ftn::open(kUnit, path, ftn::Status::Old);
        ftn::scan_key(kUnit, 12, "&&&&&&&&&&&&");
        for (int i = 0; i < 11; ++i) ftn::read_list(kUnit);
        ftn::read_list(kUnit, Ryb);
        ftn::scan_key(kUnit, 12, "%%%%%%%%%%%%");
        double force = 0;
        int32_t zones = 0;
        ftn::read_list(kUnit, force);
        ftn::read_list(kUnit, zones);
        for (int32_t i = 0; i < zones; ++i) ftn::read_list(kUnit);
        ftn::read_list(kUnit, KSTEEL);
        ftn::close(kUnit);
    } catch (const ftn::RuntimeError&) {
        refuse("钢筋材料数据文件 " + path + " 读不出预应力钢筋标准强度和种类，请重新输入钢筋材料数据");
    }
}

}  // namespace

double bundle_control_force(double Ryb, int32_t KSTEEL) {
    if (KSTEEL == 1) return 0.90 * Ryb * kScrewBarArea / 1000;
    return 0.75 * (Ryb > 0 ? Ryb : kStrandStrength) * kStrandBundleArea / 1000;
}

void run() {
    const engine::Project project = engine::start("TRS1");
    const std::string trs = project.file(".TRS");
    if (ftn::exists(trs)) {
        double P = 0;
        try {
            ftn::open(kUnit, trs, ftn::Status::Old);
            ftn::read_list(kUnit, P);
            ftn::close(kUnit);
        } catch (const ftn::RuntimeError&) {
            refuse("钢索估计数据文件 " + ftn::resolve(trs) + " 第 1 行读不出每束钢索的控制张拉力");
        }
        if (!(P > 0)) refuse("钢索估计数据文件 " + ftn::resolve(trs) + " 中每束钢索的控制张拉力应大于 0");
        ftn::write_list(engine::kLogUnit, "保留已有的钢索估计数据文件 " + ftn::resolve(trs));
        engine::write_stop_line();
        return;
    }

    double Ryb = 0;
    int32_t KSTEEL = 0;
    const std::string p9 = project.file(".0P9");
    if (ftn::exists(p9)) read_steel(p9, Ryb, KSTEEL);
    if (KSTEEL == 1 && !(Ryb > 0)) refuse("钢筋材料数据文件 " + ftn::resolve(p9) + " 中精轧螺纹钢筋的标准强度应大于 0");
    const double P = bundle_control_force(Ryb, KSTEEL);
    ftn::open(kUnit, trs, ftn::Status::Replace);
    ftn::write(kUnit, "(F10.2,'    -- 每束钢索的控制张拉力(kN)')", P);
    ftn::write(kUnit, "(A)", KSTEEL == 1 ? std::string("   一根直径 32 mm 精轧螺纹钢筋，张拉控制应力 0.90 Ryb")
                                         : std::string("   一束 7 根直径 15.24 mm 钢绞线，张拉控制应力 0.75 Ryb"));
    ftn::close(kUnit);
    ftn::write_list(engine::kLogUnit, "写出钢索估计数据文件 " + trs);
    engine::write_stop_line();
}

}  // namespace trs
