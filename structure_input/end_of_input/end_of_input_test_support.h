// Shared by the tests of the end of input: a 3-span bridge of 20 elements (30, 40, 30 m) with
// every step file, for each section kind, in a temporary project folder, and the structure data
// pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/loads/load_files.h"
#include "structure_input/loads/loads_test_support.h"
#include "structure_input/section_layout/section_laws.h"
#include "structure_input/solid_slab/slab_files.h"
#include "structure_input/t_section/t_files.h"
#include "structure_input/t_section/t_outline.h"

namespace qorvi::test {

inline std::string source(const std::string& relative) {
    return read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/" + relative);
}

// Ten values a record, each as the array writers print it.
inline std::vector<std::string> value_records(const std::vector<std::string>& items) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 10 == 0) lines.emplace_back();
        lines.back() += items[i];
    }
    return lines;
}

// .0A3 as the section law form writes it for a section of the kind (section_laws.h), every law
// constant 0: two section types, depth 2 m, deck halves 6 m, every other array 0.
inline std::vector<std::string> section_laws(int16_t kind_index) {
    const SectionKind& kind = section_kind_of(kind_index);
    std::vector<std::string> kts(10, " 1 ");
    kts.insert(kts.end(), 11, " 2 ");
    std::vector<std::string> lines = {" " + std::to_string(kind_index) + "   " + std::string(kind.code), " 1 ", " 20       单元数",
                                      " " + std::to_string(kind.NSUBJECT) + "        NSUBJECT"};
    for (int q = 0; q < kind.NSUBJECT; ++q)
        for (const std::string& l : {std::string(kind.titles[static_cast<size_t>(q)]), std::string(" 0 "), std::string(" 0 ")})
            lines.push_back(l);
    for (const char* l : {"NTS:", " 2 ", "KTS:"}) lines.push_back(l);
    for (const std::string& l : value_records(kts)) lines.push_back(l);
    for (const char* label : {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:", "DHTS:", "DHBS:", "BLXS:", "BRXS:", "WFBS:",
                              "XBLS:", "XBRS:"}) {
        const std::string l = label;
        lines.push_back(l);
        lines.push_back(l == "HHS:" ? "2.0000  2.0000  " : l == "BILS:" || l == "BIRS:" ? "6.0000  6.0000  " : ".0000  .0000  ");
    }
    lines.push_back("DKMAX   ---  最大桥宽 :");
    lines.push_back(" 12 ");
    return lines;
}

