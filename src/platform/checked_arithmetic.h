#pragma once

#include <cfloat>

namespace pairfield {

// The extended-precision operations that can raise one of the three conditions that end a
// computation. The hardware keeps every condition masked, so each operation tests its own
// operands or result and reports the condition the processor would have raised: the reset
// of the floating-point unit comes first, then the error is thrown. Every operand reaching
// these is finite: the stores below refuse anything beyond the double range, and from
// doubles no extended intermediate can leave the extended range.

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// a / b: zero by zero is an invalid operation, anything else by zero of either sign a
// division by zero.
inline long double CheckedDivide(long double a, long double b)
{
    // For the finite operands here "not above zero in magnitude" is "zero".
    if (!(__builtin_fabsl(b) > 0.0L)) [[unlikely]] {
        if (a == 0.0L)
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return a / b;
}

// The square root of a negative number other than zero is invalid; that of -0 is -0.
inline long double CheckedSqrt(long double x)
{
    if (x < 0.0L)
        RaiseInvalidOp();
    return __builtin_sqrtl(x);
}

// The natural logarithm, as ln 2 times log2 x in one x87 FYL2X, rounded once to extended,
// with ln 2 loaded by FLDLN2 as the nearest extended value. The processor's own operation
// keeps its error below one unit in the last place of extended, which the model requires;
// it is also the form in which the published results of the model were computed.
inline long double X87Ln(long double x)
{
    long double result;
    asm("fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x"
        : "=t"(result)
        : "0"(x)
        : "st(1)");
    return result;
}

// The logarithm of zero of either sign is a division by zero; of a negative number, invalid.
inline long double CheckedLn(long double x)
{
    if (!(x > 0.0L)) [[unlikely]] {
        if (x < 0.0L)
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return X87Ln(x);
}

// Rounds to the nearest double; a magnitude that rounds beyond the largest double is an
// overflow. Results too small for a double become subnormal or zero without an error.
inline double StoreDouble(long double x)
{
    const double stored = static_cast<double>(x);
    if (__builtin_fabs(stored) > DBL_MAX)
        RaiseOverflow();
    return stored;
}

// The checked operations as the arithmetic policy of the model's chain.
struct CheckedArithmetic {
    static long double Divide(long double a, long double b) { return CheckedDivide(a, b); }
    static long double Sqrt(long double x) { return CheckedSqrt(x); }
    static long double Ln(long double x) { return CheckedLn(x); }
    static double Store(long double x) { return StoreDouble(x); }
};

} // namespace pairfield
