// Reading the editable stage file .05P back into the stage arrays.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "prestress_input/core/number_list.h"
#include "prestress_input/stages/item_cursor.h"
#include "prestress_input/stages/stage_files.h"
#include "project/records.h"
#include "project/stage_agreement.h"
#include "runtime/forms/app.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn::stages {
namespace {

// A stage file that cannot be taken as it stands; the message says why. `piers`: only because
// its stage piers differ from those of the pier file now, which the engineer may take.
struct Refused {
    std::string message;
    bool piers = false;
};

std::string plain(int v) { return vb::CStr(int32_t{v}); }
std::string blank_led(int v) { return vb::Str(int32_t{v}); }

// A record made of numbers only: a list of values, not a caption or a count with its label.
bool number_record(const std::string& record) {
    bool digit = false;
    for (char c : record) {
        if (c >= '0' && c <= '9') digit = true;
        else if (std::string_view(" ,+-.eE").find(c) == std::string_view::npos) return false;
    }
    return digit;
}

class Reader {
public:
    Reader(PrestressData& d, StageData& s, const StructurePiers& piers, std::vector<std::string> records, bool take_piers)
        : d_(d), s_(s), piers_(piers), in_(std::move(records), ItemCursor::Numbers::strict), path_(project_file(d, ".05P")),
          take_piers_(take_piers) {}

