// The end of structure input: the end button "结束" of the step menu. It reads the input files
// .0A1 to .0A9, writes the general data file .0AA, splits every node's section into girder
// I-shapes (.GRD), writes the effective flange widths (.Bm4) and the girder depths (.HA4),
// rewrites the bundle .000 and ends qorvi.
//
// When an input file is missing the user is asked whether to end all the same; a Yes writes
// only the files whose inputs were read, a No returns to the step menu. A file that cannot be
// read, or a section the split cannot take, is reported and the step menu stays open.
#pragma once

#include <string>

namespace qorvi {

inline constexpr const char* kEndTitle = "结构及使用荷载数据输入";
inline constexpr const char* kEndIncompleteMessage =
    "结构及使用荷载数据尚未输入完毕。\r\n\r\n如果现在结束输入，则不能生成计算所需的数据文件\r\n\r\n是否决定现在结束"
    "输入？\r\n\r\n";

// What the end of input has written; the files of the steps left out are not touched.
struct EndOfInputResult {
    bool ended = false;  // the program is to end (false: back at the step menu)
    bool general_data = false, slab_lines = false, flange_widths = false, girder_depths = false;
};

// Runs the end of input on the current project up to the bundle, without ending the program.
EndOfInputResult end_structure_input();

// The click handler of the end button: end_structure_input, then the end of the program when
// it says so.
void end_of_input_clicked();

}  // namespace qorvi
