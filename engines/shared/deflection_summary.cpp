#include "engines/shared/deflection_summary.h"

#include <string>

#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace engine {

bool position_deflection_table(int unit) {
    std::string head;
    ftn::read(unit, "(1a3)", head);
    ftn::scan_key(unit, 26, "          @@@@@@@@@@@@@@@@");
    skip(unit, 6);
    return head == " PC";
}

namespace {

// "汽 转角最大 的挠度": the load and the extreme of a row of one section, and which of its values.
std::string row_value_name(std::size_t row, std::size_t value) {
    static const char* const loads[3] = {"汽", "挂", "人"};
    static const char* const extremes[3] = {"挠度最大", "转角最大", "转角最小"};
    const std::string what = row == 0 ? std::string("太阳照射") : std::string(loads[(row - 1) / 3]) + " " +
                                                                  extremes[(row - 1) % 3];
    return what + (value == 0 ? " 的挠度" : " 的转角");
}

}  // namespace

SectionDeflections read_section_deflections(int unit, bool rewritten) {
    SectionDeflections rows{};
    skip(unit, rewritten ? 7 : 6);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == 1 || row == 4 || row == 7) skip(unit);
        std::string text;
        ftn::read(unit, "(1A26,2E15.6)", text, rows[row][0], rows[row][1]);
        for (std::size_t value = 0; value < 2; ++value)
            refuse_beyond(last_read(unit), [&] { return row_value_name(row, value); }, rows[row][value],
                          kLargestDeflection);
    }
    return rows;
}

void write_deflection_heading(int unit, bool rewritten) {
    ftn::write(unit, std::string("(/,/,/,'          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/,10X,12X,") +
                         (rewritten ? "'支点截面及跨中挠度与转角的最后计算结果'" : "'支点截面及跨中挠度与转角的活载计算结果'") +
                         ",13X,/,/,10X,10X,'说明:  此结果未计入混凝土徐变  需要时 ',10X,/,"
                         "10X,6X,'请乘以适当倍数, 见桥规 JTJ 023-85 第 5.2.30 条',/,"
                         "'          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/)");
}

void write_section_deflections(int unit, int32_t node, bool mid_span, const std::array<float, 2>& dead_load,
                               const std::optional<std::array<float, 2>>& prestress, const SectionDeflections& rows) {
    ftn::write(unit,
               mid_span ? "(/,'         跨中截面',1I4,' 在桥梁设计中心线处的','挠度与转角',/,"
                          "'#############################################################')"
                        : "(/,'         支点截面',1I4,' 在桥梁设计中心线处的','挠度与转角',/,"
                          "'#############################################################')",
               node);
    ftn::write(unit, "(/,13X,'荷载情况',10X,'  挠度(M) ',8X,'转角(弧度)')");
    ftn::write(unit, "(9X,' 恒    载',8X,F12.8,F16.8)", dead_load[0], dead_load[1]);
    if (prestress) ftn::write(unit, "(9X,' 预 应 力',8X,F12.8,F16.8)", (*prestress)[0], (*prestress)[1]);
    ftn::write(unit, prestress ? "(9X,' 太阳照射',8X,F12.8,F16.8)" : "(9X,' 太阳照射',8X,2E15.6)", rows[0][0], rows[0][1]);
    static const char* const labels[9] = {" 汽 挠度最大 ", "    转角最大 ", "    转角最小 ",
                                          " 挂 挠度最大 ", "    转角最大 ", "    转角最小 ",
                                          " 人 挠度最大 ", "    转角最大 ", "    转角最小 "};
    for (std::size_t k = 0; k < 9; ++k) {
        if (k % 3 == 0) ftn::write_list(unit);
        ftn::write(unit, "(9X,A13,4X,4E15.6)", labels[k], rows[k + 1][0], rows[k + 1][1]);
    }
}

}  // namespace engine
