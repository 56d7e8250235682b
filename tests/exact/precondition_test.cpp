#include "exact/precondition.h"

#include "exact/least_squares.h"

#include <gtest/gtest.h>

namespace pairfield {
namespace {

// Where the build checks preconditions, a broken one stops the program and says which.
TEST(Precondition, StopsTheProgramNamingTheCondition)
{
#if defined(PAIRFIELD_CHECK_PRECONDITIONS)
    ColumnMatrix matrix(3, 2);
    EXPECT_DEATH(matrix.Column(2), "precondition failed: j < columns");
    ColumnMatrix rhs(2, 1);
    EXPECT_DEATH(SolveLeastSquares(matrix, rhs), "precondition failed: b.rows == a.rows");
#else
    GTEST_SKIP() << "this build does not check preconditions";
#endif
}

} // namespace
} // namespace pairfield
