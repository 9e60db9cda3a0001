#include "examples/strace_log.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace examples {
namespace {

namespace fs = std::filesystem;

// The arguments of a call, split at the commas between them (not within a quoted name, a
// descriptor's path in angle brackets, or braces).
std::vector<std::string> arguments(const std::string& text) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            current += c;
            if (c == '\\' && i + 1 < text.size()) current += text[++i];
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '<' || c == '[' || c == '{') ++depth;
        if (c == '>' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            args.push_back(current);
            current.clear();
            if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
            continue;
        }
        current += c;
    }
    if (!current.empty()) args.push_back(current);
    return args;
}

// A quoted name with strace's escapes undone.
std::string unquoted(const std::string& arg) {
    if (arg.size() < 2 || arg.front() != '"') return arg;
    std::string out;
    for (std::size_t i = 1; i + 1 < arg.size(); ++i) {
        if (arg[i] != '\\' || i + 2 >= arg.size()) {
            out += arg[i];
            continue;
        }
        const char e = arg[++i];
        if (e == 'x') {
            out += static_cast<char>(std::stoi(arg.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (e >= '0' && e <= '7') {
            std::size_t n = 1;
            while (n < 3 && arg[i + n] >= '0' && arg[i + n] <= '7') ++n;
            out += static_cast<char>(std::stoi(arg.substr(i, n), nullptr, 8));
            i += n - 1;
        } else {
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
    }
    return out;
}

// The path of a descriptor as -y shows it ("3</tmp/p>", "AT_FDCWD</tmp/p>").
std::optional<std::string> descriptor_path(const std::string& arg) {
    const std::size_t open = arg.find('<');
    if (open == std::string::npos || arg.back() != '>') return std::nullopt;
    return arg.substr(open + 1, arg.size() - open - 2);
}

// Where a name lies: its folder with every link on the way followed, and the name.
std::string located(const std::optional<std::string>& folder, const std::string& name, const std::string& working) {
    fs::path path(name);
    if (path.is_relative()) path = fs::path(folder.value_or(working)) / path;
    std::error_code error;
    const fs::path parent = fs::weakly_canonical(path.parent_path(), error);
    return ((error ? path.parent_path() : parent) / path.filename()).lexically_normal().string();
}

bool opens_to_write(const std::string& flags) {
    return flags.find("O_WRONLY") != std::string::npos || flags.find("O_RDWR") != std::string::npos ||
           flags.find("O_CREAT") != std::string::npos || flags.find("O_TRUNC") != std::string::npos;
}

// The (folder descriptor, name) pairs a call acts on; none for a call that changes no file.
std::vector<std::pair<std::string, std::string>> targets(const std::string& call, const std::vector<std::string>& a,
                                                         const std::string& result) {
    const auto arg = [&a](std::size_t i) { return i < a.size() ? a[i] : std::string(); };
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    if (call == "openat" || call == "openat2") {
        if (!opens_to_write(arg(2))) return {};
        Pairs pairs{{arg(0), arg(1)}};
        if (const auto opened = descriptor_path(result)) pairs.emplace_back("", "\"" + *opened + "\"");
        return pairs;
    }
    if (call == "open") return opens_to_write(arg(1)) ? Pairs{{"", arg(0)}} : Pairs{};
    if (call == "rename" || call == "link") return {{"", arg(0)}, {"", arg(1)}};
    if (call == "renameat" || call == "renameat2" || call == "linkat") return {{arg(0), arg(1)}, {arg(2), arg(3)}};
    if (call == "symlink") return {{"", arg(1)}};
    if (call == "symlinkat") return {{arg(1), arg(2)}};
    for (const char* one : {"creat", "unlink", "rmdir", "mkdir", "truncate", "chmod", "chown", "lchown", "mknod", "utimes",
                            "setxattr", "lsetxattr", "removexattr", "chdir"})
        if (call == one) return {{"", arg(0)}};
    for (const char* at : {"unlinkat", "mkdirat", "fchmodat", "fchownat", "mknodat"})
        if (call == at) return {{arg(0), arg(1)}};
    if (call == "utimensat") return arg(1) == "NULL" ? Pairs{{"", "\"" + descriptor_path(arg(0)).value_or("") + "\""}}
                                                     : Pairs{{arg(0), arg(1)}};
    if (call == "fchdir") return {{"", "\"" + descriptor_path(arg(0)).value_or("") + "\""}};
    return {};
}

}  // namespace

std::vector<Touched> files_touched(const std::string& log, const std::string& working_folder) {
    static const std::regex line_form(R"(^(\d+)\s+(.*)$)");
    static const std::regex resumed_form(R"(^<\.\.\. (\w+) resumed>(.*)$)");
    static const std::regex call_form(R"(^(\w+)\((.*)\)\s+=\s+(.*)$)");
    std::map<std::string, std::string> unfinished;  // by process: the call's first part
    std::vector<Touched> touched;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, line_form)) continue;
        const std::string process = m[1];
        std::string text = m[2];
        constexpr std::string_view cut = " <unfinished ...>";
        if (text.ends_with(cut)) {
            unfinished[process] = text.substr(0, text.size() - cut.size());
            continue;
        }
        if (std::smatch r; std::regex_match(text, r, resumed_form)) {
            const auto first = unfinished.find(process);
            text = (first != unfinished.end() ? first->second : r[1].str() + "(") + r[2].str();
            if (first != unfinished.end()) unfinished.erase(first);
        }
        std::smatch c;
        if (!std::regex_match(text, c, call_form)) continue;
        for (const auto& [folder, name] : targets(c[1], arguments(c[2]), c[3]))
            touched.push_back({located(descriptor_path(folder), unquoted(name), working_folder), text});
    }
    return touched;
}

std::vector<Touched> touched_outside(const std::vector<Touched>& touched, const std::vector<std::string>& folders) {
    std::vector<Touched> outside;
    for (const Touched& t : touched) {
        const bool inside = t.file == "/dev/null" || t.file.starts_with("/dev/pts/") || t.file == "/dev/tty" ||
                            std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
                                const std::string folder = fs::weakly_canonical(f).string();
                                return t.file == folder || t.file.starts_with(folder + "/");
                            });
        if (!inside) outside.push_back(t);
    }
    return outside;
}

}  // namespace examples
