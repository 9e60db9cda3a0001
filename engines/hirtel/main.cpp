// hirtel: the pressure-line engine.
#include "engines/hirtel/hirtel.h"

int main() { return engine::run(hirtel::run); }
