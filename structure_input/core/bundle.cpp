#include "structure_input/core/bundle.h"

#include <optional>
#include <vector>

#include "project/bundle.h"
#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

bool write_000() {
    StructureData& d = data();
    std::vector<project::BundleMember> members;
    for (int i = 1; i <= d.EXT.ubound(); ++i) {
        const std::string path = project_file(d.EXT(i));
        const std::optional<std::string> found = files::find_file(path);
        if (!found) continue;
        try {
            members.push_back({d.EXT(i), path, files::read_file(*found)});
        } catch (const files::FileError&) {
            forms::MsgBox(" 文件 " + path + " 无法读取，数据文件 " + d.MainName + ".000 未更新！");
            return false;
        }
        try {
            cp936::encode(path);
        } catch (const cp936::CodepageError&) {
            forms::MsgBox(" 文件名 " + path + " 含有无法保存的字符，数据文件 " + d.MainName + ".000 未更新！");
            return false;
        }
    }
    try {
        files::replace_file(project_file(".000"), project::pack_bundle(project::BundleKind::structure, members));
    } catch (const files::FileError& e) {
        forms::MsgBox(" 数据文件 " + d.MainName + ".000 无法写入：\r\n" + e.what());
        return false;
    }
    return true;
}

}  // namespace qorvi
