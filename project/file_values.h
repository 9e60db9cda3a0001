// Reading the values of a project file record by record, and naming the first value that two
// files hold differently: what the comparisons of the tendon files and of the stage files share.
// Kept within the project library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/records.h"

namespace project::detail {

// A file that does not have the layout its writer gives it.
struct Unreadable {
    std::string what;
};

// A count or a node number as a file holds it; one beyond any structure's is damage.
int count_of(double value);

// The leading numbers of a record, as many as begin it.
std::vector<double> numbers_of(std::string_view record);

class Cursor {
public:
    explicit Cursor(const std::vector<std::string>& records) : records_(records) {}
    bool done() const { return at_ >= records_.size(); }
    // The next record, without taking it; an empty one after the last.
    const std::string& peek() const;
    const std::string& line();
    // The leading numbers of the next record, at least `count` of them.
    std::vector<double> numbers(size_t count);
    int whole(size_t count = 1) { return count_of(numbers(count)[0]); }
    // `count` numbers written ten to a record (none for a count below 1).
    std::vector<double> list(int count);

private:
    const std::vector<std::string>& records_;
    size_t at_ = 0;
};

// The first difference between what two files hold, in words (the value named, then the two
// values); empty while none was found.
class Comparison {
public:
    std::string found;
    void values(const std::string& what, double a, double b, double tolerance = 0);
};

// An editable file of the project and the engines' file written from the same data, as text:
// nothing to compare when the editable file is missing or no text of the project, or the
// engines' file is missing (the input was never ended: the engines cannot run).
struct FilePair {
    TextFile editable, engine;
};
std::optional<FilePair> file_pair(const std::string& folder, const std::string& main_name, const char* editable,
                                  const char* engine);

// The data girder whose data block b (0-based) of a file of `blocks` girders holds: its own, or
// for hollow slabs of `per` girders each the edge slabs' and the middle slab's girders.
size_t data_girder(size_t b, size_t blocks, size_t per);

// The girders per hollow slab, from the section file; 0 for other sections.
size_t hollow_slab_girders(const std::string& folder, const std::string& main_name);

}  // namespace project::detail
