// What every result plot viewer shares: the start of its window on the current project, the
// trace file "a.dat", the file test, the record readers and the number-list parser.
//
// A viewer reads its files through vb::program_files() by number, as a program with forms
// does: GuestTitle as file 1 (closed at once), the trace file as file 33 (open while the
// program runs), project and result files under the numbers each viewer names. A file that is
// missing or ends too early makes the readers throw vb::FileError with a message that can be
// shown as it stands; report_failure() turns that into a message box, so a viewer handler
// never reads past a file or an array.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"
#include "runtime/text/textfile.h"
#include "runtime/text/vb_array.h"

namespace viewers {

inline constexpr int kGuestTitleFile = 1;
inline constexpr int kTraceFile = 33;

// The current project, entry 1 of GuestTitle.
struct ViewerProject {
    std::string MainName;        // the file stem of every project file
    std::string ProjectFolder;
    std::string ProjectTitle;    // the entry's second line: main name padded to six columns, title
    std::string ProgramFolder;

    // ProjectFolder, separator, MainName and the extension with its point.
    std::string file(std::string_view extension) const;
};

// The window over the whole screen: left 0, top 0, the screen's width and height.
void fill_screen(forms::Form& form);

// Entry 1 of GuestTitle in the program folder, and the trace file "a.dat" created anew in its
// project folder as file 33. Without a usable project (no list, no entry, a missing folder)
// the reason is shown in a message box and the program ends.
ViewerProject open_project();

// The common start of a viewer's load: fill_screen, then open_project.
ViewerProject common_start(forms::Form& form);

// One line of the trace file, written as Print # writes its items: texts as they are,
// numbers in print form (a sign place before, one blank after), nothing between the items.
void trace(std::initializer_list<vb::PrintItem> items);
// Numbers of entries 1..n, five to a line, each in print form; the last line is ended.
template <class T>
void trace_list(const vb::Array<T>& values, int n) {
    vb::TextFiles& files = vb::program_files();
    for (int i = 1; i <= n; ++i) {
        files.print(kTraceFile, {values(i), vb::join});
        if (i % 5 == 0) files.print(kTraceFile);
    }
    files.print(kTraceFile);
}

// Opens the file at `path` for reading under the number `file`, runs `read` and closes the
// file, also when `read` throws.
void read_file(const std::string& path, int file, const std::function<void()>& read);

// True when the path names an ordinary file (its name matched without regard to case);
// false for a folder, a missing file or a path that cannot be looked up. Never throws.
bool file_exists(std::string_view path) noexcept;

// The first item of a line read as a number, the rest of the line passed over (Input # of a
// number followed by its label). A line without a leading number gives 0.
double first_item(std::string_view line);
// Reads the next line of the open file and gives its first item.
double read_first_item(int file);

// Reads lines of the open file until one whose text, blanks removed at both ends, begins with
// the first `chars` characters of `heading` (chars 0: the whole line equals the heading).
// True when found, the file then positioned after that line; false at the end of the file.
bool find_line(int file, std::string_view heading, int chars = 0);
// Passes over n lines; stops at the end of the file.
void skip_lines(int file, int n);

// The record readers: n values of the open file into entries 1..n, wherever the values stand
// (blanks, commas and line ends separate them); n <= 0 reads nothing. Each value passes
// through a Single, as the launcher's readers do (about seven significant digits);
// read_int10 stores it rounded to the nearest Integer (halves to the even one).
void read_real10(int n, vb::Array<float>& s, int file);
void read_int10(int n, vb::Array<int16_t>& s, int file);
// The readers that keep every digit the file gives: read_double10, and the pair of the stress
// viewer, whose buffer is a Double.
void read_double10(int n, vb::Array<double>& s, int file);
void read_int10_double(int n, vb::Array<int16_t>& s, int file);

// input_real: one text of numbers (blanks or commas between, n*v for n copies) into entries
// 1..count of `values`. The text is trimmed, its line breaks become blanks and one blank is
// appended. A refused text shows its message and leaves count and values unchanged. The
// wording of the illegal-character message is the viewer's: with the character's code
// (trelvimoskand) or without it (plexorvandigutem).
void input_real(std::string& text, int16_t& count, vb::Array<double>& values, vb::IllegalWording wording);

// The magnitude a vertical scale spans: the larger of max and |min|. A quantity that is zero
// everywhere (the torque of a straight bridge) spans one unit, so no scale divides by zero.
double scale_span(double max, double min);

// The stretch of a drawing's x that belongs to node i of a girder drawn at x = metres * XSCALE
// + X0: from half the element before the node to half the element after it (an end node takes
// its one element on both sides), each edge taken as a Single. XNODE(1..M+1), LL(1..M).
struct NodeWindow {
    float left = 0, right = 0;
    bool holds(float x) const { return left <= x && x <= right; }
};
NodeWindow node_window(int i, const vb::Array<double>& XNODE, const vb::Array<float>& LL, int M, double XSCALE,
                       double X0);

// Runs a viewer's step and shows, in a message box, why it could not go on when a file is
// missing, ends too early or holds what is not a number, or a count does not fit its table.
// True when the step ran to its end.
bool report_failure(const std::function<void()>& step);

}  // namespace viewers
