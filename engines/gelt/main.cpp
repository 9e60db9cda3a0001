// gelt: the stage accumulation engine.
#include "engines/gelt/gelt.h"

int main() { return engine::run(gelt::run); }
