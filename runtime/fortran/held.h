// The held results of a run, as the units see them (held.cpp; the statements are in io.h).
// Internal to runtime/fortran: units.cpp asks here where a name leads while a run holds its
// results, and has the held files committed, discarded or copied into; held.cpp knows nothing
// of the units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/files/commit.h"

namespace ftn::held {

using files::kPartSuffix;

// A result file of the run: the name it gets at the commit (as the run first spelled it), the
// part file written meanwhile, whether the run deleted it, and whether it is an end mark (a
// later program takes it for the proof of a complete run).
struct File {
    std::string target;
    std::string part;
    bool deleted = false;
    bool end_mark = false;
};

// Whether the run holds its results (from hold_results to the commit or discard).
bool holding();

// The held file of that name (any spelling of the same path, the name's case aside), when the
// run holds one.
File* find(std::string_view name);

// The held file of that name, made when the run has none yet; its part file starts as a copy
// of the file when `copy` is set and the file exists, else empty. A file the run deleted
// starts anew. Only while holding.
File& hold(std::string_view name, bool copy);

// The file deleted by the run: its part file goes, and the file itself at the commit.
void remove(std::string_view name);

// Counts a record written to a held file: true at the record that fail_after_records asked the
// run to fail at (after raising its signal, when it has one). Cheap when none was asked for.
bool count_record();
// The run-time error of that record; `where` names the unit and file.
[[noreturn]] void fail_at_record(const std::string& where);

// The held files given their names (the units' bytes are in them): all of them as one piece, a
// failure a run-time error. The hold ends.
void commit();
// The part files removed (those of a commit under way stay); the hold ends.
void discard();
// The held file `target` made a copy of the file `from` (a path on disk).
void copy_into(const std::string& from, std::string_view target);

}  // namespace ftn::held

