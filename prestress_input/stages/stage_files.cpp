#include "prestress_input/stages/stage_files.h"

#include <algorithm>

#include "prestress_input/core/number_list.h"
#include "prestress_input/stages/pier_files.h"
#include "prestress_input/stages/restraints.h"
#include "prestress_input/stages/traveller_loads.h"
#include "project/pier_body.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn::stages {
namespace {

// The item forms of the stage files.
std::string n(int v) { return vb::print_number(int32_t{v}); }             // " 5 ", "-3 "
std::string r(double v) { return vb::print_number(v); }                   // " 1.5 ", "-.25 "
std::string blank_led(int v) { return vb::Str(int32_t{v}); }              // " 3"
std::string p(int v) { return vb::CStr(int32_t{v}); }                     // "3"
std::string f(double v, const char* mask) { return vb::Format(v, mask); }
std::string f(int v, const char* mask) { return vb::Format(int32_t{v}, mask); }

using Lines = std::vector<std::string>;

void add(Lines& out, const Lines& lines) { out.insert(out.end(), lines.begin(), lines.end()); }

int nearest(double v) { return vb::CInt(v); }

class Writer {
public:
    Writer(const PrestressData& d, StageData& s, const StructurePiers& piers)
        : d_(d), s_(s), piers_(piers), body_file_(project_records(d, ".001")),
          web_(d.design.KGUALAN == 1 ? project_records(d, ".002") : std::nullopt, project_file(d, ".002"), d.NG) {}

    StageFiles write(std::vector<std::string>& reports) {
        const std::string head2 = n(s_.NSTAGE) + "  " + n(s_.NDONE) + "  " + n(s_.KDECK) +
                                  "   --- 计算阶段数  已经完整输入的计算阶段数  桥面恒载安装阶段";
        a({n(d_.design.KSCAFFOLD) + "   " +
           (d_.design.KSCAFFOLD != 0 ? "           --- 支架的拆除顺序对结构内力有影响  钢索可拆除"
                                     : "           --- 支架的拆除顺序对结构内力无影响  钢索可拆除"),
           head2,
           n(d_.M) + "  " + n(d_.NG) + "  " + n(d_.NS) + "  " + n(tendon_extent()) +
               "      ---- 单元数  主梁数  台数  主梁最大索数"});
        b({"$$$$$$$$$$$$$$$$$$$$$$$$  分阶段施工数据  $$$$$$$$$$$$$$$$$$$$$$$$", head2});
        for (int16_t ks = 1; ks <= s_.NDONE; ++ks) stage(ks);
        add(reports, web_.reports);
        return std::move(files_);
    }

private:
    // The planned tendon count, or the longest tendon list when that is longer (the tendon file
    // may be missing or planned fewer), so that the reader sizes its lists for every entry.
    int tendon_extent() const {
        int extent = d_.tendons.NTENMAX;
        for (int ks = 1; ks <= s_.NDONE; ++ks)
            for (int jg = 1; jg <= tendon_girder_count(d_); ++jg)
                extent = std::max({extent, int{s_.NCIN(jg, ks)}, int{s_.NCOUT(jg, ks)}});
        return extent;
    }

    void a(const Lines& lines) { add(files_.editable, lines); }
    void b(const Lines& lines) { add(files_.engine, lines); }
    void both(const Lines& lines) { a(lines), b(lines); }

    template <class Value>
    Lines list(int count, Value value, const char* mask) {
        Lines items;
        for (int i = 1; i <= count; ++i) items.push_back(f(value(i), mask));
        return records10(items);
    }
    template <class Value>
    Lines int_list(int count, Value value) {
        Lines items;
        for (int i = 1; i <= count; ++i) items.push_back(n(value(i)));
        return records10(items);
    }

