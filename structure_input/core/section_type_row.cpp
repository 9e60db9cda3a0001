#include "structure_input/core/section_type_row.h"

#include <cstdint>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

std::vector<forms::Design> section_type_row(float top, forms::Control* container) {
    const char* captions[6] = {"截面类型号", "左宽度", "右宽度", "左横坡", "右横坡", "中心梁高"};
    std::vector<forms::Design> row;
    for (int16_t i = 0; i < 6; ++i) {
        row.push_back(at("Label2", static_cast<int16_t>(2 * i), captions[i], 120.0f + 1900 * i, top, 1000, 240, container));
        row.push_back(at("Label2", static_cast<int16_t>(2 * i + 1), "", 1140.0f + 1900 * i, top, 840, 240, container));
    }
    return row;
}

void show_section_type_row(forms::ControlArray<forms::Label>& Label2, const char* mask) {
    const StructureData& d = data();
    const int k = d.KS;
    Label2(1).set_caption(vb::Format(static_cast<int32_t>(k), "###"));
    Label2(1).set_back_color(forms::QBColor(k % 2 == 0 ? 10 : 14));
    const double values[5] = {d.BILS(k), d.BIRS(k), d.IILS(k), d.IIRS(k), d.HHS(k)};
    for (int16_t i = 0; i < 5; ++i) Label2(static_cast<int16_t>(3 + 2 * i)).set_caption(vb::Format(values[i], mask));
}

}  // namespace qorvi
