#include "structure_input/core/design_code.h"

#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

bool read_design_code(int file) {
    vb::TextFiles& in = vb::program_files();
    if (!open_if_exists(project_file(".0A7"), file)) return false;
    std::optional<int16_t> code;
    try {
        while (!in.eof(file)) {
            if (vb::Left(vb::Trim(in.line_input(file)), 4) != "依据规范" || in.eof(file)) continue;
            const double value = vb::Val(in.line_input(file));
            if (value != 0 && value != 1) throw vb::FileError("规范标志不是 0 或 1");
            code = static_cast<int16_t>(value);
        }
    } catch (...) {
        in.close(file);
        throw;
    }
    in.close(file);
    if (code) data().DesignCode = *code;
    return true;
}

}  // namespace qorvi
