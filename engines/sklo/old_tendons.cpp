// What the old engine adds to the shared readers: the limits of its tendon storage, the stage
// tensions of the tendon report .ACT, the steel data of .0P9 and the tendon groups at a node.
#include <algorithm>
#include <string>

#include "engines/prestress/prestress.h"
#include "engines/sklo/old_edition.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace sklo::old_edition {

using engine::skip;

void check_tendon_limits(const std::vector<Tendon>& tendons) {
    prestress::check_limit("NT", static_cast<int32_t>(tendons.size()), kMaxTendons);
    int32_t values = 0;
    for (const Tendon& t : tendons) values += std::max(t.M2 - t.M1 + 1, 0);
    prestress::check_limit("SUM(M2-M1+1)", values, kMaxTendonNodes);
}

SteelData READ4(const engine::Project& project) {
    SteelData d;
    ftn::open(kUnit0P, project.file(".0P9"), ftn::Status::Old);
    skip(kUnit0P);
    read_steel(kUnit0P, d);
    ftn::close(kUnit0P);
    return d;
}

Groups tendon_groups(const std::vector<Tendon>& tendons, const std::vector<std::vector<float>>& tensions,
                     const StageScan& stages, int32_t girder, int32_t n) {
    Groups groups;
    for (std::size_t i = 0; i < tendons.size(); ++i) {
        const Tendon& t = tendons[i];
        if (!stages.is_installed(girder, static_cast<int32_t>(i) + 1)) continue;
        const bool passes = t.M1 < n && n < t.M2;
        const bool starts = !passes && n == t.M1;
        const bool ends = !passes && !starts && n == t.M2;
        if (!passes && !starts && !ends) continue;
        const GroupTendon member{t.area * 100, t.ordinate(n) * 1000,
                                 tensions.at(i).at(static_cast<std::size_t>(n - t.M1)) * 1000};
        if (passes || ends) groups.left.tendons.push_back(member);
        if (passes || starts) groups.right.tendons.push_back(member);
    }
    return groups;
}

}  // namespace sklo::old_edition
