// tresk: the minimum prestress and tendon count engine.
#include "engines/tresk/tresk.h"

int main() { return engine::run(tresk::run); }
