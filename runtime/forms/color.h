// Colours as the form runtime holds them: a 32-bit value 0x00BBGGRR (red in the low byte),
// or a system colour 0x800000nn that the desktop resolves to its own colour.
#pragma once

#include <cstdint>

namespace forms {

using Color = uint32_t;

// RGB(255, 0, 0) is 0x0000FF.
constexpr Color RGB(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The classic 16-colour palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow,
// 7 white (light grey), 8 grey, 9 light blue, 10 light green, 11 light cyan, 12 light red,
// 13 light magenta, 14 light yellow, 15 bright white. Out-of-range numbers are taken modulo 16.
Color QBColor(int number);

// System colours by their index (the low byte of the value).
constexpr Color kSystemColor = 0x80000000u;
constexpr Color vbScrollBars = 0x80000000u;
constexpr Color vbDesktop = 0x80000001u;
constexpr Color vbActiveTitleBar = 0x80000002u;
constexpr Color vbMenuBar = 0x80000004u;
constexpr Color vbWindowBackground = 0x80000005u;
constexpr Color vbWindowFrame = 0x80000006u;
constexpr Color vbMenuText = 0x80000007u;
constexpr Color vbWindowText = 0x80000008u;
constexpr Color vbTitleBarText = 0x80000009u;
constexpr Color vbHighlight = 0x8000000Du;
constexpr Color vbHighlightText = 0x8000000Eu;
constexpr Color vbButtonFace = 0x8000000Fu;
constexpr Color vbButtonShadow = 0x80000010u;
constexpr Color vbGrayText = 0x80000011u;
constexpr Color vbButtonText = 0x80000012u;
constexpr Color vbInfoText = 0x80000017u;
constexpr Color vbInfoBackground = 0x80000018u;

constexpr Color vbBlack = 0x000000u;
constexpr Color vbRed = 0x0000FFu;
constexpr Color vbGreen = 0x00FF00u;
constexpr Color vbYellow = 0x00FFFFu;
constexpr Color vbBlue = 0xFF0000u;
constexpr Color vbMagenta = 0xFF00FFu;
constexpr Color vbCyan = 0xFFFF00u;
constexpr Color vbWhite = 0xFFFFFFu;

constexpr bool is_system_color(Color c) { return (c & kSystemColor) != 0; }

// The plain RGB value of any colour: system colours resolve to the fixed classic
// desktop scheme (window background white, window text black, button face
// RGB(192,192,192)... see color.cpp), the same under every desktop.
Color resolve_color(Color c);

constexpr int red_of(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue_of(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace forms
