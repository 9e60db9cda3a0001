// The prestress readers: the design data .0P1, the tendons of .0P2, the construction stages of
// .0P5, and the packed positions of the per-girder tendon stores. They read by position (records
// passed over, values in free format), each from the first record of its file.
#include <algorithm>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

using engine::skip;

TendonStore::TendonStore(int32_t MAXNT, int32_t MAXDD, int32_t M1M2)
    : TABLE("TABLE", std::max(MAXNT, 1), 4),
      NPT("NPT", std::max(MAXNT, 1)),
      XP("XP", std::max(MAXDD, 1)),
      YP("YP", std::max(MAXDD, 1)),
      RP("RP", std::max(MAXDD, 1)),
      Y("Y", std::max(M1M2, 1)) {}

StageTendons::StageTendons(int32_t MAXNT, int32_t NG)
    : KNEW("KNEW", std::max(MAXNT, 1), std::max(NG, 1)), KDEL("KDEL", std::max(MAXNT, 1), std::max(NG, 1)) {}

int32_t IDD(const Ints& count, int32_t K, int32_t J) {
    int32_t at = 0;
    for (int32_t i = 1; i < K; ++i) at += count(i);
    return at + J;
}

int32_t IST(const ftn::Array<int32_t, 2>& TABLE, int32_t K, int32_t N) {
    int32_t at = 0;
    for (int32_t i = 1; i < K; ++i) at += TABLE(i, 2) - TABLE(i, 1) + 1;
    return at + N - TABLE(K, 1) + 1;
}

void section_abscissae(Common& c) {
    c.XSEC(1) = 0;
    for (int32_t i = 1; i <= c.M; ++i) c.XSEC(i + 1) = c.XSEC(i) + c.LL(i);
}

void READ1(Common& c) {
    ftn::open(k0P1, c.project.file(".0P1"), ftn::Status::Old);
    skip(k0P1, 2);
    ftn::read_list(k0P1, c.SIGCA, c.SIGTA);
    ftn::read_list(k0P1, c.MU, c.AKAPPA);
    float set_mm = 0;
    ftn::read_list(k0P1, set_mm);
    c.DELTAL = set_mm * 0.001f;
    ftn::read_list(k0P1, c.RELAX);
    ftn::read_list(k0P1, c.OVERT);
    ftn::read_list(k0P1, c.EPSSH);
    ftn::read_list(k0P1, c.CREEPFAC);
    ftn::read_list(k0P1, c.KSCAFFOLD);
    skip(k0P1, 2);
    ftn::read_list(k0P1, c.KGUALAN);
    ftn::close(k0P1);
}

namespace {

// Records 1 to 3 (or 4) of .0P2: the input mode, the smallest bend radius of a polyline
// tendon (not kept) and the planned largest tendon count of a girder.
void read_tendon_head(int32_t& KCMODE, int32_t& MAXNT) {
    skip(k0P2);
    ftn::read_list(k0P2, KCMODE);
    if (KCMODE == 3) skip(k0P2);
    ftn::read_list(k0P2, MAXNT);
}

}  // namespace

void M1M2READ2(Common& c, int32_t& KCMODE, int32_t& MAXNT, int32_t& M1M2, int32_t& MAXDD) {
    ftn::open(k0P2, c.project.file(".0P2"), ftn::Status::Old);
    MAXNT = 0;
    M1M2 = 0;
    MAXDD = 0;
    int32_t planned = 0;
    read_tendon_head(KCMODE, planned);
    MAXNT = planned;
    for (int32_t g = 1; g <= c.NG; ++g) {
        int32_t S = 0, P = 0, n = 0;
        skip(k0P2);
        ftn::read_list(k0P2, n);
        MAXNT = std::max(MAXNT, n);
        for (int32_t k = 1; k <= n; ++k) {
            int32_t M1 = 0, M2 = 0, count = 0;
            skip(k0P2);
            ftn::read_list(k0P2, M1, M2);
            S += M2 - M1 + 1;
            skip(k0P2);
            ftn::read_list(k0P2, count);
            skip(k0P2, KCMODE == 1 ? count : count + 1);
            P += count + 2;
        }
        M1M2 = std::max(M1M2, S);
        MAXDD = std::max(MAXDD, P);
    }
    ftn::close(k0P2);
}

