// The renames replace_files makes, as a test can make them fail: the files library and the
// RenameLimit of the tests' helpers share the count here; nothing else uses it.
#pragma once

namespace files::detail {

// The renames of replace_files, counted from 1 from this call on, that fail as on a failing
// disk: rename n fails when bit n - 1 of the mask is set. A mask of 0 lets every rename pass.
void set_failing_renames(unsigned mask);

}  // namespace files::detail
