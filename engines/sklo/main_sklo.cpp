// sklo: the ordinary reinforcement of a prestressed girder by the old code edition.
#include "engines/shared/frame.h"
#include "engines/sklo/sklo.h"

int main() { return engine::run(sklo::old_edition::run); }
