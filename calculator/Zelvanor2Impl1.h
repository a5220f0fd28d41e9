#pragma once

// The interpolation calculator: the calculation command and the main window.

#include "Interpolation.h"
#include "TZelvanor2.h"
