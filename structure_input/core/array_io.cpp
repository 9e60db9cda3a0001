#include "structure_input/core/array_io.h"

#include <string>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

namespace qorvi {
namespace {

constexpr const char* kArray10Pattern = "####.0000  ";

// Writes the texts of items 1..count, ten to a record; a count of 0 writes one empty record.
template <class ItemText>
void write_block(int16_t count, int file, ItemText item_text) {
    vb::TextFiles& files = vb::program_files();
    for (int i = 1; i <= count; ++i) {
        files.print(file, {item_text(i), vb::join});
        if (i % 10 == 0 && i < count) files.print(file);
    }
    files.print(file);
}

}  // namespace

void read_double10(int16_t count, RealArray& values, int file) {
    for (int i = 1; i <= count; ++i) vb::program_files().read(file, values(i));
}

void read_int10(int16_t count, IntArray& values, int file) {
    for (int i = 1; i <= count; ++i) {
        double v = 0;
        vb::program_files().read(file, v);
        values(i) = vb::CInt(v);
    }
}

void write_real_array10(int16_t count, const RealArray& values, int file) {
    write_block(count, file, [&](int i) { return vb::Format(values(i), kArray10Pattern); });
}

void write_int_array10(int16_t count, const IntArray& values, int file) {
    write_block(count, file, [&](int i) { return vb::print_number(static_cast<int32_t>(values(i))); });
}

void keep_as_written10(RealTable& table, int16_t k, int count) {
    for (int i = 1; i <= count; ++i) table(i, k) = vb::Val(vb::Format(table(i, k), kArray10Pattern));
}

}  // namespace qorvi
