// yelmat: the prestress combination engine.
#include "engines/yelmat/yelmat.h"

int main() { return engine::run(yelmat::run); }
