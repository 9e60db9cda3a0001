// fimbrulotsan: the reinforcement input of the reinforced-concrete check.
#include "engines/shared/frame.h"
#include "outside/reinforcement_input/reinforcement.h"

int main() { return engine::run(fim::run); }
