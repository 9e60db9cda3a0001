// jx: the construction-stage analysis engine.
#include "engines/jx/jx.h"

int main() { return engine::run(jx::run); }
