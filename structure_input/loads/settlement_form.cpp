#include "structure_input/loads/settlement_form.h"

#include <optional>
#include <string>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/loads/load_files.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;    // .0A1 and .0A8 while they are read
constexpr int kOutputFile = 22;  // .0A8 while it is written

constexpr float kRowHeight = 315;  // the height of a case box
constexpr float kFirstRowTop = 900;

float row_top(int row) { return kFirstRowTop + kRowHeight * static_cast<float>(row); }

std::string plain(int n) { return vb::CStr(static_cast<int32_t>(n)); }

// The caption of case j: " 情况 1" .. " 情况15".
std::string case_caption(int j) { return std::string(" 情况") + (j < 10 ? " " : "") + plain(j); }

// The refusal of case j with c values for S supports.
std::string case_count_message(int j, int c, int S) {
    return " 第" + vb::Format(static_cast<int32_t>(j), "##") + " 沉降情况输入数据个数 " + plain(c) +
           (c < S ? ", 少于墩台个数 " : ", 多于墩台个数 ") + plain(S) + "!!!\r 请修改!";
}

// The settlements of case j as the case box shows them: each value in print form, joined by
// one blank.
std::string case_text(int j, int supports) {
    std::string text;
    for (int i = 1; i <= supports; ++i) text += (i > 1 ? " " : "") + vb::CStr(data().subside(i, j));
    return text;
}

b_menu& step_menu() { return forms::instance<b_menu>(); }

}  // namespace

std::string too_many_cases_message() {
    return "输入的沉降组合数不得大于 " + std::to_string(kMaxSettlementCases) + "，请重新输入！";
}

k_沉降组合::k_沉降组合()
    : Form("k_沉降组合", "沉降组合"),
      Label2(add<forms::Label>(at("Label2", -1, "沉降情况组合数（不得多于" + std::to_string(kMaxSettlementCases) + "）", 120, 150, 3600, 255))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 3840, 120, 855, 315))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "确定", 4800, 90, 855, 375))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 1080, row_top(kMaxSettlementCases), 1215, 375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 2520, row_top(kMaxSettlementCases), 1215, 375))) {
    add<forms::Label>(at("Label1", 0, "输入每种情况下各墩台沉降量（向下为正，单位：m)", 120, 600, 6000, 255));
    for (int j = 1; j <= kMaxSettlementCases; ++j) {
        add<forms::Label>(at("Label1", static_cast<int16_t>(j), case_caption(j), 120, row_top(j - 1) + 30, 840, 255));
        add<forms::TextBox>(at("Text1", static_cast<int16_t>(j - 1), "", 1080, row_top(j - 1), 10200, kRowHeight));
    }
    Text2.KeyDown = [this](int16_t& key, int16_t) { Text2_KeyDown(key); };
    Text1.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text1_KeyDown(index, key); });
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// ---- Opening -----------------------------------------------------------------------------

void k_沉降组合::on_load() {
    const float width = 0.5f * forms::Screen::Width();
    const float height = 0.2f * forms::Screen::Height();
    move((forms::Screen::Width() - width) / 2, (forms::Screen::Height() - height) / 2, width, height);
    CaseCount = 0;
    FileRead = false;
    StoredCases = 0;
    RowsLaidOut = false;
    DropAgreed = -1;
    elevation_read_ = false;
    vb::TextFiles& in = vb::program_files();
    try {
        open_elevation_counts(kInputFile);
        in.close(kInputFile);
        if (data().NSPAN + 1 > kMaxSettlementSupports) throw vb::FileError("跨数超过 25");
    } catch (const std::exception& e) {
        in.close(kInputFile);
        forms::MsgBox(elevation_unusable(e.what()));
        return;
    }
    elevation_read_ = true;
    read_stored_cases();
    for (int16_t j = 0; j <= kMaxSettlementCases; ++j) Label1(j).set_visible(false);
    for (int16_t k = 0; k < kMaxSettlementCases; ++k) Text1(k).set_visible(false);
}

