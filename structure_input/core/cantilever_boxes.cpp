#include "structure_input/core/cantilever_boxes.h"

#include "runtime/text/numbers.h"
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

void store_cantilevers(const ShownValues& shown, forms::ControlArray<forms::TextBox>& Text3) {
    StructureData& d = data();
    const int16_t k = d.KS;
    d.LXB(1, k) = shown.value(Text3(0));
    d.LXB(2, k) = d.XBLS(k) - d.LXB(1, k);
    for (int16_t i = 1; i <= 3; ++i) d.LXH(i, k) = shown.value(Text3(i));
    d.RXB(1, k) = shown.value(Text3(4));
    d.RXB(2, k) = d.XBRS(k) - d.RXB(1, k);
    for (int16_t i = 1; i <= 3; ++i) d.RXH(i, k) = shown.value(Text3(static_cast<int16_t>(4 + i)));
}

}  // namespace qorvi
