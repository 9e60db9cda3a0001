#include "engines/shared/frame.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "project/naming.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace engine {

namespace {
constexpr int kGuestUnit = 99;

// The log records that say which end marks of the run before a failed run has removed.
std::vector<std::string>& dropped_notes() {
    static std::vector<std::string> notes;
    return notes;
}

// The failure a test planned for the run (none in the programs of the suite).
FailurePlan& failure_plan() {
    static FailurePlan plan;
    return plan;
}

// The unit for MAIN_NAME's messages: the log once it is open, else the console.
int message_unit() { return ftn::is_open(kLogUnit) ? kLogUnit : ftn::kConsole; }

// The folder as an 80-byte field with "/" for every backslash.
std::string folder_field(const std::string& folder) {
    std::string dir = folder;
    for (char& c : dir)
        if (c == '\\') c = '/';
    return ftn::pad(dir, project::kFolderField);
}

// K of MAIN_NAME: the column of the last non-blank byte among the first 72 (one beyond the
// longest folder), 73 when all are blank.
int32_t last_column(const std::string& field) {
    constexpr std::size_t kScanned = project::kLongestFolder + 1;
    const auto used = static_cast<int32_t>(ftn::width(ftn::trim(ftn::bytes(field, 1, kScanned))));
    return used == 0 ? static_cast<int32_t>(kScanned) + 1 : used;
}
}  // namespace

namespace {

// Entry 1 of GuestTitle as every program of the suite reads it (project::start_project: each
// record whole), the engine's fields cut from it, with the reason why no program may work on
// it: none that can be read, a main name that is not 1 to 4 letters or digits (it would be a
// wildcard in the file names), a folder that is not a full path, holds a comma, a quote, a
// control character or blanks at its ends, or does not exist. Such an entry ends the engine
// with status 1 without the stop line, the reason on the console and, where the folder can
// hold it, in the log; no other file is touched.
struct Guest {
    GuestEntry entry;
    std::optional<std::string> refusal;
    bool folder_usable = false;   // the folder can hold the log that says so
    bool too_deep = false;        // refused only for a folder too long for the file names
    std::vector<std::string> notes;   // what the opening set aside, for the log
};

Guest guest_title() {
    // A missing list is the run-time error of an OLD open.
    if (!files::find_file("GuestTitle")) ftn::open(kGuestUnit, "GuestTitle", ftn::Status::Old);
    const project::StartProject start = project::start_project(".");
    Guest g;
    const project::ProjectEntry& e = start.entry;
    const std::string title = ftn::pad(e.title_record, 38);
    g.entry = {ftn::pad(e.main_name, 4), ftn::bytes(title, 1, 6), ftn::bytes(title, 7, 38), ftn::pad(e.folder, 80)};
    g.refusal = start.refusal;
    g.notes = start.notes;
    g.folder_usable = !e.folder.empty() && !project::folder_form_refusal(e.folder) && files::folder_exists(e.folder) &&
                      ftn::width(e.folder) <= project::kFolderField;
    g.too_deep = g.folder_usable && project::valid_main_name(e.main_name) && project::folder_refusal(e.folder);
    return g;
}

// A message of the start (the refusal of a project, or what its opening set aside), line by
// line, on a unit.
void write_lines(int unit, const std::string& text) {
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        ftn::write(unit, "(A)", text.substr(from, end - from));
        from = end + 2;
    }
}

}  // namespace

GuestEntry read_guest_title() {
    Guest g = guest_title();
    if (g.refusal) {
        write_lines(ftn::kConsole, *g.refusal);
        ftn::stop(1);
    }
    return g.entry;
}

void MAIN_NAME(const std::string& folder, const std::string& name, std::string& path, int32_t& LEN) {
    // Byte columns of the code-page-936 field. A backslash (one byte in both code pages, never
    // part of a UTF-8 sequence) is taken as the platform separator.
    const std::string field = folder_field(folder);
    int32_t K = last_column(field);
    if (K > static_cast<int32_t>(project::kLongestFolder)) {
        int unit = message_unit();
        ftn::write_list(unit, " DIR=", ftn::pad(folder, 80));
        ftn::write_list(unit, " K=", K);
        ftn::write_list(unit, "所选择的文件夹所在层次太深，路径总长超过76字符");
        ftn::write_list(unit, "建议重新选择层次较浅的文件夹");
        ftn::stop(1);
    }
    path = ftn::bytes(field, 1, static_cast<std::size_t>(K));
    if (ftn::bytes(field, static_cast<std::size_t>(K), static_cast<std::size_t>(K)) != "/") {
        path += '/';
        ++K;
    }

    const std::string name_field = ftn::pad(name, 4);
    const std::size_t K1 = name_field.find_first_not_of(' ');
    int32_t L = 0;
    if (K1 == std::string::npos) {
        ftn::write_list(message_unit(), " 所选择的文件主名为空！");
        ftn::write_list(message_unit(), " 请重新输入文件主名");
    } else {
        const std::string main = name_field.substr(K1, name_field.find_last_not_of(' ') - K1 + 1);
        L = static_cast<int32_t>(ftn::width(main));
        path += main;
    }
    LEN = K + L;
}

void FNAME(const std::string& path, int32_t LEN, const std::string& extension, std::string& full) {
    full = ftn::bytes(path, 1, static_cast<std::size_t>(LEN)) + ftn::pad(extension, 4);
}

std::string Project::file(const std::string& extension) const {
    std::string full;
    FNAME(path, LEN, extension, full);
    return full;
}

