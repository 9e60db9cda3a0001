// tuz: the girder and pier analysis engine.
#include "engines/tuz/tuz.h"

int main() { return engine::run(tuz::run); }
