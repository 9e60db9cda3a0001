// The program's run: the start-up inputs, the result files with their headings, then for every
// girder of the girder list, every span and every computing section of that span one block of
// the combination files, .CB1 and .CB3; at the end .CB2 and the stop line.
#include "engines/mef/mef.h"
#include "runtime/fortran/io.h"

namespace mef {

namespace {

void start(Mef& m) {
    m.project = engine::start("MEF ");
    read_LD1_head(m);
    read_IN1(m);
    read_0A4(m);
    read_st_venant_dead(m);
    ftn::write_list(kLog, " NG_TRUE=", m.NG_TRUE);
    ftn::write_list(kLog, " (G_NUMBER(I),I=1,NG_TRUE):");
    ftn::write(kLog, "(10I6)", m.G_NUMBER.section(1, m.NG_TRUE));
    read_0A7(m);
    if (m.LD3 == 1) wheel_lines(m);
    read_SE1(m);
    m.LABEL = {"MX 为最大时 ", "QY 为最大时 ", "TZ 为最大时 ", "MX 为最小时 ", "QY 为最小时 ", "TZ 为最小时 "};
    open_result_files(m);
    m.DX = 0.1f;
    m.VEHICLE_FACTOR = 1.0f;
    ftn::open(k222, m.project.file(".222"), ftn::Status::Old);
    ftn::open(kLD2, m.project.file(".LD2"), ftn::Status::Old);
}

bool listed(const Mef& m, int girder) {
    for (int i = 1; i <= m.NG_TRUE; ++i)
        if (m.G_NUMBER(i) == girder) return true;
    return false;
}

// The block of girder IG at computing section K of the current span.
void write_block(Mef& m) {
    ftn::write(kLog, "('   对截面',I3,' 进行内力横向分配')", m.IS);
    m.RATIO = radius_ratio(m.RSPAN(m.ISPAN), m.SC0(m.IT, m.IG + 1), m.ISPAN);
    write_block_heading(m);
    single_actions(m);
    write_single_actions(m);
    if (m.LD1 != 0) {
        vehicle_block(m);
        write_live_load_table(m, kVehicle);
        if (m.LD2 != 0) {
            trailer_block(m);
            write_live_load_table(m, kTrailer);
        }
    }
    if (m.LD3 != 0) {
        special_trailer_block(m);
        write_live_load_table(m, kSpecialTrailer);
    }
    if (m.QREN != 0.0f) {
        crowd_block(m);
        write_live_load_table(m, kCrowd);
    }
    write_static_vehicle_rows(m);
    combination_cases(m);
    write_cases(m);
}

void girder(Mef& m) {
    ftn::write(kLog, "('  主梁',I3)", m.IG);
    ftn::write(ftn::kConsole, "('  主梁',I3)", m.IG);
    open_TR2(m);
    for (m.ISPAN = 1; m.ISPAN <= m.NSPAN_2; ++m.ISPAN) {
        ftn::write_list(ftn::kConsole, "     跨号", m.ISPAN);
        read_TR2_span(m);
        open_span_files(m);
        for (m.K = 1; m.K <= m.NI; ++m.K) {
            m.IS = m.ISEC(m.K);
            m.IT = m.KTS(m.IS);
            const bool in_span = m.KSPAN(m.K) == m.ISPAN;
            // A section of another span is only read, while its records are not kept yet.
            if (!in_span && static_cast<int>(m.records.size()) >= m.K) continue;
            read_222(m);
            read_section_records(m);
            if (!in_span) continue;
            grid_setup(m);
            write_block(m);
        }
        close_span_files();
    }
    close_TR2(m);
}

}  // namespace

void wheel_lines(Mef& m) {
    float sum = 0;
    for (int i = 1; i <= m.NWH; ++i) {
        const float spacing = i < m.NWH ? m.WSP(i) : 0.0f;
        m.WSP(i) = sum;
        sum += spacing;
    }
    for (int i = 1; i <= m.NWH; ++i) m.IWH(i) = static_cast<int32_t>((m.WSP(i) + 0.0001f) * 10.0f + 1.0f);
}

void run() {
    Mef m;
    start(m);
    read_TR2_types(m);
    read_lanes(m);
    for (m.IG = 1; m.IG <= m.NG; ++m.IG)
        if (listed(m, m.IG)) girder(m);
    write_end_of_run(m);
}

}  // namespace mef
