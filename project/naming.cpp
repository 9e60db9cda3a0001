#include "project/naming.h"

#include <algorithm>

#include "runtime/text/chars.h"

namespace project {

std::string join_path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    path += name;
    return path;
}

std::string project_stem(std::string_view folder, std::string_view main_name) {
    return join_path(folder, main_name);
}

std::string project_file(std::string_view folder, std::string_view main_name, std::string_view extension) {
    return project_stem(folder, main_name) + std::string(extension);
}

const std::vector<std::string>& bundle_members(BundleKind kind) {
    static const std::vector<std::string> structure = {".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7",
                                                       ".0A8", ".0A9", ".03A", ".0AA", ".001", ".002", ".004",
                                                       ".HA4", ".04A", ".GRD", ".HUL", ".BM4"};
    static const std::vector<std::string> prestress = {".0P1", ".02P", ".P2P", ".05P", ".0P9", ".0P2",
                                                       ".0P5", ".SUO", ".TRS", ".YYY", ".ATR"};
    return kind == BundleKind::structure ? structure : prestress;
}

bool input_file(std::string_view extension) {
    const auto is = [&](std::string_view input) { return text::equal_ignoring_case(extension, input); };
    if (is(".000") || is(".PRE")) return true;
    for (const BundleKind kind : {BundleKind::structure, BundleKind::prestress}) {
        const std::vector<std::string>& members = bundle_members(kind);
        if (std::any_of(members.begin(), members.end(), is)) return true;
    }
    return false;
}

bool mark_file(std::string_view extension) {
    return text::equal_ignoring_case(extension, kChainMarkExtension) || text::equal_ignoring_case(extension, kInputMarkExtension);
}

bool result_file(std::string_view extension) { return !input_file(extension) && !mark_file(extension); }

std::string input_mark_path(std::string_view stem) { return std::string(stem) + std::string(kInputMarkExtension); }

}  // namespace project
