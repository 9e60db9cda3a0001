// The run of yelmat: the inputs, then stage by stage, girder by girder and section by section the
// combinations, then the rewrite of .CB1, the files put in place, .CB2 and the end messages.
#include <string>

#include "engines/yelmat/yelmat.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace yelmat {

namespace {

// The web shear-flow factors of the next section, section i, in the block "DATA FOR ZELMAT" of
// .SE1.
void read_shear_flow_factors(Yelmat& y, int32_t i) {
    engine::skip(kSE1);
    std::vector<float> shares(static_cast<std::size_t>(3 * y.NG));
    const engine::ReadPlace at = engine::next_read(kSE1);
    ftn::read_list(kSE1, shares, y.W.section(1, y.NG + 1));
    engine::check_section_shares(at.ended(kSE1), i, shares);
    engine::check_section_shares(at.ended(kSE1), i, y.W.section(1, y.NG + 1), 3 * y.NG + 1);
    engine::skip(kSE1);
    engine::pass_over(kSE1, 3 * y.NG);
}

void girder(Yelmat& y) {
    ftn::write(ftn::kConsole, "('  主梁',I3,/)", y.girder);
    JXDEAD(y, y.stage, y.position, y.girder);
    ftn::open(kSE1, y.project.file(".SE1"), ftn::Status::Old);
    ftn::scan_key(kSE1, 12, " DATA FOR ZE");
    for (int32_t i = 1; i <= y.NI; ++i) {
        ftn::write(ftn::kConsole, "('   对截面',I3,' 进行内力横向分配')", y.ISEC(i));
        read_shear_flow_factors(y, i);
        const SectionBlock b = read_section_block(y, i);
        const std::array<float, 5> dead = dead_row(y, i);
        write_block(y, i, dead, b, axial_totals(y, dead, b), combine(y, dead, b));
    }
    ftn::close(kSE1);
}

void write_end_messages(const Yelmat& y) {
    const std::string& n = y.project.entry.main_name;
    ftn::write_list(kLog);
    ftn::write(kLog,
               "(/,/,/,9X,'         全    部    计    算    结    束',/,/,14X,'各主梁截面在各种荷载下的分配系数及单项内力',/,"
               "26X,'列于文件 ',1A4,'.CB1',/,/,14X,'各主梁截面按容许应力法组合的内力列于文件 ',1A4,'.664',/,/,14X,"
               "'各主梁截面按极限状态法组合的内力列于文件 ',1A4,'.666',/,/,10X,"
               "'如欲绘出弯矩和剪力包络图, 请运行程序 RY5, 然后进入',/,22X,'AUTOCAD 将这些包络图绘出',/,/,9X,"
               "'  在 用 于 设 计 前    请 仔 细 阅 读 这 些 文 件',/,9X,'             看 是 否 有 可 疑 的 结 果',/,/,9X,"
               "'                  如 有 可 疑 之 处',/,9X,'       请 及 时 与 本 程 序 的 研 制 者 联 系',/,/,9X,"
               "'                       谢 谢 !',/)",
               n, n, n);
    ftn::write_list(kLog);
}

}  // namespace

void run() {
    Yelmat y;
    y.project = engine::start("YMAT");
    y.title = y.project.entry.title32;
    read_inputs(y);

    ftn::open(kCB1, y.project.file(".CB1"), ftn::Status::Old);
    if (y.static_vehicle()) ftn::open(kCB3, y.project.file(".CB3"), ftn::Status::Old);
    open_result_files(y);
    for (y.stage = y.stages.NSTD2 + 1; y.stage <= y.stages.NSTAGE; ++y.stage) {
        ftn::write(ftn::kConsole,
                   "(/,'      ###################################################','###############',/,"
                   "'       对第',I3,' 计算阶段  从上部结构开工至今第',I4,' 天','时的内力进行组合',/,"
                   "'      ###################################################','###############',/)",
                   y.stage, y.stages.days(y.stage));
        ftn::rewind(kCB1);
        if (y.static_vehicle()) ftn::rewind(kCB3);
        for (y.girder = 1; y.girder <= y.NG; ++y.girder) {
            y.position = 0;
            for (int32_t p = 1; p <= y.girders.NG_TRUE; ++p)
                if (y.girders.G_NUMBER(p) == y.girder) y.position = p;
            if (y.position != 0) girder(y);
        }
    }
    ftn::close(kCB1);
    if (y.static_vehicle()) ftn::close(kCB3);
    ftn::write_list(kLog, " NG_TRUE=", y.girders.NG_TRUE);
    ftn::write_list(kLog, " (G_NUMBER(I),I=1,NG_TRUE):");
    ftn::write(kLog, "(10I6)", y.girders.G_NUMBER.section(1, y.girders.NG_TRUE));

    RE_W_CB1(y);
    finish_files(y);
    write_end_messages(y);
    engine::write_stop_line();
}

}  // namespace yelmat
