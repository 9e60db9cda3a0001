// A small engine for the tests of the frame. Its project file <main name>.CMD names what it
// does after starting: nothing (a normal run), "bounds", "missing", "stop", "divide", "name",
// or "gen1" / "gen2": results of a first and a second run (gen1 writes WK.RS1 to WK.RS4, gen2
// writes WK.RS1 to WK.RS3 anew and deletes WK.RS4).
#include <cmath>

#include "engines/shared/frame.h"
#include "runtime/fortran/array.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

int main() {
    return engine::run([] {
        engine::Project project = engine::start("TST");
        const int log = engine::kLogUnit;
        ftn::write_list(log, "NAME=", project.entry.main_name, " TITLE=", project.entry.title32);

        std::string command;
        if (ftn::exists(project.file(".CMD"))) {
            ftn::open(5, project.file(".CMD"), ftn::Status::Old);
            ftn::read(5, "(A8)", command);
            ftn::close(5);
        }
        command = ftn::trim(command);

        if (command == "bounds") {
            ftn::Array<float, 2> HH{"HH", 48, 251};
            int32_t node = 252;
            HH(1, node) = 1.0f;
        } else if (command == "missing") {
            ftn::open(5, project.file(".0AA"), ftn::Status::Old);
        } else if (command == "stop") {
            ftn::write_list(log, " CALL IVSN() 高斯消去法对矩阵 A(N,N) 求逆出错");
            ftn::stop(4444);
        } else if (command == "divide") {
            volatile float zero = 0.0f;
            float ratio = 1.0f / zero;
            ftn::write_list(log, ratio);
        }

        if (command == "gen1" || command == "gen2") {
            for (const char* extension : {".RS1", ".RS2", ".RS3", ".RS4"}) {
                if (command == "gen2" && std::string(extension) == ".RS4") {
                    ftn::delete_file(project.file(extension));
                    continue;
                }
                ftn::open(20, project.file(extension), ftn::Status::Replace);
                ftn::write(20, "(A,A)", command, extension);
                ftn::close(20);
            }
        }

        // A direct-access result file and a keyed text file.
        ftn::open(20, project.file(".PDA"), ftn::Status::Unknown, {.access = ftn::Access::Direct});
        ftn::write(20, "(' NTN=',10I6)", 1, 2, 3);
        ftn::write(20, "(E10.5,A1,E10.5)", 12.5f, ",", 60.0f);
        ftn::close(20);
        engine::write_stop_line();
    });
}
