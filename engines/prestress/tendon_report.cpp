// The initial tensions and the stage tension changes of the tendon report .ACT, as moyx and the
// old-edition strength check read them.
#include <algorithm>

#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace prestress {

namespace {

// The report writes a tendon count and the tendon numbers of a stage in fields of four digits.
constexpr int32_t kMaxReportedTendons = 9999;

// The end nodes of a tendon of another girder: at least one element within the program's nodes.
void check_nodes(const engine::ReadPlace& at, const std::string& tendon, int32_t M1, int32_t M2) {
    engine::refuse_outside(at, tendon + " 的起点节点 M1", M1, 1, kMaxElements);
    engine::refuse_outside(at, tendon + " 的终点节点 M2", M2, M1 + 1, kMaxElements + 1);
}

// Tensions and their changes are forces of one tendon: beyond any load a bridge carries (or no
// number at all) they are refused before they reach the stresses.
void check_tensions(const engine::ReadPlace& at, const std::string& name, const std::vector<float>& values) {
    for (float value : values) engine::refuse_beyond(at, name, value, engine::kLargestAction, "KN");
}

}  // namespace

void check_tendon_count(const engine::ReadPlace& at, int32_t NT, const TendonSpans& spans) {
    if (NT != static_cast<int32_t>(spans.size()))
        engine::refuse_value(at, "主梁的钢索数", engine::value_text(NT),
                             "与钢索数据 *.0P2 中的 " + std::to_string(spans.size()) + " 根不符");
}

void check_span(const engine::ReadPlace& at, const std::string& tendon, int32_t M1, int32_t M2,
                const TendonSpan& span) {
    const std::string table = "与钢索数据 *.0P2 中的 ";
    if (M1 != span.M1)
        engine::refuse_value(at, tendon + " 的起点节点 M1", engine::value_text(M1), table + std::to_string(span.M1) + " 不符");
    if (M2 != span.M2)
        engine::refuse_value(at, tendon + " 的终点节点 M2", engine::value_text(M2), table + std::to_string(span.M2) + " 不符");
}

TendonSpans tendon_spans(const Table& TABLE, int32_t NT) {
    TendonSpans spans(static_cast<std::size_t>(std::max(NT, 0)));
    for (int32_t k = 1; k <= NT; ++k) spans[static_cast<std::size_t>(k - 1)] = {TABLE(k, 1), TABLE(k, 2)};
    return spans;
}

std::vector<InitialTension> read_initial_tensions(int unit, int32_t row, const TendonSpans& spans) {
    for (int32_t i = 1; i <= row; ++i) ftn::scan_key(unit, 12, "  主梁号=   ");
    engine::ReadPlace at = engine::next_read(unit);
    int32_t NT = 0;
    ftn::read_list(unit, NT);
    check_tendon_count(at.ended(unit), NT, spans);
    std::vector<InitialTension> tensions(spans.size());
    for (int32_t k = 1; k <= NT; ++k) {
        InitialTension& t = tensions[static_cast<std::size_t>(k - 1)];
        const std::string tendon = "钢索 " + std::to_string(k);
        ftn::scan_key(unit, 12, "     @@@@@@@");
        engine::skip(unit);
        at = engine::next_read(unit);
        ftn::read_list(unit, t.M1, t.M2);
        check_span(at.ended(unit), tendon, t.M1, t.M2, spans[static_cast<std::size_t>(k - 1)]);
        ftn::scan_key(unit, 24, " 钢索在各截面的初始张力 ");
        t.values.assign(static_cast<std::size_t>(t.M2 - t.M1 + 1), 0.0f);
        at = engine::next_read(unit);
        ftn::read_list(unit, t.values);
        check_tensions(at.ended(unit), tendon + " 的初始张力", t.values);
    }
    return tensions;
}

void read_stage_changes(int unit, int32_t stages, int32_t rows, int32_t row, const TendonSpans& spans,
                        const TensionChange& change) {
    ftn::scan_key(unit, 24, " 分阶段输出每根钢索的:弹");
    std::vector<int32_t> listed;
    std::vector<float> E;
    // One block of a row: the tendon count, the tendon numbers and per tendon its end nodes and
    // its change in every element; passed to `change` when `wanted`, and then held to the
    // tendons of `spans`.
    const auto block = [&](bool wanted) {
        const int32_t tendons = wanted ? static_cast<int32_t>(spans.size()) : kMaxReportedTendons;
        engine::ReadPlace at = engine::next_read(unit);
        int32_t count = 0;
        ftn::read_list(unit, count);
        engine::refuse_outside(at.ended(unit), "本阶段的钢索数", count, 0, tendons);
        if (count == 0) return;
        listed.assign(static_cast<std::size_t>(count), 0);
        at = engine::next_read(unit);
        ftn::read_list(unit, listed);
        for (int32_t tendon : listed) engine::refuse_outside(at.ended(unit), "钢索号", tendon, 1, tendons);
        for (int32_t tendon : listed) {
            const std::string name = "钢索 " + std::to_string(tendon);
            int32_t M1 = 0, M2 = 0;
            at = engine::next_read(unit);
            ftn::read_list(unit, M1, M2);
            if (wanted)
                check_span(at.ended(unit), name, M1, M2, spans[static_cast<std::size_t>(tendon - 1)]);
            else
                check_nodes(at.ended(unit), name, M1, M2);
            E.assign(static_cast<std::size_t>(M2 - M1), 0.0f);
            at = engine::next_read(unit);
            ftn::read_list(unit, E);
            check_tensions(at.ended(unit), name + " 的张力损失", E);
            if (!wanted) continue;
            const auto at_element = [&](int32_t m) { return E[static_cast<std::size_t>(m - M1)]; };
            change(tendon, M1, at_element(M1));
            for (int32_t m = M1 + 1; m < M2; ++m) change(tendon, m, 0.5f * at_element(m - 1) + 0.5f * at_element(m));
            change(tendon, M2, at_element(M2 - 1));
        }
    };
    for (int32_t s = 1; s <= stages; ++s) {
        engine::skip(unit, 2);
        // Per row the tendons of earlier stages, then those tensioned in turn in this one.
        for (int32_t r = 1; r <= rows; ++r) {
            block(r == row);
            block(r == row);
        }
    }
}

}  // namespace prestress
