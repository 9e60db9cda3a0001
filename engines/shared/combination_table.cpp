#include "engines/shared/combination_table.h"

#include <string>

#include "runtime/fortran/io.h"

namespace engine {

void TABLE(int32_t IG, int32_t IS) {
    constexpr int unit = 66;
    ftn::write(unit, "(A)", std::string(80, '*'));
    ftn::write(unit, "(6X,'                   主梁号=',I3,4X,'截面号=',I3)", IG, IS);
    ftn::write(unit, "('        荷   载   最   不   利   组   合   结   果  ( 1989.','11.24.版 本 )')");
}

}  // namespace engine
