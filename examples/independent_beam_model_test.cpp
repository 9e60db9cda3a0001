// tuz checked against a second model of the curved examples, written here from scratch: the
// girder as a space frame of straight two-node beams along the chords of the shear-centre line
// (bending about two axes, torsion without warping, axial stretch), every support restrained by
// its matrix A11 of .PIL at its bearing point, which a rigid link ties to the shear centre.
// Loaded directly, a vertical unit force and then a unit torque on the shear centre at every
// node in turn, the frame gives the reaction of every support as A11 times the displacements
// of its bearing point: the eight support-reaction lines of .IN1 without the reciprocal
// theorem. Loaded with the nodal dead load and deck forces, it gives the support forces of .333.
// tuz runs on the examples with their warping constants taken out, which the frame lacks.
//
// The frame takes tuz's node freedoms in the right-handed triad of the girder axis at the node:
// t forward along the axis, n to the right, b downward. The vertical deflection w is along b
// (the dead load is a positive load on it); the slope dw/ds is minus the rotation about n; the
// twist φ is the rotation about t, so a downward load right of the shear centre twists
// positively; the radial displacement is along n, the rotation about the vertical axis is the
// rotation about b and the longitudinal displacement is along t. A positive radius turns the
// axis towards n (the tangent angle grows by LL/RR), so the centre of a positive radius lies
// right of the girder. The reactions are A11 times the bearing point's freedoms in the
// restraint order; the lines report them as tuz does: vertical force, moment about the
// transverse axis with its sign reversed, moment about the longitudinal axis, longitudinal
// force.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// ---- the project files as records

// The values of a list-directed record up to its first word that is no number (the remark
// that follows the values of an input record).
std::vector<double> record_values(const std::string& record) {
    std::vector<double> values;
    std::istringstream words(record);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0') break;
        values.push_back(v);
    }
    return values;
}

// A file read record by record, as the engines read it.
class Records {
public:
    Records(std::string name, std::vector<std::string> lines) : name_(std::move(name)), lines_(std::move(lines)) {}

    void skip(std::size_t n = 1) { at_ += n; }

    // Moves past the next record that begins with the key.
    void seek(std::string_view key) {
        while (at_ < lines_.size() && !lines_[at_].starts_with(key)) ++at_;
        if (at_ == lines_.size()) throw std::runtime_error(name_ + ": no record begins with \"" + std::string(key) + "\"");
        ++at_;
    }

