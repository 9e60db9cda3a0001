// nagi: the tendon friction, loss and equivalent-action engine.
#include "engines/nagi/nagi.h"

int main() { return engine::run(nagi::run); }
