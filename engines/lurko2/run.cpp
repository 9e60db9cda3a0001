// The frame of lurko2: the project and its log, the general data and the structure data of
// .0AA and .0A4 that every pass shares, the passes in their order and the end of the log.
#include <string>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

// The section kind and the girders that carry tendon data; a hollow slab multiplies the grid's
// girder lines by the slab's holes plus one.
void read_section_kind(Common& c) {
    ftn::open(k0A4, c.project.file(".0A4"), ftn::Status::Old);
    ftn::read(k0A4, "(1A3)", c.kind);
    if (c.kind == "HOL") {
        int32_t slabs = 0;
        engine::skip(k0A4);
        ftn::read_list(k0A4, slabs, c.nhol);
        c.NG = c.NG * (c.nhol + 1);
        c.NG_TRUE = 3 * (c.nhol + 1);
        check_limit("NG", c.NG, kMaxGirders);
        check_limit("NG_TRUE", c.NG_TRUE, kMaxGirders);
        engine::skip(k0A4);
        ftn::read_list(k0A4, c.G_NUMBER.section(1, c.NG_TRUE));
    } else {
        check_limit("NG", c.NG, kMaxGirders);
        c.NG_TRUE = c.NG;
        for (int32_t i = 1; i <= c.NG; ++i) c.G_NUMBER(i) = i;
    }
    ftn::close(k0A4);
}

}  // namespace

void start(Common& c) {
    c.project = engine::start("LUR2");
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    engine::skip(k0AA);
    engine::read_general_values(k0AA, c);
    engine::echo_general_values(kLog, c);
    check_limit("M", c.M, kMaxElements);
    check_limit("NS", c.NS, kMaxSupports);
    check_limit("NS_2", c.NS_2, kMaxSupports);
    read_section_kind(c);

    engine::skip(k0AA);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    engine::read_node_lists(k0AA, c.ISUP.section(1, c.NS), c.ISUP_2.section(1, c.NS_2), c.ISUP_1.section(1, c.NS_2),
                            c.KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M));
    ftn::close(k0AA);
}

void run() {
    Common c;
    start(c);
    PLANEGRID(c);
    section_abscissae(c);
    RESTRICT(c);
    ftn::write_list(kLog);
    ftn::write_list(kLog);
    engine::write_stop_line();
}

}  // namespace lurko2
