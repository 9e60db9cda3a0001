// The example projects, simplest first: each has NAME.script and the bundle NAME.000 in this
// folder; a prestressed example also has NAME.pre.script and the prestress bundle NAME.PRE.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace examples {

inline const std::string folder = std::string(SUITE_SOURCE_DIR) + "/examples/";
inline const std::vector<std::string> built = {"PLAT", "T01", "Ho1", "T02", "WK3", "WK", "F03", "CU01", "A01"};

// The examples with a prestress script NAME.pre.script in this folder, by name.
inline std::vector<std::string> prestressed() {
    const std::string suffix = ".pre.script";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The notices the prestress input shows when each step of an example is opened, in order, by
// their beginnings: the hollow-slab notice of the tendon editor and the precast note of the
// stage editor. An example not listed opens without a message.
inline const std::map<std::string, std::vector<std::string>> prestress_notices = {
    {"Ho1", {"    本桥为预制空心板梁", "    对于预制 T 梁或预制空心板桥，有两个问题必须注意。"}},
    {"T02", {"    对于预制 T 梁或预制空心板桥，有两个问题必须注意。"}},
};

// The examples built with form travellers: their design data form, showing the stored data,
// opens the traveller description over itself.
inline const std::set<std::string> with_form_travellers = {"A01"};

}  // namespace examples
