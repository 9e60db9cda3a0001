// The live-load file .LD1 of wul: its head, the blocks of piers, computing sections and support
// and mid-span sections, and for an open deck the St Venant blocks that end it.
#include <algorithm>
#include <string>
#include <vector>
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul::detail {

// ---- .LD1 --------------------------------------------------------------------------------

void write_reals(int unit, const Floats& v) {
    if (v.empty()) ftn::write(unit, "(A)", "");
    else ftn::write(unit, "(6E15.6)", v);
}
void write_ints(int unit, const Ints& v) {
    if (v.empty()) ftn::write(unit, "(A)", "");
    else ftn::write(unit, "(10I6)", v);
}

// A record with the impact factors of the vehicles after its text.
void write_impact(int unit, const std::string& text, const Impact& i) {
    ftn::write(unit, "(A)", engine::impact_record(text, i));
}

void write_ld1_head(const Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::write(kLD1, "(1A32,'  活载影响线加载结果')", d.title);
    ftn::write_list(kLD1, "(M,NS,NS_2,NI),(NSPAN,NSPAN_2,NTS,NG)");
    ftn::write(kLD1, "(4I6)", g.M, g.NS, g.NS_2, d.NI);
    ftn::write(kLD1, "(4I6)", g.NSPAN, g.NSPAN_2, g.NTS, g.NG);
    write_impact(kLD1, " LD1,IMPORTANCE,LD2,KQI,QREN,LD3", d.impact);
    ftn::write_list(kLD1, g.LD1, g.IMPORTANCE, g.LD2, g.KQI, g.QREN, g.LD3);
    ftn::write_list(kLD1, "VEL,TCON,THIGH,TLOW,ALPHAT,WIND,AH,FC,LD1_zd,挠度除数");
    ftn::write_list(kLD1, g.VEL, g.TCON, g.THIGH, g.TLOW, g.ALPHAT, g.WIND, g.AH, g.FC, g.LD1_zd, 1.0f);
    if (g.LD3 == 1) {
        const engine::SpecialVehicle& s = d.special;
        ftn::write_list(kLD1, "特种车辆的顺桥向轴数");
        ftn::write_list(kLD1, s.axles);
        ftn::write_list(kLD1, "轴距");
        write_reals(kLD1, s.spacing);
        ftn::write_list(kLD1, "轴重");
        write_reals(kLD1, s.load);
        ftn::write_list(kLD1, "特种车辆的横桥向轮数");
        ftn::write_list(kLD1, s.wheels);
        ftn::write_list(kLD1, "特种车辆的横向间距");
        write_reals(kLD1, s.wheel_spacing);
    }
    Ints KINDP, INS, INF, section_type;
    for (int u = 1; u <= g.NS; ++u) KINDP.push_back(std::count(d.isup_1.begin(), d.isup_1.end(), u) >= 2 ? 2 : 1);
    Floats RPIER, span_values, section_values, sidewalks{0, 0, d.DL, d.DR, 0, d.DG};
    for (const auto& r : d.restraint) RPIER.insert(RPIER.end(), {r[0], r[1], r[2], r[3], 0.0f});
    for (int s = 1; s <= g.NS_2; ++s) INS.push_back(d.isup_2[z(s - 1)]), INS.push_back(s);
    for (int I = 0; I < d.NI; ++I) {
        const int node = d.INF1[z(I)];
        INF.push_back(node), INF.push_back(d.INF2[z(I)]);
        section_type.push_back(d.type_of(node));
        section_values.push_back(d.X[z(node - 1)]), section_values.push_back(d.RR0[z(node - 1)]);
    }
    // Each table after its title, in the order of the readers.
    struct Table {
        const char* title;
        const Ints* ints;
        const Floats* reals;
    };
    const Table tables[] = {
        {"(isup(i),i=1,NS)", &d.isup, nullptr},
        {"(isup_2(i),i=1,NS_2)", &d.isup_2, nullptr},
        {"(isup_1(i),i=1,NS_2)", &d.isup_1, nullptr},
        {"(KINDP(i),i=1,NS)", &KINDP, nullptr},
        {"((RPIER(I,J),J=1,5),I=1,NS_2)", nullptr, &RPIER},
        {"(KTS(I),I=1,M+1)", &d.KTS, nullptr},
        {"((INS(I,J),J=1,2),I=1,NS_2)", &INS, nullptr},
        {"((INF(I,J),J=1,2),I=1,NI)", &INF, nullptr},
        {"(Span(i),i=1,NSPAN)", nullptr, &d.Span},
        {"(Span_2(i),i=1,NSPAN_2)", nullptr, &d.Span_2},
        {"BO,BL,DL,DR,DX,DG", nullptr, &sidewalks},
        {"(KTS(INF(I,1)),I=1,NI)", &section_type, nullptr},
        {"((X(INF(I,1)),RR0(INF(I,1))),I=1,NI)", nullptr, &section_values},
        {"(VSH(I),MSH(I),TSH(I),I=1,NS_2)", nullptr, &d.VSH3},
        {"(DEFH(I),ROTH(I),I=1,NSPAN_2+NS_2)", nullptr, &d.DEFH2},
        {"((EJGK(I,J),J=1,2),I=1,NSPAN_2)", nullptr, &d.EJGK2},
        {"(RSPAN(I),I=1,NSPAN_2)", nullptr, &d.RSPAN},
    };
    for (const Table& t : tables) {
        ftn::write_list(kLD1, t.title);
        if (t.ints) write_ints(kLD1, *t.ints);
        else write_reals(kLD1, *t.reals);
    }
}

const char* const kLoadName[4] = {"汽车", "挂车", "特种挂车", "人群"};

Floats flat(const Block& b) {
    Floats v;
    for (const Floats& row : b) v.insert(v.end(), row.begin(), row.end());
    return v;
}

void write_ld1_sections(const Data& d, const std::vector<Loaded>& sections) {
    for (int I = 0; I < d.NI; ++I) {
        const Loaded& s = sections[z(I)];
        ftn::write_list(kLD1, "(QYS(L),QYS(L+1),L=1,4)  截面", d.INF1[z(I)]);
        Floats F;
        for (int k = 0; k < 2; ++k)
            for (int load = 0; load < 4; ++load) F.push_back(s.F[z(load)][z(k)]);
        write_reals(kLD1, F);
        ftn::write_list(kLD1, "((MXP,MXT,QYP,QYT,TZP,TZT),J=1,6)");
        for (int load = 0; load < 4; ++load)
            if (in_file(d, static_cast<Load>(load))) write_reals(kLD1, flat(s.block[z(load)]));
    }
}

void write_ld1_blocks(const Data& d, const Results& r) {
    for (int u = 1; u <= d.g.NS; ++u)
        for (int load = 0; load < 4; ++load) {
            if (!in_file(d, static_cast<Load>(load))) continue;
            ftn::write(kLD1, "(' 墩台',I3,2X,1A)", u, kLoadName[load]);
            ftn::write_list(kLD1, "((VSP,VST,MSP,MST,TSP,TST,FSP,FST),J=1,6)");
            write_reals(kLD1, flat(r.piers[z(u - 1)].block[z(load)]));
        }
    write_ld1_sections(d, r.sections);
    for (int i = 0; i < d.listed(); ++i)
        for (int load : {kVehicle, kTrailer, kCrowd}) {
            ftn::write(kLD1, "(' 截面',I4,2X,1A,'  (DEFP,MDEF,ROTP,ROTT)')", d.MIDISUP_2[z(i)], kLoadName[load]);
            write_reals(kLD1, flat(r.deflections[z(i)].block[z(load)]));
        }
    // An open deck's girders take their torques from the St Venant torque of the section: its
    // section values and torque placings across the deck end the file.
    if (!d.open_deck) return;
    ftn::write_list(kLD1, engine::kStVenantLive);
    write_ld1_sections(d, r.st_venant_sections);
    ftn::write_list(kLD1, engine::kStVenantTorques);
    write_tr1_sections(d, r.st_venant_sections, kLD1, engine::kStVenantLanes);
}

}  // namespace wul::detail