Project start(std::string_view stem) {
    Project p;
    Guest guest = guest_title();
    if (guest.refusal) {
        // No file of the project is touched; the log, where the folder can hold it, says why
        // (the launcher waits for it). A folder too long for the project file names is refused
        // by MAIN_NAME in its own words.
        if (guest.folder_usable) {
            p.log_name = project::join_path(ftn::trim(guest.entry.folder), ftn::trim(std::string(stem)) + ".DAT");
            ftn::open(kLogUnit, p.log_name, ftn::Status::Replace);
            if (guest.too_deep) MAIN_NAME(guest.entry.folder, guest.entry.main_name, p.path, p.LEN);
            write_lines(kLogUnit, *guest.refusal);
        }
        write_lines(ftn::kConsole, *guest.refusal);
        ftn::stop(1);
    }
    p.entry = guest.entry;
    std::string log_path;
    int32_t log_len = 0;
    MAIN_NAME(p.entry.folder, ftn::pad(stem, 4), log_path, log_len);
    FNAME(log_path, log_len, ".DAT", p.log_name);
    ftn::open(kLogUnit, p.log_name, ftn::Status::Replace);
    MAIN_NAME(p.entry.folder, p.entry.main_name, p.path, p.LEN);
    // The results reach their names only with the stop line: a run that fails leaves those of
    // the run before. A commit that a run of the project ended by a signal cut short is
    // completed now and the part files such a run left go (the project's own files: its main
    // name and an extension).
    const FailurePlan& plan = failure_plan();
    files::CompletedLists lists;
    try {
        lists = ftn::hold_results(
            {.stem = p.path, .keep_parts = plan.keep_failed_results, .results = project::result_file});
    } catch (const ftn::RuntimeError& e) {
        // A commit list left in the folder that cannot be completed, or that is not the
        // project's own: the run would mix its results with half of another's.
        refuse_commit_list(e.what());
    }
    for (const std::string& list : lists.completed)
        ftn::write_list(kLogUnit, " 上次运行的计算程序在写入结果时中断，本程序已按它留下的提交清单 " + list + " 把那些结果写完整");
    for (const std::string& list : lists.dropped)
        ftn::write_list(kLogUnit, " 提交清单 " + list + " 不完整（写入清单时中断，或者不是计算程序写的），"
                                  "按它的提交尚未开始：本程序没有按它改动任何文件，已将它删除");
    for (const std::string& note : guest.notes) write_lines(kLogUnit, note);
    if (plan.after_records > 0) ftn::fail_after_records(plan.after_records, plan.signal);
    if (plan.at_commit > 0) ftn::fail_at_commit(plan.at_commit, plan.signal);
    return p;
}

void plan_failure(const FailurePlan& plan) { failure_plan() = plan; }

void refuse_commit_list(const std::string& why) {
    const std::string lines[] = {
        " 项目文件夹中的提交清单不能完成，本程序没有开始计算：" + why,
        " 提交清单（文件名为文件主名、进程号和 .commit）是计算程序写入结果时留下的，程序在写入中途结束时，",
        " 下一个计算程序按它把结果写完整；上面的清单不是本项目的计算程序留下的，或者它的步骤不能完成。",
        " 请在主控程序中重新运行这项计算：主控程序会提出把该清单另存为 .refused 文件，",
        " 并把它本应写完整的结果标为互不配套，然后从留下它的计算开始重新计算。"};
    for (const std::string& line : lines) ftn::write_list(ftn::kConsole, line);
    for (const std::string& line : lines) ftn::write_list(kLogUnit, line);
    ftn::stop(1);
}

void drop_on_failure(const std::string& file) {
    for (const std::string& removed : ftn::drop_on_failure(file)) {
        const std::string note = " 计算未正常结束，已删除文件 " + removed;
        dropped_notes().push_back(note);
        ftn::add_trap_record(note);
    }
}

void refuse(const std::string& reason) {
    ftn::write_list(kLogUnit, reason);
    ftn::stop(1);
}

void write_stop_line(bool keep_log_open) {
    ftn::commit_results();
    dropped_notes().clear();
    ftn::write_list(kLogUnit, "Stop - Program terminated");
    if (!keep_log_open) ftn::close(kLogUnit);
}

int run(const std::function<void()>& body) {
    int status = 0;
    ftn::enable_floating_point_traps(kLogUnit);
    try {
        body();
    } catch (const ftn::Stop& stop) {
        status = stop.code();
        if (status != 0) std::fprintf(stderr, "STOP %d\n", status);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "run-time error: %s\n", e.what());
        status = ftn::kRuntimeErrorStatus;
        // The log is what the launcher shows of a failed run: it says why, without the stop line.
        try {
            if (ftn::is_open(kLogUnit)) ftn::write_list(kLogUnit, std::string("run-time error: ") + e.what());
        } catch (const std::exception&) {
        }
    }
    // Results that the stop line did not give their names are dropped; the log names an end
    // mark of the run before that the run removed, because a later program would take it for
    // this run's.
    ftn::discard_results();
    for (const std::string& note : dropped_notes()) {
        try {
            if (ftn::is_open(kLogUnit)) ftn::write_list(kLogUnit, note);
        } catch (const std::exception&) {
        }
    }
    try {
        ftn::close_all();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "run-time error: %s\n", e.what());
        if (status == 0) status = ftn::kRuntimeErrorStatus;
    }
    return status;
}

}  // namespace engine
