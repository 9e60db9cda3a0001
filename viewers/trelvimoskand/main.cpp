// trelvimoskand: the computing sections of the girder with the effective flange widths of their girders.
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "viewers/trelvimoskand/flange_viewer.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<trelvimoskand::FlangeViewer>().show(); },
                              project::interactive_programs());
}
