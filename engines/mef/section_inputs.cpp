// The inputs read during the loops: the distribution matrices of .TR2 per span (and, read once
// at start, those of each section type that follow them), and
// per computing section its records of .222, .LD1, .SE1, .TR1 and .LD2. The span loop of the
// first girder reads the records of every section from the files, which hold them in section
// order; they are kept for the other spans and girders, as are the matrices of each span, and .222
// is read once.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engines/mef/mef.h"
#include "engines/mef/reading.h"
#include "runtime/fortran/io.h"

namespace mef {

using engine::pass_over;
using engine::skip;

namespace {

// Rows 1 to NG of a distribution matrix, one list read a row of NG+2 values. A row is read
// into one list kept for every row and then stored; values a "/" or a null value leave unread
// stay as they were. False where a value was left so.
// A value read is a girder's share of a unit load: one beyond the largest share is refused.
bool read_matrix(int NG, Mat& A) {
    // No reading gives this NaN: a value still holding it was not read.
    constexpr auto kUnread = uint32_t{0x7FC5A5A5};
    std::vector<float> row(static_cast<std::size_t>(NG + 2));
    bool whole = true;
    for (int i = 1; i <= NG; ++i) {
        std::fill(row.begin(), row.end(), std::bit_cast<float>(kUnread));
        engine::ReadPlace at = engine::next_read(kTR2);
        ftn::read_list(kTR2, row);
        at = at.ended(kTR2);
        for (int k = 1; k <= NG + 2; ++k) {
            const float v = row[static_cast<std::size_t>(k - 1)];
            if (std::bit_cast<uint32_t>(v) == kUnread) {
                whole = false;
                continue;
            }
            engine::refuse_beyond(
                at, [&] { return A.name() + "(" + std::to_string(i) + "," + std::to_string(k) + ")"; }, v,
                engine::kLargestShare);
            A(i, k) = v;
        }
    }
    return whole;
}

// Values read at `at` that are actions (forces, moments, their effects per unit quantity), each
// within `limit`; the name of value k is NAME(k), or NAME(first index, k) where `first` is given.
void check_actions(const engine::ReadPlace& at, const std::string& name, std::span<const float> values,
                   int first = 0, float limit = engine::kLargestAction) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto index = [&] { return (first > 0 ? std::to_string(first) + "," : "") + std::to_string(k + 1); };
        engine::refuse_beyond(at, [&] { return name + "(" + index() + ")"; }, values[k], limit);
    }
}

// The section values of one live load: L1 to L6 of arrangement 1, then of arrangement 2, ...
void read_load_values(const char* name, LiveLoad& load) {
    engine::ReadPlace at = engine::next_read(kInput);
    ftn::read_list(kInput, load.C.all());
    at = at.ended(kInput);
    for (int J = 1; J <= kArrangements; ++J)
        for (int i = 1; i <= 6; ++i)
            engine::refuse_beyond(
                at, [&] { return std::string(name) + " L" + std::to_string(i) + "(" + std::to_string(J) + ")"; },
                load.C(i, J), engine::kLargestAction);
}

// The axial forces of every girder at every section in NG lists of NI values, each list after
// one record passed over.
void read_axial_lists(const Mef& m, Mat& forces) {
    for (int i = 1; i <= m.NG; ++i) {
        skip(k222);
        const engine::ReadPlace at = engine::next_read(k222);
        ftn::read_list(k222, forces.section(1, m.NI, i));
        check_actions(at.ended(k222), forces.name(), forces.section(1, m.NI, i), i, engine::kLargestAxialForce);
    }
}

float at(const Mat& forces, int girder, int section) { return forces(section, girder); }

