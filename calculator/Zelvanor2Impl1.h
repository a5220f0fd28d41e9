#pragma once

// The interpolation calculator's window and the command behind it.

#include "calculator/Interpolation.h"
#include "calculator/TZelvanor2.h"
