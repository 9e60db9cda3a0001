// zonx_2: the reinforced-concrete girder check by the new code edition.
#include "engines/zonx/zonx.h"

int main() {
    return engine::run([] { zonx::run(zonx::Edition::New); });
}
