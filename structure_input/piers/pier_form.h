// The pier form L_墩台 ("墩台几何形状"), the input step of qorvi for piers and abutments. It walks
// the supports of the girder one by one and records for each its transverse shape with the
// dimensions of that shape, a solid or hollow body and the initial eccentricity of its centre,
// and for the whole bridge the concrete grade of the pier bodies and the largest pier height.
// Everything stays in the structure data; the end command hands over to the bearing form,
// which writes the pier file. A project with a pier file shows its stored data; on a new one
// each support reached for the first time starts as a copy of the one before.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/piers/pier_file.h"
#include "structure_input/piers/pier_shapes.h"
#include "structure_input/piers/pier_sketches.h"

namespace qorvi {

// The messages of this form's refusals.
inline std::string too_many_columns_message() {
    return "独立柱个数不得超过 " + std::to_string(kMaxColumns) + " 个！请修改输入！";
}
inline constexpr std::string_view kNoColumnMessage = "柱的个数至少为 1 ！请修改输入！";

class L_墩台 : public forms::Form {
public:
    L_墩台();

    // The bearing form that the end command opens.
    void set_bearing_form(forms::FormOpener::Open opener) { bearing_form_ = std::move(opener); }

    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::PictureBox& Picture2;

    int16_t kpmax = 0;               // highest support shown since the form was loaded
    int16_t support_section_type = 0;
    bool use_stored_data = true;
    SketchDims sketch_dims;          // the dimensions of the sketch on show
    PierPicture picture;             // scale, frame values and girder outline of Picture2

    // Fills the form with the stored data of support k (its shape, sketch, fields, body).
    void show_support(int16_t k);
    void show_shape_labels(int16_t shape);
    void show_shape_boxes(int16_t shape);
    // Reads the girder outline of the section type at support k from .002.
    void read_support_outline(int16_t k);

private:
    void on_load() override;
    void on_activate() override;

    bool read_inputs();
    void read_pier_file();
    void show_header();
    void set_support_values();
    void draw_icons();
    void draw_sketch(int16_t shape);
    void set_navigation_buttons();

    void Option1_Click(int16_t index);
    void Option2_Click(int16_t index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void field_KeyDown(int k, int16_t& key);
    void Text9_KeyDown(int16_t& key);
    void Text13_KeyDown(int16_t& key);
    void Text12_KeyDown(int16_t& key);

    bool confirm_shape(int16_t shape);
    bool confirm_columns(int16_t shape);
    bool filled(const std::vector<int>& fields, bool focus_first_field);
    bool take_grade();
    bool take_height();
    bool take_fields(int16_t shape, const std::vector<int>& fields, std::array<double, 9>& values);
    std::optional<double> value(int k) const;
    forms::TextBox& field(int k) const { return *fields_[static_cast<size_t>(k)]; }
    forms::Label& label(int k) const { return *labels_[static_cast<size_t>(k)]; }
    int16_t chosen_shape() const;

    bool inputs_read_ = false;
    ShownValues shown_;
    forms::FormOpener bearing_form_{"bearing form"};

    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::ControlArray<forms::PictureBox>& Picture1 = array<forms::PictureBox>("Picture1");
    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::TextBox& Text9;
    forms::TextBox& Text10;
    forms::TextBox& Text11;
    forms::TextBox& Text12;
    forms::TextBox& Text13;
    forms::Label& Label11;
    forms::Label& Label12;
    forms::Label& Label14;
    std::array<forms::TextBox*, 9> fields_{};  // Text1..Text8
    std::array<forms::Label*, 9> labels_{};    // Label1..Label8
};

}  // namespace qorvi