// Reads .0A8 when the project has one. A file written for another number of spans, or one
// that cannot be read, is reported and the cases start anew for the bridge as it is.
void k_沉降组合::read_stored_cases() {
    StructureData& d = data();
    const std::string path = project_file(".0A8");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return;
    RealTable stored;
    stored.redim(0, kMaxSettlementSupports, 0, 30);
    SettlementCounts counts;
    vb::TextFiles& in = vb::program_files();
    try {
        in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
        counts = read_settlements(kInputFile, stored);
        in.close(kInputFile);
    } catch (const std::exception& e) {
        in.close(kInputFile);
        forms::MsgBox(" 沉降文件 " + path + " 不完整或已损坏：\r\n " + e.what() + "\r\n 请重新输入沉降组合");
        return;
    }
    if (counts.NSPAN != d.NSPAN) {
        forms::MsgBox(" 沉降文件 " + path + " 是按 " + plain(counts.NSPAN) + " 跨输入的，现在的桥梁是 " +
                      plain(d.NSPAN) + " 跨：\r\n 原有的沉降组合不能使用，请重新输入沉降组合");
        return;
    }
    for (int j = 1; j <= counts.cases; ++j)
        for (int i = 1; i <= d.NSPAN + 1; ++i) d.subside(i, j) = stored(i, j);
    FileRead = true;
    CaseCount = counts.cases;
    StoredCases = counts.cases;
}

void k_沉降组合::on_activate() {
    if (!elevation_read_) {
        unload();
        return;
    }
    if (FileRead) Text2.set_text(vb::Str(static_cast<int32_t>(CaseCount)));
    Text2.set_focus();
}

// ---- The count of cases ------------------------------------------------------------------

void k_沉降组合::Text2_KeyDown(int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    // A count of 0 waits for the "确定" beside the box.
    const std::optional<int16_t> count = typed_case_count();
    if (count && *count != 0) lay_out(*count);
}

std::optional<int16_t> k_沉降组合::typed_case_count() {
    if (Text2.text().empty()) {
        Text2.set_focus();
        return std::nullopt;
    }
    // One number only: the list parser refuses letters and a second number with its message.
    RealArray typed;
    typed.redim(1, 1);
    int16_t values = 0;
    const bool taken = input_real(Text2.text(), values, typed);
    if (!taken || values != 1) {
        if (taken) forms::MsgBox(std::string(kCaseCountMessage));
        Text2.set_focus();
        return std::nullopt;
    }
    const double count = vb::round_half_even(typed(1));
    if (count > kMaxSettlementCases || count < 0) {
        forms::MsgBox(count < 0 ? std::string(kNegativeCasesMessage) : too_many_cases_message());
        Text2.set_focus();
        return std::nullopt;
    }
    return static_cast<int16_t>(count);
}

k_沉降组合::Layout k_沉降组合::Command3_Click() {
    const std::optional<int16_t> count = typed_case_count();
    return count ? lay_out(*count) : Layout::refused;
}

k_沉降组合::Layout k_沉降组合::lay_out(int16_t count) {
    // Fewer cases than are stored drop the cases behind: only when the user says so.
    if (FileRead && count < StoredCases && count != DropAgreed) {
        const std::string cases = count + 1 == StoredCases ? "第" + plain(StoredCases) + " 种情况"
                                                           : "第" + plain(count + 1) + " 至" + plain(StoredCases) + " 种情况";
        if (forms::MsgBox(" 已输入" + plain(StoredCases) + " 种沉降情况，组合数改为" + plain(count) + " 将删除" + cases +
                              "的数据。\r\n 是否删除？",
                          forms::vbYesNo | forms::vbDefaultButton2, "沉降组合") != forms::vbYes) {
            Text2.set_text(plain(CaseCount > 0 ? CaseCount : StoredCases));
            Text2.set_focus();
            return Layout::refused;
        }
        DropAgreed = count;
    }
    CaseCount = count;
    if (CaseCount == 0) {
        if (!write_cases(false)) return Layout::refused;
        finish();
        return Layout::closed;
    }
    lay_out_rows();
    return Layout::rows;
}

