// The engines' formatted and list-directed READ on a file of the project: the file is opened
// OLD on a unit and read statement after statement, with one of the formats and item lists the
// engines use, until the end of the file or a read error ends it (as a run-time error).
#include <span>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace {

constexpr int kUnit = 5;

struct Variables {
    std::vector<int32_t> i = std::vector<int32_t>(10);
    std::vector<float> f = std::vector<float>(10);
    std::vector<double> d = std::vector<double>(10);
    std::vector<std::string> s = std::vector<std::string>(2);
};

// One READ statement of the chosen kind.
void read_once(size_t kind, Variables& v) {
    switch (kind) {
        case 0: ftn::read(kUnit, "(2A16)", v.s[0], v.s[1]); break;
        case 1: ftn::read(kUnit, "(10I6)", v.i); break;
        case 2: ftn::read(kUnit, "(1A3,10F9.3)", v.s[0], v.f); break;
        case 3: ftn::read(kUnit, "(6E13.6)", std::span<double>(v.d).first(6)); break;
        case 4: ftn::read(kUnit, "(1I3,2X,4E15.6,/,5X,4E15.6)", v.i[0], std::span<float>(v.f).first(8)); break;
        case 5: ftn::read(kUnit, "(9X,F12.2,4X,2F12.2)", v.d[0], v.d[1], v.d[2]); break;
        case 6: ftn::read(kUnit, "(A)", v.s[0]); break;
        case 7: ftn::read(kUnit, "(1A26,2E15.6)", v.s[0], v.f[0], v.f[1]); break;
        case 8: ftn::read_list(kUnit, v.i[0], v.i[1], v.f[0]); break;
        case 9: ftn::read_list(kUnit, std::span<double>(v.d).first(6)); break;
        case 10: ftn::read_list(kUnit, v.s[0], v.i[0], v.d[0]); break;
        default: ftn::read_list(kUnit, v.i); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Choice c = fuzz::choose(data, size, 12);
    fuzz::InputFolder input(reinterpret_cast<const uint8_t*>(c.rest.data()), c.rest.size(), "F.0AA");
    Variables v;
    try {
        ftn::open(kUnit, input.file(), ftn::Status::Old);
        for (int statement = 0; statement < 1000; ++statement) read_once((c.choice + statement) % 12, v);
    } catch (const ftn::RuntimeError&) {
    }
    ftn::close_all();
    return 0;
}