void READ2(Common& c, int32_t JG, TendonStore& t) {
    int32_t position = 0;
    for (int32_t p = 1; p <= c.NG_TRUE && position == 0; ++p)
        if (c.G_NUMBER(p) == JG) position = p;

    ftn::open(k0P2, c.project.file(".0P2"), ftn::Status::Old);
    read_tendon_head(c.KCMODE, c.MAXNT);
    for (int32_t i = 1; i <= std::min(JG, c.NG); ++i) {
        skip(k0P2);
        ftn::read_list(k0P2, c.NTEN(i));
        for (int32_t k = 1; k <= c.NTEN(i); ++k) {
            // Only the girder asked for fills the stores; the others are passed over.
            const bool keep = i == JG;
            int32_t row[4] = {};
            skip(k0P2);
            ftn::read_list(k0P2, row[0], row[1], row[2], row[3]);
            skip(k0P2);  // jacking forces at the two ends and the tendon area
            int32_t count = 0;
            ftn::read_list(k0P2, count);
            if (keep)
                for (int32_t col = 1; col <= 4; ++col) t.TABLE(k, col) = row[col - 1];
            const int32_t M1 = row[0], M2 = row[1];
            if (c.KCMODE == 1) {
                if (keep) t.NPT(k) = count;
                for (int32_t j = 1; j <= count; ++j) {
                    int32_t section = 0;
                    float ordinate = 0;
                    ftn::read_list(k0P2, section, ordinate);
                    if (!keep) continue;
                    c.ICP(j) = section;
                    c.YCP(j) = ordinate;
                    c.XCP(j) = c.XSEC(section);
                }
            } else {
                if (keep) t.NPT(k) = count + 2;
                for (int32_t j = 1; j <= count; ++j) {
                    float number = 0, ZL = 0, ordinate = 0, radius = 0;
                    ftn::read_list(k0P2, number, ZL, ordinate, radius);
                    if (!keep) continue;
                    const int32_t q = IDD(t.NPT, k, j + 1);
                    t.XP(q) = (j == 1 ? c.XSEC(M1) : t.XP(IDD(t.NPT, k, j))) + ZL;
                    t.YP(q) = ordinate;
                    t.RP(q) = radius;
                }
                float first = 0, last = 0;
                ftn::read_list(k0P2, first, last);
                if (keep) {
                    t.YP(IDD(t.NPT, k, 1)) = first;
                    t.YP(IDD(t.NPT, k, count + 2)) = last;
                    t.XP(IDD(t.NPT, k, 1)) = c.XSEC(M1);
                    t.XP(IDD(t.NPT, k, count + 2)) = c.XSEC(M2);
                }
            }
            if (keep && position != 0) YY_READ(k, position, t.TABLE, t.Y);
        }
    }
    ftn::close(k0P2);
}

namespace {

// The piers of a stage, read and not kept here.
void pass_stage_piers() {
    int32_t piers = 0;
    ftn::read_list(k0P5, piers);
    StagePier pier;
    for (int32_t p = 1; p <= piers; ++p) read_stage_pier(k0P5, pier);
}

// A count, and when it is positive a heading record (when `heading`) and `values` values per item.
int32_t pass_loads(int values, bool heading) {
    int32_t count = 0;
    ftn::read_list(k0P5, count);
    if (count <= 0) return count;
    if (heading) skip(k0P5);
    for (int32_t i = 1; i <= count; ++i) engine::pass_over(k0P5, values);
    return count;
}

}  // namespace

void READ3(Common& c, int32_t ISTG, int32_t& NSTAGE, StageTendons& s) {
    ftn::open(k0P5, c.project.file(".0P5"), ftn::Status::Old);
    skip(k0P5);
    int32_t entered = 0;
    std::string text;
    ftn::read_list(k0P5, NSTAGE, entered, text);
    c.NEWSEG = 0;
    c.DAY(0) = 0;
    for (int32_t st = 1; st <= ISTG; ++st) {
        skip(k0P5);
        ftn::read_list(k0P5, c.DAY(st));
        pass_stage_piers();

        int32_t k = 0;
        ftn::read_list(k0P5, k);
        for (int32_t i = 1; i <= c.M; ++i) c.SEG(i) = 0;
        if (k > 0) {
            c.NEWSEG += k;
            skip(k0P5);
            ftn::read_list(k0P5, c.SEG.section(1, k));
            skip(k0P5);
            Ints ages{"AGE", kMaxElements};
            ftn::read_list(k0P5, ages.section(1, k));
            for (int32_t i = 1; i <= k; ++i) c.AGE0(c.SEG(i)) = ages(i);
        }
        c.NPV = pass_loads(3, true);
        if (c.KGUALAN == 1) c.NGL = pass_loads(3, false);
        c.NPH = pass_loads(5, true);
        for (int32_t g = 1; g <= c.NG; ++g) {
            ftn::read_list(k0P5, c.NNEW(g));
            if (c.NNEW(g) > 0) ftn::read_list(k0P5, s.KNEW.section(1, c.NNEW(g), g));
        }
        for (int32_t g = 1; g <= c.NG; ++g) {
            ftn::read_list(k0P5, c.NDEL(g));
            if (c.NDEL(g) > 0) ftn::read_list(k0P5, s.KDEL.section(1, c.NDEL(g), g));
        }
        if (c.KSCAFFOLD == 1) {
            skip(k0P5);
            ftn::read_list(k0P5, c.NSCAF);
            if (c.NSCAF > 0) ftn::read_list(k0P5, c.SCAF.section(1, c.NSCAF));
        }
        skip(k0P5);
    }
    ftn::close(k0P5);
}

}  // namespace lurko2
