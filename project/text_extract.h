// The extracts of the result text viewer: which lists the viewer offers for a kind of file,
// the project data the lists and the extracts need, and the extract itself: the lines of a
// result file that belong to one girder, section, pier or stage.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/textfile.h"

namespace project {

// Opens a project file (its name matched without regard to case) for Input # under the number.
// Throws vb::FileError when it is missing or cannot be opened.
void open_project_file(vb::TextFiles& files, const std::string& path, int number);

// The counts of the general data file .0AA: after its title, each the first item of its record.
// Throws vb::FileError when the file is missing or ends early.
struct GeneralCounts {
    int16_t M = 0, NS = 0, NSPAN = 0, NS_2 = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
};
GeneralCounts read_general_counts(const std::string& path);

// The project data of the viewer, read from .0AA, .LD1, .0A4 and .0P5.
struct ExtractProject {
    int16_t NS = 0;     // piers and abutments
    int16_t NS_2 = 0;   // supports as the analysis counts them
    int16_t NG = 0;     // girders
    std::vector<int16_t> sections;  // the computing sections of .LD1 (at most 200)
    std::vector<int16_t> girders;   // the girder list (at most 40)
    std::string section_kind;       // the first three letters of .0A4
    int16_t NSTAGE = 0;             // calculation stages (.0P5)
    int16_t KDECK = 0;              // the stage in which the deck dead load is installed
};

// Reads the project data of the project stem. A file that is missing or ends early leaves
// its part empty; `problems` gets one line for each such file.
ExtractProject read_extract_project(const std::string& stem, std::vector<std::string>& problems);

// The choice lists of the viewer.
enum class ChoiceList {
    None,
    Stage,      // "计算阶段": stages 1 to NSTAGE
    LateStage,  // "计算阶段": stages KDECK + 1 to NSTAGE (the service stages of a prestress run)
    Period,     // "计算时段": stages KDECK + 1 to NSTAGE
    Girder,     // "主梁": the entries of the girder list
    Section,    // "截面": the section numbers of .LD1
    Pier,       // "墩台号": 1 to NS
};

struct ViewerLayout {
    std::string title;                    // the title of the extract
    std::array<ChoiceList, 3> lists{};    // the lists of Combo1, Combo2 and Combo3
    bool at_once = false;                 // the extract is built when the viewer opens
};

// The layout for a kind code; nothing for a code the viewer does not know.
std::optional<ViewerLayout> viewer_layout(std::string_view kind, int16_t design_code);

// The label over a list and its entries.
std::string list_label(ChoiceList list);
std::vector<std::string> list_entries(ChoiceList list, const ExtractProject& project);

// The choices behind the lists: g the position of the chosen girder in the girder list (from 1)
// and G its number, s and S the same for the section, t the chosen stage or period, n the pier.
struct ExtractChoice {
    int32_t g = 0, G = 0, s = 0, S = 0, t = 0, n = 0;
};

// The extract of a result file (its records, decoded) for a kind and the choices.
std::vector<std::string> text_extract(std::string_view kind, const std::vector<std::string>& lines,
                                      const ExtractProject& project, const ExtractChoice& choice);

}  // namespace project