    void read() {
        s_.HAS_05P = true;
        s_.KSCAFFOLD_05P = in_.integer();
        if (s_.KSCAFFOLD_05P != 0 && s_.KSCAFFOLD_05P != 1)
            throw Refused{damaged_file_message(".05P", "第 1 行的支架拆除标志" + blank_led(s_.KSCAFFOLD_05P) + " 不在 0 至 1 之间")};
        const std::string label = vb::Trim(in_.line());
        s_.CABLE_REMOVABLE = vb::Right(label, 5) == kCablesRemovable ? kCablesRemovable : "";
        s_.NSTAGE = in_.integer();
        s_.NDONE = in_.integer();
        s_.KDECK = in_.integer();
        in_.line();
        s_.NSTAGE_DONE = s_.NDONE;
        const int16_t m = in_.integer(), ng = in_.integer(), ns = in_.integer(), nten = in_.integer();
        in_.line();
        const bool hollow = d_.SECTION == "HOL";
        // A stage file of another structure is not adapted: its element, girder and support
        // numbers would stand for other ones here.
        auto misfit = [&](const char* what, int16_t file, int16_t structure) {
            throw Refused{" 阶段数据文件 " + path_ + " 不属于本项目的结构：\r\n 文件中" + what + blank_led(file) +
                          " ，本项目的结构" + what + blank_led(structure) + " ，没有读入"};
        };
        if (m != d_.M) misfit("单元数", m, d_.M);
        if (ns != d_.NS) misfit("墩台数", ns, d_.NS);
        if (!hollow && ng > d_.NG) misfit("主梁数", ng, d_.NG);
        s_.M_DIM = std::max(m, d_.M);
        s_.NG_DIM = std::max(ng, d_.NG);
        s_.NS_DIM = std::max(ns, d_.NS);
        s_.NTEN_DIM = std::max(nten, d_.tendons.NTENMAX);
        s_.NSTAGE_CAP = static_cast<int16_t>(s_.NSTAGE + kExtraStages);
        if (s_.NDONE > s_.NSTAGE_CAP || s_.NDONE < 0 || s_.NSTAGE < 0)
            throw Refused{" 阶段数据文件 " + path_ + " 中已经完整输入的计算阶段数" + blank_led(s_.NDONE) +
                          " 超过计算阶段数" + blank_led(s_.NSTAGE) + " 加 5，无法读入！"};
        s_.size({.stages = s_.NSTAGE_CAP, .elements = s_.M_DIM, .piers = s_.NS_DIM,
                 .girders = hollow ? tendon_girder_count(d_) : s_.NG_DIM, .tendons = s_.NTEN_DIM,
                 .left = d_.design.NLbsk, .right = d_.design.NRbsk});
        d_.isup.redim(1, s_.NS_DIM);
        for (int i = 1; i <= piers_.count(); ++i) d_.isup(i) = piers_.PILESECT(i);
        // The tendon lists stand for the girders the file was written for; girders the
        // structure gained since keep empty lists.
        file_girders_ = hollow ? tendon_girder_count(d_) : ng;
        int16_t last = 0;
        for (int16_t ks = 1; ks <= s_.NDONE && !ended_; ++ks) stage(last = ks);
        // Only the tendon lists of the last stage may be missing at the end of the file.
        if (in_.overrun() || (ended_ && last < s_.NDONE))
            throw Refused{" 阶段数据文件 " + path_ + " 在" + blank_led(s_.NDONE) +
                          " 个已经完整输入的计算阶段的数据之前结束，文件不完整，无法读入！"};
        if (pier_changes_.empty()) return;
        if (take_piers_) {
            s_.PIERS_RENEWED = true;
            return;
        }
        std::string list;
        for (size_t n = 0; n < pier_changes_.size() && n < 5; ++n) list += "\r\n " + pier_changes_[n];
        if (pier_changes_.size() > 5) list += "\r\n 等共" + blank_led(static_cast<int>(pier_changes_.size())) + " 处";
        throw Refused{" 阶段数据文件 " + path_ + " 中的墩台数据与本项目现在的墩台数据不同：" + list, true};
    }

private:
    void stage(int16_t ks) {
        in_.line();
        s_.DAY(ks) = in_.integer_line();
        s_.NDT(ks) = in_.integer_line();
        if (s_.NDT(ks) > 0) {
            in_.line();
            for (int i = 1; i <= s_.NDT(ks); ++i) s_.KPILESECT(i, ks) = in_.integer();
            for (int16_t i = 1; i <= s_.NDT(ks); ++i) pier(i, ks);
        }
        s_.NSEG(ks) = in_.integer_line();
        if (s_.NSEG(ks) > 0) {
            in_.line();
            for (int n = 1; n <= s_.NSEG(ks); ++n) s_.KSEG(n, ks) = in_.integer();
            in_.line();
            for (int n = 1; n <= s_.NSEG(ks); ++n) s_.AGE(n, ks) = in_.integer();
        }
        s_.NVLOAD(ks) = load_count(ks, "竖向");
        for (int n = 1; n <= s_.NVLOAD(ks); ++n)
            for (int c = 1; c <= 3; ++c) s_.VLOAD(ks, n, c) = in_.number();
        s_.NHLOAD(ks) = load_count(ks, "水平纵向");
        for (int n = 1; n <= s_.NHLOAD(ks); ++n) horizontal_load(ks, n);
        travellers(ks);
        if (!tendon_lists(ks, s_.NCIN, s_.KCIN)) return;
        if (!s_.CABLE_REMOVABLE.empty() && !tendon_lists(ks, s_.NCOUT, s_.KCOUT)) return;
        if (s_.KSCAFFOLD_05P == 1) {
            in_.line();
            s_.NSCAFOUT(ks) = in_.integer_line();
            for (int n = 1; n <= s_.NSCAFOUT(ks); ++n) s_.KSCAFOUT(n, ks) = in_.integer();
        }
        if (vb::Left(in_.line(), 9) == kDeckLoadLine) s_.KDECK = ks;
    }

    int16_t load_count(int16_t ks, const char* kind) {
        const int16_t count = in_.integer_line();
        if (count > kMaxLoads)
            throw Refused{" 阶段数据文件 " + path_ + " 第" + blank_led(ks) + " 计算阶段的集中" + kind + "荷载数" +
                          blank_led(count) + " 超过 40，无法读入！"};
        return count;
    }

