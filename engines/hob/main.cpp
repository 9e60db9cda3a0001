// hob: the section properties engine.
#include "engines/hob/hob.h"

int main() { return engine::run(hob::HOB); }
