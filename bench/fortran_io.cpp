// The runtime's formatted I/O against gfortran's on the same work: records of (6E13.6) written
// to a file, then read back, each timed; gfortran's side is the program fortran_io_gfortran
// (fortran_io.f90), built when the build has a Fortran compiler. Prints both times and the
// ratio runtime / gfortran of each.
//
// `--smoke`: a few records only (CI runs this; no time is judged).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"
#include "runtime/process/process.h"

namespace {

struct Times {
    double write_s = 0;
    double read_s = 0;
    double sum = 0;  // of the values read
};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The value of place j of record i, as the Fortran side makes it.
float value(int32_t i, int32_t j) {
    const auto scale = static_cast<float>(std::pow(10.0f, static_cast<float>((i + j) % 9 - 4)));
    return static_cast<float>((i * 7919 + j * 104729) % 2000003 - 1000001) * scale / 1.0e6f;
}

Times runtime_side(int32_t records, const std::string& path) {
    Times t;
    float a[6];
    auto start = Clock::now();
    ftn::open(10, path, ftn::Status::Replace);
    for (int32_t i = 1; i <= records; ++i) {
        for (int32_t j = 1; j <= 6; ++j) a[j - 1] = value(i, j);
        ftn::write(10, "(6E13.6)", a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    ftn::close(10);
    t.write_s = since(start);
    start = Clock::now();
    ftn::open(10, path, ftn::Status::Old);
    for (int32_t i = 1; i <= records; ++i) {
        ftn::read(10, "(6E13.6)", a[0], a[1], a[2], a[3], a[4], a[5]);
        for (const float v : a) t.sum += v;
    }
    ftn::close(10, ftn::Disposition::Delete);
    t.read_s = since(start);
    return t;
}

Times gfortran_side(int32_t records, const files::TempFolder& folder) {
    const std::string output = folder / "gfortran.out";
    const int status = process::run_and_wait({.program = FORTRAN_IO_GFORTRAN,
                                              .working_folder = folder.path(),
                                              .unset_env = {},
                                              .set_env = {{"FORTRAN_IO_RECORDS", std::to_string(records)},
                                                          {"FORTRAN_IO_FILE", folder / "gfortran.txt"}},
                                              .output_file = output});
    Times t;
    if (status != 0 || std::sscanf(files::read_file(output).c_str(), "%lf %lf %lf", &t.write_s, &t.read_s, &t.sum) != 3)
        throw std::runtime_error("fortran_io_gfortran failed:\n" + files::read_file(output));
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::string(argv[1]) == "--smoke";
    const int32_t records = smoke ? 2000 : 200000;
    try {
        const files::TempFolder folder("fortran_io");
        const Times rt = runtime_side(records, folder / "runtime.txt");
        std::printf("%d records of (6E13.6)      write s     read s\n", records);
        std::printf("  runtime                %10.3f %10.3f   (sum read %.6g)\n", rt.write_s, rt.read_s, rt.sum);
#ifdef FORTRAN_IO_GFORTRAN
        const Times gf = gfortran_side(records, folder);
        std::printf("  gfortran               %10.3f %10.3f   (sum read %.6g)\n", gf.write_s, gf.read_s, gf.sum);
        std::printf("  ratio runtime/gfortran %10.2f %10.2f\n", rt.write_s / gf.write_s, rt.read_s / gf.read_s);
#else
        std::printf("  gfortran: not built (the build found no Fortran compiler)\n");
#endif
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fortran_io: %s\n", e.what());
        return 1;
    }
}
