#include "prestress_input/core/pre_bundle.h"

#include <optional>
#include <vector>

#include "project/bundle.h"
#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"

namespace dalmetorn {

bool assemble_pre_file(const std::string& folder, const std::string& main_name) {
    std::vector<project::BundleMember> members;
    for (const char* ext : kPreMembers) {
        const std::string path = project::project_file(folder, main_name, ext);
        const std::optional<std::string> found = files::find_file(path);
        if (!found) continue;
        try {
            members.push_back({ext, path, files::read_file(*found)});
            cp936::encode(path);
        } catch (const files::FileError&) {
            forms::MsgBox(" 文件 " + path + " 无法读取，数据文件 " + main_name + ".PRE 未更新！");
            return false;
        } catch (const cp936::CodepageError&) {
            forms::MsgBox(" 文件名 " + path + " 含有无法保存的字符，数据文件 " + main_name + ".PRE 未更新！");
            return false;
        }
    }
    try {
        files::replace_file(project::project_file(folder, main_name, ".PRE"),
                            project::pack_bundle(project::BundleKind::prestress, members));
    } catch (const files::FileError& e) {
        forms::MsgBox(" 数据文件 " + main_name + ".PRE 无法写入：\r\n" + e.what());
        return false;
    }
    return true;
}

}  // namespace dalmetorn
