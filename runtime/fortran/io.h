// Units and I/O statements of the Fortran-style runtime.
//
// Files are addressed by unit numbers, as in the engines. Names are looked up without regard
// to case; text files are code page 936 with CR LF record ends (LF alone is read too); the
// records written reach the file before any read, at CLOSE and at a run-time error or trap.
// While a run holds its results (hold_results), the files it writes reach their names only
// at the commit.
//
//     ftn::open(5, FLNAME, ftn::Status::Old);                 // OPEN(5,FILE=..,STATUS='OLD')
//     ftn::read(5, "(2A16)", T1, T2);                          // READ(5,'(2A16)') T1,T2
//     ftn::read_list(5, M);                                    // READ(5,*) M
//     ftn::write(8, "(' NTN=',10I6)", NTN.section(1, M + 1));  // WRITE(8,'(...)') (NTN(I),I=1,M+1)
//     ftn::write_list(40, "M,NS,NSPAN=", M, NS, NSPAN);        // WRITE(40,*) 'M,NS,NSPAN=',M,NS,NSPAN
//     ftn::scan_key(5, 24, " (BO,BL,BR,XCC,YCC,YSC(I");        // read records until the key
//     ftn::close(5);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files/commit.h"
#include "runtime/fortran/items.h"

namespace ftn {

// OPEN statuses. Old: must exist (a run-time error otherwise). New: must not exist.
// Unknown: an existing file is opened as it is (a sequential write from its start replaces
// the rest of it), a missing one is created. Replace: any old file is removed, a new one made.
// Scratch: a nameless temporary file, gone when closed.
enum class Status { Old, New, Unknown, Replace, Scratch };
enum class Access { Sequential, Direct };
enum class Form { Formatted, Unformatted };

struct OpenOptions {
    Access access = Access::Sequential;
    Form form = Form::Formatted;
    int recl = 80;        // direct access: characters of a formatted record, bytes of an unformatted one
    bool append = false;  // ACCESS='APPEND': positioned after the last record
};

enum class Disposition { Keep, Delete };

// Unit * (the console). Unit 6 is the console too until a file is opened on it.
inline constexpr int kConsole = -1;

void open(int unit, std::string_view name, Status status, OpenOptions options = {});
void close(int unit, Disposition disposition = Disposition::Keep);
void rewind(int unit);
void backspace(int unit);
bool is_open(int unit);
// The file a unit is open on, as messages name it (the result file, not its part file); empty
// for a unit that is not open or is the console.
std::string file_of(int unit);
// The same name shared: a caller that keeps it for each of many reads (the places messages name)
// copies no text.
std::shared_ptr<const std::string> file_named(int unit);
// The number of the record a sequential unit read last (1 for the first record of its file, 0
// before any; after a list that ran over several records, the record where it ended); 0 for a
// unit that is not open.
long record_of(int unit);
// The records the file of a direct-access unit holds (0 for a unit that is not open or not
// direct): a reader holds a count of blocks it reads from the file to the records there.
long records_held(int unit);
// Closes every unit (a record left open by "\" is ended). The engine wrapper calls it.
void close_all();

// Held results: the results of a run reach their names only at its end. After hold_results,
// a file the run writes (opened NEW or REPLACE, opened UNKNOWN where it does not exist, or
// written through a unit opened on it in any other way) is written to a file beside it, its
// name with ".part" added, which starts as a copy of the file when the run writes into a file
// that exists; whatever later opens, asks for, resolves, copies or deletes the file by its name
// reaches that one: the run reads back what it wrote. A file the run only reads is not held.
// One file is one name however it is spelled: the case of the last component aside, and "."
// and ".." taken out of the folder part. Messages name the file, never its part file.
//
// commit_results gives the held files their names, all of them as one piece (runtime/files
// commit.h): the part files reach the disk, a commit list is written and synced, the part files
// are renamed over their files (a file the run deleted is removed), the end marks last, and the
// list goes. A commit cut short (a signal, a kill, a power loss) is completed by the next run
// that starts alone in the folder with the same stem, before anything else; until then no
// later program of the suite has run there. discard_results removes the part files, so the
// files are left as they were before the run, except the end marks, which went at its start.
// A floating-point trap discards them too. The units stay open across a commit.
struct HoldOptions {
    // The stem of the run's own files ("folder/WK": its files are the stem, a point and an
    // extension). The .part files of these that a run ended by a signal or a kill left are removed,
    // and a commit such a run cut short is completed, unless another run holds its results in
    // the folder now; the commit list is named by the stem ("WK.<process>.commit"). Empty:
    // nothing is cleaned up, and the list lies beside the first file.
    std::string stem;
    // The part files stay beside the files after a failure (discard or trap), for tests that look
    // at how far a failed run got; the next run's start removes them.
    bool keep_parts = false;
    // The files of the stem a commit list left by a cut run may touch (files::complete_commits):
    // the run's results, never its inputs. None: no such list is carried out.
    files::MayTouch results = {};
};
// Returns the commit lists of runs cut short that the start completed, and those it removed
// as commits that had not begun (files::complete_commits).
files::CompletedLists hold_results(const HoldOptions& options = {});
void commit_results();
void discard_results();
// An end mark of the run: a held result that a later program takes for the proof of a complete
// run, so one from the run before must not outlive this run if it stops early, however it
// stops (run-time error, STOP, trap, signal or kill). The file is removed at once, under every
// spelling found on disk, and the run writes its part (a copy of the file before); the commit
// gives it its name after every other file. Returns the files removed.
std::vector<std::string> drop_on_failure(std::string_view name);
// Copies a file as the run sees it (a held result is copied as written so far; one the run
// deleted is missing) to the target, which, while results are held, becomes a held result too.
// A failure is a run-time error.
void copy_file(std::string_view source, std::string_view target);
// Deletes the file (its name matched without regard to case); while results are held, the
// deletion is held with them. A failure is a run-time error.
void delete_file(std::string_view name);
// Makes the run fail part-way, for tests: at the n-th record (n > 0) written to a held file,
// a run-time error, or the signal given (the run then ends as a signal ends it); 0 turns it off.
void fail_after_records(long n, int signal = 0);
// The same at the n-th point of the commit (n > 0): 1 the part files on the disk, 2 the commit
// list written, 3 and on each file renamed or removed, the last the list removed.
void fail_at_commit(long n, int signal = 0);

// INQUIRE(FILE=name, EXIST=): an ordinary file of that name, found without regard to case.
bool exists(std::string_view name);
// The path of an existing file whose name matches without regard to case, else the name as given.
std::string resolve(std::string_view name);

namespace detail {
void write_formatted(int unit, int32_t rec, std::string_view format, const std::vector<OutItem>& items);
void write_formatted_each(std::span<const int> units, std::string_view format, const std::vector<OutItem>& items);
void read_formatted(int unit, int32_t rec, std::string_view format, const std::vector<InItem>& items);
void write_listed(int unit, const std::vector<OutItem>& items);
void read_listed(int unit, const std::vector<InItem>& items);
void write_unformatted(int unit, int32_t rec, const std::vector<OutItem>& items);
void read_unformatted(int unit, int32_t rec, const std::vector<InItem>& items);
std::string write_internal(std::string_view format, const std::vector<OutItem>& items, bool starred);
void read_internal(std::string_view text, std::string_view format, const std::vector<InItem>& items);
}  // namespace detail

// Formatted WRITE / READ on a sequential unit; on a direct-access unit they use the record
// after the last one read or written. A value that does not fit its field (a field of
// asterisks) is a run-time error naming the file, the record, the field and the value, before
// any record of the write reaches the file; the console shows the asterisks.
template <class... A>
void write(int unit, std::string_view format, const A&... items) {
    detail::write_formatted(unit, 0, format, detail::Values(items...).list());
}
template <class... A>
void read(int unit, std::string_view format, A&&... items) {
    detail::read_formatted(unit, 0, format, detail::variables(items...));
}

// The same formatted WRITE to each of several units in turn, its records edited once: for files
// that repeat records of one another.
template <class... A>
void write_each(std::span<const int> units, std::string_view format, const A&... items) {
    detail::write_formatted_each(units, format, detail::Values(items...).list());
}

// WRITE(unit,*) / READ(unit,*).
template <class... A>
void write_list(int unit, const A&... items) {
    detail::write_listed(unit, detail::Values(items...).list());
}
template <class... A>
void read_list(int unit, A&&... items) {
    detail::read_listed(unit, detail::variables(items...));
}

// Formatted direct access: WRITE(unit,fmt,REC=rec) / READ(unit,fmt,REC=rec). Records are
// exactly recl characters followed by CR LF; a "/" goes on to the next record number.
template <class... A>
void write_rec(int unit, int32_t rec, std::string_view format, const A&... items) {
    detail::write_formatted(unit, rec, format, detail::Values(items...).list());
}
template <class... A>
void read_rec(int unit, int32_t rec, std::string_view format, A&&... items) {
    detail::read_formatted(unit, rec, format, detail::variables(items...));
}

// Unformatted direct access: the items' bytes (INTEGER and REAL 4, DOUBLE PRECISION 8, text
// its code-page-936 bytes) in record rec, zero-filled to recl bytes.
template <class... A>
void write_raw(int unit, int32_t rec, const A&... items) {
    detail::write_unformatted(unit, rec, detail::Values(items...).list());
}
template <class... A>
void read_raw(int unit, int32_t rec, A&&... items) {
    detail::read_unformatted(unit, rec, detail::variables(items...));
}

// Internal WRITE / READ of one text record. A value that does not fit its field is a run-time
// error naming the format, the field and the value, as in a write to a file: the text may
// become part of a result.
template <class... A>
std::string write_text(std::string_view format, const A&... items) {
    return detail::write_internal(format, detail::Values(items...).list(), false);
}
// The same text with a value that does not fit its field shown as asterisks: for a message
// that quotes a value whatever its size, and for the question whether a value fits a field.
template <class... A>
std::string starred_text(std::string_view format, const A&... items) {
    return detail::write_internal(format, detail::Values(items...).list(), true);
}
template <class... A>
void read_text(std::string_view text, std::string_view format, A&&... items) {
    detail::read_internal(text, format, detail::variables(items...));
}

// Key scan: reads records until the first `width` bytes (code page 936, blank-padded) of one
// equal the key cut or padded to `width` bytes; returns that record. End of file while
// scanning is a run-time error naming the file and the key. The next read starts after it.
std::string scan_key(int unit, std::size_t width, std::string_view key);
// As scan_key, but an end of file before the key leaves the unit at its end and gives nothing.
std::optional<std::string> find_key(int unit, std::size_t width, std::string_view key);

}  // namespace ftn
