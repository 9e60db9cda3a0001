// The test form as a program of its own, run headless through FORMS_SCRIPT.
#include <stdexcept>

#include "runtime/forms/testdata/test_form.h"
#include "runtime/script/program.h"

int main() {
    return forms::run_program(
        []() -> std::unique_ptr<forms::Desktop> {
            throw std::runtime_error("forms_testprogram runs only under FORMS_SCRIPT");
        },
        forms_test::start, {"qorvi"});
}
