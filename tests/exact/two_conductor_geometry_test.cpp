/*
 * Tests the geometry rules that need no field solution: what ValidateGeometry refuses and with
 * which message, which points InInsulation accepts, and when IsSymmetricPair holds. The cases sit
 * on or just beside each limit, because touching counts as refused and symmetry is exact, without
 * a tolerance.
 */
#include "exact/two_conductor_geometry.h"

#include "exact/exact_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace pairfield {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Refused {
    TwoConductorGeometry geometry;
    const char* message;
};

// Each refusal says what is wrong, with the numbers.
TEST(TwoConductorGeometry, RefusesWhatCannotBeBuilt)
{
    const RoundConductor one{1e-3, -1.5e-3, 0}, two{0.5e-3, 1.5e-3, 0};
    // Touching is refused as well as overlapping: in the second row 1.5 mm equals 1 + 0.5. In the
    // row with the 1 mm sheath both conductors cross it, and the positive one is the one reported.
    const Refused table[] = {
        {{one, {0.5e-3, -0.2e-3, 0.5e-3}, 5e-3, 100, 1},
         "the conductors touch or overlap: the distance between their "
         "centres, 1.392838828 mm, is not more than the sum of their "
         "radii, 1.5 mm"},
        {{one, {0.5e-3, 0, 0}, 5e-3, 100, 1},
         "the conductors touch or overlap: the distance between their centres, "
         "1.5 mm, is not more than the sum of their radii, 1.5 mm"},
        {{one, {0.5e-3, 4.6e-3, 0}, 5e-3, 100, 1},
         "the negative conductor touches or crosses the sheath: the distance "
         "of its centre from the sheath's centre, 4.6 mm, plus its radius, "
         "0.5 mm, is not less than the sheath radius, 5 mm"},
        {{{1e-3, 0, -3e-3}, two, 3.5e-3, 100, 1}, "the positive conductor touches or crosses the sheath"},
        {{one, two, 1e-3, 100, 1}, "the positive conductor touches or crosses the sheath"},
        {{{0, -1.5e-3, 0}, two, 5e-3, 100, 1}, "the radius of the positive conductor, 0 mm, is not positive"},
        {{one, {-0.5e-3, 1.5e-3, 0}, 5e-3, 100, 1}, "the radius of the negative conductor, -0.5 mm, is not positive"},
        {{one, two, -5e-3, 100, 1}, "the sheath radius, -5 mm, is not positive"},
        {{one, two, 5e-3, 100, 0}, "the permittivity must be positive"},
        {{one, two, 5e-3, 100, -2}, "the permittivity must be positive"},
        {{{1e-3, kNaN, 0}, two, 5e-3, 100, 1}, "every input must be a finite number"},
        {{one, two, 5e-3, kInf, 1}, "every input must be a finite number"},
    };
    for (const Refused& row : table) {
        SCOPED_TRACE(row.message);
        try {
            ValidateGeometry(row.geometry);
            // Reached only when nothing was thrown; it does not end the test, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const ExactError& error) {
            // Searched for rather than compared whole, since some rows give only a part of the
            // message.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
    // The same two conductors pass in a sound sheath, so the refusals above come from the value
    // each row changes.
    EXPECT_NO_THROW(ValidateGeometry({one, two, 5e-3, 100, 1}));
}

TEST(TwoConductorGeometry, InsulationLiesInsideTheSheathOutsideTheConductors)
{
    // The positive conductor's top lies at y = 0.5 + 1 = 1.5 mm and the negative one's right edge
    // at x = 1.5 + 0.5 = 2 mm; the points below step across both. The sheath itself is outside,
    // and (4, 4) mm is too, at 5.66 mm from the centre.
    const TwoConductorGeometry g{{1e-3, -1.5e-3, 0.5e-3}, {0.5e-3, 1.5e-3, 0}, 5e-3, 100, 1};
    EXPECT_TRUE(InInsulation(g, 0, 0));
    EXPECT_FALSE(InInsulation(g, -1.5e-3, 0.5e-3));
    EXPECT_FALSE(InInsulation(g, -1.5e-3, 1.49e-3));
    EXPECT_TRUE(InInsulation(g, -1.5e-3, 1.51e-3));
    EXPECT_FALSE(InInsulation(g, 1.9e-3, 0));
    EXPECT_TRUE(InInsulation(g, 2.1e-3, 0));
    EXPECT_FALSE(InInsulation(g, 0, 5e-3));
    EXPECT_FALSE(InInsulation(g, 4e-3, 4e-3));
}

TEST(TwoConductorGeometry, SymmetricPairIsRecognisedExactly)
{
    const TwoConductorGeometry pair = AsTwoConductors({0.6e-3, 1.5e-3, 5e-3, 100, 2.3});
    EXPECT_TRUE(IsSymmetricPair(pair));
    // The smallest kind of change must count. The factor is 4e-16 above one because 1e-16 alone
    // would round away, and 1e-18 is still several units in the last place of 1.5e-3. The unary
    // plus turns each lambda into a function pointer, which gives the list one element type.
    for (const auto change : {+[](TwoConductorGeometry& g) { g.negative.radius *= 1 + 1e-16 * 4; },
                              +[](TwoConductorGeometry& g) { g.positive.y = 1e-20; },
                              +[](TwoConductorGeometry& g) { g.negative.x += 1e-18; }}) {
        TwoConductorGeometry other = pair;
        change(other);
        EXPECT_FALSE(IsSymmetricPair(other));
    }
}

} // namespace
} // namespace pairfield
