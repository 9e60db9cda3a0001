// zonx: the reinforced-concrete girder check by the old code edition.
#include "engines/zonx/zonx.h"

int main() {
    return engine::run([] { zonx::run(zonx::Edition::Old); });
}
