#include "engines/shared/combination_table.h"

#include <string>

#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace engine {

void write_combination_heading(int unit, int32_t code_edition, int number, bool allowable, const std::string& title,
                               const std::string& main_name, const std::string& extension) {
    if (code_edition != 0 && code_edition != 1) return;
    const std::string hashes = std::string(9, ' ') + std::string(59, '#');
    const std::string five(5, ' '), nine(9, ' ');
    const std::string project = nine + "                工程名: " + ftn::pad(title, 32);
    const std::string file = nine + "                文件名: " + ftn::pad(main_name, 4) + extension;
    if (code_edition == 1) {
        for (const std::string& line : {
                 std::string(), std::string(), hashes, hashes,
                 nine + "            各主梁计算截面内力组合(组合 " + std::to_string(number) + ")", project, file,
                 std::string(),
                 five + "     组合方法：组合 1  承载能力极限状态—基本组合    (文件.666)",
                 five + "               组合 2  正常使用极限状态—短期效应组合(文件.663)",
                 five + "               组合 3  正常使用极限状态—长期效应组合(文件.665)",
                 five + "               组合 4  标准值组合                 (文件.664)",
                 five + "               组合 5  偶然组合(有特种车辆才有此组合)(文件.667)",
                 nine + "      可变荷载标准依据指定规范",
                 nine + "      内力组合、应力强度计算依据新公路规范 JTG D602-2004",
                 hashes, std::string(), std::string()})
            ftn::write(unit, "(A)", line);
        return;
    }
    for (const std::string& line : {
             std::string(), std::string(), hashes, hashes,
             nine + (allowable ? "            各主梁计算截面按容许应力法内力组合"
                               : "            各主梁计算截面按极限状态法内力组合"),
             project, file, std::string(),
             five + "       组合方法: 组合 1 --- 恒+汽(冲击)+人",
             five + "                 组合 2 --- 恒+汽(冲击)+人+温升+日照+收缩+沉降",
             std::string(), std::string(), std::string(),
             nine + "      可变荷载标准依据指定规范",
             nine + "      内力组合、应力强度计算依据老公路规范 JTJ 023-85",
             hashes, std::string(), std::string()})
        ftn::write(unit, "(A)", line);
}

void TABLE(int32_t IG, int32_t IS) {
    constexpr int unit = 66;
    ftn::write(unit, "(A)", std::string(80, '*'));
    ftn::write(unit, "(6X,'                   主梁号=',I3,4X,'截面号=',I3)", IG, IS);
    ftn::write(unit, "('        荷   载   最   不   利   组   合   结   果  ( 1989.','11.24.版 本 )')");
}

}  // namespace engine
