#include "viewers/testing/example_results.h"

#include <cstdlib>

#include "project/project_list.h"
#include "runtime/files/files.h"

namespace viewers::testing {

std::string run_example_chains(const process::testing::ProgramFolder& prog, const std::string& name, bool prestress,
                               bool stresses) {
    const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/";
    const std::string launcher = prog.copy_program("VYM_6.2");
    for (const char* engine : {"hob", "tuz", "wul", "mef", "ry5", "aub"}) prog.copy_program(engine);
    if (prestress)
        for (const char* engine : {"lurko2", "nagi", "jx", "gelt", "yelmat", "hirtel"}) prog.copy_program(engine);
    if (stresses)
        for (const char* engine : {"fauk", "fauk_2", "moyx", "sklo", "sklo_2"}) prog.copy_program(engine);
    prog.write("EXAMPLE/" + name + ".000", files::read_file(examples + name + ".000"));
    if (prestress) prog.write("EXAMPLE/" + name + ".PRE", files::read_file(examples + name + ".PRE"));
    int index = 0;
    for (const project::ProjectEntry& e : project::example_entries(prog.path())) {
        if (e.main_name == name) break;
        ++index;
    }
    std::string script = "click form1.Command2\nchoose form1.Combo1 " + std::to_string(index) +
                         "\nclick form1.Command5\nclick form1.Command1(0)\nclick Form2.form2_m21\nwait msgbox\n";
    if (prestress) script += "click Form2.form2_m43\nwait msgbox\n";
    if (stresses) script += "click Form2.form2_m46\nwait msgbox\n";
    script += "close Form2\n";
    const auto run = prog.run(launcher, {.script = script, .time_limit = std::chrono::seconds(300)});
    return run.out + run.err;
}

std::string compare_with_expected(const std::string& actual, const std::string& expected) {
    if (std::getenv("VIEWERS_REGENERATE")) {
        files::replace_file(expected, actual);
        return "";
    }
    const std::string wanted = files::path_exists(expected) ? files::read_file(expected) : "";
    if (actual == wanted) return "";
    size_t at = 0;
    while (at < actual.size() && at < wanted.size() && actual[at] == wanted[at]) ++at;
    const size_t line = actual.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line == std::string::npos || at == 0 ? 0 : line + 1;
    return "differs from " + expected + " at: " + actual.substr(from, 300);
}

std::string without_folder(const process::testing::ProgramFolder& prog, std::string text) {
    for (size_t at = text.find(prog.path()); at != std::string::npos; at = text.find(prog.path(), at))
        text.replace(at, prog.path().size(), "$PROG");
    return text;
}

std::string saved_drawing(const process::testing::ProgramFolder& prog, const std::string& file) {
    return files::read_file(prog.script_folder() + "/" + file);
}

}  // namespace viewers::testing
