// The texts of the section law form's pages: per kind and page the title, the note printed
// beside the sketch, the captions of the two laws and the prompts of the constant value and
// of the number of variation points; and the prompts of the spacings and point values, which
// depend on the number of points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/number_list.h"

namespace qorvi {

struct PageTexts {
    std::string title;
    std::string note;
    std::string const_caption;   // "等宽度" ...
    std::string value_prompt;    // "输入截面左宽度" ...
    std::string vary_caption;    // "变宽度" ...
    std::string count_prompt;    // "输入宽度变化点数（≥2，包括梁的起点和终点）" ...
};

// The texts of page 1..NSUBJECT of the kind 0..4. With precast_notes the notes of the precast
// T-beam's restricted pages end with their restriction, after an empty line.
PageTexts page_texts(int16_t KindIndex, int16_t page, bool precast_notes);

// The restriction of a page of the precast T-beam on which the law may not vary; empty for a
// page that may vary.
std::string_view precast_restriction(int16_t page);

// What the values of a page may be: a cross slope lies within -1 and 1, a width, thickness or
// height within 0 and 100 m.
vb::NumberBounds page_bounds(int16_t KindIndex, int16_t page);

// "输入 " n - 1 " 个变化点间距".
std::string spacing_prompt(int16_t n);
// "输入 " n and the page's point word (" 个变化点处宽度" ...); empty for a page without one.
std::string point_prompt(int16_t KindIndex, int16_t page, int16_t n);

// The advice shown when a stored precast T-beam or hollow slab is opened, and the limits of
// the hollow slab shown when it is chosen.
extern const std::string_view kPrecastAdvice;
extern const std::string_view kHollowSlabLimits;

}  // namespace qorvi
