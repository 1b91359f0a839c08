/*
 * Checks that nine reals become a plane with unit axes at right angles, or nothing when the axes
 * span no plane.
 */
#include "platform/plane.hpp"

#include "support/support.hpp"

namespace qor::test {
namespace {

TEST(Plane, IsNormalisedAboutItsFirstAxis) {
  // Read by columns, this is the origin (1, 2, 3) and the axes (0, 2, 0) and (3, 5, 4). The second
  // axis loses its part along the first, and the (3, 0, 4) that is left is divided by 5.
  const double skew[9] = {1, 0, 3, 2, 2, 5, 3, 0, 4};
  const std::optional<Plane> plane = normalised(Plane::from_reals(skew));
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->reals(), testing::Pointwise(testing::DoubleNear(1e-15), {1., 0., .6, 2., 1., 0., 3., 0., .8}));
  EXPECT_NEAR(norm(plane->point_in_space({2, 5}) - Vec3{4, 4, 7}), 0, 1e-14);
}

TEST(Plane, AxesThatSpanNoPlaneAreRefused) {
  const double xy[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0}, null[9] = {}, parallel[9] = {0, 1, -2, 0, 1, -2, 0, 0, 0};
  EXPECT_TRUE(normalised(Plane::from_reals(xy)));
  EXPECT_FALSE(normalised(Plane::from_reals(null)));
  EXPECT_FALSE(normalised(Plane::from_reals(parallel)));
}

}  // namespace
}  // namespace qor::test
