#include "prestress_input/core/pre_bundle.h"

#include "project/bundle.h"
#include "runtime/forms/app.h"

namespace dalmetorn {

bool assemble_pre_file(const std::string& folder, const std::string& main_name) {
    const project::BundleWrite w = project::write_bundle(folder, main_name, project::BundleKind::prestress,
                                                         project::bundle_members(project::BundleKind::prestress));
    for (const std::string& m : w.messages) forms::MsgBox(m);
    return w.written;
}

}  // namespace dalmetorn
