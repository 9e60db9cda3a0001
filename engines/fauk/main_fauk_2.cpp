// fauk_2: the concrete stress check of the prestressed girder by the new code edition.
#include "engines/fauk/new_edition.h"

int main() {
    return engine::run([] { fauk::new_edition::run(); });
}
