#include "engines/shared/written_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/fortran/io.h"

namespace {

// keeps_blank and fits answer as the written field itself does, at the edges of every field the
// engines check (a value that rounds up to one more digit, a minus sign that takes the last
// column) and far from them, where they answer without writing the value.
TEST(WrittenField, AnswersAsTheWrittenFieldDoes) {
    const char* const fields[] = {"F9.4", "F10.2", "F10.4", "F10.6", "F15.2", "F15.4", "F16.2", "F5.0", "F4.0", "F3.0", "F4.2",
                                  "E15.6"};
    std::vector<double> magnitudes = {0, 0.4, HUGE_VAL, std::nan("")};
    for (double power = 1; power <= 1e20; power *= 10)
        for (const double below : {0.1 * power, 0.5, 0.005, 0.00005, 0.0000005})  // where 0.9 * 10^k and rounding up lie
            magnitudes.push_back(power - below);
    for (const char* field : fields)
        for (const double magnitude : magnitudes)
            for (const double value : {magnitude, -magnitude, std::nextafter(magnitude, 0.0), std::nextafter(magnitude, 1e30)})
                for (const double signed_value : {value, -value}) {
                    const std::string text = ftn::starred_text("(" + std::string(field) + ")", signed_value);
                    SCOPED_TRACE(std::string(field) + " " + std::to_string(signed_value) + " \"" + text + "\"");
                    EXPECT_EQ(engine::keeps_blank(field, signed_value), text.front() == ' ');
                    EXPECT_EQ(engine::fits(field, signed_value), text.front() != '*');
                }
}

}  // namespace
