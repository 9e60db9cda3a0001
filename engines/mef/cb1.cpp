// The live-load tables of the distribution and single-action file .CB1: for one load at one
// girder and section, the distribution factors of the six load arrangements and the girder
// forces they give. Beside it .CB3, the vehicle rows without impact of every block.
#include "engines/mef/mef.h"
#include "runtime/fortran/io.h"

namespace mef {

namespace {

struct TableText {
    const char* title;
    const char* shear_flow_heading;
    const char* torque_heading;
};

// Titles and column headings of the vehicle train, trailer, special trailer and crowd.
const TableText kTables[4] = {
    {"  汽车荷载下  该主梁的内力横向分配系数",
     " 荷载: 汽车      弯矩 MXi        剪力 QYi     左剪力流 QL     右剪力流 QR  车队",
     " 荷载: 汽车      弯矩 MXi        剪力 QYi         扭矩 TZi  车队"},
    {"  挂车荷载下  该主梁的内力横向分配系数",
     " 荷载: 挂车      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
     " 荷载: 挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
    {"  特种挂车荷载下  该主梁的内力横向分配系数",
     " 荷载: 特种挂车  弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
     " 荷载: 特种挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
    {"  人群荷载下  该主梁的内力横向分配系数",
     " 荷载: 人群      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
     " 荷载: 人群      弯矩 MXi        剪力 QYi         扭矩 TZi"},
};

}  // namespace

void write_live_load_table(Mef& m, Load load) {
    const TableText& text = kTables[load - 1];
    LiveLoad& l = m.live_load(load);
    const bool shear_flow = m.shear_flow_layout();
    ftn::write_list(kCB1);
    ftn::write_list(kCB1, text.title);
    for (int J = 1; J <= kArrangements; ++J)
        ftn::write(kCB1, "('   MMX=',F7.4,'  MMXE=',F10.4,'  MQY=',F7.4,'   MQYE=',F10.4,'  EEE=',F8.4)", l.MMX(J),
                   l.MMXE(J), l.MQY(J), l.MQYE(J), l.EEE(J));
    ftn::write_list(kCB1);
    ftn::write(kCB1, "(A)", shear_flow ? text.shear_flow_heading : text.torque_heading);
    for (int J = 1; J <= kArrangements; ++J) {
        const std::string& label = m.LABEL[static_cast<std::size_t>(J - 1)];
        if (load == kVehicle) {
            if (shear_flow) ftn::write(kCB1, "(A12,4E15.7,1I3)", label, l.MX(J), l.QY(J), l.QL(J), l.QR(J), l.NV(J));
            else ftn::write(kCB1, "(A12,3E15.7,1I3)", label, l.MX(J), l.QY(J), l.QL(J), l.NV(J));
        } else {
            if (shear_flow) ftn::write(kCB1, "(A12,4E16.8)", label, l.MX(J), l.QY(J), l.QL(J), l.QR(J));
            else ftn::write(kCB1, "(A12,3E16.8)", label, l.MX(J), l.QY(J), l.QL(J));
        }
    }
}

// .CB3, one block for each block of .CB1, in the same order: the separator with the girder and
// the section, then, with a vehicle train, its heading and the six rows of the vehicle forces
// without impact (each labelled row the extreme without impact, with its own companions), in
// the layout of the vehicle rows of .CB1 without the number of vehicles. The short-term and
// long-term combinations of the prestress stages take them, as they take no impact and the
// extreme with impact in .CB1 need not be the extreme without it.
void write_static_vehicle_rows(Mef& m) {
    ftn::write(kCB3, "(A,2I4)", std::string(74, '='), m.IG, m.IS);
    if (m.LD1 == 0) return;
    const bool shear_flow = m.shear_flow_layout();
    ftn::write(kCB3, "(A)", shear_flow ? " 荷载: 汽车      弯矩 MXi        剪力 QYi     左剪力流 QL     右剪力流 QR"
                                       : " 荷载: 汽车      弯矩 MXi        剪力 QYi         扭矩 TZi");
    for (int J = 1; J <= kArrangements; ++J) {
        const std::string& label = m.LABEL[static_cast<std::size_t>(J - 1)];
        const Effects& v = m.vehicle_static[static_cast<std::size_t>(J - 1)];
        if (shear_flow) ftn::write(kCB3, "(A12,4E15.7)", label, v[0], v[1], v[2], v[3]);
        else ftn::write(kCB3, "(A12,3E15.7)", label, v[0], v[1], v[2]);
    }
}

}  // namespace mef
