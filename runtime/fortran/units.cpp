#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "runtime/files/commit.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/format.h"
#include "runtime/fortran/held.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/text/chars.h"

namespace ftn {
namespace {

// What the units open on one file share, whatever the unit or name: how many times the file has
// been changed through any of them, and how many are open on it.
struct Shared {
    std::uint64_t changes = 0;
    int units = 0;
};

struct Unit {
    int number = 0;
    std::string path;    // as opened, for CLOSE DELETE
    std::string target;  // a held result file: the name it gets at the commit (path is the part file)
    // The name file_named gave out last, shared by the places of reads that keep it.
    std::shared_ptr<const std::string> named;
    // Opened while the run holds its results: the unit holds its file (by the name given)
    // when it first changes it.
    bool holdable = false;
    std::string given;
    int fd = -1;
    bool console = false;
    Access access = Access::Sequential;
    Form form = Form::Formatted;
    std::size_t recl = 80;
    // Sequential: the file as loaded for reading is read through a window, the bytes from
    // offset data_at on, which moves on as the records are read; size is the file's size when
    // loaded. A file that another unit is about to change is taken whole, so that this unit
    // goes on reading the file as it was. Then the offset of the next record and the number of
    // records passed since the start.
    std::string data;
    std::size_t data_at = 0;
    std::size_t size = 0;
    bool loaded = false;
    std::size_t pos = 0;
    long record = 0;
    std::string pending;  // record left open by "\"
    // Where this unit's last write ended the file: a write there needs no look at the size.
    std::size_t written_end = std::string::npos;
    bool has_pending = false;
    // Direct access: the record after the last one read or written, and how many records the
    // file has at least (those written or seen through this unit).
    int32_t next_rec = 1;
    std::size_t records_known = 0;
    // Bytes written but not yet in the file: they belong at offset out_at. They go to the file
    // before any read or size look of any unit, at CLOSE, and at a run-time error or trap.
    std::string out;
    std::size_t out_at = 0;
    // A held result file: the offset up to which its bytes are on their way to the disk.
    std::size_t written_out = 0;
    // What the units on the same file share. Direct access reads ahead: bytes of the file from
    // offset cache_at, valid while its change count is still cache_changes.
    Shared* shared = nullptr;
    int32_t last_read = 0;  // the record read last
    std::string cache;
    std::size_t cache_at = 0;
    std::uint64_t cache_changes = 0;

