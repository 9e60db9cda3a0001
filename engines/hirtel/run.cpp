// The run of hirtel: inputs, the opening text and tendon header of .HIR, then the near-term and
// the far-term stage, each with its drawing and, per listed girder, the forces, the envelope, the
// limit zone and the pressure line.
#include <string>

#include "engines/hirtel/hirtel.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"

namespace hirtel {

void run() {
    Hirtel h;
    h.project = engine::start("HRTL");
    engine::NonNegativeCoordinates non_negative;
    read_structure(h);
    ftn::open(kHIR, h.project.file(".HIR"), ftn::Status::Replace);
    write_principles();
    READ1(h);
    CMEMBER(h);
    write_tendon_header(h);
    READ3(h);
    read_geometry(h);
    if (h.NSTAGE > h.NSTD2) read_supports(h);  // only the stages after the deck stage need them

    for (int32_t ISTAGE = h.NSTD2 + 1; ISTAGE <= h.NSTAGE; ++ISTAGE) {
        ftn::write(kLog, "('  开始画第',I3,' 阶段末 (第',I5,' 天)的压力线及其限制区图')", ISTAGE, h.DAYS(ISTAGE));
        std::string drawing;
        if (ISTAGE == h.NSTD2 + 1) drawing = "HIR1";
        else if (ISTAGE == h.NSTAGE) drawing = "HIR2";
        else continue;
        open_drawing(h, ISTAGE, drawing);
        for (int32_t IGP = 1; IGP <= h.girders.NG_TRUE; ++IGP) {
            GirderState g;  // every girder starts from zeros
            MXPFF(h, ISTAGE, IGP, g);
            write_axial_forces(h, ISTAGE, IGP, g);
            MAXMIN(h, ISTAGE, IGP, g);
            ZTZB(h, ISTAGE, IGP, g);
            CLINE(h, ISTAGE, IGP, g);
            ZTZBCL(h, ISTAGE, IGP, g);
        }
    }
    if (ftn::is_open(kDrawing)) ftn::close(kDrawing);
    ftn::close(kHIR);
    engine::write_stop_line();
}

}  // namespace hirtel
