// moyx: the tendon stress engine.
#include "engines/moyx/moyx.h"

int main() { return engine::run(moyx::run); }
