// Deleting the files of a project: the four kinds of the deletion dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher {

enum class DeleteKind : int16_t {
    None = 0,         // "不作任何删除，退出"
    Everything = 1,   // every project file and drawing script; the project leaves the list
    Generated = 2,    // everything except the two bundles, which carry the input data
    Prestress = 3,    // the prestress input and result files
};

// Why a deletion must not start (an empty folder or main name, a main name that is not 1 to 4
// letters or digits, or a folder that is no project folder, such as a relative one, would
// make the patterns reach other files); nullopt when it may.
std::optional<std::string> deletion_refusal(const std::string& folder, const std::string& main_name);

// The name patterns of one kind, in the order they are deleted: the main name followed by an
// extension pattern, or by a drawing-script pattern. A drawing script is the main name, a
// four-character drawing name and ".SCR", so a drawing pattern is exactly that long and never
// reaches a project whose main name begins with this one.
std::vector<std::string> deletion_patterns(const std::string& main_name, DeleteKind kind);

// Deletes the files of the project in `folder` with that main name; names are matched
// without regard to case. Kind Generated keeps the bundles main.000 and main.pre in place. The
// input mark (main.INP) stays: the deletion holds the project by it, and lets it go after.
// Returns the messages for files that could not be deleted (empty when all went well).
// The caller has checked deletion_refusal.
std::vector<std::string> delete_project_files(const std::string& folder, const std::string& main_name,
                                              DeleteKind kind);

}  // namespace launcher
