// The end of the run: the final separators of .CB1 and .CB3, the combination marker file .CB2,
// which tells the later engines that the combination files hold the service-load combinations
// and which girders they cover, then the end messages and the stop line of the log.
#include <string>

#include "engines/mef/mef.h"
#include "runtime/fortran/io.h"

namespace mef {

void write_end_of_run(Mef& m) {
    for (int unit : {kCB1, kCB3}) ftn::write(unit, "(A)", std::string(74, '='));

    ftn::open(kCB2, m.project.file(".CB2"), ftn::Status::Replace);
    ftn::write(kCB2, "(A)", "ZELMAT  运行结果");
    ftn::write_list(kCB2, "NG_TRUE,BOX_NUMBER:");
    ftn::write(kCB2, "(I6,F10.0)", m.NG_TRUE, m.BOX_NUMBER);
    ftn::write_list(kCB2, "(G_NUMBER(I),I=1,NG_TRUE):");
    ftn::write(kCB2, "(10I6)", m.G_NUMBER.section(1, m.NG_TRUE));
    ftn::close(kCB2);

    const std::string b18(18, ' ');
    ftn::write_list(kLog);
    for (const std::string& line : {std::string(), std::string(), std::string(),
                                    b18 + "   极限状态法内力组合结果列于文件     *.666", std::string(),
                                    b18 + "   容许应力法内力组合结果列于文件     *.664", std::string(),
                                    b18 + "   内力横向分配系数及单项内力列于文件 *.CB1", std::string(),
                                    std::string(14, ' ') + "   如欲绘出弯矩和剪力包络图, 请运行程序 RY5, 然后进入",
                                    std::string(22, ' ') + "      AUTOCAD 将这些包络图绘出", std::string(),
                                    std::string(13, ' ') + "  若是设计普通钢筋混凝土梁,   请运行配筋程序 HUL 或 ZEB",
                                    std::string(), std::string()})
        ftn::write(kLog, "(A)", line);
    engine::write_stop_line();
}

}  // namespace mef
