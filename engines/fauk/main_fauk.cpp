// fauk: the concrete stress check of a prestressed girder by the old code edition.
#include "engines/fauk/fauk.h"

int main() {
    return engine::run([] { fauk::run(); });
}
