// z_tresk1: the tendon estimate input of the tendon-count chain.
#include "engines/shared/frame.h"
#include "outside/tendon_estimate/tendon_estimate.h"

int main() { return engine::run(trs::run); }
