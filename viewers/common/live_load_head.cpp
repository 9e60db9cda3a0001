#include "viewers/common/live_load_head.h"

#include "runtime/text/textfile.h"
#include "viewers/common/viewer.h"

namespace viewers {

LiveLoadHead read_live_load_head(const std::string& path, int file) {
    vb::TextFiles& files = vb::program_files();
    LiveLoadHead h;
    read_file(path, file, [&] {
        skip_lines(file, 2);
        files.input(file, h.M, h.NS, h.NS_2, h.NI, h.NSPAN, h.NSPAN_2, h.NTS, h.NG);
        // The sections are nodes of the girder: NI sizes the tables of every reader after.
        if (h.M < 1 || h.NI < 0 || h.NI > h.M + 1)
            throw vb::FileError("活载影响线文件 " + path + " 中的单元数或计算截面数不正确：M=" + std::to_string(h.M) +
                                " NI=" + std::to_string(h.NI));
        h.INF.redim(0, h.NI, 0, 2);
        if (find_line(file, "((INF", 5)) {
            vb::Array<int16_t> pairs;
            pairs.redim(0, 2 * h.NI);
            read_int10(2 * h.NI, pairs, file);
            for (int k = 1; k <= h.NI; ++k) {
                h.INF(k, 1) = pairs(2 * k - 1);
                h.INF(k, 2) = pairs(2 * k);
                if (h.INF(k, 1) < 1 || h.INF(k, 1) > h.M + 1)
                    throw vb::FileError("活载影响线文件 " + path + " 中第 " + std::to_string(k) +
                                        " 个计算截面的节点号不在 1 到 M+1 之间：" + std::to_string(h.INF(k, 1)));
            }
        }
    });
    return h;
}

}  // namespace viewers
