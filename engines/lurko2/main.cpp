// lurko2: the prestress data examination and stage grillage engine.
#include "engines/lurko2/lurko2.h"

int main() { return engine::run(lurko2::run); }
