// ry5: the envelope engine.
#include "engines/ry5/ry5.h"

int main() { return engine::run(ry5::run); }
