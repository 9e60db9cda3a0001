#include "structure_input/end_of_input/end_of_input.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "project/bundle.h"
#include "project/naming.h"
#include "project/prestress_fit.h"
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
#include "structure_input/end_of_input/step_files.h"
#include "structure_input/girder_line/plan/plan_file.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr int kInput = 1, kOutline = 2, kArcArrays = 3, kSlabLines = 41, kWidths = 42;

vb::TextFiles& files() { return vb::program_files(); }

void open_input(const std::string& ext, int file) {
    if (!open_if_exists(project_file(ext), file)) throw vb::FileError("文件未找到：" + project_file(ext));
}

// What the end of input has read of the input files for the files it writes.
struct Inputs {
    GeneralInputs general;
    int16_t IHH_M = 0;  // whole-metre depth points of .0A1
};

// A step file written for another girder layout: the user is told which file, what it was
// written for and which step to enter again, and the end of input stops before it writes
// anything.
[[noreturn]] void step_out_of_date(const std::string& extension, const std::string& written_for) {
    forms::MsgBox(" 文件 " + project_file(extension) + "：\r\n" + written_for + "\r\n请点击 " + step_name(step_of(extension)) + " 重新输入！");
    throw EndStopped();
}

std::string count(int n) { return vb::Str(static_cast<int32_t>(n)); }

// The sum of the spans read from .0A1.
double girder_line_length() {
    const StructureData& d = data();
    double length = 0;
    for (int j = 1; j <= d.NSPAN; ++j) length += d.Span(j);
    return length;
}

// .0A1: the girder line, the diaphragm list (supports first, then the mid-span diaphragms),
// the support nodes and the span lengths, and the depth blocks that close the file.
void read_girder_line(Inputs& in) {
    StructureData& d = data();
    read_girder_line_for_sections(kInput, SupportDiaphragms::Every);
    d.isup.redim(1, d.NSPAN + 1);
    for (int t = 1; t <= d.NSPAN + 1; ++t) d.isup(t) = d.NODEHG(t);
    open_input(".0A1", kInput);
    closing_after(kInput, [&] {
        skip_to_record(kInput, 5, "(span");
        d.Span.redim(1, d.NSPAN);
        read_double10(d.NSPAN, d.Span, kInput);
        in.IHH_M = read_elevation_depths(kInput, d.M);
    });
}

// .0A2: the plan segments and the radius of every node. The plan must reach the end of the
// girder and hold a radius for each of its nodes, else it was entered for another girder line.
void read_plan() {
    StructureData& d = data();
    open_input(".0A2", kInput);
    PlanSegments plan;
    std::vector<double> radii;
    closing_after(kInput, [&] {
        read_0A2(plan, kInput);
        radii = read_0A2_radii(kInput, *files::find_file(project_file(".0A2")));
    });
    const double girder_length = girder_line_length();
    const double length = plan_length(plan);
    if (length + kPlanAllowance < girder_length)
        step_out_of_date(".0A2", "平面线型数据的曲线段总长" + vb::Format(length, "####.0000") + " 米，而桥梁现长" +
                                vb::Format(girder_length, "####.0000") + " 米。");
    // Whole records of radii, as many as another girder line has: the file was written for it.
    if (radii.size() != static_cast<size_t>(d.M + 1))
        step_out_of_date(".0A2", "平面线型数据是按" + count(static_cast<int>(radii.size())) + " 个截面输入的，而桥梁现有" +
                                count(d.M + 1) + " 个截面。");
    // The radii are those the segments give at the nodes of this girder line, as the form
    // worked them out.
    IntArray elements;
    elements.redim(1, d.NSPAN);
    for (int j = 1; j <= d.NSPAN; ++j) elements(j) = static_cast<int16_t>(d.isup(j + 1) - d.isup(j));
    try {
        check_0A2_radii(plan, radii, d, elements);
    } catch (const vb::FileError& e) {
        step_out_of_date(".0A2", std::string(e.what()) + "。");
    }
    d.RR0.redim(1, d.M + 1);
    for (int i = 1; i <= d.M + 1; ++i) d.RR0(i) = radii[static_cast<size_t>(i - 1)];
}

