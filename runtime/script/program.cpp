#include "runtime/script/program.h"

#include <cstdlib>
#include <iostream>

#include "runtime/forms/app.h"
#include "runtime/script/script_desktop.h"

namespace forms {

int run_program(DesktopFactory interactive, const std::function<void()>& start) {
    std::unique_ptr<Desktop> desktop;
    const char* script = std::getenv("FORMS_SCRIPT");
    try {
        desktop = script && *script ? ScriptDesktop::from_file(script, std::cout) : interactive();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    int status = run_with_desktop(*desktop, start);
    set_desktop(nullptr);
    return status;
}

}  // namespace forms
