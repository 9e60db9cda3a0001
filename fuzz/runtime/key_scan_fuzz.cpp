// The engines' key scan: records read until one begins with the key, here the keys the engines
// look for in the general data, section and stage files.
#include <string>

#include "fuzz/harness.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct Key {
        size_t width;
        std::string key;
    };
    static const Key keys[] = {{8, "依据规范"}, {8, "截面类型"}, {4, "OPT4"}, {18, std::string(18, '#')},
                               {16, " ANCHORAGE POINT"}, {36, "   =======沿跨径方向, 横隔板的数据=="}};
    const fuzz::Choice c = fuzz::choose(data, size, std::size(keys));
    fuzz::InputFolder input(reinterpret_cast<const uint8_t*>(c.rest.data()), c.rest.size(), "F.0A4");
    try {
        ftn::open(5, input.file(), ftn::Status::Old);
        const Key& key = keys[c.choice];
        for (int scan = 0; scan < 100; ++scan) ftn::scan_key(5, key.width, key.key);
    } catch (const ftn::RuntimeError&) {
    }
    ftn::close_all();
    return 0;
}
