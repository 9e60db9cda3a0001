#include "structure_input/end_of_input/end_of_input.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/forms/forms.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/diaphragms/diaphragm_files.h"
#include "structure_input/end_of_input/flange_widths.h"
#include "structure_input/end_of_input/general_data_file.h"
#include "structure_input/end_of_input/girder_depths.h"
#include "structure_input/end_of_input/girder_shapes.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr int kInput = 1, kOutline = 2, kArcArrays = 3, kSlabLines = 41, kWidths = 42;

vb::TextFiles& files() { return vb::program_files(); }

void open_input(const std::string& ext, int file) {
    if (!open_if_exists(project_file(ext), file)) throw vb::FileError("文件未找到：" + project_file(ext));
}

// .0A1: the girder line, the diaphragm list (supports first, then the mid-span diaphragms),
// the support nodes and the span lengths.
void read_girder_line() {
    StructureData& d = data();
    read_girder_line_for_sections(kInput, SupportDiaphragms::Every);
    d.isup.redim(1, d.NSPAN + 1);
    for (int t = 1; t <= d.NSPAN + 1; ++t) d.isup(t) = d.NODEHG(t);
    open_input(".0A1", kInput);
    skip_to_record(kInput, 5, "(span");
    d.Span.redim(1, d.NSPAN);
    read_double10(d.NSPAN, d.Span, kInput);
    files().close(kInput);
}

void read_radii() {
    StructureData& d = data();
    open_input(".0A2", kInput);
    skip_to_record(kInput, 10, "(RR0(i),i=");
    d.RR0.redim(1, d.M + 1);
    read_double10(static_cast<int16_t>(d.M + 1), d.RR0, kInput);
    files().close(kInput);
}

void read_section_head_file() {
    StructureData& d = data();
    open_input(".0A4", kInput);
    d.SECTION = vb::Left(vb::Trim(files().line_input(kInput)), 3);
    files().close(kInput);
    open_input(".0A4", kInput);
    read_section_head(kInput);
    files().close(kInput);
}

void read_diaphragms() {
    StructureData& d = data();
    if (section_is("PLA")) {
        d.NHG = 0;
        return;
    }
    open_input(".0A5", kInput);
    d.NHG = read_0A5_head(kInput).NHG;
    if (d.NHG < 0 || d.NHG > d.NODEHG.ubound()) throw vb::FileError("横隔板道数不在 0 至 100 之间");
    size_diaphragm_data();
    read_0A5_values(kInput);
    files().close(kInput);
}

// A step file written for another girder layout: the user is told what it was written for and
// which step to enter again, and the end of input stops before it writes anything.
[[noreturn]] void step_out_of_date(int step, const std::string& written_for) {
    forms::MsgBox(written_for + "\r\n请点击 " + step_name(step) + " 重新输入！");
    throw EndStopped();
}

std::string count(int n) { return vb::Str(static_cast<int32_t>(n)); }

void read_dead_loads(GeneralInputs& g) {
    StructureData& d = data();
    open_input(".0A6", kInput);
    const int16_t elements = read_dead_load(kInput, g.dead, d);
    files().close(kInput);
    if (elements != d.M)
        step_out_of_date(6, "桥面静荷载数据是按" + count(elements) + " 个单元输入的，而桥梁现有" + count(d.M) + " 个单元。");
}

void read_live_loads(GeneralInputs& g) {
    const std::optional<std::string> found = files::find_file(project_file(".0A7"));
    if (!found) throw vb::FileError("文件未找到：" + project_file(".0A7"));
    g.live = live_load::read_live_load_file(*found);
    data().DesignCode = g.live.DesignCode;
}

void read_settlement_cases(GeneralInputs& g) {
    const StructureData& d = data();
    open_input(".0A8", kInput);
    g.subside.redim(0, kMaxSettlementSupports, 0, 30);
    const SettlementCounts counts = read_settlements(kInput, g.subside);
    files().close(kInput);
    if (counts.NSPAN != d.NSPAN)
        step_out_of_date(8, "墩台沉降组合数据是按" + count(counts.NSPAN) + " 跨输入的，而桥梁现有" + count(d.NSPAN) + " 跨。");
    g.ksubside = counts.cases;
}

// .0A9 for the supports of the girder line: as many, each at its own section.
void read_piers() {
    const StructureData& d = data();
    const int16_t spans = read_pier_support_count(kInput);
    if (spans != d.NSPAN)
        step_out_of_date(9, "墩台支座数据是按" + count(spans + 1) + " 个墩台输入的，而桥梁现有" + count(d.NSPAN + 1) +
                                " 个墩台。");
    size_support_arrays(static_cast<int16_t>(d.NSPAN + 1));
    const std::vector<int16_t> sections = read_0A9(kInput);
    for (int k = 1; k <= d.NSPAN + 1; ++k)
        if (sections[static_cast<size_t>(k - 1)] != d.isup(k))
            step_out_of_date(9, "墩台支座数据的第" + count(k) + " 个墩台位于截面" + count(sections[static_cast<size_t>(k - 1)]) +
                                    "，而桥梁现在的第" + count(k) + " 个墩台位于截面" + count(d.isup(k)) + "。");
}

