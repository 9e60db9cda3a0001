// What the checks of the examples read from the lines of a result file: a number after a word,
// the numbers of the records that follow, and the girder blocks of the stage forces.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace examples {

// The number after `word` in a line, or 0.
int number_after(const std::string& line, const std::string& word);

// `count` numbers from the records from `at` on (as many records as they take); fewer when the
// file ends or a record holds something else first.
std::vector<double> numbers_from(const std::vector<std::string>& lines, std::size_t at, std::size_t count);

// The heading of a girder's block in the stage forces (.GEL), and the girder it names.
inline const std::string kGirderBlock = "########  主梁";
int girder_of_block(const std::string& line);

}  // namespace examples
