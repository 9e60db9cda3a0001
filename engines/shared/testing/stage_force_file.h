// Test support for the engines after gelt: the stage force file .GEL in gelt's layout, with the
// values of every block given by the test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/fortran/io.h"

namespace engine::testing {

// The values of block b (1..8: dead-load shear, torque, moment and axial force, then the same
// of prestress) of list position q in stage t.
using StageForceValues = std::function<std::vector<float>(int32_t q, int32_t t, int32_t b)>;

// .GEL: the banner, then per listed girder (numbers[q - 1] at position q) its heading and per
// stage 1..NSTAGE the stage title and the eight blocks, each a heading record and its values
// five to a record.
inline std::string stage_force_file(const std::vector<int32_t>& numbers, int32_t NSTAGE,
                                    const StageForceValues& values) {
    static const char* const kBlocks[8] = {"累计恒载剪力(KN)", "累计恒载扭矩(KNM)", "累计恒载弯矩(KNM)", "累计恒载轴力(KN)",
                                           "累计预应力剪力(KN)", "累计预应力扭矩(KNM)", "累计预应力弯矩(KNM)", "累计预应力轴力(KN)"};
    const std::string rule = std::string(10, ' ') + std::string(50, '@') + "\n";
    std::string o = rule + "                    本 文 件 名 : TEST.GEL\n" + rule + "\n";
    for (std::size_t q = 1; q <= numbers.size(); ++q) {
        const int32_t g = numbers[q - 1];
        o += " \n" + ftn::write_text("('########  主梁',1I4,'  #############################')", g) + "\n";
        for (int32_t t = 1; t <= NSTAGE; ++t) {
            o += " \n" + ftn::write_text("('第',I3,' 计算时段末(从开工之日起第',I6,' 天)','的累计恒载内力和累计预应力内力:')", t, 10 * t) + "\n";
            for (int32_t b = 1; b <= 8; ++b) {
                o += ftn::write_text("(' 主梁',I3,1X,A)", g, kBlocks[b - 1]) + "\n";
                const std::vector<float> v = values(static_cast<int32_t>(q), t, b);
                for (std::size_t i = 0; i < v.size(); i += 5) {
                    for (std::size_t j = i; j < std::min(v.size(), i + 5); ++j) o += ftn::write_text("(E15.6)", v[j]);
                    o += "\n";
                }
            }
        }
    }
    return o;
}

}  // namespace engine::testing