// Reads the inputs in their order up to the first that is missing; returns how many were read.
int read_inputs(GeneralInputs& g) {
    static const char* const extensions[] = {".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8", ".0A9"};
    for (int n = 0; n < 9; ++n) {
        if (n == 4 && section_is("PLA")) {
            data().NHG = 0;
            continue;
        }
        if (!file_found(project_file(extensions[n]))) return n;
        switch (n) {
            case 0: read_girder_line(); break;
            case 1: read_radii(); break;
            case 2: read_section_laws_for_sections(kInput, 0), files().close(kInput); break;
            case 3: read_section_head_file(); break;
            case 4: read_diaphragms(); break;
            case 5: read_dead_loads(g); break;
            case 6: read_live_loads(g); break;
            case 7: read_settlement_cases(g); break;
            case 8: read_piers(); break;
        }
    }
    return 9;
}

// Writes a derived file whole; a failure is shown and ends the run of the end of input.
void write_file(const std::string& ext, int file, const std::function<void()>& write) {
    const std::optional<std::string> failure = write_replacing(project_file(ext), file, write);
    if (!failure) return;
    // A writer that stops with EndStopped has shown its reason already.
    if (*failure != EndStopped().what()) forms::MsgBox(*failure);
    throw EndStopped();
}

// A file of the same name in another case is removed, so that the file is found under the
// name it is written with.
void remove_other_case(const std::string& ext) {
    const std::string path = project_file(ext);
    const std::optional<std::string> found = files::find_file(path);
    if (found && std::filesystem::path(*found).filename() != std::filesystem::path(files::native_path(path)).filename())
        std::filesystem::remove(*found);
}

void trace_program_supports(const ProgramSupports& s) {
    try {
        write_int_array10(s.NS_2, s.isup_2, kTraceFile);
    } catch (const vb::FileError&) {
    }
}

// The derived files of the section: .GRD, .Bm4 (when the program supports are known or the
// section is a hollow slab) and .HA4.
void write_section_files(int inputs_read, const GeneralInputs& g, EndOfInputResult& result) {
    StructureData& d = data();
    const std::string kind = section_kind();
    const int16_t girders = kind == "HOL" ? static_cast<int16_t>(d.NG * (d.nhol + 1)) : d.NG;
    open_input(".002", kOutline);
    SectionFile f = read_002(kind, girders, kOutline);
    files().close(kOutline);
    if (kind == "HOL")
        for (int k = 1; k <= girders - 1; ++k) f.OpenCell(k) = d.GapFlag(k);
    if (kind == "BOX") check_box_spaces(f);
    std::optional<ArcSplits> arc;
    if (kind == "QAR") {
        open_input(".0A4", kInput);
        open_input(".04A", kArcArrays);
        arc = read_arc_splits(d.NTS, girders, kInput, kArcArrays);
        files().close(kInput);
        files().close(kArcArrays);
    }
    if (kind == "HOL") {
        write_file(".GRD", kSlabLines, [&] {
            remove_other_case(".Bm4");
            write_file(".Bm4", kWidths, [&] { write_hollow_files(kSlabLines, kWidths, f); });
        });
        result.slab_lines = result.flange_widths = true;
    } else {
        write_file(".GRD", kSlabLines, [&] {
            for (int16_t i = 1; i <= d.M + 1; ++i) {
                const GirderShapes shapes = split_section(f, d.KTS(i), arc ? &*arc : nullptr);
                I_Shape_print(kSlabLines, i, d.KTS(i), f, shapes);
            }
        });
        result.slab_lines = true;
        if (inputs_read == 9) {
            const RealTable XGIRDER = girder_abscissae(d, f);
            const WidthRules rules(g.supports, d.NSPAN, XGIRDER, kind == "PLA");
            files().open(files::native_path(project_file(".GRD")), vb::OpenMode::Input, kSlabLines);
            remove_other_case(".Bm4");
            write_file(".Bm4", kWidths, [&] { write_Bm4(kSlabLines, kWidths, f, rules); });
            files().close(kSlabLines);
            result.flange_widths = true;
        }
    }
    open_input(".0A1", kInput);
    const int16_t IHH_M = read_IHH_M(kInput);
    files().close(kInput);
    const RealArray XCL = centre_line_abscissae(d);
    write_file(".HA4", kWidths, [&] {
        write_HA4(files::native_path(project_file(".GRD")), kSlabLines, kWidths, girders, IHH_M, XCL);
    });
    result.girder_depths = true;
}

void drop_inputs() {
    for (int file : {kInput, kOutline, kArcArrays, kSlabLines}) files().drop(file);
}

}  // namespace

EndOfInputResult end_structure_input() {
    EndOfInputResult result;
    GeneralInputs g;
    try {
        const int inputs_read = read_inputs(g);
        if (inputs_read == 9) {
            try {
                g.supports = derive_program_supports(data(), centre_line_abscissae(data()));
            } catch (const vb::FileError& e) {  // more program supports than the analysis takes
                forms::MsgBox(e.what());
                return result;
            }
            trace_program_supports(g.supports);
            write_file(".0AA", kWidths, [&] { write_0AA(g, kWidths); });
            result.general_data = true;
        } else if (forms::MsgBox(kEndIncompleteMessage, forms::vbYesNo, kEndTitle) != forms::vbYes) {
            return result;
        }
        // The section files need the girder line, the section laws and the section parameters.
        if (inputs_read >= 4 && file_found(project_file(".002"))) write_section_files(inputs_read, g, result);
    } catch (const EndStopped&) {
        drop_inputs();
        return result;
    } catch (const std::exception& e) {
        drop_inputs();
        forms::MsgBox(std::string("结束输入时项目文件无法使用：\r\n ") + e.what());
        return result;
    }
    write_000();
    result.ended = true;
    return result;
}

void end_of_input_clicked() {
    if (end_structure_input().ended) end_program();
}

}  // namespace qorvi
