// The start-up inputs: the head of .LD1, then .IN1, .0A4, .0A7 and the section-type blocks of
// .SE1. Every file is opened as an existing file and closed after its last record read; a
// missing file, a missing key or a short record ends the run through the run-time error path,
// and a count or a number beyond the tables it picks from is refused naming its record.
//
// A list read starts on a new record and goes on over the following records until its values
// are read, so every block is read as one list, whatever number of values its writer puts on
// a record.
#include <cmath>
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "engines/mef/mef.h"
#include "engines/mef/reading.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace mef {

using engine::pass_over;
using engine::skip;

namespace {

// The special vehicle as .LD1 and .0A7 hold it: the axles along the bridge with their
// spacings and loads, then the wheel lines across with their spacings, each after its title.
// The spacings across go to WSP(1) to WSP(NWH-1).
void read_special_vehicle(int unit, Mef& m) {
    titled(unit, m.NAXLE);
    engine::refuse_outside(engine::last_read(unit), "特种车辆轴数 NAXLE", m.NAXLE, 1, kMaxAxles);
    titled(unit, m.AXLE_SPACING.section(1, m.NAXLE - 1));
    titled(unit, m.AXLE_LOAD.section(1, m.NAXLE));
    titled(unit, m.NWH);
    engine::refuse_outside(engine::last_read(unit), "特种车辆横向轮数 NWH", m.NWH, 1, kMaxWheels);
    titled(unit, m.WSP.section(1, m.NWH - 1));
}

// The counts of the head of .LD1, each within the arrays mef sizes by it.
void check_counts(const engine::ReadPlace& at, const Mef& m) {
    const struct {
        const char* name;
        int32_t value, lo, hi;
    } counts[] = {{"M", m.M, 1, kMaxNodes - 1},       {"NS", m.NS, 1, kMaxSupports},
                  {"NS_2", m.NS_2, 1, kMaxSupports},  {"NI", m.NI, 1, kMaxSections},
                  {"NSPAN", m.NSPAN, 1, kMaxSpans},   {"NSPAN_2", m.NSPAN_2, 1, kMaxSpans},
                  {"NTS", m.NTS, 1, m.M + 1},         {"NG", m.NG, 1, kMaxGirders}};
    for (const auto& c : counts) engine::refuse_outside(at, c.name, c.value, c.lo, c.hi);
}

// The structure's importance factor and the crowd's load, which scale the live loads'
// effects.
void check_loads(const engine::ReadPlace& at, const Mef& m) {
    if (!(m.IMPORTANCE >= 0 && m.IMPORTANCE <= 10))
        engine::refuse_value(at, "IMPORTANCE", engine::value_text(m.IMPORTANCE), "不在 0 至 10 之间");
    engine::refuse_beyond(at, "QREN", m.QREN, engine::kLargestAction);
}

// The temperatures that scale the effects of a unit temperature change.
void check_temperatures(const engine::ReadPlace& at, const Mef& m) {
    for (int i : {2, 3, 4})
        engine::refuse_beyond(at, "T(" + std::to_string(i) + ")", m.T(i), engine::kTemperatureReach);
}

}  // namespace

