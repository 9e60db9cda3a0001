#include "project/naming.h"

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

}  // namespace project
