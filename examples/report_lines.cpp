#include "examples/report_lines.h"

#include <cstdlib>
#include <sstream>

namespace examples {

int number_after(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + word.size());
}

std::vector<double> numbers_from(const std::vector<std::string>& lines, std::size_t at, std::size_t count) {
    std::vector<double> values;
    for (; at < lines.size() && values.size() < count; ++at) {
        std::istringstream in(lines[at]);
        for (double v = 0; values.size() < count && in >> v;) values.push_back(v);
        if (!in.eof()) break;
    }
    return values;
}

int girder_of_block(const std::string& line) { return std::atoi(line.c_str() + kGirderBlock.size()); }

}  // namespace examples
