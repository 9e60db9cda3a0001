// The structure data of qorvi: one program-wide set of project data shared by the step menu,
// every input form and the shared procedures. Forms read their project files into it when they
// open and write their files from it when the user confirms; nothing of it is saved by itself.
//
// Kinds: integer = int16_t, real = double, text = std::string (UTF-8). Arrays are qorvi::Array
// with the bounds the forms give them when the counts become known; the arrays of fixed size
// (InputValues 1..200, NODEHG and BHG 0..100, the special vehicle, temperature curve and
// settlement tables) have their bounds from the start. Everything starts as zero or empty.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/vb_array.h"

namespace qorvi {

template <class T, int Rank = 1>
using Array = vb::Array<T, Rank>;

using RealArray = Array<double>;
using IntArray = Array<int16_t>;
using RealTable = Array<double, 2>;
using IntTable = Array<int16_t, 2>;

// Number of entries of the extension table.
constexpr int kExtensionCount = 19;

struct StructureData {
    StructureData();

    // Project and run data (set by the step menu when the program starts).
    std::string ProgramFolder;   // the program's own folder; only used to find GuestTitle
    std::string MainName;        // main name of the current project
    std::string ProjectFolder;   // folder of the current project
    std::string ProjectTitle;    // the whole title record of entry 1 of GuestTitle
    Array<std::string> EXT;      // the extension table, 1..19 (filled from the start)
    std::string DirResult;       // result of the latest file-existence test (name, or empty)
    std::string SECTION;         // section-kind code: four letters or their first three
    int16_t DesignCode = 0;      // 0 = "JTJ 023-85", 1 = "JTG D62-2004"
    int16_t KS = 0;              // section type on show in a section form
    RealArray InputValues;       // buffer of the number-list parser; each form sizes it
    Array<int16_t> LoopIJ;       // two counters some forms loop with (1..2)
    int16_t ISUBJECT = 0;        // page of the section law form

    // Girder line.
    int16_t M = 0;               // elements; nodes 1..M+1
    int16_t NSPAN = 0;           // spans; supports 1..NSPAN+1
    int16_t NHG = 0;             // diaphragms
    RealArray Span;              // span lengths (m)
    RealArray LL;                // element arc lengths (m)
    RealArray HH;                // girder depth at each node (m)
    RealArray XNODE;             // node abscissae (m; the elevation drawings leave them scaled)
    RealArray RR0;               // plan radius at each node (999970 for a straight)
    IntArray NODEHG;             // node of each diaphragm
    RealArray BHG;               // thickness of each diaphragm (m)
    IntArray nmhg;               // mid-span diaphragms per span
    RealTable bmhg;              // thickness of mid-span diaphragm (span, i)
    IntTable smhg;               // position option of mid-span diaphragm (span, i)
    IntTable nodemhg;            // node of mid-span diaphragm (span, i)
    IntArray isup;               // node of each support

    // Section layout: per section type 1..NTS unless said otherwise.
    int16_t NTS = 0;             // section types
    IntArray KTS;                // section type of each node 1..M+1
    int16_t NG = 0;              // main girders (webs) across the section
    RealArray HHS, BILS, BIRS, IILS, IIRS, XBLS, XBRS, BLXS, BRXS, DHTS, DHBS, WFBS, HMTS, BMTS;
    double DKMAX = 0;            // largest deck width (m)

    // Diaphragms across the section and section outlines.
    RealTable THG, HHG;          // net thickness and lower-edge height, gap x diaphragm
    IntArray GapFlag;            // 1 open gap, 0 closed cell or hole
    int16_t nhol = 0;            // holes per slab of the hollow slab
    Array<double, 3> xbox, ybox; // inner-contour points (point, cell, type)
    RealArray XT, YT, XB, YB;    // top and bottom slab centre lines of the last .002 block
    IntArray BOX;                // cell flags between neighbouring girders
    int16_t InnerContourCount = 0;

    // Box, T-beam and solid-slab plates, (item, section type).
    RealTable T1, T2, TW, XWW, HWW, BMTJ, HMTJ, LXH, LXB, RXH, RXB;
    double TBJY1 = 0, THJY1 = 0, TBJY2 = 0, THJY2 = 0, BBJY = 0, BHJY = 0;  // haunches
    double BXF = 0, HXF = 0, BHXF = 0, TWMIN = 0;                           // exposed web
    int16_t Mati = 0;
    // Precast T-beam flanges (girder 1, girder NG, middle girders) and precast edges.
    double HL11 = 0, HL21 = 0, HL31 = 0, BL11 = 0, BL21 = 0, HR11 = 0, HR21 = 0, HR31 = 0,
           BR11 = 0, BR21 = 0;
    double HL12 = 0, HL22 = 0, HL32 = 0, BL12 = 0, BL22 = 0, HR12 = 0, HR22 = 0, HR32 = 0,
           BR12 = 0, BR22 = 0;
    double H10 = 0, H20 = 0, H30 = 0, B10 = 0, B20 = 0;
    double BL_cast1 = 0, BR_cast1 = 0, BL_cast2 = 0, BR_cast2 = 0, B_cast0 = 0;

    // Arc-bottom box.
    double H0arc = 0, H1arc = 0, B1arc = 0, r1arc = 0, H2arc = 0, B2arc = 0, r2arc = 0,
           H2arc_ks = 0, B2arc_ks = 0, B2H2arc = 0;  // H2 and B2 of the type built last, B2/H2
    RealArray x01arc, y01arc, x02arc, y02arc;
    RealTable XXarc, YYarc;      // (1..42, type)
    IntTable N_XY_qarc;          // (cell, type)
    Array<double, 3> X_qarc, Y_qarc;  // (point 1..40, cell, type)

