// The program's run: the pier restraint stage, the girder analysis stage, the pier body
// stage, the in-plane bending stage and the stop line.
#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

void TUZ(Common& c) {
    read_model_input(c);
    for (auto [unit, extension] : {std::pair{kIN1, ".IN1"}, {kTUZ, ".TUZ"}, {k331, ".331"}, {k332, ".332"}})
        ftn::open(unit, c.project.file(extension), ftn::Status::Replace);
    build_model(c);
    write_report_head(c);
    for (int n = 1; n <= c.M + 1; ++n) c.MT(n) = c.EPH(n) * c.PH(n);
    FORMKK101(c);
    SUPTREAT(c);
    write_restraint_tables(c);
    LDLT(c.SK, c.ID, c.NDOF);
    horizontal_lines(c);
    dead_load(c);
    support_lines(c);
    temperature_cases(c);
    section_lines(c);
    near_sections(c);
    equivalent_rigidity(c);
    write_summary(c);
    write_end_message();
    ftn::close(kIN2, ftn::Disposition::Delete);
    for (int unit : {kPILread, k333, k332, kSE3}) ftn::close(unit);
}

void run() {
    Common c;
    PILE1(c);
    TUZ(c);
    PILE2(c);
    CPL(c);
    engine::write_stop_line();
}

}  // namespace tuz
