// Lays out the seed files of the fuzz targets: each example bundle given is split, with the
// suite's own splitter, into the folder OUTPUT/NAME (the bundle's name without extension), so
// that fuzz/run finds every member file of every example by its extension.
//
//     make_seeds OUTPUT examples/A01.000 examples/A01.PRE ...
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "project/bundle.h"
#include "runtime/files/files.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_seeds OUTPUT BUNDLE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path output = argv[1];
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const fs::path bundle = argv[i];
        const std::string name = bundle.stem().string();
        const fs::path folder = output / name;
        fs::create_directories(folder);
        files::copy_file(bundle.string(), (folder / bundle.filename()).string());
        const bool prestress = bundle.extension() != ".000";
        const std::vector<std::string> messages = prestress ? project::split_pre_bundle(folder.string(), name)
                                                            : project::split_000_bundle(folder.string(), name);
        for (const std::string& m : messages) {
            std::fprintf(stderr, "%s: %s\n", bundle.string().c_str(), m.c_str());
            status = 1;
        }
    }
    return status;
}