    // A list-directed read of n values: over as many records as it takes, the rest of the last
    // record passed over.
    std::vector<double> values(std::size_t n) {
        std::vector<double> out;
        while (out.size() < n) {
            if (at_ == lines_.size()) throw std::runtime_error(name_ + " ends before its values");
            for (double v : record_values(lines_[at_++]))
                if (out.size() < n) out.push_back(v);
        }
        return out;
    }
    int count() { return static_cast<int>(values(1)[0]); }
    // The number of records read or passed over so far.
    std::size_t at() const { return at_; }

private:
    std::string name_;
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// The project file EXAMPLE/<name><extension> of the program folder.
Records project_file(const ProgramFolder& program, const std::string& name, const std::string& extension) {
    return Records(name + extension, program.read_lines("EXAMPLE/" + name + extension));
}

// ---- the girder as the second model sees it

using Restraint = std::array<std::array<double, 6>, 6>;  // A11 in the restraint order

struct Support {
    int node = 0;
    double offset = 0;  // the bearing centre's eccentricity from the shear centre, to the right (m)
    Restraint A11{};
};

struct Girder {
    std::vector<double> radius;  // of the shear-centre line, per node (m)
    std::vector<double> LL;      // arc length, per element (m)
    std::vector<double> IXX, IDD, IYY, AA;  // per element
    double E = 0, G = 0;
    std::vector<Support> supports;  // the program supports in order
    int elements() const { return static_cast<int>(LL.size()); }
};

// The nodal permanent loads on the shear centre: the dead load PH (with the diaphragms) and
// the deck forces, and their torques.
struct NodalLoads {
    std::vector<double> force, torque;
};

struct Example {
    Girder girder;
    NodalLoads dead;
};

// The girder and its permanent loads from the files that hob and tuz read and write: .0AA,
// .001, .SE1, .SE3 and .PIL of EXAMPLE/<name>. Lists are numbered from 1 as in the files.
Example read_example(const ProgramFolder& program, const std::string& name) {
    const auto file = [&](const std::string& extension) { return project_file(program, name, extension); };
    const auto of = [](auto& list, double i) -> auto& { return list.at(static_cast<std::size_t>(i) - 1); };
    Example x;
    Girder& g = x.girder;

    Records general = file(".0AA");
    general.skip();
    const int M = general.count(), NS = general.count();
    general.skip();
    const int NS_2 = general.count();
    general.skip();
    const int NTS = general.count();
    general.seek("程序认为各墩台节点号");
    const std::vector<double> isup_2 = general.values(NS_2);
    general.seek("程序认为墩台序号与输入墩台序号的关系");
    const std::vector<double> isup_1 = general.values(NS_2);
    general.seek("各节点截面类型");
    const std::vector<double> KTS = general.values(M + 1);
    general.seek("各节点处道路中心线的半径");
    const std::vector<double> RR0 = general.values(M + 1);
    general.seek("各单元弧长");
    g.LL = general.values(M);
    general.seek("程序认为各墩台沉降组合的情况数");
    for (int combinations = general.count(); combinations > 0; --combinations) {
        general.skip();
        general.values(NS_2);
    }
    general.skip();
    const std::vector<double> moduli = general.values(3);
    g.E = moduli[1], g.G = moduli[2];
    general.seek("桥面永久性集中力");
    std::vector<std::vector<double>> deck(general.count());
    if (!deck.empty()) general.skip();
    for (std::vector<double>& force : deck) force = general.values(3);  // station, lever from the centre line, kN

    // Per section type: IDD, IWW, XSC, IAA, IVV and a value not used here.
    Records sections = file(".SE1");
    sections.skip();
    const std::vector<double> types = sections.values(6 * NTS);
    enum { IDD = 0, XSC = 2, IAA = 3, IVV = 4 };
    const auto type = [&](double node, int what) { return types.at(6 * (static_cast<std::size_t>(of(KTS, node)) - 1) + what); };
    sections.seek("  HENG GE BAN");
    const int diaphragms = sections.count();
    const std::vector<double> diaphragm_nodes = sections.values(diaphragms);
    const std::vector<double> diaphragm_weights = sections.values(diaphragms);

    Records dead = file(".SE3");
    std::vector<double> PH, EPH, SIUU;
    for (int n = 1; n <= M + 1; ++n) {
        dead.seek(" PH,EPH,SIUU FOR");
        const std::vector<double> v = dead.values(3);
        PH.push_back(v[0]), EPH.push_back(v[1]), SIUU.push_back(v[2]);
    }

    for (int n = 1; n <= M + 1; ++n) g.radius.push_back(of(RR0, n) - type(n, XSC));
    for (int e = 1; e <= M; ++e) {
        g.IXX.push_back((of(SIUU, e) + of(SIUU, e + 1)) / 2);
        g.IDD.push_back((type(e, IDD) + type(e + 1, IDD)) / 2);
        g.IYY.push_back((type(e, IVV) + type(e + 1, IVV)) / 2);
        g.AA.push_back((type(e, IAA) + type(e + 1, IAA)) / 2);
    }

    // The bearing centre of an input support: the pier centre's eccentricity from the design
    // centre line plus the mean eccentricity of its bearings from the pier centre.
    Records piers = file(".001");
    std::vector<double> bearing_centre;
    for (int k = 1; k <= NS; ++k) {
        piers.seek("墩台 ");
        const double pier_centre = piers.values(2)[1];
        const int columns = piers.count();
        piers.skip();
        piers.values(columns);
        const int body = piers.count();
        piers.skip(3 + body);
        const int bearings = piers.count();
        piers.skip(2);
        double sum = 0;
        for (int b = 0; b < bearings; ++b) sum += piers.values(2)[1];
        bearing_centre.push_back(bearings > 0 ? pier_centre + sum / bearings : pier_centre);
    }
    Records restraints = file(".PIL");
    for (int p = 1; p <= NS_2; ++p) {
        Support s;
        s.node = static_cast<int>(of(isup_2, p));
        s.offset = of(bearing_centre, of(isup_1, p)) - type(s.node, XSC);
        restraints.seek(" 墩台");
        restraints.skip(2);
        const std::vector<double> a = restraints.values(36);
        for (int i = 0; i < 36; ++i) s.A11[i / 6][i % 6] = a[i];
        g.supports.push_back(s);
    }

    // The dead load per metre over half of each adjacent element, the diaphragms on their
    // nodes, the torque of the whole node load about the shear centre; each deck force shared
    // between the two nodes of its element by its station, with its lever about the shear centre.
    NodalLoads& loads = x.dead;
    for (int n = 1; n <= M + 1; ++n)
        loads.force.push_back(of(PH, n) * ((n > 1 ? of(g.LL, n - 1) : 0) + (n <= M ? of(g.LL, n) : 0)) / 2);
    for (int d = 1; d <= diaphragms; ++d) of(loads.force, of(diaphragm_nodes, d)) += of(diaphragm_weights, d);
    for (int n = 1; n <= M + 1; ++n) loads.torque.push_back(of(EPH, n) * of(loads.force, n));
    std::vector<double> station{0};
    for (double l : g.LL) station.push_back(station.back() + l);
    for (const std::vector<double>& force : deck) {
        if (force[0] < 0 || force[0] > station.back()) continue;
        int e = 1;
        while (e < M && !(of(station, e) <= force[0] && force[0] <= of(station, e + 1))) ++e;
        const double share = (of(station, e + 1) - force[0]) / of(g.LL, e);
        for (const auto& [node, portion] : {std::pair{e, share}, {e + 1, 1 - share}}) {
            of(loads.force, node) += force[2] * portion;
            of(loads.torque, node) += (force[1] - type(node, XSC)) * force[2] * portion;
        }
    }
    return x;
}

// ---- the space frame

// A square matrix solved by Gaussian elimination with row exchanges.
class Dense {
public:
    explicit Dense(int n) : n_(n), a_(static_cast<std::size_t>(n) * n) {}
    int size() const { return n_; }
    double& operator()(int i, int j) { return a_[static_cast<std::size_t>(i) * n_ + j]; }
    double operator()(int i, int j) const { return a_[static_cast<std::size_t>(i) * n_ + j]; }

