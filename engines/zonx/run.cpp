// The run of the check: the start, the loops over girders and sections, the end of the log.
#include <memory>
#include "engines/zonx/clauses.h"
#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "runtime/fortran/io.h"

namespace zonx {

namespace {

constexpr int k111 = 12, k663 = 63, k665 = 65, k666 = 10, k664 = 5;

void open_combinations(const Common& c) {
    const ftn::OpenOptions direct{ftn::Access::Direct, ftn::Form::Formatted, 80};
    if (c.new_code()) {
        ftn::open(k663, c.project.file(".663"), ftn::Status::Old, direct);
        ftn::open(k665, c.project.file(".665"), ftn::Status::Old, direct);
    } else {
        ftn::open(k664, c.project.file(".664"), ftn::Status::Old, direct);
    }
    ftn::open(k666, c.project.file(".666"), ftn::Status::Old, direct);
}

void section_heading(const Common& c) {
    for (int unit : {kReportUnit, engine::kLogUnit})
        ftn::write(unit, "(10X,'主  梁  号  =',I2,5X,'截  面  号  =',I4)", c.IGIR, c.ISEC);
}

void clear_cases(Common& c) {
    for (int k = 1; k <= 8; ++k) {
        c.AS_TOP(k) = c.AS_BOT(k) = c.SVC(k) = c.STC(k) = c.SLC(k) = 0.0f;
        for (int p = 1; p <= 4; ++p) c.SPC(k, p) = 0.0f;
    }
}

void girder(Common& c) {
    ftn::open(k111, c.project.file(".111"), ftn::Status::Old);
    ftn::write_list(engine::kLogUnit);
    ftn::write(kCrackUnit, "(10X,'主  梁  号  =',I2)", c.IGIR);
    for (int J = 1; J <= kMaxSections; ++J) c.AC_TOP(J) = c.AC_BOT(J) = 0.0f;
    if (c.new_code()) read_signs(c);
    for (c.J = 1; c.J <= c.NI; ++c.J) {
        c.ISEC = c.INF(c.J, 1);
        write_supports_left_out(kReportUnit, c.IGIR, c.SUPPORTS, c.J > 1 ? c.INF(c.J - 1, 1) : 0, c.ISEC);
        clear_cases(c);
        if (!c.new_code()) section_heading(c);
        read_section(c);
        if (c.new_code()) section_heading(c);
        ftn::write(kCrackUnit, "('--------------------------------------------------','---------------------------')");
        flexural_design(c);
        crack_design(c);
        shear_torsion_design(c);
    }
    write_supports_left_out(kReportUnit, c.IGIR, c.SUPPORTS, c.NI > 0 ? c.INF(c.NI, 1) : 0, c.M + 1, true);
    ftn::close(k111);
    const std::string last_kind = c.GKIND;
    if (!c.new_code() && last_kind == "PLAT")
        ftn::write(kCrackUnit, "(1X,'截面  上沿抗弯钢筋  下沿抗弯钢筋      抗剪箍筋      抗扭箍筋','      抗扭纵筋',/,'          MM**2          MM**2        MM**2/MM      MM**2/MM','        MM**2')");
    girder_tables(c, last_kind);
}

}  // namespace

void run(Edition edition) {
    auto c = std::make_unique<Common>();
    c->edition = edition;
    start(*c);
    open_combinations(*c);
    for (c->KG = 1; c->KG <= c->NG_TRUE; ++c->KG) {
        c->IGIR = c->G_NUMBER(c->KG);
        girder(*c);
    }
    ftn::write(engine::kLogUnit,
               "(/,/,/,8X,' 普通混凝土梁受力钢筋配筋计算结果及最大裂缝宽度','列于文件 *.773',/,/,8X,"
               "' 最大裂缝宽度计算中的相关数据列于文件 *.772',/,/,9X,'  在 用 于 设 计 前    请 仔 细 阅 读 这 些 文 件',/,"
               "9X,'             看 是 否 有 可 疑 的 结 果',/,/,9X,'                  如 有 可 疑 之 处',/,"
               "9X,'       请 及 时 与 本 程 序 的 研 制 者 联 系',/,/,9X,'                       谢 谢 !',/)");
    ftn::write_list(engine::kLogUnit);
    ftn::write_list(engine::kLogUnit);
    engine::write_stop_line();
}

}  // namespace zonx