void k_沉降组合::lay_out_rows() {
    const float height = static_cast<float>(CaseCount + 7) * Text1(0).height();
    move(0, (forms::Screen::Height() - height) / 2, forms::Screen::Width(), height);
    for (int16_t j = 0; j <= kMaxSettlementCases; ++j) Label1(j).set_visible(j <= CaseCount);
    for (int16_t k = 0; k < kMaxSettlementCases; ++k) Text1(k).set_visible(k < CaseCount);
    const float buttons_top = row_top(CaseCount);
    Command1.set_top(buttons_top);
    Command2.set_top(buttons_top);
    Command2.set_enabled(false);
    RowsLaidOut = true;
    Text1(0).set_focus();
    if (!FileRead) return;
    // The stored cases fill their rows; "返回" may leave at once when every row is stored.
    for (int j = 1; j <= CaseCount && j <= StoredCases; ++j)
        Text1(static_cast<int16_t>(j - 1)).set_text(case_text(j, data().NSPAN + 1));
    if (CaseCount <= StoredCases) Command2.set_enabled(true);
}

// ---- The cases ---------------------------------------------------------------------------

void k_沉降组合::Text1_KeyDown(int16_t index, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (Text1(index).text().empty()) {
        Text1(index).set_focus();
        return;
    }
    if (index + 1 < CaseCount) Text1(static_cast<int16_t>(index + 1)).set_focus();
}

void k_沉降组合::Command1_Click() {
    StructureData& d = data();
    // The cases are those of the count in the box: a count not laid out yet is laid out first
    // (a count of 0 is stored as "确定" beside the box stores it), and its rows wait for input.
    const std::optional<int16_t> count = typed_case_count();
    if (!count) return;
    if (!RowsLaidOut || *count != CaseCount) {
        lay_out(*count);
        return;
    }
    const int supports = d.NSPAN + 1;
    RealArray values;
    values.redim(1, kMaxSettlementSupports);
    for (int j = 1; j <= CaseCount; ++j) {
        forms::TextBox& box = Text1(static_cast<int16_t>(j - 1));
        StoredCases = static_cast<int16_t>(j - 1);
        if (box.text().empty()) {
            forms::MsgBox(std::string(kCaseMissingMessage));
            box.set_focus();
            return;
        }
        int16_t count = 0;
        if (!input_real(box.text(), count, values)) {
            box.set_focus();
            return;
        }
        if (count != supports) {
            forms::MsgBox(case_count_message(j, count, supports));
            box.set_focus();
            return;
        }
        if (!values_within(values, supports, kSettlement, box)) return;
        for (int i = 1; i <= supports; ++i) d.subside(i, j) = values(i);
    }
    StoredCases = CaseCount;
    Command2.set_enabled(true);
}

// ---- Writing -----------------------------------------------------------------------------

void k_沉降组合::Command2_Click() {
    const Layout layout = Command3_Click();
    if (layout == Layout::refused) return;
    if (layout == Layout::rows && CaseCount > StoredCases) {
        forms::MsgBox(" 第" + plain(StoredCases + 1) + std::string(kCaseNotStoredMessage));
        Text1(StoredCases).set_focus();
        return;
    }
    if (!write_cases(true)) return;
    finish();
}

bool k_沉降组合::write_cases(bool case_label) {
    StructureData& d = data();
    const std::string path = project_file(".0A8");
    if (const std::optional<std::string> failure = write_replacing(
            path, kOutputFile, [&] { write_settlements(d.NSPAN, CaseCount, d.subside, case_label, kOutputFile); })) {
        forms::MsgBox(" 沉降文件 " + path + " 无法写入：\r\n " + *failure);
        return false;
    }
    return true;
}

void k_沉降组合::finish() {
    if (loaded()) unload();
    step_menu().Command9.set_enabled(true);
}

}  // namespace qorvi
