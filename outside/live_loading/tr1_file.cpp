// The pier live-load coefficient file .TR1 of wul: the torque placings of every computing
// section, then the block of the vehicle lanes of its torques.
#include <array>
#include <vector>
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul::detail {

// ---- .TR1 ---------------------------------------------------------------------------------

engine::LoadBlock load_block(const Block& b) {
    engine::LoadBlock out{};
    for (std::size_t J = 0; J < 6; ++J)
        for (std::size_t c = 0; c < 6; ++c) out[J][c] = b[J][c];
    return out;
}

// The torque placings of every section in the layout of .TR1, the vehicle's from its lanes
// that stood each on its own line; then the block of those lanes under `lanes_title`.
void write_tr1_sections(const Data& d, const std::vector<Loaded>& sections, int unit, const char* lanes_title) {
    engine::TorqueLoads loads{.LD1 = d.g.LD1, .LD2 = d.g.LD2, .LD3 = d.g.LD3, .KQI = d.g.KQI, .QREN = d.g.QREN,
                              .PA = d.DL, .PB = d.DR, .wheel_span = d.wheel_span, .code_edition = d.code_edition};
    std::vector<engine::LaneExtremes> lanes;
    for (int I = 0; I < d.NI; ++I) {
        const int node = d.INF1[z(I)];
        const auto& b = sections[z(I)].block;
        ftn::write_list(kLog, " SECTION=", node);
        ftn::write_list(kLog, " LD1=", d.g.LD1);
        lanes.push_back(sections[z(I)].lanes);
        const engine::SectionTorques t =
            engine::section_torques(loads, d.bsc1(node), d.bsc2(node), load_block(b[0]), load_block(b[1]),
                                    load_block(b[2]), load_block(b[3]), kLog, &lanes.back());
        engine::write_tr1_section(unit, t, d.g.LD3);
    }
    engine::write_lanes_block(unit, lanes_title, d.INF1, lanes);
}

void write_tr1(const Data& d, const Results& r) { write_tr1_sections(d, r.sections, kTR1, engine::kLaneTorques); }

}  // namespace wul::detail