    void factorise() {
        pivot_.resize(n_);
        for (int c = 0; c < n_; ++c) {
            int p = c;
            for (int r = c + 1; r < n_; ++r)
                if (std::fabs((*this)(r, c)) > std::fabs((*this)(p, c))) p = r;
            if ((*this)(p, c) == 0) throw std::runtime_error("the frame is not held: freedom " + std::to_string(c));
            pivot_[c] = p;
            for (int j = 0; j < n_; ++j) std::swap((*this)(c, j), (*this)(p, j));
            for (int r = c + 1; r < n_; ++r) {
                const double f = (*this)(r, c) /= (*this)(c, c);
                for (int j = c + 1; j < n_; ++j) (*this)(r, j) -= f * (*this)(c, j);
            }
        }
    }
    std::vector<double> solve(std::vector<double> b) const {
        for (int c = 0; c < n_; ++c) std::swap(b[c], b[pivot_[c]]);
        for (int c = 0; c < n_; ++c)
            for (int r = c + 1; r < n_; ++r) b[r] -= (*this)(r, c) * b[c];
        for (int r = n_ - 1; r >= 0; --r) {
            for (int j = r + 1; j < n_; ++j) b[r] -= (*this)(r, j) * b[j];
            b[r] /= (*this)(r, r);
        }
        return b;
    }

private:
    int n_;
    std::vector<double> a_;
    std::vector<int> pivot_;
};

using Vector3 = std::array<double, 3>;
using Rows6 = std::array<std::array<double, 6>, 6>;

// The stiffness of a straight prismatic beam in its own axes x (along it), y, z, with the
// freedoms (ux, uy, uz, rx, ry, rz) at each end: stretch, torsion, bending with deflection uy
// (inertia about z) and with deflection uz (inertia about y). Rotations follow the right hand,
// so rz is the slope of uy and ry is minus the slope of uz.
std::array<std::array<double, 12>, 12> beam(double L, double EA, double GJ, double EIy, double EIz) {
    std::array<std::array<double, 12>, 12> k{};
    const auto pair = [&k](int a, int b, double s) {
        k[a][a] += s, k[b][b] += s, k[a][b] -= s, k[b][a] -= s;
    };
    pair(0, 6, EA / L);
    pair(3, 9, GJ / L);
    // Deflection u and rotation r = sign · du/dx at both ends.
    const auto bending = [&k, L](int u1, int r1, int u2, int r2, double EI, double sign) {
        const int f[4] = {u1, r1, u2, r2};
        const double m[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) k[f[i]][f[j]] += m[i][j] * EI / (L * L * L) * ((i % 2) != (j % 2) ? sign : 1);
    };
    bending(1, 5, 7, 11, EIz, 1);
    bending(2, 4, 8, 10, EIy, -1);
    return k;
}

// The girder as a space frame. Plan axes X and Y, Z downward; the girder starts along X, and
// node n's tangent angle THETA(n), from X towards Y, grows as tuz lets it: THETA(1) = 0,
// THETA(n+1) = THETA(n) + LL(n)/RR(n), RR the mean radius of the element's nodes (999970 m, a
// straight element, where the curve reverses). Each element is the chord of its arc, so its
// axis lies at the mean of its nodes' tangent angles. Freedoms of a node: displacements along
// X, Y, Z and rotations about them.
class Frame {
public:
    explicit Frame(const Girder& g) : supports_(g.supports), K_(6 * (g.elements() + 1)) {
        theta_.push_back(0);
        for (int e = 0; e < g.elements(); ++e) {
            const double r1 = g.radius[e], r2 = g.radius[e + 1];
            const double R = (r1 > 0 && r2 < 0) || (r1 < 0 && r2 > 0) ? 999970.0 : 0.5 * (r1 + r2);
            theta_.push_back(theta_.back() + g.LL[e] / R);
            const double chord = 2 * R * std::sin(g.LL[e] / (2 * R)), angle = 0.5 * (theta_[e] + theta_[e + 1]);
            const auto k = beam(chord, g.E * g.AA[e], g.G * g.IDD[e], g.E * g.IXX[e], g.E * g.IYY[e]);
            // The beam's axes in plan axes: x along the chord, y to its right, z downward.
            const Vector3 axes[3] = {{std::cos(angle), std::sin(angle), 0}, {-std::sin(angle), std::cos(angle), 0}, {0, 0, 1}};
            // T turns the frame freedoms of both ends into the beam's; the element adds Tᵀ·k·T.
            std::array<std::array<double, 12>, 12> T{};
            for (int block = 0; block < 4; ++block)
                for (int b = 0; b < 3; ++b)
                    for (int a = 0; a < 3; ++a) T[3 * block + b][3 * block + a] = axes[b][a];
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) {
                    double s = 0;
                    for (int p = 0; p < 12; ++p)
                        for (int q = 0; q < 12; ++q) s += T[p][i] * k[p][q] * T[q][j];
                    K_(6 * e + i, 6 * e + j) += s;
                }
        }
        // Each support adds Bᵀ·A11·B, B its bearing point's freedoms.
        for (const Support& s : supports_) {
            const Rows6 B = bearing(s);
            const int n0 = 6 * (s.node - 1);
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) {
                    double v = 0;
                    for (int p = 0; p < 6; ++p)
                        for (int q = 0; q < 6; ++q) v += B[p][i] * s.A11[p][q] * B[q][j];
                    K_(n0 + i, n0 + j) += v;
                }
        }
        K_.factorise();
    }

    int nodes() const { return static_cast<int>(theta_.size()); }

    // The displacements under downward forces and torques about the girder axis on the shear
    // centre of every node.
    std::vector<double> displacements(const std::vector<double>& force, const std::vector<double>& torque) const {
        std::vector<double> load(static_cast<std::size_t>(K_.size()), 0.0);
        for (int n = 0; n < nodes(); ++n) {
            load[6 * n + 2] = force[n];
            load[6 * n + 3] = torque[n] * std::cos(theta_[n]);
            load[6 * n + 4] = torque[n] * std::sin(theta_[n]);
        }
        return K_.solve(load);
    }

    // The force of support k on its pier in tuz's restraint order: A11 times the freedoms of
    // the bearing point.
    std::array<double, 6> reaction(int k, const std::vector<double>& D) const {
        const Support& s = supports_[k];
        const Rows6 B = bearing(s);
        std::array<double, 6> d{}, Q{};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) d[i] += B[i][j] * D[6 * (s.node - 1) + j];
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) Q[i] += s.A11[i][j] * d[j];
        return Q;
    }

