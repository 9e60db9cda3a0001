#include "prestress_input/stages/stage_project.h"

#include "prestress_input/core/design_data.h"
#include "prestress_input/core/steel_data.h"
#include "prestress_input/core/tendon_file.h"
#include "prestress_input/stages/item_cursor.h"
#include "prestress_input/stages/pier_files.h"
#include "prestress_input/stages/stage_files.h"
#include "project/prestress_fit.h"
#include "project/records.h"
#include "project/tendon_agreement.h"
#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn::stages {
namespace {

// General data .0AA: counts, then the lists of section types, radii and element lengths.
void read_general_data(ItemCursor in, PrestressData& d) {
    in.line();
    d.M = vb::CInt(in.value_line());
    d.NS = vb::CInt(in.value_line());
    for (int n = 0; n < 3; ++n) in.value_line();
    d.NTS = vb::CInt(in.value_line());
    d.NG = vb::CInt(in.value_line());
    d.KTS.redim(1, d.M + 1);
    d.RR0.redim(1, d.M + 1);
    d.XNODE.redim(1, d.M + 1);
    d.LL.redim(1, d.M);
    while (!in.eof() && vb::Left(in.line(), 14) != "各节点截面类型 (KTS(I") {}
    for (int i = 1; i <= d.M + 1; ++i) d.KTS(i) = in.integer();
    in.line(), in.line();
    for (int i = 1; i <= d.M + 1; ++i) d.RR0(i) = in.number();
    in.line(), in.line();
    for (int i = 1; i <= d.M; ++i) d.LL(i) = in.number();
    for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
}

// Section file .0A4: the kind, and for hollow slabs the girders whose tendons are entered.
void read_section_kind(ItemCursor in, PrestressData& d) {
    d.SECTION = vb::Trim(vb::Left(in.line(), 3));
    int16_t count = d.NG;
    if (d.SECTION == "HOL") {
        in.line();
        in.integer();   // the number of slabs
        d.nhol = in.integer();
        d.hol_mid = in.integer();
        in.line();
        d.NG = static_cast<int16_t>(d.NG * (d.nhol + 1));
        count = static_cast<int16_t>(3 * d.nhol + 3);
        in.line();
    }
    d.NG_TRUE = count;
    d.G_NUMBER.redim(1, count);
    for (int j = 1; j <= count; ++j) d.G_NUMBER(j) = d.SECTION == "HOL" ? in.integer() : static_cast<int16_t>(j);
}

// Section dimensions .002: the total depth of every girder per section type, and for T girders
// the construction method.
void read_girder_depths(ItemCursor in, PrestressData& d, int16_t& t_method) {
    d.HGIRDER.redim(1, std::max<int>(d.NTS, 1), 1, std::max<int>(d.NG, 1));
    for (int it = 1; it <= d.NTS; ++it) {
        while (!in.eof() && vb::Left(in.line(), 14) != "*=============") {}
        for (int n = 0; n < 4; ++n) in.line();
        const int ng = d.NG;
        for (int count : {ng + 1, ng + 1, ng - 1, ng, ng, ng}) {
            for (int v = 0; v < count; ++v) in.number();
            in.line();
        }
        for (int jg = 1; jg <= d.NG; ++jg) d.HGIRDER(it, jg) = in.number();
    }
    if (d.SECTION != "TTT") return;
    while (!in.eof() && vb::Left(in.line(), 4) != "OPT4") {}
    t_method = in.integer();
}

// Design data .0P1: the scaffold flag (record 10) and the form travellers (records 13 to 19;
// a file without travellers has an empty record 13).
void read_stage_design(const std::vector<std::string>& records, DesignData& g) {
    auto record = [&](size_t line) { return line <= records.size() ? records[line - 1] : std::string(); };
    auto value = [&](size_t line) { return project::leading_numbers(record(line), 1)[0]; };
    g.KSCAFFOLD = vb::CInt(value(10));
    if (record(13).empty()) {
        g.KGUALAN = 0, g.GL_P1 = g.GL_P2 = g.GL_Z1 = g.GL_Z2 = 0, g.NLbsk = g.NRbsk = 0;
        return;
    }
    g.KGUALAN = vb::CInt(vb::Val(vb::Left(record(13), 2)));
    g.GL_P1 = value(14), g.GL_P2 = value(15), g.GL_Z1 = value(16), g.GL_Z2 = value(17);
    g.NLbsk = vb::CInt(value(18)), g.NRbsk = vb::CInt(value(19));
}

// A structure file the stages cannot do without is missing, or a tendon file does not belong
// to the structure; the message says which.
struct MissingFile {
    std::string message;
};

// Tendon file .02P: the head and the tendons of every tendon girder. A file entered on another
// structure is not adapted to this one.
void read_tendons(PrestressData& d) {
    if (std::optional<std::string> misfit = tendon_file_misfit(d)) throw MissingFile{*misfit};
    vb::TextFiles files;
    files.open(project_file(d, ".02P"), vb::OpenMode::Input, 1);
    TendonReader reader{files, 1};
    TendonFileState state;
    d.tendons = TendonData{};
    read_tendon_head(reader, state, d.tendons);
    const int16_t girders = tendon_girder_count(d);
    d.tendons.size(d.tendons.NTENMAX, girders);
    std::vector<std::string> reports;
    for (int16_t jg = 1; jg <= girders; ++jg) read_girder_tendons(reader, d.tendons, d.XNODE, jg, reports);
    files.close(1);
}

}  // namespace

