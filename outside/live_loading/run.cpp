// The run of wul: the inputs, the loads placed section by section, support by support, and the
// files .LD1, .LD2, .TR2, .TR1 and .555, each by its own part (run_data.h).
#include <string>

#include "outside/live_loading/live_loading.h"
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul {

void run() {
    using namespace detail;
    Data d;
    d.project = engine::start("WUL");
    std::string name = d.project.entry.main_name;
    name.erase(name.find_last_not_of(' ') + 1);
    for (const char* ext : {".0AA", ".0A4", ".SE1", ".SE3", ".IN1", ".PIL", ".333", ".331", ".332"})
        if (!ftn::exists(d.project.file(ext))) engine::refuse("文件 " + name + ext + " 不存在, 请先运行 hob 和 tuz");
    read_general(d);
    read_special_vehicle(d);
    check_limits(d);
    read_in1(d);
    if (d.INF1.empty()) engine::refuse("没有计算截面, 无法加载");
    read_se1(d);
    read_tuz_results(d);
    read_stage_bearings(d);
    if (!ftn::exists(d.project.file(".0A7"))) engine::refuse("文件 " + name + ".0A7 不存在, 请先完成活载输入");
    d.code_edition = engine::code_edition(d.project, kIn);
    d.impact = impact_factors(d);
    write_impact(kLog, " 汽车冲击系数", d.impact);
    ftn::write_list(kLog, "活载加载: 各计算截面、墩台和支点截面");
    const Results r = place_everything(d);

    ftn::open(kLD1, d.project.file(".LD1"), ftn::Status::Replace);
    write_ld1_head(d);
    write_ld1_blocks(d, r);
    ftn::close(kLD1);
    ftn::open(kLD2, d.project.file(".LD2"), ftn::Status::Replace);
    write_ld2(d);
    ftn::close(kLD2);
    ftn::open(kTR2, d.project.file(".TR2"), ftn::Status::Replace);
    write_tr2(d, r);
    ftn::close(kTR2);
    ftn::open(kTR1, d.project.file(".TR1"), ftn::Status::Replace);
    write_tr1(d, r);
    ftn::close(kTR1);
    ftn::open(k555, d.project.file(".555"), ftn::Status::Replace);
    write_555_head(d);
    write_555_piers(d, r);
    write_555_deflections(d, r);
    ftn::close(k555);
    ftn::write_list(kLog, "活载计算结束: .LD1 .LD2 .TR2 .TR1 .555");
    engine::write_stop_line();
}

}  // namespace wul
