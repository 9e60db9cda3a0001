#include "viewers/common/viewer.h"

#include <cmath>
#include <stdexcept>

#include "project/naming.h"
#include "project/project_list.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace viewers {
namespace {

// n values read through a buffer of the given kind, each stored as the nearest Integer.
template <class Buffer>
void read_rounded(int n, vb::Array<int16_t>& s, int file) {
    for (int i = 1; i <= n; ++i) {
        Buffer v = 0;
        vb::program_files().read(file, v);
        s(i) = vb::CInt(v);
    }
}

}  // namespace

std::string ViewerProject::file(std::string_view extension) const {
    return project::project_file(ProjectFolder, MainName, extension);
}

void fill_screen(forms::Form& form) {
    form.move(0, 0, forms::Screen::Width(), forms::Screen::Height());
}

ViewerProject open_project() {
    const std::string program_folder = forms::App::path();
    const project::StartProject start = project::start_project(program_folder);
    if (start.refusal) {
        forms::MsgBox(*start.refusal);
        forms::End();
    }
    for (const std::string& note : start.notes) forms::MsgBox(note);
    ViewerProject p{.MainName = start.entry.main_name,
                    .ProjectFolder = start.entry.folder,
                    .ProjectTitle = start.entry.title_record,
                    .ProgramFolder = program_folder};
    vb::TextFiles& files = vb::program_files();
    files.close(kTraceFile);
    try {
        files.open(project::join_path(p.ProjectFolder, "a.dat"), vb::OpenMode::Output, kTraceFile);
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
        forms::End();
    }
    return p;
}

ViewerProject common_start(forms::Form& form) {
    fill_screen(form);
    return open_project();
}

void trace(std::initializer_list<vb::PrintItem> items) { vb::program_files().print(kTraceFile, items); }

void read_file(const std::string& path, int file, const std::function<void()>& read) {
    vb::TextFiles& files = vb::program_files();
    files.open(files::find_file(files::native_path(path)).value_or(path), vb::OpenMode::Input, file);
    try {
        read();
    } catch (...) {
        files.close(file);
        throw;
    }
    files.close(file);
}

bool file_exists(std::string_view path) noexcept {
    try {
        return files::find_file(files::native_path(path)).has_value();
    } catch (...) {
        return false;
    }
}

double first_item(std::string_view line) {
    return project::leading_numbers(line, 1).front();
}

double read_first_item(int file) { return first_item(vb::program_files().line_input(file)); }

bool find_line(int file, std::string_view heading, int chars) {
    vb::TextFiles& files = vb::program_files();
    const std::string wanted = chars > 0 ? vb::Left(heading, chars) : std::string(heading);
    while (!files.eof(file)) {
        const std::string line = vb::Trim(files.line_input(file));
        if ((chars > 0 ? vb::Left(line, chars) : line) == wanted) return true;
    }
    return false;
}

void skip_lines(int file, int n) {
    vb::TextFiles& files = vb::program_files();
    for (int i = 0; i < n && !files.eof(file); ++i) files.line_input(file);
}

void read_real10(int n, vb::Array<float>& s, int file) {
    for (int i = 1; i <= n; ++i) vb::program_files().read(file, s(i));
}

void read_int10(int n, vb::Array<int16_t>& s, int file) { read_rounded<float>(n, s, file); }

void read_double10(int n, vb::Array<double>& s, int file) {
    for (int i = 1; i <= n; ++i) vb::program_files().read(file, s(i));
}

void read_int10_double(int n, vb::Array<int16_t>& s, int file) { read_rounded<double>(n, s, file); }

void input_real(std::string& text, int16_t& count, vb::Array<double>& values, vb::IllegalWording wording) {
    // Trimmed, line breaks as blanks, trimmed again, one blank appended: the text the caller
    // keeps, whether it is taken or refused.
    std::string t = vb::Trim(text);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    text = vb::RTrim(t) + " ";
    const vb::NumberList list = vb::parse_number_list(
        text, {.wording = wording, .empty_first_item = true, .capacity = values.ubound() < 1 ? 0 : values.ubound()});
    if (!list.error.empty()) {
        forms::MsgBox(list.error);
        return;
    }
    count = static_cast<int16_t>(list.values.size());
    for (size_t i = 0; i < list.values.size(); ++i) values(static_cast<int>(i) + 1) = list.values[i];
}

double scale_span(double max, double min) {
    const double span = std::abs(min) >= max ? std::abs(min) : max;
    return span == 0 ? 1 : span;
}

NodeWindow node_window(int i, const vb::Array<double>& XNODE, const vb::Array<float>& LL, int M, double XSCALE,
                       double X0) {
    const double before = LL(i == 1 ? 1 : i - 1), after = LL(i == M + 1 ? M : i);
    return {static_cast<float>((XNODE(i) - before / 2) * XSCALE + X0), static_cast<float>((XNODE(i) + after / 2) * XSCALE + X0)};
}

bool report_failure(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
    } catch (const vb::OverflowError& e) {
        forms::MsgBox(e.what());
    } catch (const std::out_of_range& e) {
        forms::MsgBox(e.what());
    }
    return false;
}

}  // namespace viewers
