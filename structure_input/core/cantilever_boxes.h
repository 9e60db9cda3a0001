// The cantilever frame that the dialogs of the section forms share: the sketches of the left
// and right cantilever and the boxes B1, H1, H2, H3 of each (Text3(0..3) left, Text3(4..7)
// right) for the section type on the page, KS.
#pragma once

#include "runtime/forms/forms.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

// Draws the two sketches and fills the boxes: with stored data the values as they are;
// otherwise each cantilever first gets two equal segments and the boxes show three decimals.
void show_cantilevers(ShownValues& shown, forms::ControlArray<forms::TextBox>& Text3,
                      forms::ControlArray<forms::PictureBox>& Picture2, bool stored);
// Stores the boxes into LXB, LXH, RXB, RXH of type KS; each inner segment is the rest of the
// cantilever width less `web_half` (the half web a T girder's cantilever starts from). False
// after a refusal, nothing stored: an outer segment wider than the cantilever, a thickness
// beyond kSlabThickness (section_bounds.h).
bool store_cantilevers(const ShownValues& shown, forms::ControlArray<forms::TextBox>& Text3, double web_half = 0);

}  // namespace qorvi
