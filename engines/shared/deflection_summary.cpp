#include "engines/shared/deflection_summary.h"

#include <string>

#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace engine {

bool position_deflection_table(int unit) {
    std::string head;
    ftn::read(unit, "(1a3)", head);
    ftn::scan_key(unit, 26, "          @@@@@@@@@@@@@@@@");
    skip(unit, 6);
    return head == " PC";
}

SectionDeflections read_section_deflections(int unit, bool rewritten) {
    SectionDeflections rows{};
    skip(unit, rewritten ? 7 : 6);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == 1 || row == 4 || row == 7) skip(unit);
        std::string text;
        ftn::read(unit, "(1A26,2E15.6)", text, rows[row][0], rows[row][1]);
    }
    return rows;
}

}  // namespace engine