void read_section_head_file() {
    StructureData& d = data();
    open_input(".0A4", kInput);
    d.SECTION = vb::Left(vb::Trim(files().line_input(kInput)), 3);
    files().close(kInput);
    open_input(".0A4", kInput);
    closing_after(kInput, [] { read_section_head(kInput); });
}

// .0A5 for the diaphragms of the girder line and the girders of the section.
void read_diaphragms() {
    const StructureData& d = data();
    open_input(".0A5", kInput);
    const DiaphragmFileHead head = closing_after(kInput, [] {
        const DiaphragmFileHead head = read_0A5_head(kInput);
        if (!head.fits()) return head;
        size_diaphragm_data();
        read_0A5_values(kInput);
        return head;
    });
    if (!head.fits())
        step_out_of_date(".0A5", "横隔板数据是按" + count(head.NHG) + " 道横隔板、" + count(head.NG) + " 根主梁输入的，而桥梁现有" +
                                count(d.NHG) + " 道横隔板、" + count(d.NG) + " 根主梁。");
}

void read_dead_loads(GeneralInputs& g) {
    StructureData& d = data();
    open_input(".0A6", kInput);
    const int16_t elements = closing_after(kInput, [&] { return read_dead_load(kInput, g.dead, d); });
    if (elements != d.M)
        step_out_of_date(".0A6", "桥面静荷载数据是按" + count(elements) + " 个单元输入的，而桥梁现有" + count(d.M) + " 个单元。");
}

void read_live_loads(GeneralInputs& g) {
    const std::optional<std::string> found = files::find_file(project_file(".0A7"));
    if (!found) throw vb::FileError("文件未找到：" + project_file(".0A7"));
    g.live = live_load::read_live_load_file(*found, girder_line_length());
    data().DesignCode = g.live.DesignCode;
}

void read_settlement_cases(GeneralInputs& g) {
    const StructureData& d = data();
    open_input(".0A8", kInput);
    g.subside.redim(0, kMaxSettlementSupports, 0, 30);
    const SettlementCounts counts = closing_after(kInput, [&] { return read_settlements(kInput, g.subside); });
    if (counts.NSPAN != d.NSPAN)
        step_out_of_date(".0A8", "墩台沉降组合数据是按" + count(counts.NSPAN) + " 跨输入的，而桥梁现有" + count(d.NSPAN) + " 跨。");
    g.ksubside = counts.cases;
}

// .0A9 for the supports of the girder line: as many, each at its own section.
void read_piers() {
    const StructureData& d = data();
    const int16_t spans = read_pier_support_count(kInput);
    if (spans != d.NSPAN)
        step_out_of_date(".0A9", "墩台支座数据是按" + count(spans + 1) + " 个墩台输入的，而桥梁现有" + count(d.NSPAN + 1) +
                                " 个墩台。");
    size_support_arrays(static_cast<int16_t>(d.NSPAN + 1));
    const std::vector<int16_t> sections = read_0A9(kInput);
    for (int k = 1; k <= d.NSPAN + 1; ++k)
        if (sections[static_cast<size_t>(k - 1)] != d.isup(k))
            step_out_of_date(".0A9", "墩台支座数据的第" + count(k) + " 个墩台位于截面" + count(sections[static_cast<size_t>(k - 1)]) +
                                    "，而桥梁现在的第" + count(k) + " 个墩台位于截面" + count(d.isup(k)) + "。");
}

// Reads the inputs in their order up to the first that is missing; returns how many were read.
int read_inputs(Inputs& in) {
    static const char* const extensions[] = {".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8", ".0A9"};
    GeneralInputs& g = in.general;
    for (int n = 0; n < 9; ++n) {
        if (n == 4 && section_is("PLA")) {
            data().NHG = 0;
            continue;
        }
        if (!file_found(project_file(extensions[n]))) return n;
        read_step_file(extensions[n], [&] {
            switch (n) {
                case 0: read_girder_line(in); break;
                case 1: read_plan(); break;
                case 2: read_section_laws_for_sections(kInput, 0), files().close(kInput); break;
                case 3: read_section_head_file(); break;
                case 4: read_diaphragms(); break;
                case 5: read_dead_loads(g); break;
                case 6: read_live_loads(g); break;
                case 7: read_settlement_cases(g); break;
                case 8: read_piers(); break;
            }
        });
    }
    return 9;
}

