// The launcher's text extracts of a project's results, as the text viewer builds them for every
// choice its lists offer: each shows the girder, section, stage or pier chosen.
#pragma once

#include <string>
#include <vector>

namespace examples {

// For each kind of extract (the viewer's kind codes: "666", "P666", "ACT", ...) and every choice
// of its lists on the project (`stem` the project folder, a slash and the main name), the
// extract of the project's file is read as an engineer reads it: every heading in it that names
// a girder, section, stage or pier names the one chosen, at least one heading names it, and the
// file's head comes whole before it.
void expect_extracts_show_the_choice(const std::string& stem, const std::vector<std::string>& kinds);

}  // namespace examples
