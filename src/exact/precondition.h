#pragma once

// PAIRFIELD_EXPECTS(condition): a precondition of the exact solution, such as a matrix's shape
// or an index within its range. A build that defines PAIRFIELD_CHECK_PRECONDITIONS (the
// sanitized one does) checks it and aborts, naming it, where it fails; any other build compiles
// it to nothing, so that the hot loops pay for none, but still has the condition compile.

#if defined(PAIRFIELD_CHECK_PRECONDITIONS)

#include <cstdio>
#include <cstdlib>

namespace pairfield {

[[noreturn]] inline void PreconditionFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace pairfield

#define PAIRFIELD_EXPECTS(condition)                                                                                   \
    ((condition) ? static_cast<void>(0) : ::pairfield::PreconditionFailed(#condition, __FILE__, __LINE__))

#else

#define PAIRFIELD_EXPECTS(condition) static_cast<void>(sizeof((condition) ? true : false))

#endif
