// The run of nagi: the start, the tendon report of every girder, the stage loop with the
// actions of the tendons tensioned and removed on every girder, and the end of .NAG and the log.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engines/nagi/nagi.h"
#include "runtime/fortran/io.h"

namespace nagi {

namespace {

constexpr const char* kStageHeading =
    "(/,'#########  施工阶段',1I6,'  #####################','#######################')";

// The JX6 count message: what differs, the two counts and the files to delete.
void count_message(const Common& c, const char* what, const char* other, int32_t first, int32_t second) {
    const std::string& name = c.project.entry.main_name;
    ftn::write(kLog,
               std::string("(/,'      *.PRE 文件中") + what + "',I4,' 与 " + other +
                   "',I4,' 不相等。',/,'    必须先删除 ',1A4,'.JX0 和 ',1A4,'.JX6',/,'    否则运行 NAGI 将出错!',/)",
               first, second, name, name);
}

bool represented(const Common& c, int32_t g) { return prestress::represented_position(c.G_NUMBER, c.NG_TRUE, g) != 0; }

// The tendon numbers of a stage list of girder g.
std::vector<int32_t> stage_list(const ftn::Array<int32_t, 2>& table, int32_t count, int32_t g) {
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= count; ++i) list.push_back(table(i, g));
    return list;
}

// The active list of girder g after the stage: tensioned tendons appended, removed ones taken
// out where they stand; each step echoed to the log.
void update_active(Common& c, int32_t g, const std::vector<int32_t>& added, const std::vector<int32_t>& removed) {
    auto echo = [&](const char* title) {
        ftn::write_list(kLog, title);
        ftn::write_list(kLog, "j=", g);
        ftn::write_list(kLog, "GTEN(J)=", c.GTEN(g));
        ftn::write_list(kLog, "(AGTEN(I1,J),I1=1,GTEN(J))");
        ftn::write(kLog, "(10I6)", c.AGTEN.section(1, c.GTEN(g), g));
    };
    for (int32_t k : added) c.AGTEN(++c.GTEN(g), g) = k;
    echo("计入 NSTTEN 以后");
    for (int32_t k : removed) {
        for (int32_t p = 1; p <= c.GTEN(g); ++p) {
            if (c.AGTEN(p, g) != k) continue;
            for (int32_t q = p; q < c.GTEN(g); ++q) c.AGTEN(q, g) = c.AGTEN(q + 1, g);
            c.AGTEN(c.GTEN(g), g) = 0;
            --c.GTEN(g);
            break;
        }
    }
    echo("计入 deNSTTEN 以后");
}

void first_pass(Common& c, Friction& f) {
    for (int32_t g = 1; g <= c.NG; ++g) {
        const bool IPRINT = represented(c, g);
        c.GTEN(g) = 0;
        const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
        if (IPRINT)
            ftn::write(kACT,
                       "(/,'━━━━━━━━━━━','━━━━━━━━━━━━━━━━━━━━━━━━━━',/,'  主梁号=',I6,/,I6,'  -------该主梁钢索数')",
                       g, static_cast<int32_t>(tendons.size()));
        WTENDON(c, g, IPRINT, f);
        for (const Tendon& t : tendons) {
            c.ANCHOR(t.M1) = t.M1;
            c.ANCHOR(t.M2) = t.M2;
        }
    }
}

// Per girder line the tendons that the stage tensions and does not take out again: a tendon
// tensioned and removed in one stage leaves nothing behind.
std::vector<std::vector<int32_t>> staying_tendons(const Common& c, const prestress::Stage& stage) {
    std::vector<std::vector<int32_t>> staying(static_cast<std::size_t>(c.NG));
    for (int32_t g = 1; g <= c.NG; ++g) {
        const std::vector<int32_t> removed = stage_list(stage.tendons.KDEL, stage.data.NDEL(g), g);
        for (int32_t k : stage_list(stage.tendons.KNEW, stage.data.NNEW(g), g))
            if (std::find(removed.begin(), removed.end(), k) == removed.end())
                staying[static_cast<std::size_t>(g - 1)].push_back(k);
    }
    return staying;
}

void stage_of_girder(Common& c, int32_t s, int32_t g, const prestress::Stage& stage,
                     const std::vector<std::vector<int32_t>>& staying, Friction& f) {
    const int32_t M = c.M;
    ftn::Array<float, 1> GACT{"GACT", 5 * (M + 1)}, TACT{"TACT", 5 * (M + 1)};
    const int32_t NEWN = stage.data.NNEW(g), DELN = stage.data.NDEL(g);
    const std::vector<int32_t> added = stage_list(stage.tendons.KNEW, NEWN, g);
    const std::vector<int32_t> removed = stage_list(stage.tendons.KDEL, DELN, g);
    ftn::write(kNAG, "(' 主梁号=',I6,'  该主梁新增钢索数=',I6)", g, NEWN);
    ftn::write(kNAG, "(10I6)", added);
    ftn::write(kNAG, "(' 主梁号=',I6,'  该主梁拆除钢索数=',I6)", g, DELN);
    ftn::write(kNAG, "(10I6)", removed);

    const std::vector<Tendon>& tendons = c.tendons[static_cast<std::size_t>(g - 1)];
    for (int32_t k : added) {
        if (k < 1 || k > static_cast<int32_t>(tendons.size())) continue;
        const Tendon& t = tendons[static_cast<std::size_t>(k - 1)];
        for (int32_t i = t.M1; i <= t.M2 - 1; ++i)
            if (c.INSTAL(i) == 0)
                ftn::write(kLog, "(' 错误 !!! 第',I3,' 计算阶段新增的第',I3,' 号钢索','范围内, 梁段',I3,' 尚未安装!')", s,
                           k, i);
    }
    ACTION(g, c.girder, c.loss, tendons, added, f, TACT);
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) GACT(n) += TACT(n);
    ACT46(c, g, s, TACT);
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) GACT(n) += TACT(n);
    // The tendons of the stage shorten one another as they are tensioned in turn.
    batch_losses(c, g, staying, TACT);
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) GACT(n) += TACT(n);
    // A tendon taken out releases what it holds: its tension at anchoring less its losses.
    ACTION(g, c.girder, c.loss, tendons, removed, f, TACT);
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) GACT(n) -= TACT(n);
    release_held(c, g, removed, TACT);
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) GACT(n) -= TACT(n);
    WACT(kNAG, g, M, GACT);
    update_active(c, g, added, removed);
}

}  // namespace