private:
    // tuz's restrained freedoms of the bearing point in the restraint order (w, dw/ds, φ,
    // radial, rotation about the vertical, longitudinal), each a row over the frame freedoms
    // of the support node. The bearing point lies `offset` right of the shear centre on a
    // rigid link: it shares the rotations ψ, and its displacement is u + ψ × offset·n, which
    // adds offset·φ to w and takes offset times the rotation about the vertical from the
    // longitudinal displacement.
    Rows6 bearing(const Support& s) const {
        const double c = std::cos(theta_[s.node - 1]), sn = std::sin(theta_[s.node - 1]), e = s.offset;
        // t = (c, sn, 0) forward, n = (-sn, c, 0) to the right, b = (0, 0, 1) downward.
        return {{{0, 0, 1, e * c, e * sn, 0},
                 {0, 0, 0, sn, -c, 0},
                 {0, 0, 0, c, sn, 0},
                 {-sn, c, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 1},
                 {c, sn, 0, 0, 0, -e}}};
    }

    std::vector<Support> supports_;
    std::vector<double> theta_;
    Dense K_;
};

// What .IN1 and .333 report of a support force in the restraint order: the vertical force,
// the moment about the transverse axis with its sign reversed, the moment about the
// longitudinal axis and the longitudinal force.
std::array<double, 4> reported(const std::array<double, 6>& Q) { return {Q[0], -Q[1], Q[2], Q[5]}; }

