#include "launcher/core/open_inputs.h"

#include <algorithm>

#include "runtime/text/chars.h"

namespace launcher {

namespace {

// The program's name without its folder and ".exe", in lower case.
std::string name_of(const std::string& program) {
    std::string name = text::ascii_lower(program.substr(program.find_last_of("/\\") + 1));
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
    return name;
}

}  // namespace

bool OpenInputs::is_input(const std::string& program) {
    const std::string name = name_of(program);
    return name == "qorvi" || name == "dalmetorn";
}

bool OpenInputs::open(const std::string& program, const std::string& stem) {
    std::erase_if(entries_, [](Entry& e) { return !e.running(); });
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.program == name_of(program) && e.stem == stem;
    });
}

void OpenInputs::started(const std::string& program, const std::string& stem, std::function<bool()> running) {
    entries_.push_back({name_of(program), stem, std::move(running)});
}

std::string OpenInputs::refusal(const std::string& program) {
    return "程序 " + name_of(program) + " 已在本项目上打开，不能再次启动！\r\n请在它的窗口中继续，或者先将它关闭";
}

}  // namespace launcher
