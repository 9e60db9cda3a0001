// For tests: the forms of a program opened one after another on the Qt desktop, each looked at
// with misfits() as the user first sees it.
//
//     const bool offscreen = forms::qt::testing::use_offscreen_platform(1600, 1000);
//     forms::App::set_path(folder);   // the program folder with GuestTitle and a project
//     auto seen = forms::qt::testing::walk({{"b_menu", [] () -> forms::Form& { ... show ... }}});
//     EXPECT_EQ(seen.misfits, std::vector<std::string>{});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/form.h"

namespace forms::qt::testing {

struct Visit {
    std::string what;                    // names the visit in the result
    std::function<Form&()> open;         // opens the form (shows it without waiting) and gives it
    std::function<void(Form&)> then{};   // what the user does on it before it is looked at
};

struct Walked {
    std::vector<std::string> misfits;         // of every form looked at, as misfits() gives them,
                                              // and a visit that ended the program or failed
    std::vector<std::string> looked_at;       // the forms looked at, by name, in order
    std::vector<std::string> message_boxes;   // the texts of the message boxes answered on the way
    std::vector<std::string> crossings;       // of every form looked at, as crossings() gives them
};

// Runs the visits in order on one Qt desktop. After a visit's actions the form it opened is
// looked at, and so is every form that shows itself modally on the way (then hidden, which
// ends its modal loop); every message box is answered with its default button. A form the
// visit left loaded stays loaded for the next visit; all are unloaded at the end.
Walked walk(const std::vector<Visit>& visits);

}  // namespace forms::qt::testing
