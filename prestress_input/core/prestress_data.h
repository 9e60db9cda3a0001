// The values every form of dalmetorn shares: the project identity, the structure counts and
// node data, the design data of .0P1, the tendons, and the steel data of .0P9.
#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/forms/form.h"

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

// The design of a control of the forms: name, index (-1 outside an array), caption, place and
// size in twips, container.
forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top, float width,
                 float height, forms::Control* container = nullptr);

// Appends a line to the trace file when it is open; a trace that cannot be written is dropped.
void trace(const std::string& line);

}  // namespace dalmetorn
