/*
 * The throwing ends of the inline checks: each resets the floating-point unit first, since nothing
 * after the throw would run.
 */
#include "platform/checked_arithmetic.h"

#include "platform/errors.h"
#include "platform/floating_point_modes.h"

namespace pairfield {

void RaiseInvalidOp()
{
    ResetFloatingPoint();
    throw EInvalidOp();
}

void RaiseZeroDivide()
{
    ResetFloatingPoint();
    throw EZeroDivide();
}

void RaiseOverflow()
{
    ResetFloatingPoint();
    throw EOverflow();
}

} // namespace pairfield
