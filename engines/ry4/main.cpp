// ry4: the influence-line drawing engine.
#include "engines/ry4/ry4.h"

int main() { return engine::run(ry4::run); }
