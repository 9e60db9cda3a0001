// The values every form of dalmetorn shares: the project identity, the structure counts and
// node data, the design data of .0P1, the tendons, and the steel data of .0P9.
#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/text/number_list.h"

#include "prestress_input/core/design_data.h"
#include "prestress_input/core/steel_data.h"
#include "prestress_input/core/tendon_data.h"
#include "runtime/text/vb_array.h"

namespace dalmetorn {

// File number of the trace file "p.dat", open for output while the program runs.
constexpr int kTraceFile = 34;

struct PrestressData {
    // Project identity, set once by the start form.
    std::string ProgramFolder, MainName, ProjectTitle, ProjectFolder;

    // Structure (from .0AA and .0A4).
    int16_t M = 0, NS = 0, NS_2 = 0, NTS = 0, NG = 0;
    vb::Array<int16_t> isup, KTS;
    vb::Array<double> LL, XNODE, RR0;   // RR0: plan radius of the road centre line per node
    std::string SECTION;
    int16_t NG_TRUE = 0, nhol = 0, hol_mid = 0;
    vb::Array<int16_t> G_NUMBER;
    vb::Array<double, 2> HGIRDER;        // (section type, girder)
    vb::Array<int16_t, 2> NTENREQ;       // (element, girder)

    int16_t MBCG = 0;
    DesignData design;
    TendonData tendons;

    int16_t P9_READ = 0;
    SteelData steel;
};

PrestressData& data();

// The project file with the extension (".0P1"), of the program's project or of `d`'s.
std::string project_file(std::string_view extension);
std::string project_file(const PrestressData& d, std::string_view extension);

// The records of a project file as text, or nothing when it is missing or cannot be read.
std::optional<std::vector<std::string>> project_records(std::string_view extension);
std::optional<std::vector<std::string>> project_records(const PrestressData& d, std::string_view extension);

// The records of a step file as text, nothing when it is missing. A file that is there but is
// no text of the project (project::read_text_file) throws vb::FileError with the message of
// damaged_file_message naming the file.
std::optional<std::vector<std::string>> step_file_records(const PrestressData& d, std::string_view extension);

// The message of a step file that cannot be used: the file's kind and path, "无法使用" and the
// reason (".0P1", ".02P", ".05P", ".0P9").
std::string damaged_file_message(std::string_view extension, std::string_view reason);

// The legend of a record: its text from the first item that is not a number on, the items
// joined by single blanks ("17.50    -2.10  混凝土的许可压应力" gives "混凝土的许可压应力").
std::string record_legend(std::string_view record);

// Whether the records lines first..last (from 1, up to the records there are) stand where the
// program writes them: the first one whose legend differs from the legend of the record the
// program writes there (`written`), as the reason to refuse the file; nothing when all agree.
// A record dropped, added or moved shifts every later legend.
std::optional<std::string> misplaced_record(const std::vector<std::string>& records,
                                            const std::vector<std::string>& written, size_t first, size_t last);

// A choice or count on record `line` (from 1) that the forms offer only as a whole number from
// low to high: nothing when it is one, else the reason to refuse the file, naming the line and
// the value's `name`.
std::optional<std::string> choice_outside(const std::vector<std::string>& records, size_t line, std::string_view name,
                                          int low, int high);

// The first `count` items of record `line` (from 1) as numbers into `values`: nothing when each
// is a number written whole ("2q0" is none, and no legend is taken for a missing value), else
// the reason to refuse the file, naming the line.
std::optional<std::string> record_values(const std::vector<std::string>& records, size_t line, size_t count,
                                         std::vector<double>& values);

// Item `item` (from 0) of record `line` as a number within the range the form's box holds it to
// (whole when the range is): nothing when it is one, else the reason, naming the line, the
// range's name and the range.
std::optional<std::string> value_outside(const std::vector<std::string>& records, size_t line, size_t item,
                                         const vb::NumberBounds& range);

// The structure files a form read the girder from, as it read them (the bytes by extension, a
// missing file empty), and the prestress input files its editor works with. The structure
// input may end while the form is open, and another copy of this program may save the same
// project: before the form writes, require_unchanged makes sure that it does not write its
// view of the old structure, or of prestress data saved since, over the files that hold the
// new ones.
struct StructureStamp {
    std::vector<std::pair<std::string, std::string>> files;     // structure files
    std::vector<std::pair<std::string, std::string>> inputs;    // prestress input files
};
// The prestress input files that both editors watch: the tendons, the stages, the design and
// the steel data.
inline const std::vector<std::string> kWatchedInputFiles = {".02P", ".05P", ".0P1", ".0P9"};
StructureStamp structure_stamp(const PrestressData& d, const std::vector<std::string>& extensions,
                               const std::vector<std::string>& inputs = kWatchedInputFiles);
// After the form saved its own file: the stamp takes the file as written.
void restamp(const PrestressData& d, StructureStamp& stamp, const std::string& extension);

// Throws vb::FileError naming the first file of `stamp` that is no longer as it was read: the
// `data` ("钢索数据") of the `input` ("钢索输入") were entered on the old structure, or on
// prestress data another run has saved since, and their `file` ("钢索数据文件") is not written.
void require_unchanged(const PrestressData& d, const StructureStamp& stamp, const std::string& data,
                       const std::string& file, const std::string& input);
// The same check for a form about to save: false, after the message, when a file of `stamp`
// changed since the form read it.
bool save_allowed(const PrestressData& d, const StructureStamp& stamp, const std::string& data, const std::string& file,
                  const std::string& input);

// The design of a control of the forms: name, index (-1 outside an array), caption, place and
// size in twips, container.
forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top, float width,
                 float height, forms::Control* container = nullptr);

// Appends a line to the trace file when it is open; a trace that cannot be written is dropped.
void trace(const std::string& line);

}  // namespace dalmetorn