// What the end of input derives of the section before it writes: the outline file, the
// arc-bottom splits and the girder I-shapes of every node.
struct SectionData {
    SectionFile outline;
    std::optional<ArcSplits> arc;
    std::vector<GirderShapes> shapes;  // node i at i - 1; none for the hollow slab
    int16_t girders = 0;
};

SectionData derive_section() {
    const StructureData& d = data();
    SectionData s;
    const std::string kind = section_kind();
    s.girders = kind == "HOL" ? static_cast<int16_t>(d.NG * (d.nhol + 1)) : d.NG;
    open_input(".002", kOutline);
    read_step_file(".002", [&] { s.outline = closing_after(kOutline, [&] { return read_002(kind, s.girders, d.NTS, kOutline); }); });
    if (kind == "HOL")
        for (int k = 1; k <= s.girders - 1; ++k) s.outline.OpenCell(k) = d.GapFlag(k);
    if (kind == "BOX") check_box_spaces(s.outline);
    if (kind == "QAR")
        read_step_file(".0A4", [&] {
            open_input(".0A4", kInput);
            open_input(".04A", kArcArrays);
            s.arc = closing_after(kInput, [&] {
                return closing_after(kArcArrays, [&] { return read_arc_splits(d.NTS, s.girders, kInput, kArcArrays); });
            });
        });
    // A section the outline file does not hold is a fault of that file.
    if (kind != "HOL")
        read_step_file(".002", [&] {
            for (int16_t i = 1; i <= d.M + 1; ++i) s.shapes.push_back(split_section(s.outline, d.KTS(i), s.arc ? &*s.arc : nullptr));
        });
    return s;
}

// The derived files, each written beside its file under a temporary name and put in place with
// the others once every one of them is written; those not put in place are removed.
class DerivedFiles {
public:
    ~DerivedFiles() {
        for (const Staged& f : staged_) {
            std::error_code ignored;
            std::filesystem::remove(f.temporary, ignored);
        }
    }
    // Writes the file of the extension under its temporary name, whose path it returns. A
    // failure is shown (a writer that stops with EndStopped has shown its reason already) and
    // stops the end of input.
    std::string write(const std::string& ext, int file, const std::function<void()>& write) {
        const std::string temporary = files::native_path(project_file(ext)) + std::string(project::kStagedSuffix);
        staged_.push_back({temporary, project_file(ext)});
        try {
            files().open(temporary, vb::OpenMode::Output, file);
            write();
            files().close(file);
        } catch (const EndStopped&) {
            files().drop(file);
            throw;
        } catch (const std::exception& e) {
            files().drop(file);
            forms::MsgBox(" 文件 " + project_file(ext) + " 无法写入：\r\n " + e.what());
            throw EndStopped();
        }
        return temporary;
    }
    // Puts every file written in place, all of them or none (files::replace_files: a failure
    // leaves every project file as it was), under the name the file has already (its
    // extension may be spelt in other capitals, ".BM4" for ".Bm4"); a file that holds these
    // bytes already is left as it is. The temporary files go with the object.
    void put_in_place() const {
        std::vector<std::pair<std::string, std::string>> contents;  // target, bytes
        for (const Staged& f : staged_) {
            const std::optional<std::string> existing = files::find_file(f.target);
            std::string bytes = files::read_file(f.temporary);
            if (existing && files::read_file(*existing) == bytes) continue;
            contents.emplace_back(existing ? *existing : f.target, std::move(bytes));
        }
        files::replace_files(contents);
    }

private:
    struct Staged {
        std::string temporary, target;
    };
    std::vector<Staged> staged_;
};

void trace_program_supports(const ProgramSupports& s) {
    try {
        write_int_array10(s.NS_2, s.isup_2, kTraceFile);
    } catch (const vb::FileError&) {
    }
}

