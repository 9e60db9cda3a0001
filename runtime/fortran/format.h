// Formatted and list-directed record editing, independent of files.
//
// Records here are code-page-936 bytes without their record end. The units (io.h, units.cpp) feed
// records in and take records out; these routines only edit them, so they also serve
// internal reads and writes of a text (read_text, write_text in io.h).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fortran/items.h"

namespace ftn::detail {

// Supplies the records of a read. next() returns the next record or throws the unit's end-of-
// file error.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual std::string next() = 0;
};

// Bad data in a field or value; the unit turns it into a run-time error naming file and record.
class ReadFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first field of a formatted write that its value does not fit (the field is filled with
// asterisks): the record it stands in (0 for the first record of the write), its edit descriptor
// ("F10.3", "I6", "E13.6") and the value in its shortest form. The units make it a run-time error.
struct Overflow {
    bool found = false;
    std::size_t record = 0;
    std::string field;
    std::string value;
};

// What a formatted write produces: finished records, and the record left open by "\".
struct WriteOutcome {
    std::vector<std::string> records;
    bool keep_open = false;
    std::string open_record;
    Overflow overflow;
};

// The same in one text, as a sequential file takes it: the finished records, each followed by
// CR LF, then the record left open (from open_at on). A unit keeps one for all its writes, so
// that a record costs no new memory.
struct WrittenRecords {
    std::string bytes;
    std::vector<std::size_t> ends;  // where each finished record ends, before its CR LF
    std::size_t open_at = 0;
    bool keep_open = false;
    Overflow overflow;

    std::string_view record(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1] + 2;
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
    std::string_view open_record() const { return std::string_view(bytes).substr(open_at); }
};

// Formatted write. `pending` is a record left open by an earlier "\" write: the write goes on
// in it. Format faults (unknown descriptor, an I field for a REAL) are run-time errors. A value
// that does not fit its field fills it with asterisks, and the first such field is told in the
// outcome's overflow, for the caller to judge.
void format_write(std::string_view format, const std::vector<OutItem>& items, std::string_view pending,
                  WrittenRecords& out);
WriteOutcome format_write(std::string_view format, const std::vector<OutItem>& items, std::string pending = {});

// Formatted read: starts on a new record, which it takes from the source even for no items.
void format_read(std::string_view format, RecordSource& source, const std::vector<InItem>& items);

// List-directed write: one record, a blank followed by the items (layout: README.md).
std::string list_write(const std::vector<OutItem>& items);

// List-directed read: starts on a new record, continues over records until every item has a
// value, a "/" ends it, and the rest of its last record is dropped. No items: one record.
void list_read(RecordSource& source, const std::vector<InItem>& items);

// Field editing, exposed for the tests and for code that builds records by hand.
std::string edit_I(int64_t value, int w, int m = -1);
std::string edit_F(double value, int w, int d);
std::string edit_E(double value, int w, int d, int e = -1, char letter = 'E');
std::string list_value(int32_t value);
std::string list_value(float value);
std::string list_value(double value);

}  // namespace ftn::detail
