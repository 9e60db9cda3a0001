// For targets whose readers report a damaged file in a message box: while it lives, message
// and input boxes go to a script desktop that answers each with its default button and keeps
// the transcript in memory, dropped with it.
#pragma once

#include <sstream>

#include "runtime/forms/app.h"
#include "runtime/forms/desktop.h"
#include "runtime/script/script_desktop.h"

namespace fuzz {

class QuietDesktop {
public:
    QuietDesktop() : desktop_("", ".", transcript_) {
        forms::set_desktop(&desktop_);
        forms::begin_run();
    }
    ~QuietDesktop() { forms::set_desktop(nullptr); }
    QuietDesktop(const QuietDesktop&) = delete;
    QuietDesktop& operator=(const QuietDesktop&) = delete;

private:
    std::ostringstream transcript_;
    forms::ScriptDesktop desktop_;
};

}  // namespace fuzz
