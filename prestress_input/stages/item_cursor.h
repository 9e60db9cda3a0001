// Reading a text file's records the way the stage editor reads its files: items are separated
// by blanks, commas or record ends, so a list may stand on any number of records; a value
// line is a number followed by a label that is dropped; skipping a line drops the rest of
// the current record, or the next whole record when a read has just ended one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dalmetorn::stages {

class ItemCursor {
public:
    // A strict cursor reads a file the program writes itself: an item read as a number must be
    // one (no text is taken for 0, "2q0" is not 2), and one read as an integer a whole number;
    // otherwise the read throws std::runtime_error naming the record.
    enum class Numbers { lenient, strict };
    explicit ItemCursor(std::vector<std::string> records, Numbers numbers = Numbers::lenient)
        : records_(std::move(records)), strict_(numbers == Numbers::strict) {}

    // Nothing left to read.
    bool eof() const { return row_ >= records_.size(); }
    // Whether an item was asked for after the last one: the file ended before its data did.
    bool overrun() const { return overrun_; }
    // The next item (up to a blank, a comma or the record end); empty at the end. Behind it
    // the blanks and one comma, or the record end, are taken too.
    std::string item();
    // The leading number of the next item (0 when it is none), and that taken to the nearest
    // Integer, a half to the even one.
    double number();
    int16_t integer();
    // A value line: its number, the rest of the record dropped.
    double value_line();
    // A value line whose number is taken as integer() takes it.
    int16_t integer_line();
    // The rest of the current record (a whole record when a read has just ended the last).
    std::string line();
    // What line() would give, without taking it.
    std::string peek_line() const;

private:
    void end_item();

    std::vector<std::string> records_;
    size_t row_ = 0, col_ = 0;
    size_t item_row_ = 0;   // the record of the last item read
    bool overrun_ = false;
    bool strict_ = false;
};

}  // namespace dalmetorn::stages
