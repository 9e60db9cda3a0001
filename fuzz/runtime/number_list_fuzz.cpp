// The number lists typed in the text boxes of the input programs and read from value records:
// the list syntax itself in each of its rule sets, and the parsers of qorvi and dalmetorn that
// write into the caller's array (a small one, so that the capacity check is met).
#include <string>

#include "fuzz/desktop.h"
#include "fuzz/harness.h"
#include "prestress_input/core/number_list.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/number_list.h"

namespace {

// The caller's array, values(1..n).
template <class Array>
Array sized(int n) {
    Array values;
    values.redim(1, n);
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietDesktop desktop;
    const fuzz::Choice c = fuzz::choose(data, size, 8);
    const std::string_view text = c.rest;
    int16_t count = 0;
    switch (c.choice) {
        case 0: vb::parse_number_list(text); break;
        case 1: vb::parse_number_list(text, {.empty_first_item = false, .capacity = 7}); break;
        case 2: vb::parse_number_list(text, {.wording = vb::IllegalWording::allowed_only, .capacity = 40,
                                             .min_repeat = 1, .integers = true}); break;
        case 3: {
            auto values = sized<qorvi::RealArray>(12);
            qorvi::input_real(text, count, values);
            qorvi::input_real_v(text, count, values);
            break;
        }
        case 4: {
            auto values = sized<dalmetorn::IntArray>(12);
            dalmetorn::input_int_list(text, count, values);
            break;
        }
        case 5: {
            auto values = sized<dalmetorn::RealArray>(48);
            dalmetorn::input_real_list(text, count, values, 48);
            break;
        }
        default: vb::parse_number_list(text, {.integers = true}); break;
    }
    return 0;
}
