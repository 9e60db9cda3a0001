// The concentrated loads of the current stage: P7_Vforce ("竖向集中力") the vertical loads,
// P8_Hforce ("水平集中力") the horizontal ones. One row of boxes per load, at most 40 rows in two
// columns of 20; the rows start from the stored loads, "确定" stores every row and "返回"
// closes the dialog (asking first when a typed load has not been stored).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"

namespace dalmetorn {

class LoadDialog : public forms::Form {
public:
    struct Layout {
        const char* name;
        const char* caption;
        const char* row_caption;                 // followed by the load number
        std::vector<const char*> headings;       // one per value of a load
        std::vector<const char*> masks;          // the format of each stored value
        int16_t chain;                           // the last box the Enter key passes on from
        double width;                            // fraction of the screen width for 20 rows or fewer
        float height, buttons;                   // height and button top beyond n rows of 360
    };
    explicit LoadDialog(const Layout& layout);

    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    // Text1(i) .. TextC(i): the values of load i + 1.
    forms::TextBox& box(int16_t value, int16_t row) const;
    // Whether "确定" stored the loads since the dialog was last opened.
    bool confirmed() const { return confirmed_; }

protected:
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    // The stored loads of stage k as value (row, c), and their count.
    virtual double& value(int16_t k, int16_t row, int16_t c) = 0;
    virtual int16_t count() const = 0;
    // What "返回" prepares on the stage form of a new stage.
    virtual void prepare_stage_form() = 0;
    // What a designer can mean in value c of a load (1-based), for the bridge as loaded.
    virtual vb::NumberBounds bounds(int16_t c) const = 0;

private:
    void enter(int16_t c, int16_t row);
    void confirm();
    void leave();

    Layout layout_;
    bool confirmed_ = false;
};

class P7_Vforce : public LoadDialog {
public:
    P7_Vforce();

private:
    double& value(int16_t k, int16_t row, int16_t c) override;
    int16_t count() const override;
    void prepare_stage_form() override;
    vb::NumberBounds bounds(int16_t c) const override;
};

class P8_Hforce : public LoadDialog {
public:
    P8_Hforce();
    forms::Label& Label7;

private:
    void on_load() override;
    double& value(int16_t k, int16_t row, int16_t c) override;
    int16_t count() const override;
    void prepare_stage_form() override;
    vb::NumberBounds bounds(int16_t c) const override;
};

}  // namespace dalmetorn