    std::string where() const {
        if (console) return "unit " + (number == kConsole ? std::string("*") : std::to_string(number)) + " (console)";
        return "unit " + std::to_string(number) + ", file " + (target.empty() ? path : target);
    }
};

std::map<int, std::unique_ptr<Unit>>& table() {
    static std::map<int, std::unique_ptr<Unit>> units;
    return units;
}

// What the units on the file open on fd share.
Shared* shared_state(int fd) {
    static std::map<std::pair<dev_t, ino_t>, Shared> files;
    struct stat st {};
    if (fstat(fd, &st) != 0) return nullptr;
    return &files[{st.st_dev, st.st_ino}];
}

void keep_whole(Unit& u);

// The file of the unit is about to change: every other unit reading it takes it whole first.
void changed(Unit& u) {
    if (!u.shared) return;
    ++u.shared->changes;
    if (u.shared->units > 1)
        for (auto& [number, other] : table())
            if (other.get() != &u && other->shared == u.shared) keep_whole(*other);
}

// Writes the bytes at the offset; false with errno set when the file refuses them.
bool write_through(int fd, const char* bytes, std::size_t size, std::size_t offset) noexcept {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A held result file is sent on its way to the disk a piece at a time while the run writes it
// on, so that the commit, which waits for all of it, finds little left to write.
constexpr std::size_t kWriteOutPiece = 1 << 20;

// The unit's pending bytes go to its file.
void flush(Unit& u) {
    if (u.out.empty()) return;
    const bool written = write_through(u.fd, u.out.data(), u.out.size(), u.out_at);
    const std::size_t end = u.out_at + u.out.size();
    u.out.clear();
    if (!written) fail("write error on " + u.where() + ": " + std::strerror(errno));
    if (!u.target.empty() && held::holding() && end >= u.written_out + kWriteOutPiece) {
        files::start_writing_out(u.fd, u.written_out, end);
        u.written_out = end;
    }
}

// Every unit's pending bytes go to the files: another unit may read the same file.
void flush_all() {
    for (auto& [number, u] : table()) flush(*u);
}

Unit& console_unit(int number) {
    static std::map<int, Unit> consoles;
    Unit& u = consoles[number];
    u.number = number;
    u.console = true;
    return u;
}

// The units found lately, each in the place its number's last bits give: an engine writes
// many records in a row to one unit, or to a few in turn. Forgotten when a unit is opened or
// closed.
struct FoundUnit {
    int number = 0;
    Unit* unit = nullptr;
};
std::array<FoundUnit, 16> found_units;

Unit& unit_for(int number) {
    FoundUnit& found = found_units[static_cast<unsigned>(number) % found_units.size()];
    if (found.unit && found.number == number) return *found.unit;
    auto it = table().find(number);
    if (it != table().end()) {
        found = {number, it->second.get()};
        return *it->second;
    }
    if (number == kConsole || number == 6) return console_unit(number);
    fail("unit " + std::to_string(number) + " is not connected to a file");
}

std::size_t file_size(const Unit& u) {
    flush_all();
    struct stat st {};
    if (fstat(u.fd, &st) != 0) fail("cannot read the size of " + u.where());
    return static_cast<std::size_t>(st.st_size);
}

// The unit's file held: every unit open on the file goes on where it stood, in the part file,
// a copy of the file.
void hold_file(Unit& u) {
    flush_all();
    const held::File& h = held::hold(u.given, true);
    Shared* const before = u.shared;
    for (auto& [number, other] : table()) {
        Unit& o = *other;
        if (&o != &u && (!before || o.shared != before)) continue;
        const int fd = ::open(h.part.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) fail("cannot write " + h.target + " on " + o.where() + ": " + std::strerror(errno));
        ::close(o.fd);
        o.fd = fd;
        if (o.shared) --o.shared->units;
        o.shared = shared_state(fd);
        if (o.shared) ++o.shared->units;
        o.path = h.part;
        o.target = h.target;
        o.written_out = 0;
        o.cache.clear();
    }
}

// A unit opened while the run holds its results, on a file the run has not held yet, holds the
// file when it first changes it; a file only read stays as it is. Every write asks, and a unit
// already held answers at once.
void hold_when_written(Unit& u) {
    if (u.holdable && u.target.empty() && held::holding()) hold_file(u);
}

// Records are gathered while they follow one another; a write elsewhere sends the gathered
// ones first.
constexpr std::size_t kGathered = 1 << 16;

// The unit's pending bytes, ready to take what is written at the offset (bytes pending
// elsewhere go to the file first). The caller appends and then calls gathered.
std::string& pending_at(Unit& u, std::size_t offset) {
    hold_when_written(u);
    if (!u.target.empty() && held::count_record()) held::fail_at_record(u.where());
    changed(u);
    if (!u.out.empty() && offset != u.out_at + u.out.size()) flush(u);
    if (u.out.empty()) u.out_at = offset;
    return u.out;
}

void gathered(Unit& u) {
    if (u.out.size() >= kGathered) flush(u);
}

void write_at(Unit& u, std::string_view bytes, std::size_t offset) {
    pending_at(u, offset) += bytes;
    gathered(u);
}

// Up to count bytes of the file from the offset (fewer at its end) into `bytes`, whose memory is
// used again: a window that moves on costs no new memory.
void read_into(const Unit& u, std::size_t offset, std::size_t count, std::string& bytes) {
    flush_all();
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(u.fd, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            bytes.clear();  // nothing half read is taken for the file's bytes
            fail("read error on " + u.where() + ": " + std::strerror(error));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
}

// ---------------------------------------------------------------------------------------
// Sequential records

// Records with their CR LF at the unit's position: a sequential write ends the file after them.
void put_lines(Unit& u, std::string_view lines, long count) {
    if (u.access == Access::Direct) fail("sequential write on direct-access " + u.where());
    hold_when_written(u);
    if (u.pos != u.written_end && u.pos < file_size(u)) {
        changed(u);
        if (::ftruncate(u.fd, static_cast<off_t>(u.pos)) != 0) fail("cannot shorten " + u.where());
    }
    u.loaded = false;
    u.data.clear();
    write_at(u, lines, u.pos);
    u.pos += lines.size();
    u.written_end = u.pos;
    u.record += count;
}

void put_record(Unit& u, std::string_view bytes) {
    if (u.console) {
        std::string text = detail::from_cp936(bytes) + "\n";
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return;
    }
    std::string line(bytes);
    line += "\r\n";
    put_lines(u, line, 1);
}

// The finished records of a formatted write.
void put_records(Unit& u, const detail::WrittenRecords& written) {
    if (written.ends.empty()) return;
    if (u.console) {
        for (std::size_t i = 0; i < written.ends.size(); ++i) put_record(u, written.record(i));
        return;
    }
    put_lines(u, std::string_view(written.bytes).substr(0, written.open_at), static_cast<long>(written.ends.size()));
}

void end_pending(Unit& u) {
    if (!u.has_pending) return;
    u.has_pending = false;
    put_record(u, u.pending);
    u.pending.clear();
}

// How many bytes a read takes from the file at once: a sequential unit's window, a direct-access
// unit's read ahead.
constexpr std::size_t kReadAhead = 1 << 16;

// The file as it is now is the one the unit reads.
void load(Unit& u) {
    if (u.loaded) return;
    u.size = file_size(u);
    u.data.clear();
    u.data_at = 0;
    u.loaded = true;
}

// The window moved to the offset, with up to count bytes (as far as the file as loaded goes).
// A file shortened meanwhile by another program ends where the bytes end.
void move_window(Unit& u, std::size_t offset, std::size_t count) {
    const std::size_t wanted = std::min(count, u.size - std::min(offset, u.size));
    read_into(u, offset, wanted, u.data);
    u.data_at = offset;
    if (u.data.size() < wanted) u.size = offset + u.data.size();
}

// Bytes [from, to) of the file as loaded (fewer where it ends before), from the window, which
// is moved there where it does not hold them.
std::string_view bytes_of(Unit& u, std::size_t from, std::size_t to) {
    if (from < u.data_at || to > u.data_at + u.data.size()) move_window(u, from, to - from);
    return std::string_view(u.data).substr(from - u.data_at, to - from);
}

// The offset after the last LF before offset `end`, 0 where there is none: looked for in the
// window first (it holds the records just read), then window by window back.
std::size_t after_lf_before(Unit& u, std::size_t end) {
    for (std::size_t to = end; to > 0;) {
        const bool held = to > u.data_at && to <= u.data_at + u.data.size();
        const std::size_t from = held ? u.data_at : to > kReadAhead ? to - kReadAhead : 0;
        const std::size_t nl = bytes_of(u, from, to).rfind('\n');
        if (nl != std::string_view::npos) return from + nl + 1;
        to = from;
    }
    return 0;
}

// The records that end before the offset (their LFs), so that a unit that starts there counts
// the records of its file.
long records_before(Unit& u, std::size_t end) {
    long count = 0;
    std::string bytes;
    for (std::size_t from = 0; from < end; from += kReadAhead) {
        read_into(u, from, std::min(end - from, kReadAhead), bytes);
        if (bytes.empty()) break;
        count += static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n'));
    }
    return count;
}

void keep_whole(Unit& u) {
    const bool held = u.data_at == 0 && u.data.size() >= u.size;
    if (!u.loaded || held || u.access != Access::Sequential) return;
    move_window(u, 0, u.size);
}

std::string next_record(Unit& u) {
    if (u.console) {
        std::string line;
        if (!std::getline(std::cin, line)) fail("end of file on " + u.where());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return detail::to_cp936(line);
    }
    if (u.access == Access::Direct) fail("sequential read on direct-access " + u.where());
    end_pending(u);
    load(u);
    if (u.pos >= u.size) {
        fail("end of file on " + u.where() + " after record " + std::to_string(u.record));
    }
    // The record runs to the next LF, or to the end of the file: the window is moved to the
    // record (and made larger for a record longer than it) where it does not hold its end.
    std::string_view rest = u.pos >= u.data_at && u.pos <= u.data_at + u.data.size()
                                ? std::string_view(u.data).substr(u.pos - u.data_at)
                                : std::string_view();
    std::size_t nl = rest.find('\n');
    for (std::size_t count = kReadAhead; nl == std::string_view::npos && u.pos + rest.size() < u.size; count *= 2) {
        move_window(u, u.pos, count);
        rest = u.data;
        nl = rest.find('\n');
    }
    std::string rec(rest.substr(0, nl));
    if (!rec.empty() && rec.back() == '\r') rec.pop_back();
    u.pos = nl == std::string_view::npos ? u.pos + rest.size() : u.pos + nl + 1;
    ++u.record;
    return rec;
}

// ---------------------------------------------------------------------------------------
// Direct-access records


std::size_t slot(const Unit& u) { return u.recl + (u.form == Form::Formatted ? 2 : 0); }

void check_direct(const Unit& u, int32_t rec) {
    if (u.access != Access::Direct) fail("record number given for sequential " + u.where());
    if (rec < 1) fail("record number " + std::to_string(rec) + " on " + u.where());
}

void put_direct(Unit& u, int32_t rec, std::string_view record) {
    check_direct(u, rec);
    if (record.size() > u.recl) {
        fail("record " + std::to_string(rec) + " of " + std::to_string(record.size()) + " bytes is longer than " +
             std::to_string(u.recl) + " on " + u.where());
    }
    // Records skipped over are written blank, so a text reader still sees one record per line.
    if (static_cast<std::size_t>(rec) > u.records_known + 1) {
        const std::size_t have = file_size(u) / slot(u);
        std::string gap;
        for (std::size_t r = have + 1; r < static_cast<std::size_t>(rec); ++r) {
            gap += std::string(u.recl, u.form == Form::Formatted ? ' ' : '\0');
            if (u.form == Form::Formatted) gap += "\r\n";
        }
        if (!gap.empty()) write_at(u, gap, have * slot(u));
        u.records_known = std::max(u.records_known, have);
    }
    // The record filled up to its length (and ended by CR LF when formatted), put straight
    // into the unit's pending bytes.
    std::string& out = pending_at(u, (static_cast<std::size_t>(rec) - 1) * slot(u));
    const std::size_t at = out.size();
    out.append(slot(u), u.form == Form::Formatted ? ' ' : '\0');
    if (!record.empty()) std::memcpy(out.data() + at, record.data(), record.size());
    if (u.form == Form::Formatted) std::memcpy(out.data() + at + u.recl, "\r\n", 2);
    gathered(u);
    u.records_known = std::max(u.records_known, static_cast<std::size_t>(rec));
    u.next_rec = rec + 1;
}

std::string get_direct(Unit& u, int32_t rec) {
    check_direct(u, rec);
    if (static_cast<std::size_t>(rec) > u.records_known) u.records_known = file_size(u) / slot(u);
    const std::size_t have = u.records_known;
    if (static_cast<std::size_t>(rec) > have) {
        fail("record " + std::to_string(rec) + " does not exist on " + u.where() + " (" + std::to_string(have) +
             " records)");
    }
    u.next_rec = rec + 1;
    // A walk from record to record is read a block ahead; a read elsewhere takes its record
    // only (engines that write and read one file by turns would read the block again each time).
    const bool walking = rec == u.last_read + 1;
    u.last_read = rec;
    const std::size_t offset = (static_cast<std::size_t>(rec) - 1) * slot(u);
    if (!u.shared || u.cache_changes != u.shared->changes || offset < u.cache_at ||
        offset + u.recl > u.cache_at + u.cache.size()) {
        read_into(u, offset, walking ? std::max(kReadAhead, u.recl) : u.recl, u.cache);
        u.cache_at = offset;
        if (u.shared) u.cache_changes = u.shared->changes;
    }
    const std::size_t from = offset - u.cache_at;
    return u.cache.substr(from, std::min(u.recl, u.cache.size() - from));
}

class UnitSource : public detail::RecordSource {
public:
    UnitSource(Unit& u, int32_t rec) : u_(u), rec_(rec) {}
    std::string next() override {
        if (u_.access == Access::Direct) {
            current_ = rec_ > 0 ? rec_ : u_.next_rec;
            rec_ = current_ + 1;
            return get_direct(u_, current_);
        }
        return next_record(u_);
    }
    std::string record_name() const {
        return "record " + std::to_string(u_.access == Access::Direct ? static_cast<long>(current_) : u_.record);
    }

private:
    Unit& u_;
    int32_t rec_;
    int32_t current_ = 0;
};

template <class F>
void reading(Unit& u, UnitSource& source, F&& body) {
    try {
        body();
    } catch (const detail::ReadFault& e) {
        fail("read error on " + u.where() + ", " + source.record_name() + ": " + e.what());
    }
}

// ---------------------------------------------------------------------------------------
// Names

bool is_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file the unit writes from nothing is made new: whatever holds its name and is no ordinary
// file (a link leading nowhere or elsewhere, a FIFO) is removed, and the open flags create the
// file there, never through a link; a folder of that name stays and fails the open. The flags.
int make_new(const std::string& path) {
    ::unlink(path.c_str());
    return O_CREAT | O_EXCL | O_NOFOLLOW;
}

}  // namespace

namespace detail {
void write_pending_records() noexcept {
    for (auto& [number, u] : table())
        if (!u->out.empty() && u->target.empty()) write_through(u->fd, u->out.data(), u->out.size(), u->out_at);
}

void write_last_records(int unit, std::string_view first, const std::vector<std::string>& more) noexcept {
    const auto it = table().find(unit);
    if (it == table().end()) return;
    const Unit& u = *it->second;
    if (u.access != Access::Sequential || u.form != Form::Formatted) return;
    std::size_t at = u.pos;
    const auto put = [&](std::string_view record) {
        write_through(u.fd, record.data(), record.size(), at);
        write_through(u.fd, "\r\n", 2, at + record.size());
        at += record.size() + 2;
    };
    if (u.has_pending) put(u.pending);
    put(first);
    for (const std::string& record : more) put(record);
}

}  // namespace detail

namespace {

// After the commit the units open on part files go on under the files' names; no unit is held
// any longer.
void release_units(bool committed) {
    for (auto& [number, u] : table()) {
        u->holdable = false;
        if (committed && !u->target.empty()) u->path = u->target, u->target.clear();
    }
}

}  // namespace

void commit_results() {
    flush_all();
    held::commit();
    release_units(true);
}

void discard_results() {
    held::discard();
    release_units(false);
}

void copy_file(std::string_view source, std::string_view target) {
    flush_all();
    const held::File* from = held::find(source);
    if (from && from->deleted) fail("cannot copy " + files::native_path(source) + ": " + std::strerror(ENOENT));
    const std::string found = files::find_file(resolve(source)).value_or(std::string());
    if (held::holding()) {
        if (found.empty()) fail("cannot copy " + files::native_path(source) + ": " + std::strerror(ENOENT));
        held::copy_into(found, target);
        return;
    }
    try {
        files::copy_file(resolve(source), target);
    } catch (const files::FileError& e) {
        fail(e.what());
    }
}

std::string resolve(std::string_view name) {
    if (const held::File* h = held::find(name)) return h->deleted ? std::string(name) : h->part;
    return files::find_file(name).value_or(std::string(name));
}

bool exists(std::string_view name) {
    if (const held::File* h = held::find(name)) return !h->deleted && is_file(h->part);
    return is_file(resolve(name));
}

bool is_open(int unit) { return table().count(unit) != 0; }

std::string file_of(int unit) {
    const auto u = table().find(unit);
    if (u == table().end() || u->second->console) return {};
    return u->second->target.empty() ? u->second->path : u->second->target;
}

std::shared_ptr<const std::string> file_named(int unit) {
    const auto u = table().find(unit);
    if (u == table().end() || u->second->console) return std::make_shared<const std::string>();
    Unit& found = *u->second;
    const std::string& name = found.target.empty() ? found.path : found.target;
    if (!found.named || *found.named != name) found.named = std::make_shared<const std::string>(name);
    return found.named;
}

long record_of(int unit) {
    const auto u = table().find(unit);
    return u == table().end() ? 0 : u->second->record;
}

long records_held(int unit) {
    const auto u = table().find(unit);
    if (u == table().end() || u->second->access != Access::Direct) return 0;
    return static_cast<long>(file_size(*u->second) / slot(*u->second));
}

void open(int number, std::string_view name, Status status, OpenOptions options) {
    if (is_open(number)) close(number);
    flush_all();  // the file may be one another unit is writing
    auto u = std::make_unique<Unit>();
    u->number = number;
    u->access = options.access;
    u->form = options.form;
    u->recl = static_cast<std::size_t>(options.recl);
    std::string given(name);
    std::string found = resolve(given);
    bool present = exists(given);
    // The file as the messages name it: the user's file, never a part file.
    std::string shown = present ? found : given;
    // While the run holds its results, a file it has written is opened as the run left it, and
    // one it writes from the start is held at once; any other file is held when written.
    const bool holding = held::holding() && status != Status::Scratch;
    if (holding) {
        u->holdable = true;
        u->given = given;
        const held::File* h = held::find(given);
        if (h) shown = h->target;
        const bool written = (h && !h->deleted) || status == Status::Replace ||
                             ((status == Status::New || status == Status::Unknown) && !present);
        if (written && !(status == Status::New && present)) {
            const held::File& part = held::hold(given, false);
            u->target = part.target;
            given = found = part.part;
            present = is_file(part.part);
        }
    }
    int flags = O_RDWR | O_CLOEXEC;
    switch (status) {
        case Status::Old:
            if (!present) fail("file not found: " + shown + " (unit " + std::to_string(number) + ", status OLD)");
            u->path = found;
            break;
        case Status::New:
            if (present) fail("file already exists: " + shown + " (unit " + std::to_string(number) + ", status NEW)");
            u->path = given;
            flags |= O_CREAT | O_EXCL;
            break;
        case Status::Unknown:
            // A file found under another case takes the name as the engine writes it (not while
            // the run holds its results: a file only read stays as it is). A file that is not
            // there is made new.
            if (present && found != given && (holding || ::rename(found.c_str(), given.c_str()) != 0)) given = found;
            u->path = given;
            if (present) flags |= O_CREAT;
            else flags |= make_new(given);
            break;
        case Status::Replace:
            if (present) ::unlink(found.c_str());
            u->path = given;
            flags |= make_new(given);
            break;
        case Status::Scratch: {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ftn-scratch-XXXXXX";
            u->fd = ::mkstemp(pattern.data());
            if (u->fd < 0) fail("cannot create a scratch file for unit " + std::to_string(number));
            ::unlink(pattern.c_str());
            u->path = "(scratch)";
            break;
        }
    }
    // While the run holds its results, a file it has not written is only read through this
    // descriptor: the first write holds it, in a part file of its own. Opened for reading
    // alone, a link among the project's names that leads elsewhere is never opened to write
    // nor made there.
    if (holding && u->target.empty()) flags = O_RDONLY | O_CLOEXEC;
    if (u->fd < 0) {
        u->fd = ::open(u->path.c_str(), flags, 0666);
        if (u->fd < 0 && errno == EACCES && status == Status::Old) u->fd = ::open(u->path.c_str(), O_RDONLY | O_CLOEXEC);
        if (u->fd < 0) fail("cannot open " + shown + " on unit " + std::to_string(number) + ": " + std::strerror(errno));
    }
    u->shared = shared_state(u->fd);
    if (u->shared) ++u->shared->units;
    changed(*u);  // opening may have shortened a file that another unit reads
    if (options.append) {
        u->pos = file_size(*u);
        u->next_rec = static_cast<int32_t>(file_size(*u) / slot(*u)) + 1;
        if (u->access == Access::Sequential) u->record = records_before(*u, u->pos);
    }
    found_units = {};
    table()[number] = std::move(u);
}

void close(int number, Disposition disposition) {
    auto it = table().find(number);
    if (it == table().end()) return;
    found_units = {};
    Unit& u = *it->second;
    if (u.shared) --u.shared->units;
    end_pending(u);
    try {
        flush(u);
    } catch (...) {
        ::close(u.fd);
        table().erase(it);
        throw;
    }
    // A held result file is complete when closed: the rest of it goes on its way to the disk.
    if (!u.target.empty() && held::holding() && disposition != Disposition::Delete)
        files::start_writing_out(u.fd, u.written_out, std::nullopt);
    ::close(u.fd);
    if (disposition == Disposition::Delete && u.path != "(scratch)") {
        // While the run holds its results, the deletion is held with them.
        if (u.holdable && held::holding()) held::remove(u.given);
        else ::unlink(u.path.c_str());
    }
    table().erase(it);
}

void close_all() {
    while (!table().empty()) close(table().begin()->first);
    for (int n : {kConsole, 6}) end_pending(console_unit(n));
}

void rewind(int number) {
    Unit& u = unit_for(number);
    end_pending(u);
    u.pos = 0;
    u.record = 0;
    u.next_rec = 1;
}

void backspace(int number) {
    Unit& u = unit_for(number);
    if (u.console) return;
    end_pending(u);
    if (u.access == Access::Direct) {
        if (u.next_rec > 1) --u.next_rec;
        return;
    }
    if (u.pos == 0) return;
    load(u);
    // pos is where the next record begins; the one before it ends at its LF (the last record of
    // a file may have none) and begins after the LF before that.
    std::size_t end = u.pos;
    const std::string_view last = bytes_of(u, end - 1, end);
    if (!last.empty() && last[0] == '\n') --end;
    u.pos = after_lf_before(u, end);
    --u.record;
}

namespace detail {

namespace {

// A value that does not fit its field is a failure of the run, not a result: the write ends the
// run naming the file, the record and the value, before any of its records reaches the file.
// The console shows it as asterisks.
void check_fields(const Unit& u, int32_t rec, const WrittenRecords& written) {
    if (!written.overflow.found || u.console) return;
    const long first = u.access == Access::Direct ? (rec > 0 ? rec : u.next_rec) : u.record + 1;
    fail("field overflow on " + u.where() + ", record " + std::to_string(first + static_cast<long>(written.overflow.record)) +
         ": the value " + written.overflow.value + " does not fit " + written.overflow.field);
}

// The records of one formatted write put to the unit: a direct-access unit takes them from record
// rec on (the one after the last when rec is 0), a sequential one after its last record, keeping
// a record left open by "\" to go on in.
void put_written(Unit& u, int32_t rec, const WrittenRecords& written) {
    check_fields(u, rec, written);
    if (u.access == Access::Direct) {
        int32_t r = rec > 0 ? rec : u.next_rec;
        for (std::size_t i = 0; i < written.ends.size(); ++i) put_direct(u, r++, written.record(i));
        if (written.keep_open) put_direct(u, r, written.open_record());
        return;
    }
    put_records(u, written);
    if (written.keep_open) {
        u.pending = written.open_record();
        u.has_pending = true;
    }
}

}  // namespace

void write_formatted(int number, int32_t rec, std::string_view format, const std::vector<OutItem>& items) {
    Unit& u = unit_for(number);
    if (u.form != Form::Formatted) fail("formatted write on unformatted " + u.where());
    // One text serves every write: after the first records it needs no new memory.
    static WrittenRecords written;
    if (u.access == Access::Direct) {
        format_write(format, items, {}, written);
    } else {
        if (rec > 0) check_direct(u, rec);
        const std::string pending = std::move(u.pending);
        u.has_pending = false;
        u.pending.clear();
        format_write(format, items, pending, written);
    }
    put_written(u, rec, written);
}

void write_formatted_each(std::span<const int> numbers, std::string_view format, const std::vector<OutItem>& items) {
    // Edited once, for every unit that starts a new record with it; a unit with a record left
    // open goes on in it, and an unformatted one gets its error, through a write of its own.
    static WrittenRecords written;
    bool edited = false;
    for (const int number : numbers) {
        Unit& u = unit_for(number);
        if (u.form != Form::Formatted || u.has_pending) {
            write_formatted(number, 0, format, items);
            continue;
        }
        if (!edited) {
            format_write(format, items, {}, written);
            edited = true;
        }
        put_written(u, 0, written);
    }
}

void read_formatted(int number, int32_t rec, std::string_view format, const std::vector<InItem>& items) {
    Unit& u = unit_for(number);
    if (u.form != Form::Formatted) fail("formatted read on unformatted " + u.where());
    if (rec > 0) check_direct(u, rec);
    UnitSource source(u, rec);
    reading(u, source, [&] { format_read(format, source, items); });
}

void write_listed(int number, const std::vector<OutItem>& items) {
    Unit& u = unit_for(number);
    std::string record = list_write(items);
    if (u.has_pending) {
        record = u.pending + record;
        u.pending.clear();
        u.has_pending = false;
    }
    if (u.access == Access::Direct) put_direct(u, u.next_rec, record);
    else put_record(u, record);
}

void read_listed(int number, const std::vector<InItem>& items) {
    Unit& u = unit_for(number);
    UnitSource source(u, 0);
    reading(u, source, [&] { list_read(source, items); });
}

void write_unformatted(int number, int32_t rec, const std::vector<OutItem>& items) {
    Unit& u = unit_for(number);
    if (u.form != Form::Unformatted) fail("unformatted write on formatted " + u.where());
    std::string bytes;
    for (const OutItem& item : items) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) bytes += to_cp936(v);
                else bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            },
            item);
    }
    put_direct(u, rec > 0 ? rec : u.next_rec, bytes);
}

