#include "engines/shared/stage_data.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/text/codepage.h"

namespace engine {

int32_t Stages::days(int32_t s) const {
    if (s < 1 || s > static_cast<int32_t>(DAYS.size()))
        ftn::fail("stage " + std::to_string(s) + " is not one of the " + std::to_string(DAYS.size()) + " stages");
    return DAYS[static_cast<std::size_t>(s - 1)];
}

namespace {

// The records of a text file as code-page-936 bytes, without their ends (CR LF or LF).
std::vector<std::string> records(const std::string& path) {
    const std::string name = ftn::resolve(path);
    if (!ftn::exists(name)) ftn::fail("file not found: " + path);
    const std::string bytes = files::read_file(name);
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size();
        std::string r = bytes.substr(from, end - from);
        if (!r.empty() && r.back() == '\r') r.pop_back();
        out.push_back(std::move(r));
        from = end + 1;
    }
    return out;
}

bool begins(std::string_view record, std::string_view key) { return record.substr(0, key.size()) == key; }

// The first integer of a record (a list-directed read of one integer).
int32_t first_integer(const std::string& record, const std::string& file) {
    const char* p = record.c_str();
    while (*p == ' ' || *p == ',' || *p == '\t') ++p;
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) ftn::fail("no integer in a record of " + file + ": " + cp936::decode(record));
    return static_cast<int32_t>(v);
}

}  // namespace

Stages read_stages(const Project& project) {
    const std::string file = project.file(".0P5");
    const std::vector<std::string> r = records(file);
    if (r.size() < 2) ftn::fail("end of file in " + file);
    Stages st;
    st.NSTAGE = first_integer(r[1], file);
    const std::string heading = "######### ";
    const std::string deck = cp936::encode("本阶段施加二期恒");
    int32_t s = 0;
    for (std::size_t i = 2; i < r.size() && s <= st.NSTAGE; ++i) {
        if (begins(r[i], heading)) {
            if (++s > st.NSTAGE) break;
            if (i + 1 >= r.size()) ftn::fail("end of file in " + file);
            st.DAYS.push_back(first_integer(r[i + 1], file));
        } else if (s >= 1 && begins(r[i], deck)) {
            st.NSTD2 = s;
        }
    }
    if (static_cast<int32_t>(st.DAYS.size()) < st.NSTAGE)
        ftn::fail("end of file in " + file + ": " + std::to_string(st.DAYS.size()) + " of " +
                  std::to_string(st.NSTAGE) + " stages");
    return st;
}

void read_anchorage(const Project& project, int unit, int32_t M, ftn::Array<int32_t, 1>& flags) {
    ftn::open(unit, project.file(".NAG"), ftn::Status::Old);
    ftn::scan_key(unit, 16, " ANCHORAGE POINT");
    ftn::read_list(unit, flags.section(1, M + 1));
    ftn::close(unit);
}

void check_stage_forces(const ReadPlace& at, int block, const ftn::Array<float, 1>& values, int32_t n) {
    for (int32_t i = 1; i <= n; ++i)
        refuse_beyond(at, [&] { return std::string(kStageForceBlocks[block]) + "(" + std::to_string(i) + ")"; }, values(i),
                      kLargestSectionForce);
}

void SMOOTH(ftn::Array<float, 1>& V, int32_t M, const ftn::Array<int32_t, 1>& anchorage) {
    for (int32_t i = 2; i <= M; ++i) {
        if (anchorage(i) != 0) continue;
        const float m = (V(2 * i - 2) + V(2 * i - 1)) * 0.5f;
        V(2 * i - 2) = m;
        V(2 * i - 1) = m;
    }
}

}  // namespace engine
