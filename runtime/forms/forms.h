// Everything a program with forms needs.
#pragma once

#include "runtime/forms/app.h"
#include "runtime/forms/color.h"
#include "runtime/forms/control.h"
#include "runtime/forms/desktop.h"
#include "runtime/forms/form.h"
#include "runtime/forms/picture.h"
#include "runtime/forms/svg.h"
