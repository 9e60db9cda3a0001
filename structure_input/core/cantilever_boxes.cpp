#include "structure_input/core/cantilever_boxes.h"

#include "runtime/text/numbers.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

void show_cantilevers(ShownValues& shown, forms::ControlArray<forms::TextBox>& Text3,
                      forms::ControlArray<forms::PictureBox>& Picture2, bool stored) {
    StructureData& d = data();
    const int16_t k = d.KS;
    if (!stored) {
        d.LXB(1, k) = d.LXB(2, k) = d.XBLS(k) * 0.5;
        d.RXB(1, k) = d.RXB(2, k) = d.XBRS(k) * 0.5;
    }
    const auto fill = [&](int16_t box, double v) {
        shown.show(Text3(box), stored ? vb::CStr(v) : vb::Format(v, "#.000"), {v});
    };
    draw_cantilever_sketch_left(Picture2(0));
    fill(0, d.LXB(1, k));
    for (int16_t i = 1; i <= 3; ++i) fill(i, d.LXH(i, k));
    draw_cantilever_sketch_right(Picture2(1));
    fill(4, d.RXB(1, k));
    for (int16_t i = 1; i <= 3; ++i) fill(static_cast<int16_t>(4 + i), d.RXH(i, k));
}

bool store_cantilevers(const ShownValues& shown, forms::ControlArray<forms::TextBox>& Text3, double web_half) {
    StructureData& d = data();
    const int16_t k = d.KS;
    double left = 0, right = 0;
    if (!take_numbers({{Text3(0), left}}, {0, d.XBLS(k) - web_half}, shown) ||
        !take_numbers({{Text3(4), right}}, {0, d.XBRS(k) - web_half}, shown) ||
        !take_numbers({{Text3(1), d.LXH(1, k)}, {Text3(2), d.LXH(2, k)}, {Text3(3), d.LXH(3, k)},
                       {Text3(5), d.RXH(1, k)}, {Text3(6), d.RXH(2, k)}, {Text3(7), d.RXH(3, k)}},
                      kSlabThickness, shown))
        return false;
    d.LXB(1, k) = left;
    d.LXB(2, k) = d.XBLS(k) - left - web_half;
    d.RXB(1, k) = right;
    d.RXB(2, k) = d.XBRS(k) - right - web_half;
    return true;
}

}  // namespace qorvi
