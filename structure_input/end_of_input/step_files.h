// The files of the input steps as the end of input reads them: every step file the bundle
// takes is read back before the end of input writes anything, so that a damaged one stops it
// with a message that names the file and the step to enter again, and the derived files and
// the bundle stay as they were.
#pragma once

#include <functional>
#include <string>

namespace qorvi {

// The input step (1..9) whose form writes the project file of the extension.
int step_of(const std::string& extension);

// Runs `read` on the step file of the extension. A failure is thrown again as a vb::FileError
// that names the file, the reason and the step to enter again; EndStopped (its reason already
// shown) passes as it is.
void read_step_file(const std::string& extension, const std::function<void()>& read);

// Reads, as the forms of their steps read them back, the step files that the end of input does
// not read whole for the files it writes: the elevation file .0A1 as its form takes it, the
// section law progress .03A, the section laws .0A3
// record by record, the section parameters of
// .0A4 of the section's kind, the section arrays .04A of a box or an arc-bottom box, the
// hollow-slab details .004
// and the pier element file .001. Each is read only when it exists; SECTION, NSPAN, M and NTS
// must be those of the project. What the readers fill in the structure data is put back as it
// was.
void read_other_step_files();

}  // namespace qorvi
