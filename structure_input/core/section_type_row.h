// The row of labels that the section forms show under their drawing: the captions "截面类型号",
// "左宽度", "右宽度", "左横坡", "右横坡", "中心梁高" in Label2(0, 2, ..., 10), each followed by the
// value of the section type on show in Label2(1, 3, ..., 11).
#pragma once

#include <vector>

#include "runtime/forms/forms.h"

namespace qorvi {

// The designs of Label2(0..11) in one row at the top given; the forms show them on this back.
std::vector<forms::Design> section_type_row(float top, forms::Control* container = nullptr);
inline constexpr forms::Color kTypeRowBack = forms::RGB(192, 255, 255);
// Shows section type KS: its number on a light green back when even and a yellow one when
// odd, its widths, cross slopes and centre depth in the mask given ("##.000").
void show_section_type_row(forms::ControlArray<forms::Label>& Label2, const char* mask);

}  // namespace qorvi
