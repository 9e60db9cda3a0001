// The structure data bundle ProjectFolder/MainName.000: every structure project file that
// exists, in the order of the extension table, each behind a marker record and a path record,
// then the closing record (the format is in project/bundle.h).
#pragma once

#include <string>
#include <string_view>

namespace qorvi {

// Rewrites the bundle of the current project (ProjectFolder, MainName, EXT) with
// project::write_bundle, its messages shown in message boxes: a bundle there that cannot be
// read is kept beside the new one. Returns whether the new bundle is in place. Callers close
// their own output files first.
bool write_000();

}  // namespace qorvi
