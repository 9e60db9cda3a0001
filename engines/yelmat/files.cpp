// The files yelmat writes: the combination result files .666, .664, .663, .665, .667 and the
// block index .660 (direct access, records of 80 characters, written in order), the rewritten
// .CB1 (through .CB0), and the marker file .CB2.
//
// The engine frame holds every file written here back until the stop line, so .CB2 says
// "YELMAT" only over files that this run completed.
#include <string>

#include "engines/shared/combination_table.h"
#include "engines/yelmat/yelmat.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace yelmat {

namespace {

struct ResultFile {
    int unit;
    const char* extension;
    int number;  // the file's combination under the new code: 1 .666, 2 .663, 3 .665, 4 .664, 5 .667
};

// In the order the files are opened and every record is written.
constexpr ResultFile kFiles[5] = {
    {k666, ".666", 1}, {k664, ".664", 4}, {k663, ".663", 2}, {k665, ".665", 3}, {k667, ".667", 5}};

// .666 and .664 always; .663 and .665 under the new code; .667 under the new code with special
// trailers.
int files_in_use(const Yelmat& y) {
    if (y.CODE_EDITION != 1) return 2;
    return y.LD3 == 1 ? 5 : 4;
}

constexpr ftn::OpenOptions kDirect{.access = ftn::Access::Direct, .recl = 80};

// Every unit that takes the block's records: .660 for the heading, then the result files.
template <class Write>
void to_result_files(const Yelmat& y, Write write) {
    for (int f = 0; f < files_in_use(y); ++f) write(kFiles[f]);
}

}  // namespace

void open_result_files(const Yelmat& y) {
    ftn::open(k660, y.project.file(".660"), ftn::Status::Replace, kDirect);
    to_result_files(y, [&y](const ResultFile& f) {
        ftn::open(f.unit, y.project.file(f.extension), ftn::Status::Replace, kDirect);
        engine::write_combination_heading(f.unit, y.CODE_EDITION, f.number, f.unit == k664, y.title,
                                          y.project.entry.main_name, f.extension);
    });
}

void write_block(const Yelmat& y, int32_t section, const std::array<float, 5>& dead, const SectionBlock& b,
                 const std::array<float, 2>& axial, const engine::girder::CaseRows& rows) {
    const bool box = y.box(section);
    const int32_t node = y.ISEC(section), s = y.stage;
    const char* heading = "(/,'  主梁号=',I3,'  计算截面号 =',I3,'           计算阶段=',I3,'  第',I4,' 天')";
    ftn::write(k660, heading, y.girder, node, s, y.stages.days(s));
    static const char* const kLabels[6] = {" 温升最大:", " 温降最大:", " 日照最大:", " 日照最小:", " 沉降最大:", " 沉降最小:"};
    to_result_files(y, [&](const ResultFile& f) {
        const int u = f.unit;
        ftn::write(u, heading, y.girder, node, s, y.stages.days(s));
        if (box) {
            ftn::write(u, "(/,'             弯矩         剪力','         左剪力流     右剪力流       轴力')");
            ftn::write(u, u == k666 ? "(' 预 ')" : "(' 预')");
            ftn::write(u, "('恒载集中力',5E13.6)", dead[0], dead[1], dead[2], dead[3], dead[4]);
        } else {
            ftn::write(u, "(/,'             弯矩         剪力','         扭矩         轴力')");
            ftn::write(u, "(' 预')");
            ftn::write(u, "('恒载集中力',4E13.6)", dead[0], dead[1], dead[2], dead[4]);
        }
        for (int r = 0; r < 6; ++r) {
            const auto& v = b.single[static_cast<std::size_t>(r)];
            if (box) ftn::write(u, "(A10,5E13.6)", kLabels[r], v[0], v[1], v[2], v[3], v[4]);
            else ftn::write(u, "(A10,4E13.6)", kLabels[r], v[0], v[1], v[2], v[4]);
        }
        ftn::write(u, "(/,'  轴向力 F 合计 以受压为正  受拉为负',/,'    Fmax=',F12.4,'  (KN)',/,'    Fmin=',F12.4,'  (KN)')",
                   axial[0], axial[1]);
        if (box) ftn::write(u, "(/,' 情况 组合    弯矩(KN*M)    剪力(KN)','    左剪力流(KN/M) 右剪力流(KN/M) ')");
        else ftn::write(u, "(/,' 情况 组合    弯矩(KN*M)    剪力(KN)    ','扭矩TZ(KN*M)  ')");
        for (int32_t row = 1; row <= 8; ++row) {
            const engine::girder::CaseRow& c =
                rows[static_cast<std::size_t>(f.number - 1)][static_cast<std::size_t>(row - 1)];
            const int32_t number = y.CODE_EDITION == 1 ? f.number : c.number;
            if (box) ftn::write(u, "(I4,I4,2X,4E14.6)", row, number, c.values[0], c.values[1], c.values[2], c.values[3]);
            else ftn::write(u, "(I4,I4,2X,3E14.6)", row, number, c.values[0], c.values[1], c.values[2]);
        }
        ftn::write(u, "(A)", std::string(80, '*'));
    });
}

