// A text file read record by record as its writer wrote it: label records whole, value records
// with exactly the numbers they hold, lists ten values to a record, counts within their range
// and nothing after the last record. Every fault names the file in words and the record it was
// found in ("截面变化规律文件第12 个记录有误：数据个数不对", "...在第40 个记录之前中断"), as a
// vb::FileError whose message can be shown as it stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/number_list.h"
#include "runtime/text/textfile.h"

namespace vb {

// "<what> <value> 不在 <low> 至 <high> 之间": a value outside its range, named by `what`.
std::string out_of_range(const std::string& what, double value, int low, int high);

class RecordReader {
public:
    // Reads the file open for input under `number` from where it stands (records before may have
    // been read otherwise; the messages count from the file's first record); `what` names it in
    // the messages.
    RecordReader(TextFiles& files, int number, std::string what) : files_(files), number_(number), what_(std::move(what)) {}

    // The next record, trimmed of blanks at both ends.
    std::string next();
    // A fault of the record read last.
    FileError fault(const std::string& why) const;
    // The next record, which must read `text` (both trimmed).
    void label(std::string_view text);
    // The next record, which must be a text (a label whose words the readers skip), not empty
    // and not a record of numbers.
    std::string text();
    // The number a record begins with (a count or a value followed by words).
    double leading(const std::string& record) const;
    // The `count` numbers a record begins with, blank-separated, before its words.
    std::vector<double> leading(const std::string& record, int count) const;
    // The next record, which must hold `count` numbers and nothing else.
    std::vector<double> values(int count);
    // `count` numbers ten to a record, the last record ending after its last value. A list of
    // none is one empty record when `empty_record`, no record otherwise.
    std::vector<double> list(int count, bool empty_record = true);
    // A value that must be a whole number within [low, high]; `what` names it, and the fault
    // reads out_of_range(what, value, low, high).
    int whole(double value, int low, int high, const std::string& what) const;
    // A value that must lie within [low, high], as the box that takes it holds it; `what` names it.
    double within(double value, double low, double high, const std::string& what) const;
    double within(double value, const NumberBounds& bounds, const std::string& what) const {
        return within(value, bounds.low, bounds.high, what);
    }
    // A list as `list` reads it (a list of none is one empty record), each value within [low,
    // high]: a value outside is a fault of the record that holds it.
    std::vector<double> list_within(int count, double low, double high, const std::string& what);
    std::vector<double> list_within(int count, const NumberBounds& bounds, const std::string& what) {
        return list_within(count, bounds.low, bounds.high, what);
    }
    // A list as `list` reads it, each value handed to `check` with its index (from 0) as its
    // record is read, so that a fault `check` throws names that record.
    std::vector<double> list_checked(int count, const std::function<void(size_t, double)>& check);
    // `count` numbers of the next record (values), each within the bounds.
    std::vector<double> values_within(int count, const NumberBounds& bounds, const std::string& what);
    // Nothing but empty records may follow.
    void end();

private:
    // `count` numbers ten to a record, each handed to `check` as its record is read.
    std::vector<double> read_list(int count, bool empty_record, const std::function<void(size_t, double)>& check);

    TextFiles& files_;
    int number_;
    std::string what_;
};

}  // namespace vb