void decide_jxrun(Common& c) {
    c.JXRUN = ftn::exists(c.project.file(".JX0")) ? 1 : 0;
    c.design = {};
    prestress::READ1(k0P1, c.project.file(".0P1"), c.design);
    c.loss.MU = c.design.MU, c.loss.AKAPPA = c.design.AKAPPA, c.loss.DELTAL = c.design.DELTAL;
    c.loss.DELTAL_at = c.design.DELTAL_at;
    c.loss.RELAX = c.design.RELAX, c.loss.OVERT = c.design.OVERT;
    // A stage analysis that ended before writing anything leaves an empty .JX0 (and perhaps no
    // .JX6): it has not run.
    if (c.JXRUN == 1 && (std::filesystem::file_size(ftn::resolve(c.project.file(".JX0"))) == 0 || !ftn::exists(c.project.file(".JX6"))))
        c.JXRUN = 0;
    if (c.JXRUN == 1) {
        std::string mark;
        ftn::open(kJX0, c.project.file(".JX0"), ftn::Status::Unknown, {.access = ftn::Access::Direct});
        ftn::read_rec(kJX0, 1, "(1A16)", mark);
        ftn::close(kJX0);
        if (mark != " --#--#--#--#--#") c.JXRUN = 0;
        int32_t elements = 0, girders = 0, stages = 0;
        ftn::open(kJX6, c.project.file(".JX6"), ftn::Status::Old);
        ftn::read_list(kJX6, elements, girders, stages);
        ftn::close(kJX6);
        if (elements != c.M || girders != c.NG || stages != c.NSTAGE) c.JXRUN = 0;
        if (elements != c.M) count_message(c, "纵向单元数", "000 文件中纵向单元数", elements, c.M);
        if (girders != c.NG) count_message(c, "纵向主梁数", "000 文件中纵向主梁数", girders, c.NG);
        if (stages != c.NSTAGE) count_message(c, "施工阶段数", "*.JX6 文件中施工阶段数", c.NSTAGE, stages);
    }
    if (c.JXRUN == 1) {
        ftn::write_list(kLog, "程序段 JX.EXE 已被运行过");
        ftn::write_list(kLog, "可以考虑混凝土弹性压缩和收缩、徐变应力损失");
    } else {
        ftn::write_list(kLog, "程序段 JX.EXE 尚未被运行过");
        ftn::write_list(kLog, "还不能考虑混凝土弹性压缩和收缩、徐变应力损失");
    }
}

