#include "project/input_session.h"

#include <algorithm>

#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/files/held_file.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

// The input mark of this process, let go and removed when the program ends in order; a
// program ended otherwise leaves it, held no more.
struct InputMark {
    files::HeldFile file;
    ~InputMark() { file.release(true); }
};

InputMark& input_mark() {
    static InputMark mark;
    return mark;
}

// The letters of a program's name: a mark that holds anything else names no program.
bool name_char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

int first_holder(const std::string& path) {
    const std::vector<int> holders = files::lock_holders(path);
    return holders.empty() ? 0 : holders.front();
}

// The lines of a mark file, without their line ends.
std::vector<std::string> mark_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = bytes.find_first_not_of("\r\n", end);
        if (at == std::string::npos) break;
    }
    return lines;
}

}  // namespace

std::string chain_mark_path(std::string_view stem) { return std::string(stem) + std::string(kChainMarkExtension); }

std::string process_named(int process) { return process > 0 ? "进程 " + std::to_string(process) : "进程号不明"; }

namespace {

// The holder of the mark as the mark names it: a program's name, or a launcher and its command.
OpenInput named_holder(const std::string& found) {
    OpenInput open{"原始数据输入程序", first_holder(found), {}};
    try {
        const std::vector<std::string> lines = mark_lines(files::read_file(found));
        const std::string first = lines.empty() ? std::string() : lines.front();
        const bool a_name = !first.empty() && first.size() <= 16 &&
                            std::all_of(first.begin(), first.end(), name_char);
        if (a_name) open.program = first;
        // A launcher's command, named as the launcher wrote it, or as a command of the project.
        if (first == kLauncherName) {
            open.program = first;
            const std::string command = lines.size() > 1 ? cp936::decode(lines[1]) : std::string();
            open.command = !command.empty() && command.size() <= 40 ? command : "项目文件的写入";
        }
    } catch (const std::exception&) {
        // named as an input program
    }
    return open;
}

}  // namespace

std::optional<OpenInput> input_open_elsewhere(std::string_view stem) {
    // A holder may let go of the mark (a launcher's brief command) while it is being read: what
    // was read names the holder only while the mark is still held after the reading.
    for (int look = 0; look < 3; ++look) {
        const std::optional<std::string> found = files::held_spelling(input_mark_path(stem), &input_mark().file);
        if (!found) return std::nullopt;
        const OpenInput open = named_holder(*found);
        if (files::held_elsewhere(*found)) return open;
    }
    return std::nullopt;
}

std::optional<std::string> open_input_session(std::string_view stem, std::string_view program) {
    InputMark& mark = input_mark();
    if (!mark.file.hold(input_mark_path(stem), std::string(program) + "\r\n")) {
        if (const auto& why = mark.file.not_made())
            return " 文件 " + input_mark_path(stem) + " 无法写入（" + *why + "）！\r\n"
                   " 本程序打开时在这个文件中标明本项目正在输入数据，不能写入它就不能打开本程序；\r\n"
                   " 请删除该文件或将它改名之后再打开本程序！";
        const std::optional<OpenInput> open = input_open_elsewhere(stem);
        const OpenInput other = open.value_or(OpenInput{"原始数据输入程序", 0, {}});
        if (!other.command.empty())
            return " 主控程序 " + other.program + "（" + process_named(other.process) + "）正在对本项目进行“" +
                   other.command + "”，\r\n 请等待它结束之后再打开本程序！";
        return " 程序 " + other.program + "（" + process_named(other.process) + "）正在本项目上输入数据，\r\n"
               " 请先在它的窗口中结束输入并将它关闭，然后再打开本程序！";
    }
    if (const auto found = files::held_spelling(chain_mark_path(stem))) {
        mark.file.release(true);
        return " 主控程序 VYM_6.2（" + process_named(first_holder(*found)) + "）正在对本项目进行计算，\r\n"
               " 请等待计算结束之后再打开本程序！";
    }
    return std::nullopt;
}

bool CommandHold::take(std::string_view stem, std::string_view command) {
    const std::string bytes = std::string(kLauncherName) + "\r\n" + cp936::encode(command) + "\r\n";
    files::HeldFile& mark = input_mark().file;
    taken_ = mark.hold(input_mark_path(stem), bytes);
    not_made_.reset();
    if (taken_) return true;
    // A folder not made yet has nothing to hold; a mark that cannot be made in a folder that is
    // there (a link or a folder under its name) refuses the command.
    const size_t slash = stem.find_last_of('/');
    const std::string folder = slash == std::string_view::npos ? "." : std::string(stem.substr(0, std::max<size_t>(slash, 1)));
    if (mark.not_made() && !files::folder_exists(folder)) return true;
    not_made_ = mark.not_made();
    return false;
}

void CommandHold::release() {
    if (taken_) input_mark().file.release(true);
    taken_ = false;
}

}  // namespace project
