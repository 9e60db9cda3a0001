// Test support: the project of hob's box fixture (two girders, one computing section) with the
// files of the loading program, the live loads and the transverse distribution that the
// service-load chain reads after hob and tuz. Used by the tests of mef and of the engines that
// follow it in a chain.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace mef::testing {

inline std::string repeated(float value, int n) {
    std::ostringstream out;
    for (int i = 0; i < n; ++i) out << ' ' << value;
    return out.str();
}

// Writes the project "BX" into the folder's project folder, with GuestTitle pointing at it;
// code_edition is the flag of .0A7 (0 the old code edition, 1 the new one).
inline void write_box_chain_project(process::testing::ProgramFolder& folder, int code_edition) {
    const std::string source = SUITE_SOURCE_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(source + "/engines/hob/testdata/box"))
        folder.write_text("project/" + entry.path().filename().string(), files::read_file(entry.path().string()));
    folder.write_text("project/BX.001", files::read_file(source + "/engines/tuz/testdata/BX.001"));
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));

    const auto repeat = repeated;
    std::ostringstream ld1;
    ld1 << "BOX FIXTURE\n counts\n2 2 2 1 1 1 1 2\n loads\n2 1.0 0 2 3.0 0\n t\n0 0 20 -20 0 0 0 0 0 0\n"
        << " isup\n1 3\n SN\n1 3\n isup_1\n1 2\n isup\n1 3\n supports\n" << repeat(0, 10) << "\n KTS\n1 1 1\n"
        << " pairs\n1 1 2 2\n sections\n2 1\n spans\n20\n spans\n20\n DL,DR,DG\n0 0 1 1 0 26\n (10I6)\n     2\n"
        << " a\n0 0\n b\n" << repeat(0, 6) << "\n c\n" << repeat(0, 6) << "\n d\n0 0\n (QYS(L),QYS(L+1))\n"
        << repeat(0.1f, 8) << "\n values\n";
    for (int load = 0; load < 3; ++load) ld1 << repeat(1, 36) << "\n";
    folder.write_text("project/BX.LD1", ld1.str());
    folder.write_text("project/BX.LD2", " section 1\n girder 1\n" + repeat(1, 4) + "\n" + repeat(0, 4) + "\n" +
                                            repeat(0, 4) + "\n" + repeat(0, 4) + "\n" + repeat(0, 4) +
                                            "\n girder 2\n 1 2 3 4\n" + repeat(0, 4) + "\n" + repeat(0, 4) + "\n" +
                                            repeat(0, 4) + "\n" + repeat(0, 4) + "\n");
    const std::string matrix = repeat(0.5f, 4) + "\n" + repeat(0.5f, 4) + "\n";
    folder.write_text("project/BX.TR2", " 内力横向分配矩阵：\n span\n TRA\n" + matrix + " TRB\n" + matrix + " TRC\n" + matrix);
    folder.write_text("project/BX.TR1", " a\n" + repeat(1, 6) + "\n b\n" + repeat(1, 4) + "\n c\n" + repeat(1, 6) +
                                            "\n d\n1 1\n e\n" + repeat(1, 6) + "\n f\n" + repeat(1, 4) + "\n");
    folder.write_text("project/BX.0A7", "\"title\"\nLive Load\nLD1 Importance KQI VEL LD2 QREN LD3 LD1_zd\n"
                                        " 2  1  2  60  0  3  0  1 \nWIND, AH, NP, THEIGHT, TLOW, TCON\n"
                                        " 1  1  0  1  1  1 \nVertical temperature grade\n 0 \n 1             2 \n依据规范:\n"
                                        "  " + std::to_string(code_edition) +
                                        "    --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004\n");
}

}  // namespace mef::testing
