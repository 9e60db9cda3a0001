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

std::vector<std::vector<float>> FLFL(const engine::Project& project, const engine::RepresentedGirders& girders,
                                     int32_t girder, int32_t stage, const std::vector<Tendon>& tendons) {
    const int u = kUnitInput;
    const int32_t position = list_position(girders, girder);
    const int32_t NT = static_cast<int32_t>(tendons.size());
    std::vector<std::vector<float>> P(tendons.size());
    ftn::open(u, project.file(".ACT"), ftn::Status::Old);
    for (int32_t q = 1; q <= position; ++q) ftn::scan_key(u, 12, "  主梁号=   ");
    for (int32_t t = 1; t <= NT; ++t) {
        const Tendon& tendon = tendons[static_cast<std::size_t>(t - 1)];
        ftn::scan_key(u, 24, " 钢索在各截面的初始张力 ");
        P[static_cast<std::size_t>(t - 1)].assign(static_cast<std::size_t>(std::max(tendon.M2 - tendon.M1 + 1, 0)), 0.0f);
        ftn::read_list(u, P[static_cast<std::size_t>(t - 1)]);
    }
    ftn::scan_key(u, 24, " 分阶段输出每根钢索的:弹");
    std::vector<int32_t> numbers;
    std::vector<float> change;
    for (int32_t j = 1; j <= stage; ++j) {
        skip(u, 2);
        for (int32_t p = 1; p <= girders.NG_TRUE; ++p) {
            int32_t count = 0;
            ftn::read_list(u, count);
            if (count <= 0) continue;
            numbers.assign(static_cast<std::size_t>(count), 0);
            ftn::read_list(u, numbers);
            for (int32_t number : numbers) {
                int32_t a = 0, b = 0;
                ftn::read_list(u, a, b);
                change.assign(static_cast<std::size_t>(std::max(b - a, 0)), 0.0f);
                if (change.empty()) skip(u);
                else ftn::read_list(u, change);
                if (p != position || change.empty()) continue;
                if (number < 1 || number > NT)
                    ftn::fail(".ACT: tendon " + std::to_string(number) + " of girder " + std::to_string(girder));
                const Tendon& tendon = tendons[static_cast<std::size_t>(number - 1)];
                auto element = [&](int32_t e) { return change[static_cast<std::size_t>(e - a)]; };
                // The end nodes take their element's change, an inner node the mean of its two.
                for (int32_t n = std::max(a, tendon.M1); n <= std::min(b, tendon.M2); ++n) {
                    const float v = n == a ? element(a) : n == b ? element(b - 1) : (element(n - 1) + element(n)) / 2;
                    P[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(n - tendon.M1)] += v;
                }
            }
        }
    }
    ftn::close(u);
    return P;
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
