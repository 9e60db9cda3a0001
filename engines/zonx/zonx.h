// zonx and zonx_2, the reinforced-concrete girder check of the old and the new code edition:
// the ordinary bending, crack-control, stirrup and torsion reinforcement of every girder at
// every computing section, reported in .773 (reinforcement) and .772 (crack quantities).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/girder_section.h"
#include "engines/zonx/crack.h"
#include "runtime/fortran/array.h"

namespace zonx {

enum class Edition { Old, New };

inline constexpr int kMaxGirders = 48;
inline constexpr int kMaxSections = 125;
inline constexpr int kMaxSectionList = 250;
inline constexpr int kMaxNodes = 2001;

using Vec = ftn::Array<float, 1>;
using Ints = ftn::Array<int32_t, 1>;
using Table = ftn::Array<float, 2>;

struct Common : engine::GeneralData {
    Edition edition = Edition::New;
    bool new_code() const { return edition == Edition::New; }
    engine::Project project;
    std::string title1, title2;
    int32_t NG_TRUE = 0;
    Ints G_NUMBER{"G_NUMBER", kMaxGirders};
    std::string SKIND;
    bool OPEN_SECTION = false;
    Vec RR0{"RR0", kMaxNodes}, LL{"LL", kMaxNodes};
    int32_t MC = 0;
    int32_t NI = 0;
    ftn::Array<int32_t, 2> INF{"INF", kMaxSectionList, 2};
    std::vector<int32_t> SUPPORTS;  // the support nodes of the analysis
    engine::DrawnGirders DRAWN;     // the girders as the section drawing .002 shows them

    // Reinforcement input (lengths in mm after conversion) and materials.
    int32_t KSV = 0, KSM = 0, KST = 0, KSURF = 0;
    float DSV = 0, CSV = 0, DM = 0, AT = 0, AB = 0, DT = 0, WLIM = 0, DCR = 0;
    float ASM = 0, ASV = 0, AST = 0, ACR = 0;
    float FCD = 0, FTD = 0, FSD = 0, FSV = 0, FST = 0;  // new edition
    float RA = 0, RL = 0, RGM = 0, RGK = 0, RGT = 0;    // old edition
    float XIB = 0, ES = 0;

    // The girder and section in hand.
    int32_t KG = 0, IGIR = 0, J = 0, ISEC = 0, KTYPE = 0;  // KTYPE: the section's type
    Table U{"U", 7, kMaxGirders}, V{"V", 7, kMaxGirders}, B{"B", 5, kMaxGirders}, Bm{"Bm", 5, kMaxGirders},
        T{"T", 5, kMaxGirders};
    Vec Iu{"Iu", kMaxGirders};
    std::string GKIND;
    // BW: the web's width across the deck (engine::web_width).
    float H = 0, YT = 0, YB = 0, BW = 0, KC1 = 0;
    float FMAX = 0, FMIN = 0, M0D = 0, M0SMAX = 0, M0SMIN = 0;
    Vec MX{"MX", 8}, QY{"QY", 8}, TZ{"TZ", 8}, QL{"QL", 8}, QR{"QR", 8}, FN{"FN", 8};
    Vec MXS{"MXS", 8}, MXL{"MXL", 8}, MXA{"MXA", 8};
    Ints ISIGN{"ISIGN", kMaxSections};

    // Case results of the section.
    Vec AS_TOP{"AS_TOP", 8}, AS_BOT{"AS_BOT", 8}, SVC{"SVC", 8}, STC{"STC", 8}, SLC{"SLC", 8};
    Table SPC{"SPC", 8, 4};

    // Section results of the girder.
    Vec A_TOP{"A_TOP", kMaxSections}, A_BOT{"A_BOT", kMaxSections}, A_SV{"A_SV", kMaxSections},
        A_ST{"A_ST", kMaxSections}, A_SL{"A_SL", kMaxSections}, A_P1{"A_P1", kMaxSections},
        A_P2{"A_P2", kMaxSections}, A_P3{"A_P3", kMaxSections}, A_P4{"A_P4", kMaxSections},
        AC_TOP{"AC_TOP", kMaxSections}, AC_BOT{"AC_BOT", kMaxSections};
    // The bottom bars of a T girder's web in layers: how far their centroid lies above the
    // lowest layer's (mm), and whether they can be laid at all.
    Vec BOT_SHIFT{"BOT_SHIFT", kMaxSections};
    Ints BOT_LAID{"BOT_LAID", kMaxSections};
    // The room between the stirrups of a web of thickness b.
    float web_room(float b) const { return b - 2.0f * (CSV + DSV); }

    // The plates of girder IGIR at the section, and its I-section (mm).
    Plates plates() const;
    engine::ISection section() const;
    bool box_kind() const { return GKIND != "PLAT" && GKIND != "TTTT"; }
};

// The run of an edition.
void run(Edition edition);

// Start: guards and inputs, the heads of the result files.
void start(Common& c);
// The section data of girder IGIR at section J.
void read_section_block(Common& c);
void read_section(Common& c);
// ISIGN of every section of the girder (new edition): -1 where the case-2 moment is negative.
void read_signs(Common& c);
std::string girder_kind(const Common& c);
// The design steps of the section.
void flexural_design(Common& c);
void crack_design(Common& c);
void shear_torsion_design(Common& c);
// The per-girder tables of .773.
void girder_tables(Common& c, const std::string& last_kind);

}  // namespace zonx