    // A horizontal load line: section, girder, depth, force X, force Z; a line of four values
    // (the older layout) has no force X.
    void horizontal_load(int16_t ks, int n) {
        // A record of the file: one that does not read is damage, reported once with the file.
        const std::string record = in_.line();
        const vb::NumberList list = vb::parse_number_list(record, {.capacity = 48, .min_repeat = 1});
        if (!list.error.empty() || list.values.size() < 4)
            throw Refused{" 阶段数据文件 " + path_ + " 第" + blank_led(ks) + " 计算阶段的水平荷载记录无法读入：\r\n " + record};
        std::vector<double> values = list.values;
        values.resize(5, 0.0);
        const size_t count = list.values.size();
        for (int c = 1; c <= 3; ++c) s_.HLOAD(ks, n, c) = values[static_cast<size_t>(c - 1)];
        s_.HLOAD(ks, n, 4) = count == 4 ? 0 : values[3];
        s_.HLOAD(ks, n, 5) = count == 4 ? values[3] : values[4];
    }

    void pier(int16_t i, int16_t ks) {
        in_.line();
        s_.KPILETYPE(i, ks) = in_.integer();
        s_.KPILEECCENT(i, ks) = in_.number();
        in_.item();   // a third number, or the first word of the next caption
        in_.line();
        for (int J = 1; J <= 10; ++J) s_.KPILEDATA(i, J, ks) = in_.number();
        if (multi_column(s_.KPILETYPE(i, ks))) {
            in_.line();
            for (int c = 1; c <= vb::CInt(s_.KPILEDATA(i, 1, ks) - 1); ++c) s_.COLDIST(i, c, ks) = in_.number();
        }
        in_.line();
        s_.KBERINGNUMBER(i, ks) = in_.integer();
        s_.KBERINGTYPE(i, ks) = in_.integer();
        const int nb = s_.KBERINGNUMBER(i, ks);
        if (nb != 0) {
            in_.line();
            for (int j = 1; j <= nb; ++j) s_.KBERINGSECTION(i, j, ks) = in_.integer();
            in_.line();
            for (int j = 1; j <= nb; ++j) s_.KBERINGECCENT(i, j, ks) = in_.number();
            for (int d = 1; d <= 2; ++d) {
                in_.line();
                for (int j = 1; j <= nb; ++j) s_.KBERINGSLIDE(i, j, d, ks) = in_.integer();
            }
            in_.line();
            for (int c = 1; c <= 3; ++c) s_.KBERINGABH(i, c, ks) = in_.number();
            if (multi_column(s_.KPILETYPE(i, ks)) && nb > 0) {
                in_.line();
                for (int c = 1; c <= vb::CInt(s_.KPILEDATA(i, 1, ks)); ++c)
                    for (int m = 1; m <= 4; ++m) s_.COLBEAR(i, c, m, ks) = in_.integer();
            }
        }
        in_.line();
        s_.KCBERINGNUMBER(i, ks) = in_.integer();
        if (const int nc = s_.KCBERINGNUMBER(i, ks); nc != 0) {
            in_.line();
            for (int j = 1; j <= nc; ++j) s_.KCBERINGSECTION(i, j, ks) = in_.integer();
            in_.line();
            for (int j = 1; j <= nc; ++j) s_.KCBERINGECCENT(i, j, ks) = in_.number();
        }
        // The current pier file wins for the pier itself (once the engineer takes it where it
        // differs); its bearings stay as the stage had them. A stage pier where the structure
        // has none does not belong to it.
        bool found = false;
        for (int j = 1; j <= piers_.count(); ++j) {
            if (piers_.PILESECT(j) != s_.KPILESECT(i, ks)) continue;
            found = true;
            if (const std::string change = pier_change(i, ks, j); !change.empty())
                pier_changes_.push_back("第" + blank_led(ks) + " 计算阶段节点" + blank_led(s_.KPILESECT(i, ks)) +
                                        " 处的墩台" + change);
            s_.KPILETYPE(i, ks) = piers_.PILETYPE(j);
            s_.KPILEECCENT(i, ks) = piers_.PILEECCENT(j);
            for (int J = 1; J <= 10; ++J) s_.KPILEDATA(i, J, ks) = piers_.PILEDATA(j, J);
            if (multi_column(s_.KPILETYPE(i, ks)))
                for (int c = 1; c <= vb::CInt(s_.KPILEDATA(i, 1, ks) - 1); ++c)
                    s_.COLDIST(i, c, ks) = piers_.PILE78CC(j, c);
        }
        if (!found)
            throw Refused{" 阶段数据文件 " + path_ + " 不属于本项目的结构：\r\n 第" + blank_led(ks) + " 计算阶段的墩台位于节点" +
                          blank_led(s_.KPILESECT(i, ks)) + " ，本项目的结构在该节点没有墩台，没有读入"};
    }

