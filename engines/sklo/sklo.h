// sklo and sklo_2, the reinforcement engines of prestressed girders: the ordinary bending steel,
// stirrups and torsion steel of every girder at every computing section, with the tendons, by
// the old ("JTJ 023-85") or the new ("JTG D62-2004") code edition, reported in .SKL.
#pragma once

namespace sklo {

// The run of sklo (old edition).
namespace old_edition {
void run();
}

// The run of sklo_2 (new edition).
namespace new_edition {
void run();
}

}  // namespace sklo
