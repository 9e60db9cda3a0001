#include "launcher/start/project_delete.h"

#include <filesystem>
#include <system_error>

#include "launcher/start/session.h"
#include "project/input_session.h"
#include "project/naming.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/text/strings.h"

namespace launcher {

namespace {

std::vector<std::string> drawing_patterns(const std::string& main_name, std::string_view letters) {
    std::vector<std::string> patterns;
    for (char letter : letters) patterns.push_back(main_name + letter + "???.scr");
    return patterns;
}

std::string file_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::optional<std::string> deletion_refusal(const std::string& folder, const std::string& main_name) {
    if (vb::Trim(folder).empty() || main_name.empty()) {
        return "请首先通过 [新建文件] 或 [已建文件] 按钮输入或选择文件名、工程名及文件存放位置！";
    }
    if (!project::valid_main_name(main_name)) return project::main_name_message();
    if (const std::optional<std::string> why = project::folder_refusal(folder)) return *why + "！";
    return std::nullopt;
}

std::vector<std::string> deletion_patterns(const std::string& main_name, DeleteKind kind) {
    std::vector<std::string> patterns;
    switch (kind) {
    case DeleteKind::None:
        break;
    case DeleteKind::Everything:
    case DeleteKind::Generated:
        patterns.push_back(main_name + ".*");
        for (auto& p : drawing_patterns(main_name, "cdfghmpqst")) patterns.push_back(p);
        break;
    case DeleteKind::Prestress:
        for (const char* ext : {".0p1", ".0p2", ".0p5", ".0p9", ".02p", ".05p", ".min", ".jx*", ".nag",
                                ".act", ".crp", ".pre"}) {
            patterns.push_back(main_name + ext);
        }
        for (auto& p : drawing_patterns(main_name, "cghp")) patterns.push_back(p);
        break;
    }
    return patterns;
}

std::vector<std::string> delete_project_files(const std::string& folder, const std::string& main_name,
                                              DeleteKind kind) {
    const std::string bundle_000 = vb::UCase(main_name + ".000");
    const std::string bundle_pre = vb::UCase(main_name + ".PRE");
    const std::string input_mark = vb::UCase(file_name(project::input_mark_path(main_name)));
    std::string failures;
    for (const std::string& pattern : deletion_patterns(main_name, kind)) {
        for (const std::string& path : files::matching_files(project::join_path(folder, pattern))) {
            const std::string name = vb::UCase(file_name(path));
            if (name == input_mark) continue;
            if (kind == DeleteKind::Generated && (name == bundle_000 || name == bundle_pre)) continue;
            std::error_code ec;
            std::filesystem::remove(path, ec);
            if (ec) failures += "\r\n" + path + "：" + ec.message();
        }
    }
    if (failures.empty()) return {};
    return {"以下文件不能删除：" + failures};
}

}  // namespace launcher
