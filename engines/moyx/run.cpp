// The run of moyx: the start-up inputs, the two passes and the end lines of the log.
#include <iostream>

#include "engines/moyx/moyx.h"
#include "runtime/fortran/io.h"

namespace moyx {

void run() {
    Common c;
    c.project = engine::start("MOYX");
    ftn::write_list(kLog, " FILE NAME:", c.project.entry.main_name);
    read_general_data(c);
    read_sections(c);
    read_construction_method(c);
    read_tendon_steel(c);
    read_girder_list(c);

    // .0P2 is only read: the sizes of the tendon stores first.
    prestress::M1M2READ2(k0P2, c.project.file(".0P2"), c.NG, c.M + 1, c.tendon_data.KCMODE, c.MAXNT, c.M1M2, c.MAXDD);
    for (int unit : {kLog, ftn::kConsole}) ftn::write_list(unit, " MAXNT,M1M2,MAXDD=", c.MAXNT, c.M1M2, c.MAXDD);

    ftn::open(kMOY, c.project.file(".MOY"), ftn::Status::Unknown);
    write_report_heading(c);
    ftn::open(kMO1, c.project.file(".MO1"), ftn::Status::Replace, {.access = ftn::Access::Direct});

    prestress::READ1(k0P5, c.project.file(".0P1"), c.design);
    c.nsn1 = number_records(c.MAXNT);
    c.nsn2 = stress_records(c.MAXNT);

    ftn::open(kGEL, c.project.file(".GEL"), ftn::Status::Old);  // must exist; it is not read
    ftn::open(kSTR, c.project.file(".STR"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    ftn::open(k664, c.project.file(".664"), ftn::Status::Old, {.access = ftn::Access::Direct});
    read_stages(c);
    write_scratch_heading();
    ftn::open(kYYY, c.project.file(".YYY"), ftn::Status::Old);
    read_tendons(c);

    pass1(c);
    ftn::write_list(kLog, " L_ALL=", c.L_ALL);
    for (int32_t r = 1; r <= c.L_ALL; ++r) ftn::write_rec(kMO1, r, "(80X)");
    ftn::close(kSTR);
    ftn::open(kSTR, c.project.file(".STR"), ftn::Status::Old, {.access = ftn::Access::Direct});

    pass2(c);

    for (int unit : {kGEL, kSTR, k664, kYYY, kMOY, kMO1}) ftn::close(unit);
    ftn::write_list(kLog);
    ftn::write(kLog, "(/,'   产生文件  ',1A12,/)", c.project.file(".MOY"));
    engine::write_stop_line();
}

}  // namespace moyx
