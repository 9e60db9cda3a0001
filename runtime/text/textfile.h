// Text files by file number, as the interactive programs use them: a program keeps one table
// of open files (program_files()), opens a file under a number for Output (replace), Append
// or Input, writes with Print # and Write #, reads with Input # and Line Input, tests EOF
// and closes.
//
// A file that holds the user's data and is written whole (bundles, step files) is opened for
// Replace: Output whose records are kept until Close, which puts them in place in one atomic
// replace (files::replace_file). A failure leaves the old file as it was, and a file never
// closed (the writer gave up) is not written at all.
//
// On disk every file is code page 936 with records ended by CR LF; a reader also accepts LF.
// In memory every text is UTF-8. A record with bytes that are not code page 936, or a text
// that code page 936 cannot hold, is an error, never a silent loss.
//
// Every failure is a vb::FileError whose message can be shown to the user as it stands
// ("文件未找到：/p/A01.0A1", "输入超出文件尾：...").
//
// Print # transcribes item by item; items written one after the other are VB's ";",
// vb::zone is its ",":
//     Print #1, a; b, "text"; c       files.print(1, {a, b, vb::zone, "text", c});
//     Print #1, x;                    files.print(1, {x, vb::join});    // record stays open
//     Print #1, Format(v, "#.0"),     files.print(1, {vb::Format(v, "#.0"), vb::zone});
//     Print #1,                       files.print(1);                   // ends the record
// A number item is written in print form (numbers.h: print_number, " 9 ", "-.5 "), with
// digits of its own kind (pass a float for a Single). vb::zone fills blanks up to the next
// print zone: zones are 14 columns wide (columns 1, 15, 29, ...); the following item starts
// at the first zone start after the end of the previous one, so an item that reaches past a
// zone start pushes it one zone further, and a zone step after a zone step skips a zone. Columns are
// counted in bytes of the code-page-936 record, so a Chinese character takes two columns
// as it does in the file.
//
// Input # reads items from the current position: leading blanks are skipped; a number ends
// at a blank, a comma or the record end; a text ends at a comma or the record end (blanks
// inside and behind it are kept); a quoted text runs to its closing quote. After an item the
// blanks behind it and one comma or the record end are taken too, so reading goes on across
// records. An empty item (an empty record, or nothing before a comma) reads as 0 or "".
// A number followed by text ("3   ---- 截面类型号") reads as the number and, into a text
// variable, the rest of the record. Reading a number from a text that is not a number is an
// error ("类型不匹配"), and so is a value outside the variable's kind ("溢出").
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A close_together that failed and could not give every file back what it held: the names
// under which contents stayed (files::ReplaceError::not_restored).
class PartlyReplacedError : public FileError {
public:
    PartlyReplacedError(const std::string& what, std::vector<std::string> not_restored)
        : FileError(what), not_restored_(std::move(not_restored)) {}
    const std::vector<std::string>& not_restored() const { return not_restored_; }

private:
    std::vector<std::string> not_restored_;
};

enum class OpenMode { Output, Append, Input, Replace };

// The separators of Print # and Write #.
enum class Separator {
    zone,  // "," : go on at the next print zone
    join,  // ";" : nothing between; at the end of a list it keeps the record open
};
inline constexpr Separator zone = Separator::zone;
inline constexpr Separator join = Separator::join;

// One item of Print # / Write #: a number of one of the kinds, a text or a separator.
class PrintItem {
public:
    PrintItem(double value);
    PrintItem(float value);
    PrintItem(int32_t value);  // also Integer (int16_t)
    PrintItem(const char* text);
    PrintItem(std::string_view text);
    PrintItem(const std::string& text);
    PrintItem(Separator separator);

private:
    friend class TextFiles;
    enum class Kind { number, text, zone, join };
    Kind kind_;
    std::string printed_;  // the Print # form
    std::string written_;  // the Write # form
};

class TextFiles {
public:
    TextFiles();
    ~TextFiles();  // closes every open file
    TextFiles(const TextFiles&) = delete;
    TextFiles& operator=(const TextFiles&) = delete;

    // Open #number (1..511). Output empties or creates the file, Append creates it when
    // missing and writes after its end, Input needs an existing, readable file, Replace
    // writes the file whole at Close.
    void open(const std::filesystem::path& path, OpenMode mode, int number);
    // Close #number (a number that is not open is ignored, as VB does). Throws FileError when
    // the records cannot be written; the file is closed all the same.
    void close(int number);
    // Closes #number without writing what a Replace file holds (the writer gave up); other
    // files close as with Close. Never throws.
    void drop(int number) noexcept;
    // Closes several Replace files as one (files::replace_files): all are put in place, or
    // none, and every one of them is closed either way. A failure throws FileError, or
    // PartlyReplacedError when a file could not be given back what it held.
    void close_together(std::initializer_list<int> numbers);
    // Close with no number: every open file.
    void close_all();

    // Print #number, items: see above. The record ends unless the last item is a separator.
    void print(int number, std::initializer_list<PrintItem> items = {});
    // Write #number, items: texts in double quotes, numbers in plain form (CStr), separated
    // by commas; the record always ends. Separators in the list are ignored.
    void write(int number, std::initializer_list<PrintItem> items = {});

    // Input #number, v1, v2, ...: each variable a double, float, int16_t, int32_t or
    // std::string, read in order.
    template <class... Vars>
    void input(int number, Vars&... vars) {
        (read(number, vars), ...);
    }
    // Line Input #number: the rest of the current record, without its end.
    std::string line_input(int number);
    // EOF(number): true when nothing is left to read.
    bool eof(int number);
    // The number (from 1) of the record of the input file read last or being read; 0 before
    // the first.
    long record_number(int number);

    void read(int number, double& value);
    void read(int number, float& value);
    void read(int number, int16_t& value);
    void read(int number, int32_t& value);
    void read(int number, std::string& value);

private:
    class File;
    File& output_file(int number);
    File& input_file(int number);
    template <class T, class Convert>
    T read_number(int number, const char* kind, Convert convert);

    std::map<int, std::unique_ptr<File>> files_;
};

// The table of open files of this program.
TextFiles& program_files();

// Why the bytes are no text file of code page 936: they begin with a byte-order mark, hold a NUL
// byte or bytes that are no code page 936 (the record named), or, when `longest` is given, a
// record longer than that many bytes. Empty when they are one. An Input open refuses such a
// file ("文件 ... 无法使用：" and the reason), so that no reader takes it for another text.
std::string text_fault(std::string_view bytes, std::size_t longest = 0);

}  // namespace vb