void read_LD1_head(Mef& m) {
    ftn::open(kInput, m.project.file(".LD1"), ftn::Status::Old);
    std::string t1, t2;
    ftn::read(kInput, "(2A16)", t1, t2);
    m.title = t1 + t2;
    skip(kInput);
    engine::ReadPlace at = engine::next_read(kInput);
    ftn::read_list(kInput, m.M, m.NS, m.NS_2, m.NI, m.NSPAN, m.NSPAN_2, m.NTS, m.NG);
    check_counts(at.ended(kInput), m);
    m.IMPACT = engine::titled_impact(kInput);
    at = engine::next_read(kInput);
    ftn::read_list(kInput, m.LD1, m.IMPORTANCE, m.LD2, m.KQI, m.QREN, m.LD3);
    check_loads(at.ended(kInput), m);
    check_temperatures(titled(kInput, m.T.all()), m);
    if (m.LD3 == 1) read_special_vehicle(kInput, m);
    titled_pass_over(kInput, m.NS);
    titled(kInput, m.SN.section(1, m.NS_2));
    titled_pass_over(kInput, m.NS_2);
    titled_pass_over(kInput, m.NS);
    titled_pass_over(kInput, 5 * m.NS_2);
    skip(kInput);
    at = engine::next_read(kInput);
    ftn::read_list(kInput, m.KTS.section(1, m.M + 1));
    // A node's section type picks the type's entry of the tables of .SE1.
    for (int I = 1; I <= m.M + 1; ++I)
        engine::refuse_outside(at.ended(kInput), "KTS(" + std::to_string(I) + ")", m.KTS(I), 1, m.NTS);
    titled_pass_over(kInput, 2 * m.NS_2);
    ftn::ItemList sections;
    for (int K = 1; K <= m.NI; ++K) sections.add(m.ISEC(K)), sections.add(m.KSPAN(K));
    skip(kInput);
    at = engine::next_read(kInput);
    ftn::read_list(kInput, sections);
    for (int K = 1; K <= m.NI; ++K)
        engine::refuse_outside(at.ended(kInput), "ISEC(" + std::to_string(K) + ")", m.ISEC(K), 1, m.M + 1);
    titled_pass_over(kInput, m.NSPAN);
    titled_pass_over(kInput, m.NSPAN_2);
    float unused = 0;
    at = titled(kInput, unused, unused, m.DL, m.DR, unused, m.DG);
    engine::refuse_beyond(at, "DL", m.DL, engine::kLargestAction);
    engine::refuse_beyond(at, "DR", m.DR, engine::kLargestAction);
    engine::refuse_beyond(at, "DG", m.DG, engine::kLargestAction);
    skip(kInput);
    std::vector<int32_t> numbers(static_cast<std::size_t>(std::max(m.NI, 0)));
    ftn::read(kInput, "(10I6)", numbers);
    titled_pass_over(kInput, 2 * m.NI);
    titled_pass_over(kInput, 3 * m.NS_2);
    titled_pass_over(kInput, 2 * (m.NSPAN_2 + m.NS_2));
    titled_pass_over(kInput, 2 * m.NSPAN_2);
    ftn::close(kInput);

    // The section-type tables, one entry per section type.
    for (Vec* v : {&m.XSC, &m.IAA, &m.IVV, &m.BO, &m.BL, &m.BR, &m.XCC}) *v = Vec{v->name(), m.NTS};
    m.SC0 = Mat{"SC0", m.NTS, kMaxPoints};
}

void read_IN1(Mef& m) {
    ftn::open(kInput, m.project.file(".IN1"), ftn::Status::Old);
    const std::vector<engine::DeckForce> forces = engine::read_deck_forces(kInput, m.M, kMaxForces);
    m.NFL = static_cast<int32_t>(forces.size());
    for (int I = 1; I <= m.NFL; ++I) {
        const engine::DeckForce& f = forces[static_cast<std::size_t>(I - 1)];
        m.FLOAD(I, 1) = static_cast<float>(f.node), m.FLOAD(I, 2) = f.arm, m.FLOAD(I, 3) = f.force;
    }
    std::array<int32_t, kMaxSupports> SN{};
    for (int b = 1; b <= m.NS_2; ++b) SN[static_cast<std::size_t>(b - 1)] = m.SN(b);
    m.force_span = force_spans(m.NFL, m.FLOAD, SN.data(), m.NSPAN_2);
    titled_pass_over(kInput, 3 * m.NS_2);
    // Moment, torque and shear of the whole cross-section, whatever the title says.
    ftn::ItemList dead, concentrated;
    for (int I = 1; I <= m.NI; ++I) {
        dead.add(m.MXHP(I)), dead.add(m.TZHP(I)), dead.add(m.QYHP(I));
        concentrated.add(m.MXHP3(I)), concentrated.add(m.TZHP3(I)), concentrated.add(m.QYHP3(I));
    }
    titled(kInput, dead);
    titled(kInput, concentrated);
    titled_pass_over(kInput, 2 * (m.NSPAN_2 + m.NS_2));
    titled_pass_over(kInput, 2 * m.NSPAN_2);
    std::vector<int32_t> MID(static_cast<std::size_t>(std::max(m.NSPAN_2, 0))), ISTAN(MID);
    ftn::ItemList spans;
    for (int I = 1; I <= m.NSPAN_2; ++I) {
        spans.add(MID[static_cast<std::size_t>(I - 1)]), spans.add(ISTAN[static_cast<std::size_t>(I - 1)]);
        spans.add(m.RSPAN(I));
    }
    titled(kInput, spans);
    ftn::close(kInput);
}