std::optional<std::string> load_stage_structure(PrestressData& d, StructurePiers& piers, int16_t& t_method) {
    auto required = [&](const char* extension) {
        std::optional<std::vector<std::string>> records = project_records(d, extension);
        if (!records) throw MissingFile{" 找不到数据文件 " + project_file(d, extension) + "，请先完成结构数据的输入！"};
        return std::move(*records);
    };
    try {
        read_general_data(ItemCursor(required(".0AA")), d);
        read_section_kind(ItemCursor(required(".0A4")), d);
        read_girder_depths(ItemCursor(required(".002")), d, t_method);
        if (auto design = step_file_records(d, ".0P1")) {
            if (std::optional<std::string> fault = design_data_fault(*design))
                throw MissingFile{damaged_file_message(".0P1", *fault)};
            read_stage_design(*design, d.design);
        }
        if (files::find_file(project_file(d, ".02P"))) read_tendons(d);
        read_pier_file(required(".0A9"), d.NS, piers);
        read_pier_columns(required(".001"), piers);
    } catch (const MissingFile& missing) {
        return missing.message;
    }
    return std::nullopt;
}

namespace {

// The head of the project's tendon file: its path and what the head holds; nothing when there
// is no tendon file or its head cannot be read (damage, reported where the file is used).
struct TendonHead {
    std::string path;
    TendonFileState state;
};
std::optional<TendonHead> tendon_file_head(const PrestressData& d) {
    const std::optional<std::string> path = files::find_file(project_file(d, ".02P"));
    if (!path) return std::nullopt;
    TendonHead head{*path, {}};
    try {
        vb::TextFiles files;
        files.open(files::native_path(*path), vb::OpenMode::Input, 1);
        TendonReader reader{files, 1};
        TendonData t;
        read_tendon_head(reader, head.state, t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return head;
}

}  // namespace

std::optional<std::string> tendon_file_misfit(const PrestressData& d) {
    const std::optional<TendonHead> head = tendon_file_head(d);
    if (!head) return std::nullopt;
    const std::string misfit = dalmetorn::tendon_file_misfit(head->state, d.M, tendon_girder_count(d));
    if (misfit.empty()) return std::nullopt;
    return damaged_file_message(".02P", misfit);
}

std::string stage_girder_changes(const PrestressData& d) {
    const std::optional<TendonHead> head = tendon_file_head(d);
    if (!head) return {};
    const TendonFileState& state = head->state;
    const std::string* path = &head->path;
    std::vector<double> entered, now;
    for (int i = 1; i <= state.head.M; ++i) entered.push_back(state.head.LL(i));
    for (int i = 1; i <= d.M; ++i) now.push_back(d.LL(i));
    const std::string lines = project::element_length_changes(entered, now);
    if (lines.empty()) return {};
    return " 各施工阶段数据是按原来的主梁（钢索数据文件 " + *path + " 中的主梁）输入的，以下单元的长度已经改变：" + lines +
           "\r\n 梁段、墩台、荷载和钢索的节点号不变，其位置随新的单元长度改变；\r\n 请检查各施工阶段数据";
}

bool rewrite_stage_files(const PrestressData& project) {
    if (!files::find_file(project_file(project, ".05P"))) return false;
    PrestressData d = project;
    StructurePiers piers;
    int16_t t_method = 0;
    try {
        if (std::optional<std::string> missing = load_stage_structure(d, piers, t_method)) {
            forms::MsgBox(*missing);
            return false;
        }
    } catch (const std::exception& e) {
        forms::MsgBox(" 项目数据文件无法读取，分阶段施工数据文件未更新：\r\n" + std::string(e.what()));
        return false;
    }
    d.design = project.design;
    StageData s;
    if (!read_stage_file(d, s, piers, StageFileChecks::none)) return false;
    return write_stage_files_reported(d, s, piers);
}

std::vector<int16_t> stages_naming_tendons(const PrestressData& project, int16_t jg, int16_t k) {
    if (!files::find_file(project_file(project, ".05P"))) return {};
    PrestressData d = project;
    StructurePiers piers;
    int16_t t_method = kCastInPlaceT;
    try {
        if (load_stage_structure(d, piers, t_method)) return {};
        return stages_naming_tendons(d, piers, jg, k);
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

// damaged_step_file; a file that is no text of the project throws.
std::optional<std::string> damaged_step_file_text(const PrestressData& project) {
    if (auto records = step_file_records(project, ".0P1"))
        if (std::optional<std::string> fault = design_data_fault(*records)) return damaged_file_message(".0P1", *fault);
    if (auto path = files::find_file(project_file(project, ".02P")))
        if (std::optional<std::string> fault = tendon_file_fault(*path)) return damaged_file_message(".02P", *fault);
    // The tendon and stage files are read against the structure (when it is there to read).
    const bool tendons = files::find_file(project_file(project, ".02P")).has_value();
    const bool stages = files::find_file(project_file(project, ".05P")).has_value();
    if (tendons || stages) {
        PrestressData d = project;
        StructurePiers piers;
        int16_t t_method = kCastInPlaceT;
        bool structure = false;
        try {
            structure = !load_stage_structure(d, piers, t_method);
        } catch (const std::exception&) {
        }
        if (std::optional<std::string> misfit = tendon_file_misfit(d); !structure && misfit) return misfit;
        // Tendons entered on elements of other lengths no longer lie where they were entered:
        // the engines would take them there all the same.
        if (structure && tendons) {
            std::vector<double> lengths;
            for (int i = 1; i <= d.M; ++i) lengths.push_back(d.LL(i));
            if (std::string misfit = project::prestress_misfit(d.ProjectFolder, d.MainName, lengths); !misfit.empty())
                return misfit;
        }
        if (structure && stages)
            if (std::optional<std::string> fault = stage_file_fault(d, piers)) return fault;
    }
    // The engines compute with the tendons of .0P2 and its tables, the editor shows those of .02P.
    if (tendons)
        if (std::optional<std::string> differ = project::tendon_files_disagree(project.ProjectFolder, project.MainName))
            return differ;
    if (auto records = step_file_records(project, ".0P9"))
        if (std::optional<std::string> fault = steel_data_fault(*records)) return damaged_file_message(".0P9", *fault);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> damaged_step_file(const PrestressData& project) {
    try {
        return damaged_step_file_text(project);
    } catch (const vb::FileError& e) {
        return e.what();
    }
}

}  // namespace dalmetorn::stages
