#include "runtime/script/program.h"

#include <cstdlib>
#include <iostream>

#include "runtime/forms/app.h"
#include "runtime/script/script_desktop.h"

namespace forms {

int run_program(DesktopFactory interactive, const std::function<void()>& start,
                const std::vector<std::string>& interactive_programs) {
    std::unique_ptr<Desktop> desktop;
    const char* script = std::getenv("FORMS_SCRIPT");
    try {
        if (script && *script) {
            auto script_desktop = ScriptDesktop::from_file(script, std::cout);
            script_desktop->set_interactive_programs(interactive_programs);
            desktop = std::move(script_desktop);
        } else {
            desktop = interactive();
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    int status = run_with_desktop(*desktop, start);
    set_desktop(nullptr);
    return status;
}

}  // namespace forms
