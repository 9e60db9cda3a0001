#include "prestress_input/stages/pier_files.h"

#include <algorithm>

#include "prestress_input/core/number_list.h"
#include "prestress_input/stages/item_cursor.h"
#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn::stages {
namespace {

// Title lines of the pier blocks of .001.
bool pier_title(const std::string& record) { return vb::Left(record, 2) == "墩台"; }

int16_t nearest(double v) { return vb::CInt(v); }

}  // namespace

void read_pier_file(const std::vector<std::string>& records, int16_t ns, StructurePiers& p) {
    p.size(ns);
    ItemCursor in(records);
    for (int n = 0; n < 3; ++n) in.line();
    p.PILEMARK = in.integer();
    p.PILEHMAX = in.number();
    for (int i = 1; i <= ns; ++i) {
        in.line();
        p.PILETYPE(i) = in.integer();
        p.PILESECT(i) = in.integer();
        in.line();
        for (int j = 1; j <= kPierData; ++j) p.PILEDATA(i, j) = in.number();
        p.PILEECCENT(i) = p.PILEDATA(i, kPierData);
        const int columns = nearest(p.PILEDATA(i, 1));
        if (multi_column(p.PILETYPE(i))) {
            in.line();
            for (int c = 1; c <= columns - 1; ++c) p.PILE78CC(i, c) = in.number();
            // A single column has no centre distance: its record of distances is empty.
            if (columns < 2) in.line();
        }
        in.line();
        p.BERINGTYPE(i) = in.integer();
        p.BERINGNUMBER(i) = in.integer();
        const int n = p.BERINGNUMBER(i);
        if (n == 0) continue;
        in.line();
        for (int j = 1; j <= n; ++j) p.BERINGSECTION(i, j) = in.integer();
        in.line();
        for (int j = 1; j <= n; ++j) p.BERINGECCENT(i, j) = in.number();
        for (int d = 1; d <= 2; ++d) {
            in.line();
            for (int j = 1; j <= n; ++j) p.BERINGSLIDE(i, j, d) = in.integer();
        }
        in.line();
        for (int c = 1; c <= 3; ++c) p.BERINGABH(i, c) = in.number();
        if (multi_column(p.PILETYPE(i)) && n > 0) {
            in.line();
            for (int c = 1; c <= columns; ++c)
                for (int d = 1; d <= 4; ++d) p.PILE_BERING_78(i, c, d) = in.integer();
        }
    }
}

void read_pier_columns(const std::vector<std::string>& records, StructurePiers& p) {
    const int ns = p.count();
    int k = 0;
    RealArray offsets;
    offsets.redim(1, 48);
    for (size_t r = 0; r < records.size() && k < ns; ++r) {
        if (!pier_title(records[r])) continue;
        ++k;
        auto record = [&](size_t at) { return at < records.size() ? records[at] : std::string(); };
        p.NCOL(k) = nearest(project::leading_numbers(record(r + 2), 1)[0]);
        int16_t count = 0;
        if (input_real_list(vb::Trim(record(r + 4)), count, offsets) && count == p.NCOL(k) && count <= kMaxColumns)
            for (int c = 1; c <= count; ++c) p.COLECCENT(k, c) = offsets(c);
        r += 4;
    }
}

}  // namespace dalmetorn::stages