    // Loads.
    int16_t LD1 = 0, LD2 = 0, LD3 = 0, KQI = 0;
    double QREN = 0, Importance = 0, LD1_zd = 0, VEL = 0, TCON = 0, THEIGHT = 0, TLOW = 0,
           WIND = 0, AH = 0;
    int16_t TempModel = 0;
    IntArray TempCurvePoints, TempLowerPoints;
    RealTable TempCurveSpacing, TempCurveValue, TempLowerSpacing, TempLowerValue;
    RealArray HL, H0, HR, XP5, XP6;  // per node
    int16_t NP = 0;
    RealTable PLOAD;             // deck forces (force, 1..3)
    int16_t ksubside = 0;
    RealTable subside;           // (support, case)
    int16_t WagonAxles = 0, WagonWheels = 0;
    RealArray WagonAxleSpacing, WagonAxleLoad, WagonWheelSpacing;
    bool LiveLoadFileRead = false;

    // Piers and bearings, per support.
    int16_t kp = 0;              // support shown by the pier form
    IntArray PILETYPE;
    RealTable PILEDATA;          // (support, 1..11)
    RealTable PILE78CC;          // (support, 1..12)
    Array<int16_t, 3> PILE_BERING_78;
    IntArray BERINGTYPE, BERINGNUMBER;
    IntTable BERINGSECTION;
    RealTable BERINGECCENT;
    Array<int16_t, 3> BERINGSLIDE;
    RealTable BERINGABH;         // (support, 1..3)
    RealArray Edun;
    int16_t MC = 0;              // concrete grade of the pier bodies
    double MaxPierHeight = 0, HHMAX = 0;
    bool PierFileFound = false;  // the pier file existed when the pier form was loaded
    int16_t PierFileSupports = 0;  // the supports that file held
};

// The one set of the program.
StructureData& data();

// The structure data as it stands when this is made, put back when it goes: for readers that
// fill the structure data only to check or take apart a file.
class DataPutBack {
public:
    DataPutBack() : kept_(data()) {}
    ~DataPutBack() { data() = kept_; }
    DataPutBack(const DataPutBack&) = delete;
    DataPutBack& operator=(const DataPutBack&) = delete;

private:
    const StructureData kept_;
};

// Fills EXT(1..19) with the extension table, in the order of the bundle.
void fill_extension_table(StructureData& d);

// ProjectFolder, a separator, MainName and the extension (".0A1").
std::string project_file(std::string_view extension);

// Existence test of a file, its name compared without regard to case: sets DirResult to the
// file's name (empty when missing) and returns whether it exists.
bool file_found(std::string_view path);

// Opens the elevation file .0A1 of the current project for input under the file number and
// reads its counts NSPAN, M and NHG, once check_0A1 has read the file whole. Throws
// vb::FileError when the file is missing or is not as the elevation form writes it (the file
// then closed).
// Returns the length of the girder line, the sum of its spans (m).
double open_elevation_counts(int file);
// The message for an elevation file that cannot serve the form that reads it.
std::string elevation_unusable(const std::string& reason);

// The step files of the project as this program last saw them. Another qorvi on the same
// project may save a step while a window of this one is open: the window's data then rest on
// files that are no longer there, and saving them would undo what the other saved. The step
// menu notes the files when the program starts and when a step window opens with no other
// input window standing open; every write through write_replacing first makes sure that no
// step file has changed since (else it writes nothing and gives the reason, naming the file),
// and notes the file it wrote.
void note_step_files();
// After this program wrote or removed the file of the path otherwise: the step file it is (if it
// is one) noted as it is now.
void note_own_change(const std::string& path);
// The reason to write nothing when a step file is no longer as this program last saw it;
// nothing when every one is (or no file was noted yet).
std::optional<std::string> step_file_changed_elsewhere();

// Writes a project file whole: `write` prints the records to the file number, open for output
// while it runs, and the file replaces the former one only when every record is written.
// Returns the reason when the file could not be written, or when a step file was changed by
// another program since this one saw it (step_file_changed_elsewhere); the former file then
// stays as it was.
std::optional<std::string> write_replacing(const std::string& path, int file, const std::function<void()>& write);
// The same, but a file that would come out with the bytes it holds already is left untouched,
// its time too: a form left as it was loaded writes nothing.
std::optional<std::string> write_if_changed(const std::string& path, int file, const std::function<void()>& write);

// Sizes the plate and cantilever arrays of the structure data for section types 1..NTS, all
// values 0: T1 (1..21), T2 (1..19), TW (1..20), XWW (1..19), HWW (1..20), LXH and RXH (1..3),
// LXB and RXB (1..2).
void size_plate_arrays(int16_t NTS);

// The first three letters of SECTION (fewer when it is shorter).
std::string section_kind();
// Whether the first three letters of SECTION are the given kind ("BOX", "TTT", "PLA",
// "HOL", "QAR"). An empty SECTION matches nothing.
bool section_is(std::string_view kind3);

}  // namespace qorvi

namespace qorvi {

// A cantilever width as XBLS and XBRS keep it: an entered 0 becomes 0.01 m.
double stored_cantilever_width(double entered);

}  // namespace qorvi
