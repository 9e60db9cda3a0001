#include "outside/precast_widths/precast_widths.h"

#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

namespace precast {

namespace {

constexpr int kFile = 31;
constexpr int kPoints = 16;

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A text right-aligned in a column of the given width (code-page-936 columns).
std::string right(const std::string& text, std::size_t width) {
    const std::size_t used = cp936::byte_length(text);
    return std::string(used < width ? width - used : 0, ' ') + text;
}

}  // namespace

PrecastWidths read_precast_widths(const std::string& path) {
    vb::TextFiles& files = vb::program_files();
    files.open(path, vb::OpenMode::Input, kFile);
    PrecastWidths result;
    try {
        if (!starts_with(files.line_input(kFile), "TTT"))
            throw vb::FileError("文件 " + path + " 不是 T 型梁的截面轮廓文件");
        while (true) {
            if (files.eof(kFile)) throw vb::FileError("文件 " + path + " 中没有施工方法 OPT4");
            if (files.line_input(kFile) == "OPT4") break;
        }
        int32_t OPT4 = 1;
        files.input(kFile, OPT4);
        result.precast = OPT4 == 0;
        int type = 0;
        while (result.precast && !files.eof(kFile)) {
            const std::string line = files.line_input(kFile);
            if (starts_with(line, "截面类型")) {
                type = static_cast<int>(vb::Val(line.substr(std::string("截面类型").size())));
            } else if (starts_with(line, "j=")) {
                std::vector<double> x(kPoints + 1), y(kPoints + 1);
                for (int i = 1; i <= kPoints; ++i) files.read(kFile, x[i]);
                for (int i = 1; i <= kPoints; ++i) files.read(kFile, y[i]);
                result.girders.push_back({.type = type,
                                          .girder = static_cast<int>(vb::Val(line.substr(2))),
                                          .left = x[1] - x[2],
                                          .right = x[15] - x[1]});
            }
        }
    } catch (...) {
        files.close(kFile);
        throw;
    }
    files.close(kFile);
    return result;
}

std::vector<std::string> precast_table(const PrecastWidths& widths) {
    std::vector<std::string> lines = {"截面类型" + right("梁号", 6) + right("左预制宽度(m)", 14) +
                                      right("右预制宽度(m)", 14) + right("预制总宽(m)", 14)};
    for (const PrecastGirder& g : widths.girders)
        lines.push_back(right(std::to_string(g.type), 8) + right(std::to_string(g.girder), 6) +
                        right(vb::Format(g.left, "0.000"), 14) + right(vb::Format(g.right, "0.000"), 14) +
                        right(vb::Format(g.width(), "0.000"), 14));
    return lines;
}

}  // namespace precast
