#include "engines/shared/written_field.h"

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"

namespace engine {

bool keeps_blank(const std::string& field, double value) {
    return ftn::starred_text("(" + field + ")", value).front() == ' ';
}

bool fits(const std::string& field, double value) {
    return ftn::starred_text("(" + field + ")", value).front() != '*';
}

void refuse_field(const std::string& what, const std::string& value, const std::string& file,
                  const std::string& field, const std::string& remedy) {
    refuse(what + " " + value + " 超出 " + file + " 中其栏位 " + field + " 的宽度, " + remedy);
}

}  // namespace engine
