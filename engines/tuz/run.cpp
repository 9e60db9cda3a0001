// The program's run: the pier restraint stage, the girder analysis stage and the stop line.
#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

void TUZ(Common& c) {
    read_model_input(c);
    build_model(c);
    write_report_head(c);
    for (int n = 1; n <= c.M + 1; ++n) c.MT(n) = c.EPH(n) * c.PH(n);
    FORMKK101(c);
    SUPTREAT(c);
    write_restraint_tables(c);
    LDLT(c.SK, c.ID, c.NDOF);
    // Horizontal influence lines of the supports (.TUZ) come here.
    dead_load(c);
    // Still to come in this stage: the support-reaction influence lines and settlements
    // (.IN1, .331, .332), the eccentricity tables and temperature cases, the section and
    // deflection influence lines, the equivalent rigidity and the end message.
}

void run() {
    Common c;
    PILE1(c);
    TUZ(c);
    // The pier body forces (.334) and the in-plane bending stage (.222) follow here.
    engine::write_stop_line();
}

}  // namespace tuz
