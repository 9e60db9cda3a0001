#include "engines/sklo/sklo.h"
#include "engines/shared/frame.h"

int main() { return engine::run(sklo::new_edition::run); }
