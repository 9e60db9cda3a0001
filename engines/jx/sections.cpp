// Section values of the grid elements: girder elements from the per-section values of .SE3
// (and the precast T areas of .SE6), cross beams from the deck values of .SE1 and .SE3 over
// the deck strip of their section, stiffened by the diaphragms of .PDA. Each file is read once
// per run, when its values are first needed: every stage takes them again for every girder
// and every section.
#include <memory>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// The gap values TI.. of a section given to its cross-beam elements, numbered from the first
// node of the section: the cantilever left of girder 1 takes gap 1, the elements between
// girders k and k+1 gap k, the cantilever right of the last girder gap NG-1.
void give_to_elements(const Common& c, int32_t I, std::initializer_list<std::pair<const Vec*, Vec*>> values) {
    auto gap_of = [&](int32_t e) {
        int32_t node = NL1(c, I) + e - 1;  // the left node of element e
        if (node < c.NL(I, 1)) return 1;
        for (int32_t k = 1; k <= c.NG - 1; ++k)
            if (node < c.NL(I, k + 1)) return k;
        return c.NG - 1;
    };
    for (int32_t e = 1; e <= c.NTN(I) - 1; ++e)
        for (auto [gap, element] : values) (*element)(e) = (*gap)(gap_of(e));
}

}  // namespace

const Diaphragms& diaphragms(Common& c) {
    if (c.PDA) return *c.PDA;
    auto d = std::make_shared<Diaphragms>();
    ftn::open(kPDA, c.project.file(".PDA"), ftn::Status::Old);
    ftn::scan_key(kPDA, 16, "  HENG GE BAN   ");
    ftn::read_list(kPDA, d->ND);
    prestress::check_limit(engine::last_read(kPDA), "横隔板数 ND", d->ND, kMaxDiaphragms);
    ftn::read_list(kPDA, d->section.section(1, d->ND));
    for (int32_t i = 1; i <= d->ND; ++i)
        for (int32_t k = 1; k <= c.NG - 1; ++k)
            ftn::read_list(kPDA, d->piece(i, k, 1), d->piece(i, k, 2), d->piece(i, k, 3), d->piece(i, k, 4));
    ftn::close(kPDA);
    c.PDA = d;
    return *d;
}

namespace {

// .SE3: per section the block of the girders' values, found by counting its titles.
const GirderTable& girder_table(Common& c) {
    if (c.SE3_girders) return *c.SE3_girders;
    auto t = std::make_shared<GirderTable>();
    ftn::open(kSE3, c.project.file(".SE3"), ftn::Status::Old);
    for (int32_t j = 1; j <= c.M + 1; ++j) {
        ftn::scan_key(kSE3, 16, " (GIU(J),GID(J),");
        ftn::read_list(kSE3, t->values.section(1, 4 * c.NG, j));
    }
    ftn::close(kSE3);
    c.SE3_girders = t;
    return *t;
}

// .SE3: per section the block of the plate thicknesses, the same way.
const PlateTable& plate_table(Common& c) {
    if (c.SE3_plates) return *c.SE3_plates;
    auto t = std::make_shared<PlateTable>();
    ftn::open(kSE3, c.project.file(".SE3"), ftn::Status::Old);
    for (int32_t j = 1; j <= c.M + 1; ++j) {
        ftn::scan_key(kSE3, 16, " (T1.T2(J).J=1.N");
        ftn::read_list(kSE3, t->T1.section(1, c.NG - 1, j));
        ftn::read_list(kSE3, t->T2.section(1, c.NG - 1, j));
    }
    ftn::close(kSE3);
    c.SE3_plates = t;
    return *t;
}

// .SE1: the deck values of every section type, after their title.
const DeckTable& deck_table(Common& c) {
    if (c.SE1) return *c.SE1;
    auto t = std::make_shared<DeckTable>();
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    ftn::scan_key(kSE1, 16, " ((SIR,SIRC,SARY");
    for (int32_t type = 1; type <= c.NTS; ++type) ftn::read_list(kSE1, t->values.section(1, 3 * (c.NG + 1), type));
    ftn::close(kSE1);
    c.SE1 = t;
    return *t;
}

}  // namespace