    void stage(int16_t ks) {
        both({kStageTitle + n(ks) + "  ######################################",
              n(s_.DAY(ks)) + "         --- 从上部结构开始施工到本阶段末，是第几天",
              n(s_.NDT(ks)) + "          --- 本阶段内新增加或约束条件改变了的墩台个数"});
        if (s_.NDT(ks) > 0) {
            a({"KPILESECT(i, k),i = 1 To NDT(k)"});
            a(int_list(s_.NDT(ks), [&](int i) { return s_.KPILESECT(i, ks); }));
            for (int16_t i = 1; i <= s_.NDT(ks); ++i) pier(i, ks);
        }
        both({n(s_.NSEG(ks)) + "          --- 本计算时段的新增主梁节段数"});
        if (s_.NSEG(ks) > 0) {
            both({"本计算时段的新增主梁节段号："});
            both(list(s_.NSEG(ks), [&](int i) { return int{s_.KSEG(i, ks)}; }, "####  "));
            both({"新增主梁节段到本计算时段结束时的混凝土龄期(天)："});
            both(list(s_.NSEG(ks), [&](int i) { return int{s_.AGE(i, ks)}; }, "####  "));
        }
        both({n(s_.NVLOAD(ks)) + "         --- 本计算时段新增或撤消的集中竖向荷载数"});
        if (s_.NVLOAD(ks) > 0) b({" 到起点距离m 主梁号 大小(kn)"});
        for (int q = 1; q <= s_.NVLOAD(ks); ++q)
            both({f(s_.VLOAD(ks, q, 1), "####.0##   ") + f(s_.VLOAD(ks, q, 2), "####.0##  ") +
                  f(s_.VLOAD(ks, q, 3), "####.0##")});
        if (d_.design.KGUALAN == 1) {
            const std::vector<LoadRow> rows = gualan_load(ks, d_, s_, web_);
            b({n(static_cast<int>(rows.size())) + "     --- 本计算时段增、减挂篮荷载数"});
            for (const LoadRow& row : rows)
                b({f(row[0], "####.0##   ") + f(row[1], "####.0  ") + f(row[2], "####.0##")});
        }
        both({n(s_.NHLOAD(ks)) + "         --- 本计算时段新增或撤消的集中水平纵向荷载数"});
        if (s_.NHLOAD(ks) > 0) b({" 截面号 主梁号 距离梁顶m X方向力(kn) Z方向力(kn)"});
        for (int q = 1; q <= s_.NHLOAD(ks); ++q) {
            std::string line;
            for (int c = 1; c <= 4; ++c) line += f(s_.HLOAD(ks, q, c), "####.0##  ");
            both({line + f(s_.HLOAD(ks, q, 5), "####.0##")});
        }
        if (d_.design.KGUALAN == 1) travellers(ks);
        tendons(ks);
        if (d_.design.KSCAFFOLD == 1) {
            both({"本阶段拆除支架的截面个数与截面号：", n(s_.NSCAFOUT(ks)) + "           --- 拆除支架的截面个数"});
            both(int_list(s_.NSCAFOUT(ks), [&](int i) { return s_.KSCAFOUT(i, ks); }));
        }
        both({ks == s_.KDECK ? std::string(kDeckLoadLine) : std::string(20, '*')});
    }

    void travellers(int16_t ks) {
        struct Side {
            const char *caption, *positions;
            int16_t count;
            const vb::Array<int16_t>& first;
            const vb::Array<int16_t, 2>& at;
        };
        const Side sides[] = {
            {"LBsk_first(iLbsk),iLbsk=1,NLbsk", "LBSK(k,iLBsk)", d_.design.NLbsk, s_.LBsk_first, s_.LBSK},
            {"RBsk_first(iRbsk),iRbsk=1,NRbsk", "RBSK(k,iRBsk)", d_.design.NRbsk, s_.RBsk_first, s_.RBSK}};
        for (const Side& side : sides) {
            a({side.caption});
            if (side.count <= 0) continue;
            a(int_list(side.count, [&](int t) { return side.first(t); }));
            a({side.positions});
            for (int t = 1; t <= side.count; ++t)
                if (side.first(t) > 0) a({n(side.at(ks, t))});
        }
    }

    // A girder's tendon entry: its count line, then the tendon numbers.
    Lines tendon_entry(int count, const vb::Array<int16_t, 3>& numbers, int jg, int ks, int label, bool removed) {
        Lines lines{n(count) + "       --- 主梁 " + p(label) +
                    (removed ? " 拆除钢索根数  以下为拆除钢索编号" : " 新增钢索根数  以下为新增钢索编号")};
        add(lines, list(count, [&](int i) { return int{numbers(i, jg, ks)}; }, "###  "));
        return lines;
    }

    // The tendon girder whose lists girder g of the bridge carries in the engine file.
    int engine_tendon_girder(int g) const {
        if (d_.nhol < 1) return g;
        const int w = d_.nhol + 1, slabs = nearest(double(d_.NG) / w);
        const int slab = (g - 1) / w + 1, j = g - (slab - 1) * w;
        if (slab == 1) return j;
        return slab == slabs ? 2 * w + j : w + j;
    }

    void tendons(int16_t ks) {
        for (bool removed : {false, true}) {
            const auto& count = removed ? s_.NCOUT : s_.NCIN;
            const auto& numbers = removed ? s_.KCOUT : s_.KCIN;
            for (int jg = 1; jg <= tendon_girder_count(d_); ++jg)
                a(tendon_entry(count(jg, ks), numbers, jg, ks, jg, removed));
            const int girders = d_.nhol < 1 ? d_.NG : nearest(double(d_.NG) / (d_.nhol + 1)) * (d_.nhol + 1);
            for (int g = 1; g <= girders; ++g) {
                const int jg = engine_tendon_girder(g);
                b(tendon_entry(count(jg, ks), numbers, jg, ks, g, removed));
            }
        }
    }