// Every list of .222 that the blocks need, read once.
AxialForces read_axial_forces(const Mef& m) {
    AxialForces a(m.NI, m.NG);
    ftn::rewind(k222);
    ftn::scan_key(k222, 6, "  恒载");
    skip(k222);
    read_axial_lists(m, a.DEAD);
    for (Mat* F : {&a.UNIT, &a.MODE1, &a.MODE2}) {
        skip(k222, 4);
        read_axial_lists(m, *F);
    }
    for (int i = 1; i <= m.NG; ++i) {
        skip(k222, 3);
        for (Mat* F : {&a.SMAX, &a.SMIN}) {
            if (F == &a.SMIN) skip(k222);
            const engine::ReadPlace at = engine::next_read(k222);
            ftn::read_list(k222, F->section(1, m.NI, i));
            check_actions(at.ended(k222), F->name(), F->section(1, m.NI, i), i, engine::kLargestAxialForce);
        }
    }
    return a;
}

// The lists of a section kept beside its live-load values: the shear-correction pairs of the
// four loads, the web shear-flow factors and the .TR1 lists.
std::vector<Vec*> section_lists(Mef& m) {
    return {&m.vehicle.F, &m.trailer.F, &m.special.F, &m.crowd.F, &m.W,     &m.TZTZQ, &m.TZMXQ, &m.TZQYQ,
            &m.QEK,       &m.TZTZG,     &m.TZMXG,     &m.TZQYG,   &m.GEE,   &m.TZTZTG, &m.TZMXTG, &m.TZQYTG,
            &m.TGEE,      &m.TZTZR,     &m.TZMXR,     &m.TZQYR,   &m.EDR};
}

std::vector<Mat*> section_tables(Mef& m) { return {&m.vehicle.C, &m.trailer.C, &m.special.C, &m.crowd.C}; }

// The values of a .TR1 pair that the blocks compute with, refused where they are read: torques
// and crowd loads within the largest action, centres, sides and eccentricities within the
// section's reach, numbers of trains those of the fixed layouts.
void check_actions(const engine::ReadPlace& at, const Vec& v, std::initializer_list<int> which) {
    for (int i : which)
        engine::refuse_beyond(at, [&] { return v.name() + "(" + std::to_string(i) + ")"; }, v(i), engine::kLargestAction);
}

void check_positions(const engine::ReadPlace& at, const Vec& v, std::initializer_list<int> which) {
    for (int i : which)
        engine::refuse_beyond(at, [&] { return v.name() + "(" + std::to_string(i) + ")"; }, v(i), engine::kSectionReach,
                              "M");
}

void check_trains(const engine::ReadPlace& at, const Vec& v, std::initializer_list<int> which) {
    for (int i : which) {
        const float n = v(i);
        if (!(n >= 0 && n <= kMaxTrains && n == std::trunc(n)))
            engine::refuse_value(at, v.name() + "(" + std::to_string(i) + ") 车队数", engine::value_text(n),
                                 "不是 0-" + std::to_string(kMaxTrains) + " 之间的整数");
    }
}

