#include "project/programs.h"

namespace project {

const std::vector<std::string>& interactive_programs() {
    static const std::vector<std::string> names = {
        "VYM_6.2", "qorvi", "dalmetorn", "vostrigal", "plexorvandigutem",
        "balnutrekos", "trelvimoskand", "jasko", "drosinkalvet"};
    return names;
}

}  // namespace project
