// The numbers typed in single-value boxes: Val, the number and count qorvi takes from a box,
// and the conversions the programs apply to what Val gives (CInt, CLng, printing it back).
#include "fuzz/harness.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/number_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qorvi::typed_number(text);
    qorvi::typed_count(text);
    try {
        const double v = vb::Val(text);
        vb::CStr(v);
        vb::CStr(static_cast<float>(v));
        vb::Format(v, "####.0000");
        vb::CLng(v);
        vb::CInt(v);
    } catch (const vb::OverflowError&) {
    }
    return 0;
}
