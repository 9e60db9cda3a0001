// wul: the live loading of the service-load chain.
#include "engines/shared/frame.h"
#include "outside/live_loading/live_loading.h"

int main() { return engine::run(wul::run); }
