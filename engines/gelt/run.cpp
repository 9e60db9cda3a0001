// The run of gelt: inputs, the stage report, then per listed girder the accumulation stage by
// stage into .GEL and the moment drawing, then the deflection and twist drawings.
#include "engines/gelt/gelt.h"
#include "engines/shared/drawing_script.h"
#include "runtime/fortran/io.h"

namespace gelt {

void run() {
    Gelt g;
    g.project = engine::start("GELT");
    engine::NonNegativeCoordinates non_negative;
    read_inputs(g);
    read_stage_report(g);

    ftn::open(kGEL, g.project.file(".GEL"), ftn::Status::Replace);
    ftn::open(kGE1, g.project.file(".GE1"), ftn::Status::Unknown);
    write_banner(g);
    for (int32_t IG = 1; IG <= g.NG; ++IG) {
        int32_t k = 0;
        for (int32_t p = 1; p <= g.girders.NG_TRUE; ++p)
            if (g.girders.G_NUMBER(p) == IG) k = p;
        if (k == 0) continue;
        write_girder_heading(IG);
        MomentDrawing drawing(g, IG, k);
        Accumulated dead, prestress;
        for (int32_t s = 1; s <= g.stages.NSTAGE; ++s) {
            const StageReport& st = g.report[static_cast<std::size_t>(s - 1)];
            accumulate(g, st.dead[static_cast<std::size_t>(IG - 1)], dead);
            accumulate(g, st.prestress[static_cast<std::size_t>(IG - 1)], prestress);
            drawing.stage(s, dead, prestress);
            write_stage(g, IG, s, dead, prestress);
        }
        drawing.close();
    }
    ftn::close(kGEL);
    ftn::close(kGE1);

    draw_deflections(g);
    ftn::write(kLog, "(A)", std::string());
    ftn::write(kLog, "(A)", std::string());
    engine::write_stop_line();
}

}  // namespace gelt
