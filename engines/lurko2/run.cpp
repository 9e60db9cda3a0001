// The frame of lurko2: the project and its log, the general data and the structure data of
// .0AA and .0A4 that every pass shares, the passes in their order and the end of the log.
#include <initializer_list>
#include <string>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

// The section kind and the girders that carry tendon data; a hollow slab multiplies the grid's
// girder lines by the slab's holes plus one.
void read_section_kind(Common& c) {
    const engine::RepresentedGirders r = engine::represented_girders(c.project, k0A4, c.NG);
    c.kind = r.kind;
    c.nhol = r.nhol;
    c.NG = r.NG;
    c.NG_TRUE = r.NG_TRUE;
    c.at.NG = r.girders_place(c.at.NG);
    check_limit(c.at.NG, "NG", c.NG, kMaxGirders);
    if (c.kind == "HOL") check_limit(c.at.NG, "NG_TRUE", c.NG_TRUE, kMaxGirders);
    for (int32_t i = 1; i <= c.NG_TRUE; ++i) c.G_NUMBER(i) = r.G_NUMBER(i);
}

}  // namespace

void read_project_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    engine::skip(k0AA);
    engine::read_general_values(k0AA, c);
    engine::echo_general_values(kLog, c);
    check_limit(c.at.M, "M", c.M, kMaxElements);
    check_limit(c.at.NS, "NS", c.NS, kMaxSupports);
    check_limit(c.at.NS_2, "NS_2", c.NS_2, kMaxSupports);
    read_section_kind(c);

    engine::skip(k0AA);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    engine::read_node_lists(k0AA, c.ISUP.section(1, c.NS), c.ISUP_2.section(1, c.NS_2), c.ISUP_1.section(1, c.NS_2),
                            c.KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M));
    ftn::close(k0AA);
}

void start(Common& c) {
    c.project = engine::start("LUR2");
    read_project_data(c);
}

void require_prestress_files(const Common& c, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        const std::string name = c.project.file(extension);
        if (ftn::exists(name)) continue;
        ftn::write_list(kLog, "文件 " + name + " 尚未生成！");
        engine::refuse("请点选菜单项:原始数据\\新建或已建 PRE 文件");
    }
}

void run() {
    Common c;
    start(c);
    require_prestress_files(c, {".0P1", ".0P2", ".0P5", ".YYY", ".SUO"});
    PLANEGRID(c);
    CABLEDATA(c);
    RESTRICT(c);
    ftn::write_list(kLog);
    ftn::write_list(kLog);
    engine::write_stop_line();
}

}  // namespace lurko2