    // How stage pier i of stage ks differs from pier j of the pier file (its type, eccentricity,
    // data and column distances, to the decimals the file keeps); empty when it does not.
    std::string pier_change(int16_t i, int16_t ks, int j) const {
        auto differ = [](double file, double now) { return std::abs(file - now) > 0.0005 + 1e-9 * std::abs(now); };
        auto said = [](const std::string& what, double file, double now) {
            return "：" + what + "在阶段数据中为" + vb::Str(file) + " ，现为" + vb::Str(now);
        };
        if (s_.KPILETYPE(i, ks) != piers_.PILETYPE(j)) return said("类型", s_.KPILETYPE(i, ks), piers_.PILETYPE(j));
        if (differ(s_.KPILEECCENT(i, ks), piers_.PILEECCENT(j)))
            return said("偏心", s_.KPILEECCENT(i, ks), piers_.PILEECCENT(j));
        for (int J = 1; J <= 10; ++J)
            if (differ(s_.KPILEDATA(i, J, ks), piers_.PILEDATA(j, J)))
                return said("第" + blank_led(J) + " 个数据", s_.KPILEDATA(i, J, ks), piers_.PILEDATA(j, J));
        if (multi_column(s_.KPILETYPE(i, ks)))
            for (int c = 1; c <= vb::CInt(s_.KPILEDATA(i, 1, ks) - 1); ++c)
                if (differ(s_.COLDIST(i, c, ks), piers_.PILE78CC(j, c)))
                    return said("第" + blank_led(c) + " 个柱距", s_.COLDIST(i, c, ks), piers_.PILE78CC(j, c));
        return {};
    }

    // The traveller lines, found by their captions whatever the traveller counts are now: the
    // first stages as listed, the positions of the travellers installed. Values of travellers
    // beyond the current counts are passed over.
    void travellers(int16_t ks) {
        struct Side {
            const char *caption, *positions;
            int16_t count;
            vb::Array<int16_t>& first;
            vb::Array<int16_t, 2>& at;
        };
        Side sides[] = {{"LBsk_first(iLbsk)", "LBSK(k,iLBsk)", d_.design.NLbsk, s_.LBsk_first, s_.LBSK},
                        {"RBsk_first(iRbsk)", "RBSK(k,iRBsk)", d_.design.NRbsk, s_.RBsk_first, s_.RBSK}};
        for (Side& side : sides) {
            if (vb::Left(in_.peek_line(), vb::Len(side.caption)) != side.caption) continue;
            in_.line();
            std::vector<int16_t> firsts;
            while (!in_.eof() && number_record(in_.peek_line())) {
                const std::string record = in_.line();
                for (std::string_view item : project::items_of(record)) firsts.push_back(vb::CInt(vb::Val(item)));
            }
            if (vb::Trim(in_.peek_line()) == side.positions) in_.line();
            for (size_t t = 1; t <= firsts.size(); ++t) {
                const bool kept = static_cast<int>(t) <= side.count;
                if (kept) side.first(static_cast<int>(t)) = firsts[t - 1];
                if (firsts[t - 1] <= 0) continue;
                const int16_t at = in_.integer();
                if (kept) side.at(ks, static_cast<int>(t)) = at;
            }
        }
    }

    // The count and numbers of one tendon list per girder; false when the file ended first
    // (a file that ends early keeps what was read).
    bool tendon_lists(int16_t ks, vb::Array<int16_t, 2>& count, vb::Array<int16_t, 3>& numbers) {
        for (int jg = 1; jg <= file_girders_; ++jg) {
            if (in_.eof()) {
                ended_ = true;
                return false;
            }
            count(jg, ks) = in_.integer_line();
            for (int n = 1; n <= count(jg, ks); ++n) numbers(n, jg, ks) = in_.integer();
        }
        return true;
    }