    // The support points of a pier rigidly joined to the girder: one per column at the
    // column's axis for a pier of several columns, else one at the pier centre.
    void complete_rigid_joint(int16_t i, int16_t ks) {
        if (s_.KBERINGTYPE(i, ks) != kRigidJoint) return;
        if (!multi_column(s_.KPILETYPE(i, ks))) {
            s_.KBERINGNUMBER(i, ks) = 1;
            s_.KBERINGECCENT(i, 1, ks) = 0;
            s_.KBERINGSLIDE(i, 1, 1, ks) = s_.KBERINGSLIDE(i, 1, 2, ks) = 0;
            return;
        }
        for (int p = 1; p <= piers_.count(); ++p) {
            if (piers_.PILESECT(p) != s_.KPILESECT(i, ks)) continue;
            s_.KBERINGNUMBER(i, ks) = piers_.NCOL(p);
            for (int j = 1; j <= piers_.NCOL(p); ++j) {
                s_.KBERINGECCENT(i, j, ks) = piers_.COLECCENT(p, j);
                s_.KBERINGSLIDE(i, j, 1, ks) = s_.KBERINGSLIDE(i, j, 2, ks) = 0;
            }
            return;
        }
    }

    // The bearings of the pier's latest earlier stage that no current bearing has.
    void removed_support_points(int16_t i, int16_t ks) { find_removed_bearings(s_, i, ks); }

    int first_or_again(int16_t i, int16_t ks) const { return earlier_pier(s_, i, ks).stage != 0 ? 2 : 1; }

    Lines column_bearings(int16_t i, int16_t ks) {
        Lines lines{"各独立柱与支座的关系:"};
        for (int c = 1; c <= nearest(s_.KPILEDATA(i, 1, ks)); ++c) {
            std::string line;
            for (int m = 1; m <= 4; ++m) line += f(int{s_.COLBEAR(i, c, m, ks)}, "####0    ");
            lines.push_back(line);
        }
        return lines;
    }

