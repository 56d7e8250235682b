/*
 * Instantiates the shared operation chain with checked arithmetic, keeping the templates out of
 * callers' sight.
 */
#include "model/shielded_pair.h"

#include "model/shielded_pair_chain.h"
#include "platform/checked_arithmetic.h"

namespace pairfield {

void SolveShieldedPair(const TShieldedPairInput& input, TShieldedPairResult& result)
{
    SolveShieldedPairWith<CheckedArithmetic>(input, result);
}

void FieldAtPoint(double x, double y, const TShieldedPairInput& input, TShieldedPairResult& result)
{
    // Needs a result already solved; FieldStrength, PointX and PointY stay as they were.
    FieldAtPointWith<CheckedArithmetic>(x, y, input, result);
}

} // namespace pairfield