void read_st_venant_dead(Mef& m) {
    if (!m.OPEN_DECK) return;
    ftn::open(kInput, m.project.file(".IN1"), ftn::Status::Old);
    engine::scan_st_venant(kInput, engine::kStVenantLines);
    std::vector<float> torques(static_cast<std::size_t>(2 * std::max(m.NI, 0)));
    if (m.NI > 0) ftn::read(kInput, "(6E13.6)", torques);
    for (int I = 1; I <= m.NI; ++I)
        m.TZHP(I) = torques[static_cast<std::size_t>(2 * I - 2)], m.TZHP3(I) = torques[static_cast<std::size_t>(2 * I - 1)];
    ftn::close(kInput);
}

void read_0A4(Mef& m) {
    const engine::RepresentedGirders r = engine::represented_girders(m.project, kInput, m.NG);
    m.OPEN_DECK = engine::open_deck(r.kind);
    m.NG_TRUE = r.NG_TRUE;
    for (int I = 1; I <= m.NG_TRUE; ++I) m.G_NUMBER(I) = r.G_NUMBER(I);
}

void read_0A7(Mef& m) {
    ftn::open(kInput, m.project.file(".0A7"), ftn::Status::Old);
    skip(kInput, 5);
    float WIND = 0, AH = 0, THEIGHT = 0, TLOW = 0, TCON = 0;
    ftn::read_list(kInput, WIND, AH, m.NP, THEIGHT, TLOW, TCON);
    if (m.LD3 == 1) read_special_vehicle(kInput, m);
    if (m.NP >= 1) skip(kInput, 1 + m.NP);
    skip(kInput);
    int32_t TG = 0;
    ftn::read_list(kInput, TG);
    const int curves = TG == 0 || TG == 1 ? 0 : TG == 2 ? 2 : 4;
    if (curves == 0) skip(kInput);
    for (int c = 0; c < curves; ++c) {
        int32_t n = 0;
        ftn::read_list(kInput, n);
        pass_over(kInput, n - 1);
        pass_over(kInput, n);
    }
    skip(kInput);
    ftn::read_list(kInput, m.CODE_EDITION);
    ftn::close(kInput);
    engine::checked_code_edition(m.project, m.CODE_EDITION);
}

void read_SE1(Mef& m) {
    ftn::open(kSE1, m.project.file(".SE1"), ftn::Status::Old);
    ftn::ItemList types, cells;
    float unused = 0;
    Vec IDD{"IDD", m.NTS}, IWW{"IWW", m.NTS};  // checked with the others, used by tuz alone
    for (int I = 1; I <= m.NTS; ++I) {
        for (float* v : {&IDD(I), &IWW(I), &m.XSC(I), &m.IAA(I), &m.IVV(I), &unused}) types.add(*v);
        for (float* v : {&m.BO(I), &m.BL(I), &m.BR(I), &m.XCC(I), &unused, &unused}) cells.add(*v);
    }
    skip(kSE1);
    const engine::ReadPlace at = engine::next_read(kSE1);
    ftn::read_list(kSE1, types);
    for (int I = 1; I <= m.NTS; ++I)
        engine::check_section_constants(at.ended(kSE1), I, {IDD(I), IWW(I), m.XSC(I), m.IAA(I), m.IVV(I)});
    titled_pass_over(kSE1, 4 * m.NTS);
    ftn::scan_key(kSE1, 24, " (BO,BL,BR,XCC,YCC,YSC(I");
    const engine::ReadPlace widths = engine::next_read(kSE1);
    ftn::read_list(kSE1, cells);
    for (int I = 1; I <= m.NTS; ++I) {
        engine::check_box_number(widths.ended(kSE1), I, m.BO(I), m.NG);
        engine::check_section_widths(widths.ended(kSE1), I, m.BL(I), m.BR(I), m.XCC(I));
    }
    titled_pass_over(kSE1, m.NG * m.NTS);
    ftn::ItemList loads;
    for (int J = 1; J <= m.M + 1; ++J)
        for (int K = 1; K <= 10; ++K) loads.add(m.PAV(J, K)), loads.add(m.XPAV(J, K));
    titled(kSE1, loads);
    titled_pass_over(kSE1, 3 * (m.NG + 1) * m.NTS);
    engine::read_transverse_points(kSE1, m.NTS, m.NG, m.SC0);
    ftn::close(kSE1);
    m.BOX_NUMBER = 0;
    for (int I = 1; I <= m.NTS; ++I) m.BOX_NUMBER += m.BO(I);
}

}  // namespace mef