float tributary_length(const Common& c, int32_t I, int32_t k) {
    if (I == 1) return 0.25f * (CL(c, 1, k) + CL(c, 1, k + 1));
    if (I == c.M + 1) return 0.25f * (CL(c, c.M, k) + CL(c, c.M, k + 1));
    return 0.25f * (CL(c, I, k) + CL(c, I, k + 1) + CL(c, I - 1, k) + CL(c, I - 1, k + 1));
}

void CIXYDA(Common& c, int32_t G) {
    const GirderTable& t = girder_table(c);
    Vec* stores[4] = {&c.CIX, &c.CID, &c.CA, &c.CIY};
    for (Vec* v : stores) v->fill(0);
    for (int32_t j = 1; j <= c.M + 1; ++j)
        for (int32_t k = 1; k <= 4; ++k) {
            const float value = t.values(4 * (G - 1) + k, j);
            if (j <= c.M) (*stores[k - 1])(j) += value;
            if (j >= 2) (*stores[k - 1])(j - 1) += value;
        }
    for (Vec* v : stores)
        for (int32_t e = 1; e <= c.M; ++e) (*v)(e) = (*v)(e) / 2;
}

void TTTSE6(Common& c, int32_t G) {
    c.TCA.fill(0);
    ftn::open(kSE6, c.project.file(".SE6"), ftn::Status::Old);
    Vec areas{"TAREA", kMaxPrecastGirders};
    for (int32_t j = 1; j <= c.M + 1; ++j) {
        engine::skip(kSE6);
        ftn::read_list(kSE6, areas.section(1, c.NG));
        if (j <= c.M) c.TCA(j) += 0.5f * areas(G);
        if (j >= 2) c.TCA(j - 1) += 0.5f * areas(G);
    }
    ftn::close(kSE6);
}

void SIXDA(Common& c, int32_t I) {
    const DeckTable& deck = deck_table(c);
    const int32_t type = c.KTS(I);
    Vec TI{"TI", kMaxCrossBeams}, TJ{"TJ", kMaxCrossBeams}, TS{"TS", kMaxCrossBeams};
    for (int32_t k = 1; k <= c.NG - 1; ++k) {
        const float g = tributary_length(c, I, k);
        TI(k) = deck.values(3 * k + 1, type) * g;
        TJ(k) = deck.values(3 * k + 2, type) * g;
        TS(k) = deck.values(3 * k + 3, type) * g;
    }
    if (c.kind != "PLA") {
        const Diaphragms& d = diaphragms(c);
        for (int32_t i = 1; i <= d.ND; ++i)
            if (d.section(i) == I)
                for (int32_t k = 1; k <= c.NG - 1; ++k) {
                    TI(k) += d.piece(i, k, 2);
                    TJ(k) += d.piece(i, k, 3);
                    TS(k) += d.piece(i, k, 4);
                }
    }
    give_to_elements(c, I, {{&TI, &c.SIX}, {&TJ, &c.SID}, {&TS, &c.SAS}});
}

void SIYSA(Common& c, int32_t I) {
    const PlateTable& t = plate_table(c);
    Vec YI{"YI", kMaxCrossBeams}, YA{"YA", kMaxCrossBeams};
    for (int32_t k = 1; k <= c.NG - 1; ++k) {
        const float g = tributary_length(c, I, k), plates = t.T1(k, I) + t.T2(k, I);
        YI(k) = plates * (g * g * g) / 12;
        YA(k) = plates * g;
    }
    if (c.kind != "PLA") {
        const Diaphragms& d = diaphragms(c);
        for (int32_t i = 1; i <= d.ND; ++i)
            if (d.section(i) == I)
                for (int32_t k = 1; k <= c.NG - 1; ++k) YA(k) += d.piece(i, k, 4);
    }
    give_to_elements(c, I, {{&YI, &c.SIY}, {&YA, &c.SAA}});
}

}  // namespace jx
