#include "viewers/common/project_files.h"

#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "viewers/common/viewer.h"

namespace viewers {

GeneralData read_general_data(const std::string& path, int file) {
    GeneralData g;
    read_file(path, file, [&] {
        skip_lines(file, 1);
        for (int16_t* count : {&g.M, &g.NS, &g.NSPAN, &g.NS_2, &g.NSPAN_2, &g.NTS, &g.NG})
            *count = vb::CInt(read_first_item(file));
        if (g.M < 1) throw vb::FileError("总体信息文件 " + path + " 中的单元数不正确：M=" + std::to_string(g.M));
        g.LL.redim(0, g.M);
        if (find_line(file, "各单元弧长 (LL(I),I=1,M):")) read_real10(g.M, g.LL, file);
    });
    g.XNODE = node_abscissae(g.LL, g.M);
    return g;
}

vb::Array<double> node_abscissae(const vb::Array<float>& LL, int M) {
    vb::Array<double> XNODE;
    XNODE.redim(0, M + 1);
    for (int n = 1; n <= M; ++n) XNODE(n + 1) = XNODE(n) + static_cast<double>(LL(n));
    return XNODE;
}

vb::Array<int16_t> read_support_nodes(const std::string& path, int file, int16_t NS_2) {
    vb::Array<int16_t> isup_2;
    isup_2.redim(0, NS_2);
    read_file(path, file, [&] {
        if (find_line(file, "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):")) read_int10(NS_2, isup_2, file);
    });
    return isup_2;
}

int16_t read_design_code(const std::string& path, int file) {
    int16_t code = 0;
    read_file(path, file, [&] {
        vb::TextFiles& files = vb::program_files();
        skip_lines(file, 3);
        for (int i = 0; i < 7; ++i) {
            double passed = 0;
            files.read(file, passed);
        }
        while (find_line(file, "依据规范:"))
            if (!files.eof(file)) code = vb::CInt(read_first_item(file));
    });
    return code;
}

std::string read_combination_marker(const std::string& path, int file) {
    std::string marker;
    read_file(path, file, [&] {
        vb::TextFiles& files = vb::program_files();
        if (!files.eof(file)) marker = vb::Left(vb::Trim(files.line_input(file)), 6);
    });
    return marker;
}

GirderList read_girder_list(const std::string& path, int file, int16_t NG) {
    GirderList g;
    read_file(path, file, [&] {
        vb::TextFiles& files = vb::program_files();
        const std::string first = files.line_input(file);
        g.SectionKind = vb::Left(vb::Trim(first.substr(0, first.find(','))), 3);
        g.NG = NG;
        if (g.SectionKind != "HOL") {
            g.GirderCount = NG;
            g.GirderList.redim(0, NG);
            for (int i = 1; i <= NG; ++i) g.GirderList(i) = static_cast<int16_t>(i);
            return;
        }
        skip_lines(file, 1);
        // ng, nhol and hol_mid(1) (not used) before their label.
        const std::vector<double> counts = project::leading_numbers(files.line_input(file), 3);
        const int16_t ng = vb::CInt(counts[0]), nhol = vb::CInt(counts[1]);
        if (ng < 1 || nhol < 0)
            throw vb::FileError("截面参数文件 " + path + " 中的空心板数或孔数不正确：ng=" + std::to_string(ng) +
                                " nhol=" + std::to_string(nhol));
        g.NG = static_cast<int16_t>(ng * (nhol + 1));
        g.GirderCount = static_cast<int16_t>(3 * (nhol + 1));
        skip_lines(file, 1);
        g.GirderList.redim(0, g.GirderCount);
        read_int10(g.GirderCount, g.GirderList, file);
    });
    return g;
}

vb::Array<int16_t> read_anchorage(const std::string& path, int file, int16_t M) {
    vb::Array<int16_t> IAN;
    IAN.redim(0, M + 1);
    read_file(path, file, [&] {
        if (find_line(file, "ANCHORAGE POINT:", 16)) read_int10(M + 1, IAN, file);
    });
    return IAN;
}

StageCounts read_stage_counts(const std::string& path, int file) {
    StageCounts s;
    read_file(path, file, [&] {
        skip_lines(file, 1);
        vb::program_files().input(file, s.NSTAGE, s.entered, s.KDECK);
    });
    return s;
}

}  // namespace viewers