// The eight support-reaction lines of a support in the order of .IN1, one ordinate a node: the
// four reported forces under a vertical unit force (P) and under a unit torque (T).
enum Line { VSP, VST, MSP, MST, TSP, TST, FSP, FST };
constexpr const char* kLineNames[8] = {"VSP", "VST", "MSP", "MST", "TSP", "TST", "FSP", "FST"};
using Lines = std::array<std::vector<double>, 8>;

// The lines of every support, the unit force and the unit torque standing on the shear centre
// of each node in turn.
std::vector<Lines> reaction_lines(const Girder& g) {
    const Frame frame(g);
    const int nodes = frame.nodes();
    std::vector<Lines> lines(g.supports.size());
    for (Lines& l : lines) l.fill(std::vector<double>(nodes));
    for (int n = 0; n < nodes; ++n)
        for (int load = 0; load < 2; ++load) {
            std::vector<double> unit(nodes), none(nodes);
            unit[n] = 1;
            const std::vector<double> D = load == 0 ? frame.displacements(unit, none) : frame.displacements(none, unit);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const std::array<double, 4> r = reported(frame.reaction(static_cast<int>(k), D));
                for (int c = 0; c < 4; ++c) lines[k][2 * c + load][n] = r[c];
            }
        }
    return lines;
}

