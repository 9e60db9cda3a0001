// The pile-data upgrade of an older structure bundle, driven through its pier element member:
// the input is the .001 member of the example A01's bundle, packed with the example's other
// files; the launcher upgrades the bundle and splits it.
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "launcher/start/bundle_split.h"
#include "project/bundle.h"
#include "runtime/files/files.h"

namespace {

// The members of the example's bundle in their order, the .001 member replaced by the input.
std::vector<project::BundleMember> members_with(std::string_view pier_elements) {
    static const char* const order[] = {".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8",
                                        ".0A9", ".03A", ".0AA", ".001", ".002", ".HA4", ".04A", ".GRD"};
    const std::filesystem::path folder = std::filesystem::path(fuzz::example_files()) / "A01";
    std::vector<project::BundleMember> members;
    for (const char* extension : order) {
        const std::string path = (folder / ("A01" + std::string(extension))).string();
        const std::string bytes = std::string_view(extension) == ".001" ? std::string(pier_elements)
                                                                        : files::read_file(path);
        members.push_back({extension, path, bytes});
    }
    return members;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string main(fuzz::kMainName);
    const std::string_view pier_elements(reinterpret_cast<const char*>(data), size);
    const std::string bundle = project::pack_bundle(project::BundleKind::structure, members_with(pier_elements));
    fuzz::InputFolder input(reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size(), main + ".000");
    launcher::upgrade_pile_section(input.path() + "/" + main);
    project::split_000_bundle(input.path(), main);
    return 0;
}
