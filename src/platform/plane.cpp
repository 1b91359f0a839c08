#include "platform/plane.hpp"

namespace qor::inline platform {

std::optional<Plane> normalised(const Plane& plane) {
  constexpr double least_sine = 1e-9;
  const Vec3 u = plane.u / norm(plane.u);
  const Vec3 v = plane.v / norm(plane.v);
  const Vec3 across = v - dot(v, u) * u;
  const double sine = norm(across);  // NaN for a null or infinite axis
  if (!(sine > least_sine)) return std::nullopt;
  return Plane{plane.origin, u, across / sine};
}

}  // namespace qor::inline platform