void read_unformatted(int number, int32_t rec, const std::vector<InItem>& items) {
    Unit& u = unit_for(number);
    if (u.form != Form::Unformatted) fail("unformatted read on formatted " + u.where());
    int32_t r = rec > 0 ? rec : u.next_rec;
    std::string bytes = get_direct(u, r);
    std::size_t at = 0;
    for (const InItem& item : items) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                std::size_t n = 0;
                if constexpr (std::is_same_v<T, std::string>) n = width(*p);
                else n = sizeof(T);
                if (at + n > bytes.size()) {
                    fail("unformatted read of record " + std::to_string(r) + " on " + u.where() +
                         " asks for more than its " + std::to_string(bytes.size()) + " bytes");
                }
                if constexpr (std::is_same_v<T, std::string>) *p = from_cp936(bytes.substr(at, n));
                else std::memcpy(p, bytes.data() + at, n);
                at += n;
            },
            item);
    }
}

namespace {
class TextSource : public RecordSource {
public:
    explicit TextSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string next() override {
        if (used_) fail("end of record in an internal read of \"" + from_cp936(bytes_) + "\"");
        used_ = true;
        return bytes_;
    }

private:
    std::string bytes_;
    bool used_ = false;
};
}  // namespace

std::string write_internal(std::string_view format, const std::vector<OutItem>& items, bool starred) {
    WriteOutcome out = format_write(format, items);
    if (out.keep_open) out.records.push_back(out.open_record);
    if (out.records.size() != 1) fail("internal write of format \"" + std::string(format) + "\" makes more than one record");
    if (out.overflow.found && !starred)
        fail("field overflow in an internal write of format \"" + std::string(format) + "\": the value " +
             out.overflow.value + " does not fit " + out.overflow.field);
    return from_cp936(out.records.front());
}

void read_internal(std::string_view text, std::string_view format, const std::vector<InItem>& items) {
    TextSource source(to_cp936(text));
    try {
        format_read(format, source, items);
    } catch (const ReadFault& e) {
        fail("read error in an internal read of \"" + std::string(text) + "\": " + e.what());
    }
}

}  // namespace detail

std::optional<std::string> find_key(int number, std::size_t width, std::string_view key) {
    Unit& u = unit_for(number);
    if (u.console) fail("key scan on " + u.where());
    // The key as bytes, cut or blank-padded to the width, compared byte for byte.
    std::string wanted = detail::to_cp936(key);
    wanted.resize(width, ' ');
    while (true) {
        load(u);
        if (u.pos >= u.size) return std::nullopt;
        std::string rec = next_record(u);
        std::string head = rec.substr(0, width);
        head.resize(width, ' ');
        if (head == wanted) return detail::from_cp936(rec);
    }
}

std::string scan_key(int number, std::size_t width, std::string_view key) {
    std::optional<std::string> found = find_key(number, width, key);
    if (!found) fail("end of file on " + unit_for(number).where() + " while looking for the key \"" + std::string(key) + "\"");
    return *found;
}

}  // namespace ftn