// Reads the records of section K from the span files; returns them with the .LD2 records of
// every girder.
SectionRecords read_section_files(Mef& m) {
    // .LD1: the shear-correction pairs, then the values of each live load.
    if (m.K > 1) skip(kInput);
    const engine::ReadPlace at = engine::next_read(kInput);
    ftn::read_list(kInput, m.vehicle.F(1), m.trailer.F(1), m.special.F(1), m.crowd.F(1), m.vehicle.F(2),
                   m.trailer.F(2), m.special.F(2), m.crowd.F(2));
    check_actions(at.ended(kInput), "QYS",
                  std::vector<float>{m.vehicle.F(1), m.trailer.F(1), m.special.F(1), m.crowd.F(1), m.vehicle.F(2),
                                     m.trailer.F(2), m.special.F(2), m.crowd.F(2)});
    skip(kInput);
    read_load_values("LDQ", m.vehicle);
    read_load_values("LDG", m.trailer);
    if (m.LD3 == 1) read_load_values("LDTG", m.special);
    read_load_values("LDR", m.crowd);

    // .SE1: the web shear-flow factors after the girders' shares.
    skip(kSE1);
    std::vector<float> shares(static_cast<std::size_t>(3 * m.NG));
    const engine::ReadPlace factors = engine::next_read(kSE1);
    ftn::read_list(kSE1, shares, m.W.section(1, m.NG + 1));
    engine::check_section_shares(factors.ended(kSE1), m.K, shares);
    engine::check_section_shares(factors.ended(kSE1), m.K, m.W.section(1, m.NG + 1), 3 * m.NG + 1);
    skip(kSE1);
    pass_over(kSE1, 3 * m.NG);

    // .TR1: the torque and position pairs of the section.
    check_actions(titled(kTR1, m.TZTZQ(1), m.TZMXQ(1), m.TZQYQ(1), m.TZTZQ(2), m.TZMXQ(2), m.TZQYQ(2)), m.TZTZQ,
                  {1, 2});
    const engine::ReadPlace layouts = titled(kTR1, m.QEK.all());
    check_positions(layouts, m.QEK, {1, 3});
    check_trains(layouts, m.QEK, {2, 4});
    check_actions(titled(kTR1, m.TZTZG(1), m.TZMXG(1), m.TZQYG(1), m.TZTZG(2), m.TZMXG(2), m.TZQYG(2)), m.TZTZG,
                  {1, 2});
    check_positions(titled(kTR1, m.GEE.all()), m.GEE, {1, 2});
    if (m.LD3 == 1) {
        check_actions(
            titled(kTR1, m.TZTZTG(1), m.TZMXTG(1), m.TZQYTG(1), m.TZTZTG(2), m.TZMXTG(2), m.TZQYTG(2)),
            m.TZTZTG, {1, 2});
        check_positions(titled(kTR1, m.TGEE.all()), m.TGEE, {1, 2});
    }
    check_actions(titled(kTR1, m.TZTZR(1), m.TZMXR(1), m.TZQYR(1), m.TZTZR(2), m.TZMXR(2), m.TZQYR(2)), m.TZTZR,
                  {1, 2});
    const engine::ReadPlace crowd = titled(kTR1, m.EDR.all());
    check_positions(crowd, m.EDR, {1, 3});
    check_actions(crowd, m.EDR, {2, 4});

    // .LD2: five records of four values for each girder.
    SectionRecords r;
    skip(kLD2);
    Mat records{"LD2 records", 4, 5};
    for (int i = 1; i <= m.NG; ++i) {
        skip(kLD2);
        for (int k = 1; k <= 5; ++k) {
            const engine::ReadPlace at = engine::next_read(kLD2);
            ftn::read_list(kLD2, records.section(1, 4, k));
            check_actions(at.ended(kLD2), "主梁" + std::to_string(i) + " 的 (MX,QY,QL,QR)", records.section(1, 4, k));
        }
        r.LD2.push_back(records);
    }
    for (const Mat* C : section_tables(m)) r.C.push_back(*C);
    for (const Vec* v : section_lists(m)) r.lists.push_back(*v);
    return r;
}

}  // namespace

void read_TR2_types(Mef& m) {
    ftn::open(kTR2, m.project.file(".TR2"), ftn::Status::Old);
    m.type_matrices.clear();
    if (ftn::find_key(kTR2, engine::kTypeMatricesWidth, engine::kTypeMatrices)) {
        for (int t = 1; t <= m.NTS; ++t) {
            // Each type's matrices at its own girders and points, nothing in them before the reading.
            const auto matrix = [&m](const char* name) { return Mat{name, m.NG, m.NG + 2}; };
            Mef::SpanMatrices& s =
                m.type_matrices.emplace_back(Mef::SpanMatrices{matrix("TRA"), matrix("TRB"), matrix("TRC")});
            skip(kTR2, 2);
            read_matrix(m.NG, s.TRA);
            skip(kTR2);
            read_matrix(m.NG, s.TRB);
            skip(kTR2);
            read_matrix(m.NG, s.TRC);
        }
    }
    ftn::close(kTR2);
}

void read_lanes(Mef& m) {
    ftn::open(kTR1, m.project.file(m.OPEN_DECK ? ".LD1" : ".TR1"), ftn::Status::Old);
    m.lanes = engine::read_lanes_block(kTR1, m.OPEN_DECK ? engine::kStVenantLanes : engine::kLaneTorques, m.NI);
    ftn::close(kTR1);
}