    void pier(int16_t i, int16_t ks) {
        const bool columns = multi_column(s_.KPILETYPE(i, ks));
        a({" KPILETYPE(i, k); KPILEECCENT(i, k)  =========================",
           n(s_.KPILETYPE(i, ks)) + r(s_.KPILEECCENT(i, ks)), "KPILEDATA(i, J, k), J = 1 To 10"});
        std::string data;
        for (int J = 1; J <= 10; ++J) data += f(s_.KPILEDATA(i, J, ks), "###.0##  ");
        a({data});
        if (columns) {
            std::string distances;
            for (int c = 1; c <= nearest(s_.KPILEDATA(i, 1, ks) - 1); ++c)
                distances += f(s_.COLDIST(i, c, ks), "##0.0##   ");
            a({"各独立柱中心距(m):", distances});
        }
        complete_rigid_joint(i, ks);
        const int nb = s_.KBERINGNUMBER(i, ks);
        a({"KBERINGNUMBER(i, k); KBERINGTYPE(i, k)", n(nb) + n(s_.KBERINGTYPE(i, ks))});
        if (nb != 0) {
            a({"(KBERINGSECTION(i, j, k),j=1,KBERINGNUMBER(i, k))"});
            a(list(nb, [&](int j) { return int{s_.KBERINGSECTION(i, j, ks)}; }, "####  "));
            a({"(KBERINGECCENT(i, j, k),j=1,KBERINGNUMBER(i, k))"});
            a(list(nb, [&](int j) { return s_.KBERINGECCENT(i, j, ks); }, "##.0##  "));
            for (int d = 1; d <= 2; ++d) {
                a({d == 1 ? "(KBERINGSLIDE(i,j,1,K),j=1,KBERINGNUMBER(i,K)" : "(KBERINGSLIDE(i,j,2,K),j=1,KBERINGNUMBER(i,K)"});
                Lines items;
                for (int j = 1; j <= nb; ++j) items.push_back(f(int{s_.KBERINGSLIDE(i, j, d, ks)}, "0") + "  ");
                a(records10(items));
            }
            std::string abh;
            // Three decimals: a laminated bearing's thickness (.042 m) sets its stiffness in .0P5.
            for (int c = 1; c <= 3; ++c) abh += f(s_.KBERINGABH(i, c, ks), "#.0##  ");
            a({"KBERINGABH(I,1,K);KBERINGABH(I,2,K);KBERINGABH(I,3,K); ", abh});
            if (nb > 0 && columns) a(column_bearings(i, ks));
        }
        removed_support_points(i, ks);
        const int nc = s_.KCBERINGNUMBER(i, ks);
        a({"KCBERINGNUMBER(i, k); ", n(nc)});
        if (nc != 0) {
            a({"(KCBERINGSECTION(i, j, k),j=1,KCBERINGNUMBER(i, k))"});
            a(list(nc, [&](int j) { return int{s_.KCBERINGSECTION(i, j, ks)}; }, "####  "));
            a({"(KCBERINGECCENT(i, j, k),j=1,KCBERINGNUMBER(i, k))"});
            a(list(nc, [&](int j) { return s_.KCBERINGECCENT(i, j, ks); }, "##.0##  "));
        }

        b({"============== 本阶段内新增加或约束条件改变了的墩台号" + blank_led(i) + " ==============",
           n(s_.KPILESECT(i, ks)) + r(s_.KPILEECCENT(i, ks)) + n(first_or_again(i, ks)) +
               "  --- 墩中心截面号 对道路中心的偏心 首次再次出现"});
        if (body_file_) b(project::pier_body(*body_file_, s_.KPILESECT(i, ks), d_.NS));
        b({n(nb + nc) + n(s_.KBERINGTYPE(i, ks)) + n(nc) +
           "    ---- 墩台顶的支点的个数、类型、撤消支点数; 下为各支点位置及其约束系数"});
        if (nb + nc > 0)
            b({" 所在截面 对墩中偏心 沿纵轴    沿横轴     沿竖轴    绕纵轴     绕横轴     绕竖轴",
               "            (KN/M)    (KN/M)     (KN/M)  (KNM/弧度) (KNM/弧度) (KNM/弧度)"});
        if (nb > 0) {
            const std::vector<Restraint> restraints = bearing_restraints(s_, i, ks);
            for (int j = 1; j <= nb; ++j) {
                std::string line = f(int{s_.KBERINGSECTION(i, j, ks)}, "###    ") + f(s_.KBERINGECCENT(i, j, ks), "##.0##    ");
                for (double v : restraints[static_cast<size_t>(j - 1)]) line += f(v, "#########.0##   ");
                b({line});
            }
        }
        for (int j = 1; j <= nc; ++j)
            b({f(int{s_.KCBERINGSECTION(i, j, ks)}, "###    ") + f(s_.KCBERINGECCENT(i, j, ks), "##.0##    ") +
               "    0.    0.    0.    0.    0.    0."});
        if (columns && nb + nc > 0) b(column_bearings(i, ks));
    }

    const PrestressData& d_;
    StageData& s_;
    const StructurePiers& piers_;
    std::optional<std::vector<std::string>> body_file_;
    WebRadius web_;
    StageFiles files_;
};

}  // namespace

int16_t tendon_girder_count(const PrestressData& d) {
    return d.SECTION == "HOL" ? static_cast<int16_t>(3 * (d.nhol + 1)) : d.NG;
}

StageFiles stage_file_records(const PrestressData& d, StageData& s, const StructurePiers& piers,
                              std::vector<std::string>& reports) {
    return Writer(d, s, piers).write(reports);
}

void write_stage_files(const PrestressData& d, StageData& s, const StructurePiers& piers,
                       std::vector<std::string>& reports) {
    const StageFiles records = stage_file_records(d, s, piers, reports);
    vb::TextFiles files;
    const std::pair<const char*, const Lines*> targets[] = {{".05P", &records.editable}, {".0P5", &records.engine}};
    try {
        int number = 1;
        for (const auto& [extension, lines] : targets) {
            files.open(project_file(d, extension), vb::OpenMode::Replace, number);
            for (const std::string& line : *lines) files.print(number, {line});
            ++number;
        }
        files.close_together({1, 2});
    } catch (const vb::FileError&) {
        files.drop(1);
        files.drop(2);
        throw;
    }
}

bool write_stage_files_reported(const PrestressData& d, StageData& s, const StructurePiers& piers) {
    std::vector<std::string> reports;
    try {
        write_stage_files(d, s, piers, reports);
    } catch (const vb::PartlyReplacedError& e) {
        std::string names;
        for (const std::string& name : e.not_restored()) names += name + "\r\n";
        forms::MsgBox(" 阶段数据文件无法写入，以下文件未能恢复原样：\r\n" + names + std::string(e.what()));
        return false;
    } catch (const vb::FileError& e) {
        forms::MsgBox(" 阶段数据文件无法写入，原有文件未改变：\r\n" + std::string(e.what()));
        return false;
    }
    for (const std::string& report : reports) forms::MsgBox(report);
    return true;
}

}  // namespace dalmetorn::stages