namespace {

std::string read_record(int unit) {
    std::string line;
    ftn::read(unit, "(A)", line);
    return line;
}

void copy_records(int from, int to, int n) {
    for (int i = 0; i < n; ++i) ftn::write(to, "(A)", read_record(from));
}

}  // namespace

void RE_W_CB1(const Yelmat& y) {
    ftn::open(kCB1, y.project.file(".CB1"), ftn::Status::Old);
    const std::string cb0 = y.project.file(".CB0");
    ftn::open(kCB0, cb0, ftn::Status::Replace);
    const std::string column_heading = ftn::pad("             弯矩 ", 18);
    for (int32_t p = 1; p <= y.girders.NG_TRUE; ++p) {
        for (int32_t i = 1; i <= y.NI; ++i) {
            // The block's heading records, up to its column heading.
            for (;;) {
                const std::string line = read_record(kCB1);
                ftn::write(kCB0, "(A)", line);
                if (ftn::bytes(line, 1, 18) == column_heading) break;
            }
            // The dead-load rows of the form .CB1 had: the two service-stage rows, or every row an
            // earlier run labelled "恒载集中力".
            if (y.start_marker == "ZELMAT") {
                engine::skip(kCB1, 2);
            } else if (y.start_marker == "YELMAT") {
                while (ftn::bytes(read_record(kCB1), 1, 10) == "恒载集中力") {
                }
                ftn::backspace(kCB1);
            }
            const bool box = y.box(i);
            for (int32_t s = y.stages.NSTD2 + 1; s <= y.stages.NSTAGE; ++s) {
                const int32_t record = 18 + 27 * (y.block(s, p, i) - 1) + 6;
                std::string label;
                float v[5] = {};
                if (box) {
                    ftn::read_rec(k666, record, "(1A10,5E13.6)", label, v[0], v[1], v[2], v[3], v[4]);
                    ftn::write(kCB0, "(1A10,5E13.6,'(',1I4,'天)')", label, v[0], v[1], v[2], v[3], v[4], y.stages.days(s));
                } else {
                    ftn::read_rec(k666, record, "(1A10,4E13.6)", label, v[0], v[1], v[2], v[3]);
                    ftn::write(kCB0, "(1A10,4E13.6,'(',1I4,'天)')", label, v[0], v[1], v[2], v[3], y.stages.days(s));
                }
            }
            copy_records(kCB1, kCB0, 10);
            for (int load = kVehicle; load <= kCrowd; ++load)
                if (y.present(static_cast<Load>(load))) copy_records(kCB1, kCB0, 16);
        }
    }
    ftn::close(kCB0);
    ftn::close(kCB1);
    ftn::copy_file(cb0, y.project.file(".CB1"));
}

void finish_files(const Yelmat& y) {
    ftn::close(k660);
    to_result_files(y, [](const ResultFile& f) { ftn::close(f.unit); });

    ftn::open(kCB2, y.project.file(".CB2"), ftn::Status::Replace);
    ftn::write(kCB2, "(A)", std::string("YELMAT  运行结果"));
    ftn::write_list(kCB2, "NG_TRUE,BOX_NUMBER:");
    ftn::write(kCB2, "(I6,F10.0)", y.girders.NG_TRUE, y.BOX_NUMBER);
    ftn::write_list(kCB2, "(G_NUMBER(I),I=1,NG_TRUE):");
    ftn::write(kCB2, "(10I6)", y.girders.G_NUMBER.section(1, y.girders.NG_TRUE));
    ftn::write(kCB2, "(2I6,4X,'---- NSTD2+1,NSTAGE')", y.stages.NSTD2 + 1, y.stages.NSTAGE);
    std::vector<int32_t> days;
    for (int32_t s = y.stages.NSTD2 + 1; s <= y.stages.NSTAGE; ++s) days.push_back(y.stages.days(s));
    ftn::write(kCB2, "(5I6)", days);
    ftn::close(kCB2);
}

}  // namespace yelmat