void open_TR2(Mef& m) {
    if (m.tr2_kept) return;
    ftn::open(kTR2, m.project.file(".TR2"), ftn::Status::Old);
    ftn::scan_key(kTR2, 19, " 内力横向分配矩阵：");
    m.span_matrices.clear();
    m.tr2_whole = true;
}

void read_TR2_span(Mef& m) {
    if (m.tr2_kept) {
        const Mef::SpanMatrices& kept = m.span_matrices[static_cast<std::size_t>(m.ISPAN - 1)];
        m.TRA = kept.TRA;
        m.TRB = kept.TRB;
        m.TRC = kept.TRC;
        return;
    }
    skip(kTR2, 2);
    bool whole = read_matrix(m.NG, m.TRA);
    skip(kTR2);
    whole = read_matrix(m.NG, m.TRB) && whole;
    skip(kTR2);
    whole = read_matrix(m.NG, m.TRC) && whole;
    m.tr2_whole = m.tr2_whole && whole;
    if (m.tr2_whole) m.span_matrices.push_back({m.TRA, m.TRB, m.TRC});
}

void close_TR2(Mef& m) {
    if (m.tr2_kept) return;
    ftn::close(kTR2);
    m.tr2_kept = m.tr2_whole && m.span_matrices.size() == static_cast<std::size_t>(std::max(m.NSPAN_2, 0));
}

bool records_kept(const Mef& m) { return m.records.size() == static_cast<std::size_t>(std::max(m.NI, 0)); }

void open_span_files(Mef& m) {
    if (records_kept(m)) return;
    // An open deck's section values and torque placings are those of the St Venant torque,
    // which end .LD1.
    ftn::open(kInput, m.project.file(".LD1"), ftn::Status::Old);
    if (m.OPEN_DECK) {
        ftn::open(kTR1, m.project.file(".LD1"), ftn::Status::Old);
        engine::scan_st_venant(kTR1, engine::kStVenantTorques);
        engine::scan_st_venant(kInput, engine::kStVenantLive);
    } else {
        ftn::open(kTR1, m.project.file(".TR1"), ftn::Status::Old);
    }
    ftn::scan_key(kInput, 12, " (QYS(L),QYS");
    ftn::open(kSE1, m.project.file(".SE1"), ftn::Status::Old);
    ftn::scan_key(kSE1, 12, " DATA FOR ZE");
    ftn::rewind(kLD2);
}

void close_span_files() {
    for (int unit : {kSE1, kInput, kTR1})
        if (ftn::is_open(unit)) ftn::close(unit);
}

void read_222(Mef& m) {
    if (!m.axial) m.axial = read_axial_forces(m);
    const AxialForces& a = *m.axial;
    m.F_DEAD = at(a.DEAD, m.IG, m.K);
    m.F_UNIT = at(a.UNIT, m.IG, m.K);
    m.F_MODE1 = at(a.MODE1, m.IG, m.K);
    m.F_MODE2 = at(a.MODE2, m.IG, m.K);
    m.F_SMAX = at(a.SMAX, m.IG, m.K);
    m.F_SMIN = at(a.SMIN, m.IG, m.K);
}

void read_section_records(Mef& m) {
    const auto k = static_cast<std::size_t>(m.K - 1);
    if (m.records.size() == k) m.records.push_back(read_section_files(m));
    const SectionRecords& r = m.records[k];
    const std::vector<Mat*> tables = section_tables(m);
    for (std::size_t i = 0; i < tables.size(); ++i) *tables[i] = r.C[i];
    const std::vector<Vec*> lists = section_lists(m);
    for (std::size_t i = 0; i < lists.size(); ++i) *lists[i] = r.lists[i];
    m.LD2R = r.LD2[static_cast<std::size_t>(m.IG - 1)];
    // The uniform temperature rise and fall: the effects of 1 degree times t3 and t4.
    for (int c = kMX; c <= kQR; ++c) {
        m.ACT(c, kRise) = m.LD2R(c, 1) * m.T(3);
        m.ACT(c, kFall) = m.LD2R(c, 1) * m.T(4);
    }
    m.ACT(kF, kRise) = m.F_UNIT * m.T(3);
    m.ACT(kF, kFall) = m.F_UNIT * m.T(4);
}

}  // namespace mef
