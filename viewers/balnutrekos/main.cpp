// balnutrekos: the internal forces of a girder under the load combinations, compared in one plot.
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "viewers/balnutrekos/force_viewer.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<balnutrekos::ForceViewer>().show(); },
                              project::interactive_programs());
}
