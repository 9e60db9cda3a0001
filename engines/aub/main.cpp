// aub: the torsion envelope engine.
#include "engines/aub/aub.h"

int main() { return engine::run(aub::run); }
