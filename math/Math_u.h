#pragma once

// Exact rational arithmetic: fractions of signed 64-bit integers and the exact linear solver.

#include "Fraction.h"
#include "FractionError.h"
#include "Matrix.h"
#include "PowerMatrix.h"
#include "Solver.h"
