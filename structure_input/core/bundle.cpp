#include "structure_input/core/bundle.h"

#include <string>
#include <vector>

#include "project/bundle.h"
#include "runtime/forms/app.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

bool write_000() {
    StructureData& d = data();
    std::vector<std::string> extensions;
    for (int i = 1; i <= d.EXT.ubound(); ++i) extensions.push_back(d.EXT(i));
    const project::BundleWrite w = project::write_bundle(d.ProjectFolder, d.MainName, project::BundleKind::structure, extensions);
    for (const std::string& m : w.messages) forms::MsgBox(m);
    return w.written;
}

}  // namespace qorvi
