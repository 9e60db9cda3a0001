// The design of one control of a qorvi form as its forms list it: name, index in its control
// array (-1 for none), caption or text, place and size in twips, and the frame or picture box
// that holds it.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/form.h"

namespace qorvi {

inline forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top,
                        float width, float height, forms::Control* container = nullptr) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .container = container};
}

}  // namespace qorvi