void run() {
    Common c;
    c.project = engine::start("NAGI");
    c.girder.arcs = ArcTables(c.project.file(".002"));
    read_structure(c);
    ftn::open(kACT, c.project.file(".ACT"), ftn::Status::Unknown);
    ftn::open(kNAG, c.project.file(".NAG"), ftn::Status::Unknown);
    write_report_heads(c);
    decide_jxrun(c);
    if (c.JXRUN == 1) read_stage_strains(c);

    ftn::open(kATR, c.project.file(".ATR"), ftn::Status::Old);  // must exist; its arcs are not needed here
    ftn::write_list(ftn::kConsole, " ng,NG_TRUE=", c.NG, c.NG_TRUE);
    ftn::write_list(ftn::kConsole);
    read_tendons(c);
    c.stages = prestress::read_stages(k0P5, c.project.file(".0P5"), c.design, c.M, c.NG, c.MAXNT);
    c.AGTEN = ftn::Array<int32_t, 2>{"AGTEN", std::max(c.MAXNT, 1), std::max(c.NG, 1)};

    Friction f;
    first_pass(c, f);

    for (int32_t i = 1; i <= c.M; ++i) c.INSTAL(i) = 0;
    c.NINSTAL = 0;
    ftn::write(kACT, "(/,/,' 分阶段输出每根钢索的:弹性压缩和收缩徐变张力损失 (KN)')");
    for (int32_t s = 1; s <= c.NSTAGE; ++s) {
        for (int unit : {kLog, kACT, kNAG}) ftn::write(unit, kStageHeading, s);
        const prestress::Stage& stage = c.stages[static_cast<std::size_t>(s - 1)];
        NMAM(c, stage.data);
        const std::vector<std::vector<int32_t>> staying = staying_tendons(c, stage);
        for (int32_t g = 1; g <= c.NG; ++g) stage_of_girder(c, s, g, stage, staying, f);
    }

    ftn::write_list(kNAG, "ANCHORAGE POINT:");
    ftn::write(kNAG, "(10I5)", c.ANCHOR.section(1, c.M + 1));
    ftn::write_list(kNAG, "CALCULATION WAS CORRECTLY ENDED");
    ftn::write_list(kNAG);
    ftn::close(kNAG);
    ftn::close(kACT);
    ftn::close(kATR);
    ftn::write(kLog,
               "(/,/,'  每根钢索的坐标、各点张力、伸长量等数据, 列于文件 *.ACT',/,"
               "'  各计算阶段的钢索及徐变效应的等效作用力, 列于文件 *.NAG',/,/)");
    engine::write_stop_line();
}

}  // namespace nagi
