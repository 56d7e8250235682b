#pragma once

#include "model/shielded_pair_records.h"

namespace pairfield {

// The field of a screened symmetric pair by the method of images. Each result is stored as
// soon as it is known; the first invalid operation, division by zero or overflow ends the
// evaluation with EInvalidOp, EZeroDivide or EOverflow, leaving the field being computed and
// all after it as they were.
void SolveShieldedPair(const TShieldedPairInput& input, TShieldedPairResult& result);

// The field of the four line charges at (x, y), from h, m, w and Q of the result and the
// permittivity of the input; stores FieldX, then FieldY.
void FieldAtPoint(double x, double y, const TShieldedPairInput& input, TShieldedPairResult& result);

} // namespace pairfield