    PrestressData& d_;
    StageData& s_;
    const StructurePiers& piers_;
    ItemCursor in_;
    std::string path_;
    int file_girders_ = 0;
    bool ended_ = false;
    bool take_piers_ = false;
    std::vector<std::string> pier_changes_;
};

// Installed tendons that the tendon file does not have are reported one by one and taken out
// of their lists. Without a tendon file nothing can be checked, which is said once.
void check_installed_tendons(const PrestressData& d, StageData& s) {
    const int girders = std::min<int>(tendon_girder_count(d), s.tendon_girders());
    if (d.tendons.NTEN.ubound() < girders) {
        for (int ks = 1; ks <= s.NDONE; ++ks)
            for (int jg = 1; jg <= girders; ++jg)
                if (s.NCIN(jg, ks) > 0) {
                    forms::MsgBox(" 钢索数据文件 " + project_file(d, ".02P") +
                                  " 不存在，无法检查各施工阶段要安装的钢索是否存在！");
                    return;
                }
        return;
    }
    for (int ks = 1; ks <= s.NDONE; ++ks) {
        for (int jg = 1; jg <= girders; ++jg) {
            int16_t kept = 0;
            for (int n = 1; n <= s.NCIN(jg, ks); ++n) {
                const int16_t k = s.KCIN(n, jg, ks);
                if (k <= d.tendons.NTEN(jg)) {
                    s.KCIN(++kept, jg, ks) = k;
                    continue;
                }
                forms::MsgBox("在第 " + plain(ks) + " 施工阶段、主梁 " + plain(jg) + " 要安装的第 " + plain(k) +
                              " 号钢索不存在！\r\n为保证 [各施工、使用阶段数据输入]正确，该安装钢索号将被删除\r\n\r\n"
                              "如果确实需要安装该号钢索，应在完成 [各施工、使用阶段数据输入] 后\r\n"
                              "再进入到 [预应力钢索几何数据输入]，选择 [在当前钢索后面新增一根钢索]\r\n"
                              "将所需钢索输入进去\r\n然后再进入到 [各施工、使用阶段数据输入]，把新增钢索安装到主梁 " +
                              plain(jg));
            }
            for (int n = kept + 1; n <= s.NCIN(jg, ks); ++n) s.KCIN(n, jg, ks) = 0;
            s.NCIN(jg, ks) = kept;
        }
    }
}

}  // namespace

namespace {

// Reads the records into `s`, the stage piers given the pier file's data where they differ
// only with `take_piers`; the refusal of a file that cannot be taken, nothing when read.
std::optional<Refused> read_stage_records(PrestressData& d, StageData& s, const StructurePiers& piers,
                                          std::vector<std::string> records, bool take_piers) {
    try {
        Reader(d, s, piers, std::move(records), take_piers).read();
    } catch (const Refused& refused) {
        return refused;
    } catch (const std::out_of_range&) {
        return Refused{" 阶段数据文件 " + project_file(d, ".05P") + " 中的数据与结构不符，无法读入！"};
    } catch (const std::runtime_error& e) {
        // A number beyond its range or a record cut short: the file is damaged.
        return Refused{damaged_file_message(".05P", e.what())};
    }
    return std::nullopt;
}

}  // namespace

