#include "runtime/forms/color.h"

namespace forms {

Color QBColor(int number) {
    static constexpr Color palette[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    return palette[((number % 16) + 16) % 16];
}

Color resolve_color(Color c) {
    if (!is_system_color(c)) return c & 0xFFFFFF;
    // The classic desktop scheme.
    switch (c & 0xFF) {
    case 0x00: return RGB(192, 192, 192);  // scroll bars
    case 0x01: return RGB(0, 128, 128);    // desktop
    case 0x02: return RGB(0, 0, 128);      // active title bar
    case 0x04: return RGB(192, 192, 192);  // menu bar
    case 0x05: return RGB(255, 255, 255);  // window background
    case 0x06: return RGB(0, 0, 0);        // window frame
    case 0x07: return RGB(0, 0, 0);        // menu text
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x09: return RGB(255, 255, 255);  // title bar text
    case 0x0D: return RGB(0, 0, 128);      // highlight
    case 0x0E: return RGB(255, 255, 255);  // highlighted text
    case 0x0F: return RGB(192, 192, 192);  // button face
    case 0x10: return RGB(128, 128, 128);  // button shadow
    case 0x11: return RGB(128, 128, 128);  // grey text
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x17: return RGB(0, 0, 0);        // tool-tip text
    case 0x18: return RGB(255, 255, 225);  // tool-tip background
    default: return RGB(192, 192, 192);
    }
}

}  // namespace forms