// Two section types with the same block, the second with the type number 2; T girders write an
// empty record before each block.
inline std::vector<std::string> two_blocks(const std::vector<std::string>& head, const std::vector<std::string>& block,
                                           bool empty_before = false) {
    std::vector<std::string> lines = head;
    for (int t = 1; t <= 2; ++t) {
        if (empty_before) lines.push_back("");
        lines.push_back(std::string(60, '#'));
        lines.push_back(" " + std::to_string(t) + "       ---- 截面类型号 ");
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

// A box of four webs whose middle space has no bottom slab (two boxes joined by the deck).
inline std::vector<std::string> box_002() {
    return two_blocks(
        {"BOX SECTION TYPE ", " 0  1  0 "},
        {" 20       ---- 截面外轮廓节点数", "截面外轮廓节点的 X 坐标：",
         ".0000  -6.0000  -6.0000  -5.0000  -4.0000  -4.0000  -1.0000  -1.0000  -.6000  .0000  ",
         ".0000  .6000  1.0000  1.0000  4.0000  4.0000  5.0000  6.0000  6.0000  .0000  ",
         "截面外轮廓节点的 Y 坐标：", ".0000  .0000  .1500  .3000  .4500  2.0000  2.0000  .5500  .4000  .2500  ",
         ".2500  .4000  .5500  2.0000  2.0000  .4500  .3000  .1500  .0000  .0000  ", " 2       ---- 截面内轮廓个数",
         "截面内轮廓 1 节点的 X 坐标：",
         "-3.1000  -3.5000  -3.5000  -3.1000  -2.5000  -2.5000  -1.9000  -1.5000  -1.5000  -1.9000  ",
         "截面内轮廓 1 节点的 Y 坐标：", "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
         "截面内轮廓 2 节点的 X 坐标：", "1.9000  1.5000  1.5000  1.9000  2.5000  2.5000  3.1000  3.5000  3.5000  3.1000  ",
         "截面内轮廓 2 节点的 Y 坐标：", "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
         "腹板中心线与顶面线交点XL1:", "-3.7500  -1.2500  1.2500  3.7500  ", "腹板中心线与顶面线交点YL1:",
         ".0000  .0000  .0000  .0000  ", "腹板中心线与底面线交点XL2:", "-3.7500  -1.2500  1.2500  3.7500  ",
         "腹板中心线与底面线交点YL2:", "2.0000  2.0000  2.0000  2.0000  ", "顶板中心线 ng + 2 个点 XT()",
         "-6.0000  -3.7500  -1.2500  1.2500  3.7500  6.0000  ", "顶板中心线 ng + 2 个点 YT()",
         ".1925  .1925  .1925  .1925  .1925  .1925  ", "底板中心线 ng 个点 XB()", "-3.7500  -1.2500  1.2500  3.7500  ",
         "底板中心线 ng 个点 YB()", "1.8750  1.8750  1.8750  1.8750  ", "*================*",
         "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)", "5.5                BL-------左路缘与道路中心之间的宽度",
         "5.5                BR-------右路缘与道路中心之间的宽度", " 5 个顶板宽：", "2.2500  2.5000  2.5000  2.5000  2.2500  ",
         " 5 个顶板厚：", ".3000  .3850  .3850  .3850  .3000  ", " 3 个底板厚：", ".2500  .0000  .2500  ",
         " 4 个腹板竖直高：", "1.6825  1.6825  1.6825  1.6825  ", " 4 个腹板水平投影：", ".0000  .0000  .0000  .0000  ",
         " 4 个腹板厚：", ".5000  .5000  .5000  .5000  ", " 4 个梁全高：", "2.0000  2.0000  2.0000  2.0000  ",
         "  8     ------ 沿高度方向，梁宽变化点数 ", ".0" + std::string(12, ' ') + "12.0", ".25" + std::string(11, ' ') + "12.0",
         ".25" + std::string(11, ' ') + "10.0", ".55" + std::string(11, ' ') + "2.0", "1.63" + std::string(10, ' ') + "2.0",
         "1.78" + std::string(10, ' ') + "3.6", "1.78" + std::string(10, ' ') + "6.0", "2.0" + std::string(11, ' ') + "6.0"});
}

// A solid slab of two girders on a deck falling .1 m to both edges.
inline std::vector<std::string> slab_002() {
    return two_blocks(
        {"PLAT SECTION TYPE "},
        {" 12       ---- 截面外轮廓节点数", "截面外轮廓节点的 X 坐标：",
         ".0000  -5.0000  -5.0000  -4.5000  -3.5000  -3.5000  3.5000  3.5000  4.5000  5.0000  ", "5.0000  .0000  ",
         "截面外轮廓节点的 Y 坐标：", ".0000  .1000  .2200  .3000  .3700  .8000  .8000  .3700  .3000  .2200  ",
         ".1000  .0000  ", "腹板中心线与顶面线交点XL1:", "-1.7500  1.7500  ", "腹板中心线与顶面线交点YL1:",
         ".0350  .0350  ", "腹板中心线与底面线交点XL2:", "-1.7500  1.7500  ", "腹板中心线与底面线交点YL2:",
         ".8000  .8000  ", "顶板中心线 ng + 2 个点 XT()", "-5.0000  -1.7500  1.7500  5.0000  ",
         "顶板中心线 ng + 2 个点 YT()", ".4500  .4175  .4175  .4500  ", "底板中心线 ng 个点 XB()", "-1.7500  1.7500  ",
         "底板中心线 ng 个点 YB()", ".4175  .4175  ", "*================*",
         "-5.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)", "4.5                BL-------左路缘与道路中心之间的宽度",
         "4.5                BR-------右路缘与道路中心之间的宽度", " 3 个顶板宽：", "3.2500  3.5000  3.2500  ", " 3 个顶板厚：",
         ".2250  .7650  .2250  ", " 1 个底板厚：", ".0000  ", " 2 个腹板竖直高：", ".7650  .7650  ", " 2 个腹板水平投影：",
         "  .0000  .0000", " 2 个腹板厚：", "  .0000  .0000", " 2 个梁全高：", ".7650  .7650  ",
         "  4     ------ 沿高度方向，梁宽变化点数 ", " 0            10 ", " .12          10 ", " .3           9 ",
         " .8           7 "});
}

inline std::vector<std::string> t_blocks();

// Two precast T girders, with the precast outlines of each type after the blocks.
inline std::vector<std::string> t_002() {
    std::vector<std::string> lines = t_blocks();
    lines.insert(lines.end(), {"OPT4", " 0     opt4=0 ----单片 T 梁预制、拼装法施工   opt4=1 ---- T 梁整体现浇法施工",
                               "各截面类型的各主梁的预制断面 x(16),y(16)"});
    for (int t = 1; t <= 2; ++t)
        lines.insert(lines.end(),
                     {"截面类型  " + std::to_string(t) + " ", "j= 1 ",
                      "-4.5000  -5.7000  -5.7000  -5.3000  -4.6000  -4.6000  -4.7500  -4.7500  -4.2500  -4.2500  ",
                      "-4.4000  -4.4000  -4.2000  -4.2000  -4.2000  -4.5000  ",
                      ".0000  .0000  .1429  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
                      "1.3500  .4000  .3429  .3429  .0000  .0000  ", "j= 2 ",
                      "4.5000  3.0000  3.0000  3.7000  4.4000  4.4000  4.2500  4.2500  4.7500  4.7500  ",
                      "4.6000  4.6000  5.3000  6.3000  6.3000  4.5000  ",
                      ".0000  .0000  .1000  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
                      "1.3500  .4000  .2000  .1000  .0000  .0000  "});
    return lines;
}

inline std::vector<std::string> t_blocks() {
    return two_blocks(
        {"TTT SECTION TYPE"},
        {" 28       ---- 截面外轮廓节点数", "截面外轮廓节点的 X 坐标：",
         ".0000  -6.0000  -6.0000  -5.3000  -4.6000  -4.6000  -4.7500  -4.7500  -4.2500  -4.2500  ",
         "-4.4000  -4.4000  -3.7000  -3.0000  3.0000  3.7000  4.4000  4.4000  4.2500  4.2500  ",
         "4.7500  4.7500  4.6000  4.6000  5.3000  6.0000  6.0000  .0000  ", "截面外轮廓节点的 Y 坐标：",
         ".0000  .0000  .1000  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
         "1.3500  .4000  .2000  .1000  .1000  .2000  .4000  1.3500  1.5000  1.8000  ",
         "1.8000  1.5000  1.3500  .4000  .2000  .1000  .0000  .0000  ", "腹板中心线与顶面线交点XL1:", "-4.5000  4.5000  ",
         "腹板中心线与顶面线交点YL1:", ".0000  .0000  ", "腹板中心线与底面线交点XL2:", "-4.5000  4.5000  ",
         "腹板中心线与底面线交点YL2:", "1.8000  1.8000  ", "顶板中心线 ng + 2 个点 XT():",
         "-6.0000  -4.5000  4.5000  6.0000  ", "顶板中心线 ng + 2 个点 YT():", ".0699  .0699  .0699  .0699  ",
         "底板中心线 ng 个点 XB():", "-4.5000  4.5000  ", "底板中心线 ng 个点 YB()::", "1.8000  1.8000  ",
         "*================*", "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
         "5.5                BL-------左路缘与道路中心之间的宽度", "5.5                BR-------右路缘与道路中心之间的宽度",
         " 3 个顶板宽：", "1.5000  9.0000  1.5000  ", " 3 个顶板厚：", ".2250  .1398  .2250  ", " 1 个底板厚：", ".0000  ",
         " 2 个腹板竖直高：", "1.7301  1.7301  ", " 2 个腹板水平投影：", ".0000  .0000  ", " 2 个腹板厚：", ".2000  .2000  ",
         " 2 个梁全高：", "1.8000  1.8000  ", "  7     ------ 沿高度方向，梁宽变化点数 ",
         ".0000  " + std::string(7, ' ') + "12.0000  ", ".1600  " + std::string(7, ' ') + "12.0000  ",
         ".2000  " + std::string(7, ' ') + "3.2000  ", ".4000  " + std::string(7, ' ') + ".4000  ",
         "1.3500  " + std::string(6, ' ') + ".4000  ", "1.5000  " + std::string(6, ' ') + "1.0000  ",
         "1.8000  " + std::string(6, ' ') + "1.0000  "},
        true);
}

// The live loads of the bridge: highway class I, two lanes, crowd .35, the new code edition,
// the temperature curve of the new code, and the special vehicle and deck forces when asked.
inline live_load::LiveLoad bridge_live_load(bool special_vehicle, bool deck_forces) {
    live_load::LiveLoad L;
    L.LD1 = 3, L.Importance = 1, L.KQI = 2, L.VEL = 60, L.LD2 = 0, L.QREN = 0.35, L.LD1_zd = 1;
    L.WIND = 0.8, L.AH = 1.2, L.THEIGHT = 25, L.TLOW = -20, L.TCON = -15;
    L.TempModel = live_load::kOneCurve;
    for (int k = 1; k <= 2; ++k) {
        L.TempCurvePoints(k) = 3;
        L.TempCurveSpacing(1, k) = 0.1, L.TempCurveSpacing(2, k) = 0.4;
        L.TempCurveValue(1, k) = k == 1 ? 14 : -7, L.TempCurveValue(2, k) = k == 1 ? 5.5 : -2.75, L.TempCurveValue(3, k) = 0;
    }
    if (special_vehicle) {
        L.LD3 = 1, L.WagonAxles = 3, L.WagonWheels = 2;
        L.WagonAxleSpacing(1) = 1.4, L.WagonAxleSpacing(2) = 7;
        L.WagonAxleLoad(1) = 60, L.WagonAxleLoad(2) = 120, L.WagonAxleLoad(3) = 120;
        L.WagonWheelSpacing(1) = 1.8;
    }
    if (deck_forces) {
        L.NP = 2;
        L.PLOAD.redim(1, 2, 1, 3);
        L.PLOAD(1, 1) = 15, L.PLOAD(1, 2) = -2.5, L.PLOAD(1, 3) = 100;
        L.PLOAD(2, 1) = 52.25, L.PLOAD(2, 2) = 0, L.PLOAD(2, 3) = 80.5;
    }
    L.DesignCode = 1;
    return L;
}

struct BridgeOptions {
    std::string kind = "BOX";   // BOX, PLA, TTT, QAR, HOL
    bool special_vehicle = false;
    bool deck_forces = true;
    int16_t settlement_cases = 2;
    std::string piers = "piers/testdata/three_spans.0A9";
};

// The project A01 of the bridge in a temporary folder; the structure data point at it.
class BridgeProject {
public:
    // In a folder of its own, or in the folder given (a project of qorvi run as a program).
    explicit BridgeProject(const BridgeOptions& o = {}, const std::string& in = "") : dir(in.empty() ? folder.path() : in) {
        StructureData& d = data();
        d = StructureData();
        d.ProjectFolder = dir;
        d.MainName = "A01";
        d.ProjectTitle = "A01   三跨连续箱梁";
        fill_extension_table(d);
        write_steps(o);
    }
    std::string path(const std::string& ext) const { return dir + "/A01" + ext; }
    std::string file(const std::string& ext) const { return read_file(path(ext)); }
    void put(const std::string& ext, const std::vector<std::string>& lines) const { write_file(path(ext), records(lines)); }
    void put_bytes(const std::string& ext, const std::string& bytes) const { write_file(path(ext), bytes); }
    // The records of a written file, decoded.
    std::vector<std::string> lines(const std::string& ext) const {
        std::vector<std::string> out;
        std::string text = cp936::decode(file(ext));
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) out.push_back(text.substr(0, at));
        return out;
    }

    // The box parameters .0A4 as the box form writes them for the webs given, every plate value
    // 0; the gaps listed have no bottom slab.
    void put_box_parameters(int16_t webs, const std::vector<int>& open_gaps) const {
        put_parameters([&] {
            BoxLayout box;
            box.ng = webs;
            for (int gap : open_gaps) box.KOPEN(gap) = 1;
            write_0A4_head("BOX SECTION TYPE", 2, webs, 9);
            write_0A4_BOX_body(box, 9);
        });
    }

    files::TempFolder folder{"end_of_input"};
    std::string dir;

private:
    // .0A4 of the two section types as `write` prints it to file 9.
    void put_parameters(const std::function<void()>& write) const {
        put_bytes(".0A4", written(path(".0A4"), 9, [&] {
            data().NTS = 2;
            size_plate_arrays(2);
            write();
        }));
    }

    void write_steps(const BridgeOptions& o) {
        put_bytes(".0A1", source("girder_line/elevation/testdata/constant.0A1"));
        // One straight of 100 m.
        std::vector<std::string> radii = {"NQX:", " 1 ", "(QX(I),I=1,NQX):", " 3 ", "(Rsk(I),Skk(i),Lsk(i),I=1,NQX):",
                                          " 100 ", "(RR0(i),i=1,M+1):    "};
        for (const std::string& l : value_records(std::vector<std::string>(21, "999970.0000  "))) radii.push_back(l);
        put(".0A2", radii);
        const std::string& k = o.kind;
        const int gaps = k == "BOX" || k == "QAR" ? 3 : k == "HOL" ? 5 : 1;
        if (k == "BOX") {
            put(".0A3", section_laws(0));
            put_box_parameters(4, {2});
            put(".002", box_002());
        } else if (k == "PLA") {
            put(".0A3", section_laws(2));
            put_parameters([] {
                write_0A4_head(kSlab0A4Head, 2, 2, 9);
                write_0A4_PLAT(9);
            });
            put(".002", slab_002());
        } else if (k == "TTT") {
            put(".0A3", section_laws(1));
            put_parameters([] {
                size_t_plates(2);
                write_0A4_head("TTT SECTION TYPE", 2, 2, 9);
                write_0A4_TTT_body(1, 2, 9);
            });
            put(".002", t_002());
        } else if (k == "QAR") {
            put(".0A3", section_laws(4));
            for (const char* ext : {".0A4", ".04A", ".002"}) put_bytes(ext, source(std::string("arc_box/testdata/three_cells") + ext));
        } else {
            put(".0A3", section_laws(3));
            for (const char* ext : {".0A4", ".002"}) put_bytes(ext, source(std::string("hollow_slab/testdata/three_slabs_one_hole") + ext));
        }
        std::vector<std::string> diaphragms = {"NHG,NG:", zoned({" 7 ", " " + std::to_string(k == "HOL" ? 3 : gaps + 1) + " "})};
        for (int i = 1; i <= 7; ++i) {
            std::vector<std::string> values;
            for (int g = 1; g <= gaps; ++g) values.push_back(i % 2 ? ".5000  " : ".2500  ");
            for (const std::string& l : value_records(values)) diaphragms.push_back(l);
            if (k == "TTT") diaphragms.push_back(".3000  ");
        }
        if (k != "PLA") put(".0A5", diaphragms);
        put(".0A6", twenty_element_dead_load());
        const live_load::LiveLoad L = bridge_live_load(o.special_vehicle, o.deck_forces);
        put_bytes(".0A7", written(path(".0A7"), 9, [&] { live_load::write_0A7(vb::program_files(), 9, L); }));
        RealTable subside;
        subside.redim(0, 26, 0, 30);
        for (int i = 1; i <= 4; ++i) subside(i, 1) = 0.01 * i, subside(i, 2) = i == 2 ? 0.015 : 0;
        put_bytes(".0A8", written(path(".0A8"), 9, [&] {
            write_settlements(3, o.settlement_cases, subside, o.settlement_cases > 0, 9);
        }));
        put_bytes(".0A9", source(o.piers));
    }
};

}  // namespace qorvi::test