// The derived files of the section: .GRD, .Bm4 (when the program supports are known or the
// section is a hollow slab) and .HA4.
void write_section_files(const Inputs& in, const SectionData& s, bool supports_known, DerivedFiles& derived,
                         EndOfInputResult& result) {
    const StructureData& d = data();
    const std::string kind = section_kind();
    std::string slab_lines;
    if (kind == "HOL") {
        slab_lines = derived.write(".GRD", kSlabLines, [&] {
            derived.write(".Bm4", kWidths, [&] { write_hollow_files(kSlabLines, kWidths, s.outline); });
        });
        result.slab_lines = result.flange_widths = true;
    } else {
        slab_lines = derived.write(".GRD", kSlabLines, [&] {
            for (int16_t i = 1; i <= d.M + 1; ++i) I_Shape_print(kSlabLines, i, d.KTS(i), s.outline, s.shapes[i - 1]);
        });
        result.slab_lines = true;
        if (supports_known) {
            const RealTable XGIRDER = girder_abscissae(d, s.outline);
            const WidthRules rules(in.general.supports, d.NSPAN, XGIRDER, kind == "PLA");
            files().open(slab_lines, vb::OpenMode::Input, kSlabLines);
            closing_after(kSlabLines, [&] {
                derived.write(".Bm4", kWidths, [&] { write_Bm4(kSlabLines, kWidths, s.outline, rules); });
            });
            result.flange_widths = true;
        }
    }
    const RealArray XCL = centre_line_abscissae(d);
    derived.write(".HA4", kWidths, [&] { write_HA4(slab_lines, kSlabLines, kWidths, s.girders, in.IHH_M, XCL); });
    result.girder_depths = true;
}

void drop_inputs() {
    for (int file : {kInput, kOutline, kArcArrays, kSlabLines, kWidths}) files().drop(file);
}

}  // namespace

EndOfInputResult end_structure_input() {
    EndOfInputResult result;
    Inputs in;
    try {
        // Everything is read and worked out first: a file that cannot be used stops the end of
        // input before it writes anything.
        const int inputs_read = read_inputs(in);
        if (inputs_read == 9) {
            try {
                in.general.supports = derive_program_supports(data(), centre_line_abscissae(data()));
            } catch (const vb::FileError& e) {  // more program supports than the analysis takes
                forms::MsgBox(e.what());
                return result;
            }
        }
        read_other_step_files();
        // The section files need the girder line, the section laws and the section parameters.
        std::optional<SectionData> section;
        if (inputs_read >= 4 && file_found(project_file(".002"))) section = derive_section();
        if (inputs_read < 9 && forms::MsgBox(kEndIncompleteMessage, forms::vbYesNo, kEndTitle) != forms::vbYes)
            return result;

        DerivedFiles derived;
        if (inputs_read == 9) {
            trace_program_supports(in.general.supports);
            derived.write(".0AA", kWidths, [&] { write_0AA(in.general, kWidths); });
        }
        if (section) write_section_files(in, *section, inputs_read == 9, derived, result);
        derived.put_in_place();
        result.general_data = inputs_read == 9;
    } catch (const EndStopped&) {
        drop_inputs();
        result = EndOfInputResult();
        return result;
    } catch (const files::ReplaceError& e) {
        drop_inputs();
        forms::MsgBox(project::files_not_replaced(e, "结束输入没有完成"));
        return EndOfInputResult();
    } catch (const std::exception& e) {
        drop_inputs();
        forms::MsgBox(std::string("结束输入时项目文件无法使用：\r\n") + e.what());
        return EndOfInputResult();
    }
    write_000();
    if (result.general_data) {
        // Tendons and stages entered on the girder before are not laid anew by the structure.
        const StructureData& d = data();
        std::vector<double> lengths;
        for (int i = 1; i <= d.M; ++i) lengths.push_back(d.LL(i));
        if (const std::string misfit = project::prestress_misfit(d.ProjectFolder, d.MainName, lengths); !misfit.empty())
            forms::MsgBox(misfit);
    }
    result.ended = true;
    return result;
}

void end_of_input_clicked() {
    if (end_structure_input().ended) end_program();
}

}  // namespace qorvi
