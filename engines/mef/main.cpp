// mef: the transverse distribution and combination engine.
#include "engines/mef/mef.h"

int main() { return engine::run(mef::run); }
