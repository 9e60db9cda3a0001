#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

struct Shape {
    std::string_view caption;
    std::array<std::string_view, 9> labels;  // 1..8
};

const Shape kShapes[kShapeCount] = {
    {"单柱变截面，圆形", {"", "  D1", "  D2", "  H1", "  H2", "", "", "  T1", ""}},
    {"单柱变截面，矩形", {"", "  D1", "  D2", "  H1", "  H2", "", "", "  T1", "  T2"}},
    {"单柱变截面，圆端形", {"", "  D1", "  D2", "  H1", "  H2", "", "", "  T1", "  T2"}},
    {"单柱变截面，尖端形", {"", "  D1", "  D2", "  H1", "  H2", "", "", "  T1", "  T2"}},
    {"V 形 Y 形单柱，     矩形", {"", "  D1", "  D2", "  H1", "  H2", "  VB", "  VH", "  T1", "  T2"}},
    {"H 形双柱，圆形", {"", "  D", "  B", "  H", "  H1", "", "", "", ""}},
    {"H 形双柱，矩形", {"", "  D", "  B", "  H", "  H1", "", "", "  T", ""}},
    {"多柱，圆形", {"", "  N", "  D", "", "  H", "", "", "", ""}},
    {"多柱，矩形", {"", "  N", "  D", "", "  H", "", "", "  T", ""}},
    {"多柱，圆形", {"", "  N", "  D", "  B", "  H", "", "", "  Ht", ""}},
    {"多柱，矩形", {"", "  N", "  D", "  B", "  H", "", "", "  Ht", "  T"}},
    {"被路堤包裹的桥台", {}},
};

bool known(int16_t shape) { return shape >= 0 && shape < kShapeCount; }

}  // namespace

std::string_view shape_caption(int16_t shape) { return known(shape) ? kShapes[shape].caption : ""; }

std::string_view field_label(int16_t shape, int k) {
    return known(shape) && k >= 1 && k <= 8 ? kShapes[shape].labels[static_cast<size_t>(k)] : "";
}

bool shows_distances(int16_t shape) { return shape == MULTI_CIRCLE || shape == MULTI_RECT; }
bool has_body_choice(int16_t shape) { return shape != SINGLE_VY_RECT && shape != EMBANKMENT_ABUTMENT; }
bool has_columns(int16_t shape) { return shape >= MULTI_CIRCLE && shape <= MULTI_CAP_RECT; }

vb::NumberBounds field_bounds(int16_t shape, int k) {
    if (has_columns(shape) && k == 1) return kColumnCount;
    const std::string_view name = field_label(shape, k);
    return name == "  H1" || name == "  H2" || name == "  H" || name == "  VH" ? kPierPartHeight : kPierWidth;
}

SketchDims default_dims(int16_t shape, double MaxPierHeight) {
    SketchDims s;
    auto& P = s.P;
    switch (shape) {
        case SINGLE_VAR_CIRCLE:
        case SINGLE_VAR_RECT:
            P[1] = 1.5, P[2] = 1.2, P[3] = 1.2, P[4] = MaxPierHeight - 1.2, P[7] = 1.5;
            if (shape == SINGLE_VAR_RECT) P[8] = 1.2;
            break;
        case SINGLE_VAR_SEMICIRCLE_END:
        case SINGLE_VAR_POINTED:
            P[1] = 4.5, P[2] = 3.5, P[3] = 1.2, P[4] = MaxPierHeight - 1.2, P[7] = 1.5, P[8] = 1.2;
            break;
        case SINGLE_VY_RECT:
            P[1] = 4.5, P[2] = 3.5, P[3] = 4.0, P[4] = MaxPierHeight - 3, P[5] = 2.0, P[6] = 3.0, P[7] = 1.5,
            P[8] = 1.2;
            break;
        case H_TWIN_CIRCLE:
        case H_TWIN_RECT:
            P[1] = 1.5, P[2] = 2.5, P[3] = 7.2, P[4] = 1.2;
            if (shape == H_TWIN_RECT) P[7] = 1.2;
            break;
        case MULTI_CIRCLE:
        case MULTI_RECT:
            P[1] = 3, P[2] = 1.5, P[4] = 7.2;
            if (shape == MULTI_RECT) P[7] = 1.2;
            s.spacing = {2.5, 2.5};
            break;
        case MULTI_CAP_CIRCLE:
        case MULTI_CAP_RECT:
            P[1] = 3, P[2] = 1.5, P[3] = 2.5, P[4] = 7.2, P[7] = 1.5;
            if (shape == MULTI_CAP_RECT) P[8] = 1.2;
            break;
        default:
            break;
    }
    if (has_columns(shape)) s.N = 3;
    return s;
}

}  // namespace qorvi