// ---- the frame's conventions against closed forms

// Supports that hold the listed freedoms (restraint order, from 1) rigidly.
struct Held {
    int node;
    std::vector<int> freedoms;
    double offset = 0;
};

// A radius that leaves a 20 m girder straight to 1E-10 m.
constexpr double kStraight = 1e12;

// A girder of equal elements of one section.
Girder uniform_girder(int M, double element, double radius, const std::vector<Held>& held) {
    Girder g;
    g.radius.assign(M + 1, radius);
    g.LL.assign(M, element);
    g.IXX.assign(M, 2), g.IDD.assign(M, 3), g.IYY.assign(M, 20), g.AA.assign(M, 6);
    g.E = 3e7, g.G = 1.2e7;
    for (const Held& h : held) {
        Support s{h.node, h.offset, {}};
        for (int f : h.freedoms) s.A11[f - 1][f - 1] = 1e14;
        g.supports.push_back(s);
    }
    return g;
}

// The frame's reactions where statics or the beam's closed forms give them, which pins its
// reading of tuz's freedoms: w downward and dw/ds its slope (the fixed end's moment under a
// downward load comes out as a hogging moment, reported negative), the twist positive with
// the right side going down, a positive radius turning the girder to the right, and the
// bearing point right of the shear centre for a positive offset.
TEST(IndependentBeamModel, ClosedForms) {
    // 20 m straight, fixed at node 1 and propped at node 11 (held vertically and against
    // twist); the unit force at node 4, a = 6 m from the fixed end.
    const double L = 20, a = 6, b = L - a;
    const Girder propped = uniform_girder(10, 2, kStraight, {{1, {1, 2, 3, 4, 5, 6}}, {11, {1, 3, 4}}});
    // An arc of 50 m radius and 1 rad, held vertically and against twist at both ends (and in
    // plan), loaded at its crown, node 6, which lies the sagitta outside the chord: with the
    // ends' tangents at half the angle to the chord, each end's torque balances half the
    // load's moment about the chord.
    const double R = 50, half = 0.5, sagitta = R * (1 - std::cos(half));
    const Girder right = uniform_girder(10, 5, R, {{1, {1, 3, 4, 5, 6}}, {11, {1, 3, 4}}});
    const Girder left = uniform_girder(10, 5, -R, {{1, {1, 3, 4, 5, 6}}, {11, {1, 3, 4}}});
    // 20 m straight on bearings 0.5 m right of the shear centre, held vertically and against
    // twist there: the bearings' half loads act on a lever of 0.5 m about the axis.
    const Girder offset = uniform_girder(10, 2, kStraight, {{1, {1, 3, 4, 5, 6}, 0.5}, {11, {1, 3, 4}, 0.5}});
    struct Case {
        const char* what;
        const Girder& girder;
        int support;
        Line line;
        int node;
        double expected;
    };
    const std::vector<Case> cases{
        {"fixed-end moment", propped, 1, MSP, 4, -a * b * (L + b) / (2 * L * L)},
        {"prop's reaction", propped, 2, VSP, 4, a * a * (3 * L - a) / (2 * L * L * L)},
        {"arc's reaction", right, 1, VSP, 6, 0.5},
        {"arc turning right, torque of the crown's load", right, 1, TSP, 6, -sagitta / (2 * std::cos(half))},
        {"arc turning left, torque of the crown's load", left, 2, TSP, 6, sagitta / (2 * std::cos(half))},
        {"arc, torque of a torque at the crown", right, 2, TST, 6, 1 / (2 * std::cos(half))},
        {"arc, reaction of a torque at the crown", right, 1, VST, 6, 0},
        {"bearings right of the shear centre, reaction", offset, 2, VSP, 6, 0.5},
        {"bearings right of the shear centre, torque", offset, 1, TSP, 6, -0.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(reaction_lines(c.girder)[c.support - 1][c.line][c.node - 1], c.expected, 1e-6) << c.what;
}

// ---- tuz against the frame on the examples

// The frame has no warping, tuz's elements have it (IWW of .SE1). On these box girders, whose
// warping constants are of the order of their torsion constants, warping moves the lines of a
// support by up to 3 % of their largest magnitude on A01 (VST, a line of a few thousandths)
// and up to 7 % on CU01, far more than anything else between the two models. So tuz analyses
// the girder with every warping constant of .SE1 set to 0; then straight chords for curved
// elements and tuz's single-precision data leave at most 0.6 % of a line's largest magnitude
// between the two models on A01, and 0.5 % of the largest support torque under dead load, so
// the comparisons allow 1 %.
constexpr double kTolerance = 0.01;

// The section-type block of .SE1 (IDD, IWW, XSC, IAA, IVV and one more value per type,
// list-directed) written anew with every IWW 0.
void remove_warping(const ProgramFolder& program, const std::string& name) {
    Records general = project_file(program, name, ".0AA");
    general.skip(6);
    const int NTS = general.count();
    const std::vector<std::string> lines = program.read_lines("EXAMPLE/" + name + ".SE1");
    Records sections(name + ".SE1", lines);
    sections.skip();
    const std::vector<double> types = sections.values(6 * NTS);
    std::ostringstream text;
    text << lines[0] << "\n" << std::setprecision(9);
    for (int t = 0; t < NTS; ++t) {
        for (int i = 0; i < 6; ++i) text << " " << (i == 1 ? 0.0 : types[6 * t + i]);
        text << "\n";
    }
    for (std::size_t i = sections.at(); i < lines.size(); ++i) text << lines[i] << "\n";
    program.write_text("EXAMPLE/" + name + ".SE1", text.str());
}

// hob and tuz run on the example as the service-load chain runs them, each to its stop line,
// with the warping taken out of hob's section types before tuz reads them.
void run_engines(const ProgramFolder& program, const std::string& name) {
    examples::lay_out_example(program, name, {".000"});
    for (const std::string engine : {"hob", "tuz"}) {
        if (engine == "tuz") remove_warping(program, name);
        const auto run = program.run(program.copy_program(engine));
        ASSERT_EQ(run.status, 0) << engine << run.err;
        const std::vector<std::string> log = program.read_lines("EXAMPLE/" + engine + ".DAT");
        ASSERT_FALSE(log.empty()) << engine;
        ASSERT_EQ(log.back(), " Stop - Program terminated") << engine;
    }
}

// The reaction lines of .IN1 of every support, in the frame's order.
std::vector<Lines> engine_lines(const ProgramFolder& program, const std::string& name, std::size_t supports, int nodes) {
    Records in1 = project_file(program, name, ".IN1");
    std::vector<Lines> lines(supports);
    for (std::size_t k = 0; k < supports; ++k)
        for (int l = 0; l < 8; ++l) {
            const std::string number = std::to_string(k + 1);
            in1.seek(std::string(3 - number.size(), ' ') + number + " #墩 " + kLineNames[l]);
            lines[k][l] = in1.values(nodes);
        }
    return lines;
}

// How far tuz's values lie from the frame's: the largest difference and where it lies
// (numbered from 1), against the frame's largest magnitude.
struct Difference {
    double worst = 0, scale = 0;
    int at = 0;
};

double largest_magnitude(const std::vector<double>& values) {
    double largest = 0;
    for (double v : values) largest = std::max(largest, std::fabs(v));
    return largest;
}

Difference difference(const std::vector<double>& engine, const std::vector<double>& model) {
    Difference d;
    d.scale = largest_magnitude(model);
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (std::fabs(engine[i] - model[i]) > d.worst) d.worst = std::fabs(engine[i] - model[i]), d.at = static_cast<int>(i) + 1;
    }
    return d;
}

// A01: pier 1 (program support 2) is fixed to the girder, so its restraint couples the twist
// with the transverse displacement and the slope with the longitudinal displacement; the
// other supports are bearings. Every ordinate of the eight lines of every support lies
// within 1 % of that line's largest magnitude from the frame's.
TEST(IndependentBeamModel, SupportReactionLinesOfTheCurvedGirderWithAFixedPier) {
    ProgramFolder program;
    ASSERT_NO_FATAL_FAILURE(run_engines(program, "A01"));
    const Example x = read_example(program, "A01");
    const std::vector<Lines> model = reaction_lines(x.girder);
    // The fixed pier's torque and longitudinal force under the unit force at node 14. With the
    // bottom slab 0.22 m throughout, a checking engineer's beam model of A01 gave 0.049 and
    // -0.0006 there, and the frame agreed; the values held here are the frame's for the bottom
    // slab thickened over and beside the piers and the webs widened at the abutments and beside
    // the piers.
    EXPECT_NEAR(model[1][TSP][13], 0.0756, 0.001);
    EXPECT_NEAR(model[1][FSP][13], -0.00044, 0.0001);

    const std::vector<Lines> engine = engine_lines(program, "A01", model.size(), x.girder.elements() + 1);
    for (std::size_t k = 0; k < model.size(); ++k)
        for (int l = 0; l < 8; ++l) {
            const Difference d = difference(engine[k][l], model[k][l]);
            EXPECT_LE(d.worst, kTolerance * d.scale)
                << "support " << k + 1 << " " << kLineNames[l] << " at node " << d.at << ": tuz "
                << engine[k][l][d.at - 1] << ", frame " << model[k][l][d.at - 1] << ", the line's largest " << d.scale;
        }
}

// The dead load with the deck forces, each node's load and its torque on the shear centre:
// the vertical force, the moment about the transverse axis and the torque of every support
// in .333 lie within 1 % of the component's largest support value from the frame's. CU01's
// bearings stand 0.214 m right of the shear centre where its section is the span's.
// With webs of 0.5 m throughout, a checking engineer's model of it found the torques of its
// abutment and of its first pier, -50.0 and -1538.9 kN·m, and the frame agreed within 1 %;
// the torques held here are the frame's for the webs and the bottom slab thickened beside the
// piers, where the heavier section, the shear centre and the dead load's eccentricity change.
TEST(IndependentBeamModel, DeadLoadSupportForces) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, double>> torques;  // of the checking model, by support
    };
    for (const Case& c : {Case{"A01", {}}, Case{"CU01", {{1, 17.5}, {2, -1324.5}}}}) {
        SCOPED_TRACE(c.name);
        ProgramFolder program;
        ASSERT_NO_FATAL_FAILURE(run_engines(program, c.name));
        const Example x = read_example(program, c.name);
        const Frame frame(x.girder);
        const std::vector<double> D = frame.displacements(x.dead.force, x.dead.torque);
        Records table = project_file(program, c.name, ".333");
        table.seek("    恒载对墩台的作用力:");
        table.skip(3);
        const char* const components[3] = {"vertical force", "moment about the transverse axis", "torque"};
        std::vector<std::vector<double>> engine(3), model(3);  // each component by support
        for (std::size_t k = 0; k < x.girder.supports.size(); ++k) {
            const std::vector<double> row = table.values(7);
            const std::array<double, 4> r = reported(frame.reaction(static_cast<int>(k), D));
            for (int i = 0; i < 3; ++i) engine[i].push_back(row[i + 1]), model[i].push_back(r[i]);
        }
        for (int i = 0; i < 3; ++i) {
            const Difference d = difference(engine[i], model[i]);
            EXPECT_LE(d.worst, kTolerance * d.scale) << components[i] << " at support " << d.at << ": tuz "
                                                     << engine[i][d.at - 1] << ", frame " << model[i][d.at - 1];
        }
        for (const auto& [support, torque] : c.torques)
            EXPECT_NEAR(model[2][support - 1], torque, kTolerance * largest_magnitude(model[2])) << support;
    }
}

}  // namespace