namespace {

// Whether two records hold the same values: the same items, numbers by their values.
bool same_values(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> x = project::items_of(a), y = project::items_of(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const bool numbers = project::starts_number(x[i]) && project::starts_number(y[i]);
        if (numbers ? vb::Val(x[i]) != vb::Val(y[i]) : x[i] != y[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> engine_stage_file_differs(const PrestressData& d, StageData& s, const StructurePiers& piers) {
    const std::optional<std::vector<std::string>> engine = step_file_records(d, ".0P5");
    if (!engine) return std::nullopt;
    std::vector<std::string> reports;
    const std::vector<std::string> wanted = stage_file_records(d, s, piers, reports).engine;
    for (size_t r = 0; r < std::max(wanted.size(), engine->size()); ++r) {
        const std::string want = r < wanted.size() ? wanted[r] : "", have = r < engine->size() ? (*engine)[r] : "";
        if (r < wanted.size() && r < engine->size() && same_values(want, have)) continue;
        return " 分阶段施工数据文件 " + project_file(d, ".05P") + " 与供计算用的分阶段施工数据文件 " + project_file(d, ".0P5") +
               " 不一致：\r\n 第" + vb::Str(static_cast<int32_t>(r + 1)) + " 行应为“" + vb::Trim(want) + "”，文件中为“" +
               vb::Trim(have) + "”\r\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据";
    }
    return std::nullopt;
}


std::optional<std::string> stage_file_fault(PrestressData& d, const StructurePiers& piers) {
    std::optional<std::vector<std::string>> records;
    try {
        records = step_file_records(d, ".05P");
    } catch (const vb::FileError& e) {
        return e.what();
    }
    if (!records) return std::nullopt;
    StageData s;
    std::optional<Refused> refused = read_stage_records(d, s, piers, std::move(*records), false);
    if (!refused) {
        // The two files value by value first, as the launcher's opening compares them; then
        // .0P5 against the stages .05P gives with the structure as it now is.
        if (std::optional<std::string> differ = project::stage_files_disagree(d.ProjectFolder, d.MainName)) return differ;
        try {
            return engine_stage_file_differs(d, s, piers);
        } catch (const vb::FileError& e) {
            return e.what();
        }
    }
    if (refused->piers) refused->message += "\r\n 请进入 [各施工、使用阶段数据输入]，按现在的墩台数据读入后保存";
    return refused->message;
}

std::vector<int16_t> stages_naming_tendons(PrestressData& d, const StructurePiers& piers, int16_t jg, int16_t k) {
    std::optional<std::vector<std::string>> records;
    try {
        records = step_file_records(d, ".05P");
    } catch (const vb::FileError&) {
        return {};
    }
    StageData s;
    if (!records || read_stage_records(d, s, piers, std::move(*records), true)) return {};
    std::vector<int16_t> named;
    if (jg > s.tendon_girders()) return named;
    const auto names = [&](const vb::Array<int16_t, 2>& count, const vb::Array<int16_t, 3>& list, int16_t ks) {
        for (int n = 1; n <= count(jg, ks); ++n)
            if (list(n, jg, ks) >= k) return true;
        return false;
    };
    for (int16_t ks = 1; ks <= s.NDONE; ++ks)
        if (names(s.NCIN, s.KCIN, ks) || names(s.NCOUT, s.KCOUT, ks)) named.push_back(ks);
    return named;
}

bool read_stage_file(PrestressData& d, StageData& s, const StructurePiers& piers, StageFileChecks checks) {
    std::optional<std::vector<std::string>> records;
    try {
        records = step_file_records(d, ".05P");
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
        s = StageData{};
        return false;
    }
    if (!records) return false;
    std::optional<Refused> refused = read_stage_records(d, s, piers, *records, false);
    // Stage piers that differ from the pier file now are taken from it only when the engineer
    // says so (the editor); otherwise the file is not read.
    if (refused && refused->piers && checks == StageFileChecks::all) {
        s = StageData{};
        if (forms::MsgBox(refused->message + "\r\n\r\n 是否按本项目现在的墩台数据读入各施工阶段数据？\r\n"
                                             " 选择 [否]，阶段数据文件不读入，也不改写",
                          forms::vbYesNo + forms::vbDefaultButton2, "墩台数据已经改变") != forms::vbYes)
            return false;
        refused = read_stage_records(d, s, piers, std::move(*records), true);
    }
    if (refused) {
        forms::MsgBox(refused->message);
        s = StageData{};
        return false;
    }
    for (int jg = 1; jg <= s.tendon_girders(); ++jg) s.NCOUT(jg, 1) = 0;
    if (checks == StageFileChecks::none) return true;
    check_installed_tendons(d, s);
    if (s.NDONE < s.NSTAGE)
        forms::MsgBox("共有 " + blank_led(s.NSTAGE) + " 个计算阶段\r\n但现有数据文件中只有前 " + blank_led(s.NDONE) +
                      " 个计算阶段的数据\r\n剩余计算阶段的数据还应补充输入");
    return true;
}

}  // namespace dalmetorn::stages
