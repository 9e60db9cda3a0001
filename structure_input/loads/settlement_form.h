// The settlement form k_沉降组合 ("沉降组合"), the eighth input step of qorvi: up to fifteen
// settlement cases, each the settlement of every support of the bridge (m, downward
// positive). The user confirms the count of cases with the "确定" beside it, which lays out
// one row per case (a count of 0 writes a file without cases and closes); the "确定" below
// the rows stores the cases (a count changed in the box is laid out first, as the "确定"
// beside it does); "返回" writes .0A8, closes and opens the bearing step of the step menu.
// The count box takes one number, refused with a message when it holds anything else. The bundle is not rewritten here: the bearing step and the end of input do it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"

namespace qorvi {

// A count above kMaxSettlementCases.
std::string too_many_cases_message();
inline constexpr std::string_view kNegativeCasesMessage = "输入的沉降组合数不得小于 0，请重新输入！";
inline constexpr std::string_view kCaseMissingMessage = "沉降数据未输入！";
// The count box holds more than one number.
inline constexpr std::string_view kCaseCountMessage = "‘沉降情况组合数’框里只能输入一个整数！";
// " 第" + case + this + count of cases stored: "返回" refuses cases that "确定" has not stored.
inline constexpr std::string_view kCaseNotStoredMessage =
    " 沉降情况尚未确定！\r\n 请输入各情况的沉降量后点击下方的[确定]";

class k_沉降组合 : public forms::Form {
public:
    k_沉降组合();

    int16_t CaseCount = 0;       // cases laid out, 0..15
    bool FileRead = false;       // .0A8 was read at opening, for the bridge as it is now
    int16_t StoredCases = 0;     // cases 1..StoredCases of subside hold confirmed settlements
    bool RowsLaidOut = false;    // the rows of CaseCount cases are shown
    int16_t DropAgreed = -1;     // a count below StoredCases whose dropped cases the user let go

private:
    enum class Layout { refused, closed, rows };

    void on_load() override;
    void on_activate() override;

    void read_stored_cases();
    void Text2_KeyDown(int16_t& key);
    void Text1_KeyDown(int16_t index, int16_t& key);
    // The count of cases in the count box, rounded to a whole number; nothing for an empty box
    // (which gets the focus) or after a refusal (reported, the focus in the box).
    std::optional<int16_t> typed_case_count();
    Layout Command3_Click();
    // Lays out the rows of `count` cases; a count of 0 writes the file without cases and closes.
    Layout lay_out(int16_t count);
    void Command1_Click();
    void Command2_Click();
    // Writes .0A8 with the cases 1..CaseCount; false after the failure was shown.
    bool write_cases(bool case_label);
    void lay_out_rows();
    void finish();

    bool elevation_read_ = false;

    forms::Label& Label2;
    forms::TextBox& Text2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
};

}  // namespace qorvi
