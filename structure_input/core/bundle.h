// The structure data bundle ProjectFolder/MainName.000: every structure project file that
// exists, in the order of the extension table, each behind a marker record and a path record,
// then the closing record.
#pragma once

#include <string>
#include <string_view>

namespace qorvi {

// The marker record of a member: "===000===" and the extension without its point, five times,
// then "===V5.0==" (69 characters).
std::string bundle_marker(std::string_view extension);
inline constexpr std::string_view kBundleEnd =
    "===000===END===000===END===000===END===000===END===000===END===000===END===000";

// Rewrites the bundle of the current project (ProjectFolder, MainName, EXT) through a
// temporary file. A member that exists but cannot be read, or a bundle that cannot be written,
// is reported in a message box; the bundle on disk then stays as it was. Returns whether the
// new bundle is in place. Callers close their own output files first.
bool write_000();

}  // namespace qorvi
