#include "prestress_input/stages/traveller_loads.h"

namespace dalmetorn::stages {

std::vector<LoadRow> gualan_load(int16_t k, const PrestressData& d, const StageData& s, WebRadius& web) {
    const DesignData& g = d.design;
    return project::traveller_loads(k, {d.NG, d.XNODE, d.RR0, d.KTS}, {g.GL_P1, g.GL_P2, g.GL_Z1, g.GL_Z2},
                                    {g.NLbsk, s.LBsk_first, s.LBSK}, {g.NRbsk, s.RBsk_first, s.RBSK}, web);
}

}  // namespace dalmetorn::stages
